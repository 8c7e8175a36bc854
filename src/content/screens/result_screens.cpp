/*
 * Builds the two panels that can end a level, each a subtree of the given canvas with a backdrop,
 * a titled sheet, a picture, a line of text and one button wired to the panel component. Both go
 * through one helper, which hides the root and returns the text that becomes the panel's
 * `levelText`.
 */
#include "content/screens/result_screens.h"

#include "content/screens/kit/bob.h"
#include "content/screens/kit/widget_kit.h"

namespace Content {

using Game::Scripts::UI::LevelFailedPanel;
using Game::Scripts::UI::LevelSucceededPanel;

namespace {

// Shared by both panels and placed to land on the sheet: that spans y 308 to 712 and the button
// 606 to 674, so moving one means moving the other.
const Frame ButtonFrame = OnScreen(Edge::Middle, 270, 640, 240, 68);

/// Gives `root` its backdrop and sheet, and returns the line of text below the picture.
Text& AddResultSheet(SceneObject& root, std::string_view title, std::string_view icon,
                     std::string_view line) {
    root.SetActive(false);
    AddBackdrop(root, "ResultBackdrop");
    auto& sheet = AddSheet(root, "Sheet", OnScreen(Edge::Middle, 270, 510, 384, 404), title);
    AddShape(sheet, "Halo", At(0, -62, 176, 176), Shape::Flat(Color::Hex(0xFFEDCF), Theme::Round));
    AddIcon(sheet, icon, 0.0f, -64.0f, 150.0f).Owner().Add<Bob>().period = 1.8f;
    return AddLabel(sheet, "Message", At(0, 58, 330, 36), line, 28.0f);
}

}  // namespace

LevelSucceededPanel& BuildSuccessScreen(SceneObject& canvas) {
    auto& root = AddWidget(canvas, "SuccessPanel");
    auto& panel = root.Add<LevelSucceededPanel>();
    panel.levelText = AddResultSheet(root, "WELL DONE!", "star", "Level complete");
    // Each vector packs an x, a y and, as its z, the icon's size: the first spark is 44 across at
    // (-118, -70).
    for (const Vec3& spark : {Vec3(-118, -70, 44), Vec3(116, -92, 34), Vec3(106, 8, 24)}) {
        AddIcon(root, "spark", spark.x, spark.y, spark.z).color = Theme::Highlight;
    }
    AddTextButton(root, "NextButton", ButtonFrame, Theme::Green, "NEXT")
        .onClick.Add(panel, &LevelSucceededPanel::NextButtonTapped);
    return panel;
}

LevelFailedPanel& BuildFailureScreen(SceneObject& canvas) {
    auto& root = AddWidget(canvas, "FailurePanel");
    auto& panel = root.Add<LevelFailedPanel>();
    panel.levelText = AddResultSheet(root, "OH NO!", "sad_drop", "Level failed");
    AddTextButton(root, "TryAgainButton", ButtonFrame, Theme::Red, "TRY AGAIN")
        .onClick.Add(panel, &LevelFailedPanel::TryAgainButtonTapped);
    return panel;
}

}  // namespace Content

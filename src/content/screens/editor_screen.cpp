/*
 * Builds the developer editor: a keypad that asks for a code, and a home with four tabbed pages.
 * One `EditorPanel` holds both. The whole screen and the home start hidden, while the keypad
 * inside the screen does not, so it is what shows first. Key presses go to `EditorLogin`, tab
 * presses to `EditorHome`.
 */
#include "content/screens/editor_screen.h"

#include <string>

#include "content/screens/editor_pages.h"
#include "content/screens/kit/widget_kit.h"
#include "content/tuning/developer_settings.h"
#include "ui/editor/editor_home.h"
#include "ui/editor/editor_login.h"

namespace Content {
namespace {

using namespace Game::Scripts::UI;
using namespace Theme;

/// The masked code. A "*" is small and stands at the top of its line, so it is set large and low.
Text& AddCodeDisplay(SceneObject& page, Editors::EditorLogin& login) {
    const Shape well = Shape::Flat(Well, 26.0f);
    auto& display = AddShape(page, "CodeDisplay", InEditor(270, 268, 316, 90), well).Owner();
    // The same well with a red border lies over the whole display, hidden at first and handed to
    // the login as its `wrongEffect`.
    auto& alarm = AddShape(display, "WrongCode", Whole(), Bordered(well, 4.0f, Red.bottom)).Owner();
    alarm.SetActive(false);
    login.wrongEffect = alarm.transform;

    Text& mask = AddLabel(display, "CodeMask", At(0, 15, 284, 90), "", 72.0f);
    mask.style.spacing = 0.2f;
    return mask;
}

Editors::EditorLogin& BuildKeypad(SceneObject& screen) {
    auto& page = AddWidget(screen, "EditorLogin");
    auto& login = page.Add<Editors::EditorLogin>();
    login.password = DeveloperSettings::Current()->editorCode;
    AddBackdrop(page, "KeypadBackdrop");
    AddEditorSheet(page, 452.0f, 790.0f);
    login.virtualPassword = AddCodeDisplay(page, login);

    // Columns are centred at 160, 270 and 380, rows at 400 to 700 in steps of 100.
    const auto keyAt = [](int column, int row) {
        return InEditor(160 + 110 * column, 400 + 100 * row, 96, 82);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string number = std::to_string(digit);
        // Digits 1 to 9 fill three rows from the top left: 7 gives column 6 % 3 = 0 and row 6 / 3
        // = 2. Zero needs its own place, as (0 - 1) % 3 is -1 in C++; it goes between remove and
        // OK.
        const Frame frame = digit == 0 ? keyAt(1, 3) : keyAt((digit - 1) % 3, (digit - 1) / 3);
        Button& key = AddTextButton(page, "Key" + number, frame, White, number, 40.0f);
        key.Owner().Get<Image>()->shape = Bordered(Raised(White, 24.0f), 1.5f, LockedCard.top);
        // `number` lives for one turn of the loop, so the handler keeps a copy.
        key.onClick.Add(login, [&login, number] { login.OnPressedKey(number); });
    }
    AddIconButton(page, "KeyRemove", keyAt(0, 3), Red, "remove")
        .onClick.Add(login, &Editors::EditorLogin::OnRemoveButton);
    AddTextButton(page, "KeyOk", keyAt(2, 3), Green, "OK", 34.0f)
        .onClick.Add(login, &Editors::EditorLogin::OnOkayButton);
    return login;
}

// Four tabs land at 90, 210, 330 and 450, evenly about the middle at 270; a fifth would upset that
// balance.
float TabX(int index) {
    return 90.0f + 120.0f * static_cast<float>(index);
}

Editors::EditorHome& BuildHome(SceneObject& screen, EditorPanel& panel, const PlayManagers& managers) {
    auto& root = AddWidget(screen, "EditorHome");
    root.SetActive(false);
    auto& home = root.Add<Editors::EditorHome>();
    home.views = {{"Levels", BuildLevelsPage(root, panel)},
                  {"Profiler", BuildProfilerPage(root)},
                  {"Log", BuildLogPage(root)},
                  {"Camera", BuildCameraPage(root, managers)}};

    for (int index = 0; index < std::ssize(home.views); ++index) {
        // `index` is the page's place in `views`, and its tab hands the same number to
        // `OnPageChange`.
        const auto& [name, page] = home.views[static_cast<std::size_t>(index)];
        page->SetActive(false);
        // The page carries the mark of its own tab, a rim that shows around it.
        AddShape(*page, "TabMark", InEditor(TabX(index), 222.5f, 118, 67), Shape::Flat(Highlight, 22.0f));
        AddTextButton(root, name + "Tab", InEditor(TabX(index), 220, 108, 52), Violet, name, 21.0f)
            .onClick.Add(home, [&home, index] { home.OnPageChange(index); });
    }
    return home;
}

}  // namespace

EditorPanel& BuildEditorScreen(SceneObject& canvas, const PlayManagers& managers) {
    auto& screen = AddWidget(canvas, "EditorPanel");
    screen.SetActive(false);
    auto& panel = screen.Add<EditorPanel>();
    panel.loginPage = BuildKeypad(screen);
    panel.homePage = BuildHome(screen, panel, managers);
    // It sits on the screen itself, not on a page, so it serves the keypad and the home alike.
    AddCloseButton(screen, "EditorClose").onClick.Add(panel, &EditorPanel::CloseButtonTapped);
    return panel;
}

}  // namespace Content

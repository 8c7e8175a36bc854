/*
 * Builds a hidden panel with a single card, on which a bobbing hand sits to the left of a headline
 * and a smaller line of advice.
 */
#include "content/screens/tutorial_screen.h"

#include "content/screens/kit/bob.h"
#include "content/screens/kit/widget_kit.h"

namespace Content {

using namespace Theme;
using Game::Scripts::UI::TutorialPanel;

TutorialPanel& BuildTutorialScreen(SceneObject& canvas, std::string_view headline, std::string_view advice) {
    auto& root = AddWidget(canvas, "TutorialPanel");
    root.SetActive(false);

    const Shape paper = Bordered(Raised({Paper, Paper, White.lip}, 28.0f), 4.0f);
    // `BuildPlayCanvas` finds this card by its name to hide it, so a new name must be changed
    // there too.
    auto& card = AddShape(root, "TutorialCard", OnScreen(Edge::Bottom, 270, 676, 372, 80), paper).Owner();
    AddIcon(card, "hand", -142.0f, 0.0f, 66.0f).Owner().Add<Bob>();
    AddLabel(card, "Headline", At(32, -16, 270, 34), headline, 28.0f).style.spacing = 0.03f;
    AddLabel(card, "Advice", At(32, 18, 274, 24), advice, 18.0f, Track);
    return root.Add<TutorialPanel>();
}

}  // namespace Content

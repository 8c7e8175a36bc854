/*
 * Lays out the shared card sheet and the two faces of a card. The view starts hidden, and its
 * parts are added from back to front: backdrop, sheet, cards, close button.
 */
#include "content/screens/kit/card_grid.h"

#include "content/screens/kit/cover.h"

namespace Content {

using namespace Theme;

CardGrid AddCardGrid(SceneObject& parent, const std::string& name, std::string_view title) {
    auto& view = AddWidget(parent, name + "View");
    view.SetActive(false);
    AddBackdrop(view, name + "Backdrop");
    AddSheet(view, "Sheet", OnScreen(Edge::Middle, 270, 514, 452, 762), title);
    return {view, AddWidget(view, name + "Cards"), AddCloseButton(view, name + "Close")};
}

Frame GridCardFrame(int index) {
    // Fills rows of three from the top left. Index 4 is column 1, row 1, so its centre is (270,
    // 348); the last, 17, lands on (410, 820).
    const Vec2 centre = Vec2(130.0f, 230.0f) + Vec2(140.0f, 118.0f) * Vec2(index % 3, index / 3);
    return OnScreen(Edge::Middle, centre.x, centre.y, 126, 106);
}

SceneObject& AddOpenFace(SceneObject& card) {
    const Tone tone{Color::Hex(0xEAF3FF), Color::White(), White.lip};
    return AddShape(card, "Face", Whole(), Bordered(Low(tone, 20.0f), 1.5f, LockedCard.top)).Owner();
}

SceneObject& AddLockedFace(SceneObject& card, SceneObject& face, Ref<Sprite> picture) {
    auto& cover = AddShape(card, "Locked", Whole(), Low(LockedCard, 20.0f)).Owner();
    // The face must exist before its cover, which switches it off and on.
    cover.Add<Cover>().hidden = face;
    AddWidget(cover, "Picture", At(-2, -1, 80, 80)).Add<Image>().sprite = picture;
    auto& badge =
        AddShape(cover, "Padlock", At(43, 33, 30, 30), Shape::Flat(Color::Hex(0x8279CF), Round)).Owner();
    AddIcon(badge, "lock", 0.0f, -0.5f, 23.0f);
    return cover;
}

}  // namespace Content

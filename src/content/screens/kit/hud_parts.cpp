/*
 * Builds the HUD pieces that scenes share, and returns references to the parts whose text or value
 * changes later, so callers need not look them up by name. The pieces set no values of their own
 * beyond placeholders: titles and level numbers start empty, and counters start at "0".
 */
#include "content/screens/kit/hud_parts.h"

#include "content/screens/kit/label_tint.h"
#include "platform/ui/slider.h"

namespace Content {

using namespace Theme;

namespace {

Text& AddLevelDisc(SceneObject& bar, std::string name, float x, const Tone& tone) {
    // The tone's bottom colour serves for both ends of the gradient, so the disc is flat.
    const Shape face = Bordered({Round, tone.bottom, tone.bottom}, 2.5f);
    auto& disc = AddShape(bar, std::move(name), At(x, 0, 32, 32), face).Owner();
    return AddCaption(disc, "Number", Whole(5.0f), "", 18.0f, tone);
}

}  // namespace

LevelBanner AddLevelBanner(SceneObject& parent) {
    auto& root = AddWidget(parent, "LevelBanner", OnScreen(Edge::Top, 250, 48, 204, 64));
    Text& title = AddLabel(root, "LevelTitle", At(0, -17, 200, 30), "", 25.0f);
    title.style.spacing = 0.04f;

    auto& track =
        AddShape(root, "LevelBar", At(0, 14, 170, 22), Bordered(Shape::Flat(Track, Round), 3.0f)).Owner();
    // The margin equals the track's border, so the fill stays inside it: 164 by 16 of the 170 by
    // 22.
    auto& inside = AddWidget(track, "Progress", Whole(3.0f));
    auto& slider = inside.Add<Slider>();
    // The bar only displays progress; the player cannot drag it.
    slider.interactable = false;
    // 12 wider than its anchors and shifted right by 6, so the whole surplus is at the right. When
    // full it ends 12 past the inside, at 82 + 12 = 94 from the centre, under the next level's
    // disc, which covers 69 to 101.
    const Frame fill{{6.0f, 0.0f}, {12.0f, 0.0f}, Anchors::Stretch()};
    slider.fill = AddShape(inside, "Fill", fill, {Round, Gold.top, Gold.bottom}).Owner().Get<RectTransform>();

    auto& bar = track.Add<Game::Scripts::UI::LevelProgressBar>();
    bar.slider = slider;
    // The discs are centred on the two ends of the bar, 170 / 2 = 85 from its middle, and added
    // after the fill to cover its ends.
    bar.currentLevelIndexText = AddLevelDisc(track, "CurrentLevel", -85.0f, Gold);
    bar.nextLevelIndexText = AddLevelDisc(track, "NextLevel", 85.0f, {Track, Track, Track});
    return {root, title, bar};
}

Counter AddCounter(SceneObject& parent, std::string name, std::string_view icon, int row) {
    const bool isMain = row == 0;
    const Frame frame =
        OnScreen(Edge::Top, 452, 48.0f + 56.0f * static_cast<float>(row), 144, isMain ? 44 : 40);
    auto& pill = AddShape(parent, std::move(name), frame, Low(White, Round)).Owner();
    return {AddIcon(pill, icon, -50.0f, 0.0f, isMain ? 47.0f : 35.0f),
            AddLabel(pill, "Amount", At(17, 0, 94, 36), "0", isMain ? 26.0f : 22.0f)};
}

Button& AddSideButton(SceneObject& parent, std::string name, std::string_view icon, float x, float y) {
    return AddIconButton(parent, std::move(name), OnScreen(Edge::Top, x, y, 66, 66), White, icon);
}

SceneObject& AddHint(SceneObject& parent, std::string name, const Frame& frame, std::string_view text) {
    auto& pill = AddShape(parent, std::move(name), frame, Shape::Flat(Ink, 24.0f)).Owner();
    AddLabel(pill, "Caption", Whole(8.0f), text, 19.0f, Color::White()).style.fit = TextFit::Wrap;
    return pill;
}

void AddTickBadge(SceneObject& card, float x, float y, float size) {
    const Shape disc = Bordered(Shape::Flat(Green.bottom, Round), 2.0f);
    AddIcon(AddShape(card, "Tick", At(x, y, size, size), disc).Owner(), "tick", 0.0f, 0.0f, size * 0.66f);
}

// Give the label its final style first, because the outline is read here, once: an outlined
// caption turns white with a grey outline, a plain label turns grey. The tint swaps colours with
// the label, so a colour set on the label while `look` shows is lost when it hides.
void GreyWhileShown(SceneObject& look, Text& label) {
    auto& tint = look.Add<LabelTint>();
    tint.label = label;
    tint.color = label.style.outline > 0.0f ? Color::White() : GreyedInk;
    tint.outlineColor = Grey.lip;
}

}  // namespace Content

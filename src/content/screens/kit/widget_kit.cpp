/*
 * Turns layout coordinates into frames and builds widgets from them in layers. AddWidget makes the
 * bare rectangle, AddShape and AddIcon put an image on one, and the buttons, sheets and backdrops
 * are composed of those. The Frame helpers settle how a widget follows its parent: OnScreen pins
 * it to an edge, At to the centre, and Whole stretches it. What a function returns is the
 * component or object that callers go on to configure.
 */
#include "content/screens/kit/widget_kit.h"

#include <fmt/format.h>

#include "content/asset_files.h"
#include "platform/assets/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Content {
namespace {

/// Corners grow with the button, up to a point.
Shape ButtonFace(const Frame& frame, const Theme::Tone& tone) {
    // The shorter side sets the radius: 66 by 66 gives about 21.8, while 200 by 80 would give 26.4
    // and is held at 24. White faces and those narrower than 100 get no gloss.
    const float side = std::min(frame.size.x, frame.size.y);
    const Shape face = Theme::Raised(tone, std::min(side * 0.33f, 24.0f));
    return tone == Theme::White || frame.size.x < 100.0f ? face : Theme::Glossy(face);
}

}  // namespace

Frame OnScreen(Edge edge, float x, float y, float width, float height) {
    const Vec2 layout = Canvas::ReferenceSize;
    // Turns y upwards and measures from the anchor. At the top, (44, 48) becomes (44, 912) - (270,
    // 960) = (-226, -48), so the widget stays 48 below the edge however tall the screen is. At the
    // bottom the anchor's height is 0, and y = 765 gives 195 above the edge.
    const Vec2 anchor{0.5f, edge == Edge::Top ? 1.0f : edge == Edge::Middle ? 0.5f : 0.0f};
    return {Vec2(x, layout.y - y) - anchor * layout, {width, height}, Anchors::At(anchor)};
}

Frame At(float x, float y, float width, float height) {
    // Callers count y downwards, frames upwards, hence the sign.
    return {{x, -y}, {width, height}};
}

Frame Whole(float margin) {
    // With stretched anchors the size is added to the parent's, so a margin of 8 takes 16 off each
    // dimension. A negative margin makes the widget larger than its parent.
    return {{}, Vec2(-2.0f * margin), Anchors::Stretch()};
}

SceneObject& AddCanvas(Scene& scene) {
    return scene.Add("Canvas").Add<Canvas>().Owner();
}

void AddEventSystem(Scene& scene) {
    scene.Add("EventSystem").Add<EventSystem>();
}

// The widget is returned switched on, whatever is to be added to it next. A caller that wants it
// hidden has to switch it off itself.
SceneObject& AddWidget(SceneObject& parent, std::string name, const Frame& frame) {
    // Inactive until its rectangle is set, so that it can be added to a live parent too.
    auto& widget = parent.AddChild(std::move(name), {.position = Vec3(frame.offset, 0.0f), .active = false});
    auto& rect = widget.Add<RectTransform>();
    rect.anchors = frame.anchors;
    rect.size = frame.size;
    widget.SetActive(true);
    return widget;
}

Image& AddShape(SceneObject& parent, std::string name, const Frame& frame, const Shape& shape) {
    auto& image = AddWidget(parent, std::move(name), frame).Add<Image>();
    image.shape = shape;
    return image;
}

Sprite& IconSprite(std::string_view icon) {
    const std::string path = fmt::format("icons/{}.svg", icon);
    // The callback that fills the sprite refers to the local `path`, so it may only run during
    // this call.
    return Resources::Obtain<Sprite>(path, [&](Sprite& sprite) { sprite.texture.svg = AssetText(path); });
}

Image& AddIcon(SceneObject& parent, std::string_view icon, float x, float y, float size) {
    auto& image = AddWidget(parent, "Icon", At(x, y, size, size)).Add<Image>();
    image.sprite = IconSprite(icon);
    return image;
}

Text& AddLabel(SceneObject& parent, std::string name, const Frame& frame, std::string_view text, float size,
               Color color) {
    auto& label = AddWidget(parent, std::move(name), frame).Add<Text>();
    label.SetText(text);
    label.style.size = size;
    label.color = color;
    return label;
}

Text& AddCaption(SceneObject& parent, std::string name, const Frame& frame, std::string_view text, float size,
                 const Theme::Tone& tone) {
    // Tones are compared by their colours, so any tone equal to White gets plain ink without an
    // outline. GreyWhileShown tells the two kinds apart by that outline.
    if (tone == Theme::White) return AddLabel(parent, std::move(name), frame, text, size);
    Text& caption = AddLabel(parent, std::move(name), frame, text, size, Color::White());
    caption.style.outline = size < 24.0f ? 1.8f : 2.4f;
    caption.style.outlineColor = tone.lip;
    caption.style.spacing = 0.03f;
    return caption;
}

Button& AddButton(SceneObject& parent, std::string name, const Frame& frame, const Shape& shape) {
    return AddShape(parent, std::move(name), frame, shape).Owner().Add<Button>();
}

Button& AddTextButton(SceneObject& parent, std::string name, const Frame& frame, const Theme::Tone& tone,
                      std::string_view text, float textSize) {
    Button& button = AddButton(parent, std::move(name), frame, ButtonFace(frame, tone));
    AddCaption(button.Owner(), "Caption", Whole(6.0f), text, textSize, tone);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const Frame& frame, const Theme::Tone& tone,
                      std::string_view icon) {
    Button& button = AddButton(parent, std::move(name), frame, ButtonFace(frame, tone));
    const float side = std::min(frame.size.x, frame.size.y);
    // The icon takes 82% of the shorter side, about 54 on a button of 66, and stops growing at 58.
    AddIcon(button.Owner(), icon, 0.0f, 0.0f, std::min(side * 0.82f, 58.0f));
    return button;
}

// Must be added before the panel's controls: it covers the whole parent, and anything added
// earlier would lie behind it and lose its presses.
Image& AddBackdrop(SceneObject& parent, std::string name) {
    Image& backdrop = AddShape(parent, std::move(name), Whole(), {});
    backdrop.color = Theme::Dimmer;
    backdrop.Owner().Add<Selectable>();
    return backdrop;
}

SceneObject& AddSheet(SceneObject& parent, std::string name, const Frame& frame, std::string_view title) {
    auto& sheet = AddShape(parent, std::move(name), frame, Theme::PaperShape).Owner();

    // Centred on the middle of the sheet's top edge, so half of the tab stands above the paper. At
    // least 62 stays free at each side: a sheet 340 wide gets a tab of 216, one 452 wide gets the
    // full 260.
    const Frame tabFrame{{}, {std::min(frame.size.x - 124.0f, 260.0f), 58.0f}, Anchors::At({0.5f, 1.0f})};
    auto& tab = AddShape(sheet, "Tab", tabFrame, Theme::Glossy(Theme::Raised(Theme::Violet, 24.0f))).Owner();
    AddCaption(tab, "Title", Whole(12.0f), title, 28.0f, Theme::Violet);
    return sheet;
}

// Placed on the screen and not on the sheet, so a sheet of another size needs its own x and y. The
// defaults suit the sheet of AddCardGrid, whose top right corner is at (496, 133).
Button& AddCloseButton(SceneObject& parent, std::string name, float x, float y) {
    Button& button = AddButton(parent, std::move(name), OnScreen(Edge::Middle, x, y, 52.0f, 52.0f),
                               Theme::Bordered(Theme::Low(Theme::Red, Theme::Round), 3.0f));
    AddIcon(button.Owner(), "close", 0.0f, 0.0f, 32.0f);
    return button;
}

}  // namespace Content

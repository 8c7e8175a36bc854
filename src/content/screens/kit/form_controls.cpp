/*
 * Assembles form controls from kit widgets: each function adds the shapes, puts the control's
 * component on a widget and points that component at the parts it drives. The parts are added from
 * back to front, so a slider's handle lies above its fill and track.
 */
#include "content/screens/kit/form_controls.h"

#include <fmt/format.h>

namespace Content {

using namespace Theme;

Slider& AddSlider(SceneObject& parent, std::string name, const Frame& frame) {
    auto& root = AddWidget(parent, std::move(name), frame);
    auto& slider = root.Add<Slider>();
    // Anchored to both ends of the slider at half its height, so the size adds to the width: a
    // slider 200 wide gets a groove of 214 by 14, 7 past each end.
    const Frame groove{{}, {14.0f, 14.0f}, {{0.0f, 0.5f}, {1.0f, 0.5f}}};
    AddShape(root, "Track", groove, Shape::Flat(Track, Round));
    slider.fill = AddShape(root, "Fill", groove, {Round, Gold.top, Gold.bottom}).Owner().Get<RectTransform>();
    const Shape knob = Bordered(Low(Violet, Round), 3.0f);
    slider.handle = AddShape(root, "Handle", At(0, 0, 34, 34), knob).Owner().Get<RectTransform>();
    return slider;
}

InputField& AddInputField(SceneObject& parent, std::string name, const Frame& frame) {
    const Shape box = Bordered(Shape::Flat(Well, 14.0f), 2.0f, White.lip);
    auto& field = AddShape(parent, std::move(name), frame, box).Owner().Add<InputField>();
    field.label = AddLabel(field.Owner(), "Text", Whole(8.0f), "", 22.0f);
    return field;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Frame& frame) {
    const Shape face = Bordered(Low(White, 20.0f), 2.0f, Well);
    auto& root = AddShape(parent, std::move(name), frame, face).Owner();
    auto& dropdown = root.Add<Dropdown>();
    // Leaves 55 free at either side; the chevron takes up 17 to 47 from the right edge.
    dropdown.caption = AddLabel(root, "Caption", At(0, 0, frame.size.x - 110.0f, frame.size.y), "", 26.0f);
    AddIcon(root, "chevron", frame.size.x * 0.5f - 32.0f, 0.0f, 30.0f);

    dropdown.list = AddWidget(root, "List");
    dropdown.list->SetActive(false);
    // Runs after this function has returned, so it keeps its own copy of the size instead of a
    // reference to `frame`.
    dropdown.buildRow = [size = frame.size](SceneObject& list, int index,
                                            const std::string& option) -> Button& {
        // Counted down from the centre of the dropdown. With a height of 60 the first row is
        // centred at 30 + 38 = 68 and the next at 126; rows are 50 high, which leaves gaps of 8.
        const float y = size.y * 0.5f + 38.0f + 58.0f * static_cast<float>(index);
        return AddTextButton(list, fmt::format("Option{}", index), At(0, y, size.x - 24.0f, 50), Violet,
                             option, 22.0f);
    };
    return dropdown;
}

LogConsole& AddLogConsole(SceneObject& parent, std::string name, const Frame& frame) {
    auto& window =
        AddShape(parent, name + "Window", frame, Shape::Flat(Dimmer.WithAlpha(1.0f), 20.0f)).Owner();
    // The plain name goes to the object that holds the console, while the window around it has the
    // longer one.
    auto& rows = AddWidget(window, std::move(name), Whole(14.0f));
    rows.Add<Selectable>();
    return rows.Add<LogConsole>();
}

Joystick& AddJoystick(SceneObject& canvas) {
    // Fills the canvas and carries the Joystick itself, so presses are not limited to the ring
    // drawn on it.
    auto& area = AddWidget(canvas, "Joystick");
    const Shape ring =
        Bordered(Shape::Flat(Ink.WithAlpha(0.22f), Round), 4.0f, Color::White().WithAlpha(0.8f));
    auto& base = AddShape(area, "JoystickBase", OnScreen(Edge::Bottom, 270, 800, 150, 150), ring).Owner();

    auto& joystick = area.Add<Joystick>();
    joystick.joystickName = "Movement";
    joystick.base = base.transform;
    joystick.knob = AddShape(base, "JoystickKnob", At(0, 0, 68, 68), Raised(White, Round)).GetTransform();
    return joystick;
}

}  // namespace Content

#pragma once

#include <string>

#include "content/screens/kit/widget_kit.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/log_console.h"
#include "platform/ui/slider.h"

// The controls that take more than a tap, in the look of the widget kit.
namespace Content {

Slider& AddSlider(SceneObject& parent, std::string name, const Frame& frame);
InputField& AddInputField(SceneObject& parent, std::string name, const Frame& frame);
/// Its list opens below it, so add it after whatever lies there. Rows are named "Option0", "Option1"...
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Frame& frame);
LogConsole& AddLogConsole(SceneObject& parent, std::string name, const Frame& frame);

/// A joystick named "Movement" that takes presses anywhere on the screen: add it before other controls.
Joystick& AddJoystick(SceneObject& canvas);

}  // namespace Content

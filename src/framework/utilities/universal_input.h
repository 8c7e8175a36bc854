#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/prelude.h"
#include "platform/input/input.h"

/// Touches wherever the game runs: the real ones on a touch screen, elsewhere mouse button 0 as one finger.
namespace OvridGame::Utilities::UniversalInput {

bool TouchSupported();

/// The mouse as a finger, whether or not there is a touch screen.
std::optional<Touch> FakeTouch();

int touchCount();
/// Ask only while `touchCount` is above 0. The mouse's touch answers to every index.
Touch GetTouch(int index);
/// Good for this frame.
std::span<const Touch> Touches();

bool GetButton(std::string_view buttonName);
bool GetButtonDown(std::string_view buttonName);
bool GetButtonUp(std::string_view buttonName);

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

}  // namespace OvridGame::Utilities::UniversalInput

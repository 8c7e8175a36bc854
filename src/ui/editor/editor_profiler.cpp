/*
 * Copies the device facts and the active scene's name into strings, then writes those to the
 * texts. That happens on enabling, while the frame rate is worked out anew in each update.
 */
#include "ui/editor/editor_profiler.h"

#include <cmath>

#include "platform/application.h"
#include "platform/scene/scene_loader.h"
#include "platform/time/time.h"

namespace Game::Scripts::UI::Editors {

void EditorProfiler::SetDeviceProperties() {
    const DeviceInfo& device = Application::Current().Surroundings().device;
    _deviceModel = device.model;
    _deviceType = Enums::ToString(device.type);
    _deviceName = device.name;
    _graphicsMemorySize = std::to_string(device.graphicsMemoryMegabytes);
    _currentScene = Services::Get<SceneLoader>().ActiveScene().name;
    // Last, because it shows the strings that were filled above.
    SetTexts();
}

void EditorProfiler::SetTexts() {
    deviceModelText->SetText(_deviceModel);
    deviceTypeText->SetText(_deviceType);
    deviceNameText->SetText(_deviceName);
    graphicsMemorySizeText->SetText(_graphicsMemorySize);
    currentSceneText->SetText(_currentScene);
}

void EditorProfiler::CalculateFPS() {
    // Over the uncut clock: after a few slow frames the cut one would report a rate never reached.
    const double seconds = Time::UncutNow();
    // 1800 frames in 40 seconds give 45. Zero seconds give 0 instead of a division by zero.
    _fps = seconds > 0.0 ? static_cast<float>(static_cast<double>(Time::FrameCount()) / seconds) : 0.0f;
    // Rounded up, so 59.2 shows as 60.
    fpsText->SetText(std::to_string(SaturateToInt(std::ceil(_fps))));
}

}  // namespace Game::Scripts::UI::Editors

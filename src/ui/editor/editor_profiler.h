#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/ui/text.h"

namespace Game::Scripts::UI::Editors {

/// The editor's page of device facts, with the average frame rate since the start.
class EditorProfiler : public Component {
public:
    Ref<Text> deviceModelText;
    Ref<Text> deviceTypeText;
    Ref<Text> deviceNameText;
    Ref<Text> graphicsMemorySizeText;  ///< Megabytes.
    Ref<Text> currentSceneText;
    Ref<Text> fpsText;

    void SetDeviceProperties();
    void SetTexts();
    /// Over real time, since game time stands still while the page shows.
    void CalculateFPS();

private:
    void OnEnable() override { SetDeviceProperties(); }
    void Update() override { CalculateFPS(); }

    std::string _deviceModel;
    std::string _deviceType;
    std::string _deviceName;
    std::string _graphicsMemorySize;
    std::string _currentScene;
    float _fps = 0.0f;
    float _deltaTime = 0.0f;
};

}  // namespace Game::Scripts::UI::Editors

#pragma once

#include "ui/panels/panel.h"
#include "ui/panels/panel_listeners.h"

namespace Platform {
class Animator;
class Image;
}  // namespace Platform

namespace Game::Scripts::UI {

/// The sound and haptics switches.
class SettingsPanel : public Panel {
public:
    // The first child of each is the mark that shows while the switch is off.
    Ref<Image> hapticButtonImage;
    Ref<Image> soundButtonImage;
    Ref<Animator> animator;  ///< Has the triggers "Open" and "Close", and runs while the game is paused.
    Ref<ISettingsPanel> listener;

    void Display() override;

    void UpdateHapticButtonState();
    void UpdateSoundButtonState();
    void HapticButtonTapped();
    void SoundButtonTapped();

    /// Only starts the closing animation, which must end by calling `IsFinishAnimation`.
    void CloseButtonTapped();
    void IsFinishAnimation();
};

}  // namespace Game::Scripts::UI

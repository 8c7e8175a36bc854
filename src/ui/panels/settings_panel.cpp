/*
 * Flips the sound and haptics settings and keeps their marks in step with them. The settings live
 * in `PersistManager`, and the marks are redrawn from there on opening and after each tap. Closing
 * takes two steps: the tap starts the animation, and its end reports to the listener.
 */
#include "ui/panels/settings_panel.h"

#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"

namespace Game::Scripts::UI {

using OvridGame::Managers::FeedbackManager;
using OvridGame::Managers::PersistManager;

namespace {

void ShowSwitch(const Image& image, bool isOn) {
    image.GetTransform().Child(0).Owner().SetActive(!isOn);
}

}  // namespace

void SettingsPanel::Display() {
    animator->SetTrigger("Open");
    // Reads both settings afresh, so a change made while the panel was closed shows on opening.
    UpdateHapticButtonState();
    UpdateSoundButtonState();
    Panel::Display();
}

void SettingsPanel::UpdateHapticButtonState() {
    ShowSwitch(*hapticButtonImage, PersistManager::Instance().HapticsEnabled());
}

void SettingsPanel::UpdateSoundButtonState() {
    ShowSwitch(*soundButtonImage, PersistManager::Instance().SoundsEnabled());
}

void SettingsPanel::HapticButtonTapped() {
    PersistManager& switches = PersistManager::Instance();
    switches.SetHapticsEnabled(!switches.HapticsEnabled());
    UpdateHapticButtonState();
    // Comes after the setting is stored, so the new value is already in place when the sound is
    // requested.
    FeedbackManager::Instance().PlaySound();
}

void SettingsPanel::SoundButtonTapped() {
    PersistManager& switches = PersistManager::Instance();
    switches.SetSoundsEnabled(!switches.SoundsEnabled());
    UpdateSoundButtonState();
    FeedbackManager::Instance().PlaySound();
}

void SettingsPanel::CloseButtonTapped() {
    animator->SetTrigger("Close");
}

void SettingsPanel::IsFinishAnimation() {
    // The panel does not hide itself here; what follows the closing is left to the listener.
    listener->SettingsPanelCloseButtonTapped(*this);
    FeedbackManager::Instance().PlaySound();
}

}  // namespace Game::Scripts::UI

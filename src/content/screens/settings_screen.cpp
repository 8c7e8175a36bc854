/*
 * Builds the settings panel: a dimming backdrop, and a body that holds the sheet, two switches and
 * the close button. Each tap goes straight to a method of the panel, which in turn is given the
 * switches' images and an animator with an opening and a closing clip. The clips only pose the
 * backdrop's alpha and the body's scale.
 */
#include "content/screens/settings_screen.h"

#include "content/screens/kit/cover.h"
#include "content/screens/kit/widget_kit.h"
#include "platform/animation/animator.h"
#include "platform/tween/ease.h"

namespace Content {

using namespace Theme;
using Game::Scripts::UI::SettingsPanel;

namespace {

constexpr float OpenSeconds = 0.25f;
constexpr float CloseSeconds = 0.16f;

SceneObject& AddSwitchLook(SceneObject& root, std::string_view icon, bool isOn) {
    auto& look =
        AddShape(root, isOn ? "On" : "Off", Whole(), Glossy(Raised(isOn ? Green : Grey, 30.0f))).Owner();
    AddIcon(look, icon, 0.0f, 0.0f, 64.0f);
    if (!isOn) AddIcon(look, "slash", 0.0f, 0.0f, 92.0f);
    AddLabel(look, "State", At(0, 105, 100, 22), isOn ? "ON" : "OFF", 17.0f, isOn ? Green.lip : GreyedInk);
    return look;
}

/// Returns the switch's own image, which shows nothing: its two looks do.
Image& AddSwitch(SceneObject& body, const std::string& title, std::string_view icon, float x,
                 SettingsPanel& panel, void (SettingsPanel::*tapped)()) {
    AddLabel(body, title + "Title", OnScreen(Edge::Middle, x, 571, 130, 28), title, 22.0f);
    Button& button = AddButton(body, title + "Switch", OnScreen(Edge::Middle, x, 490, 104, 104), {});
    button.onClick.Add(panel, tapped);

    auto& root = button.Owner();
    // The on look is built second and so lies over the off look, which is why it is the one named
    // as `hidden`.
    auto& cover = AddSwitchLook(root, icon, false).Add<Cover>();
    cover.hidden = AddSwitchLook(root, icon, true);

    Image& image = *root.Get<Image>();
    image.color = {};
    return image;
}

// The clips run after this function has returned, so the lambdas capture their references by
// value.
void AddAnimator(SettingsPanel& panel, Ref<Image> backdrop, Ref<Transform> body) {
    const auto pose = [=](float dimming, float scale) {
        // Scales the dimmer's own alpha, so a `dimming` of 1 gives its normal strength and not
        // full black.
        backdrop->color = Dimmer.WithAlpha(Dimmer.a * dimming);
        body->SetLocalScale({scale, scale, 1.0f});
    };
    auto& animator = panel.Owner().Add<Animator>();
    // Keeps the clips independent of game time, which may be slowed or stopped while the panel is
    // up.
    animator.usesRealTime = true;
    animator.AddClip("Open", OpenSeconds, [=](float t) {
        pose(Eased(Ease::OutCubic, t), Lerp(0.7f, 1.0f, Eased(Ease::OutBack, t)));
    });
    // InBack dips below zero early on, so the body swells slightly before it shrinks to nothing.
    // Only this clip reports its end to the panel.
    animator.AddClip("Close", CloseSeconds, [=](float t) { pose(1.0f - t, 1.0f - Eased(Ease::InBack, t)); })
        .finished.Add(panel, &SettingsPanel::IsFinishAnimation);
    panel.animator = animator;
}

}  // namespace

SettingsPanel& BuildSettingsScreen(SceneObject& canvas) {
    auto& root = AddWidget(canvas, "SettingsPanel");
    root.SetActive(false);
    auto& panel = root.Add<SettingsPanel>();

    Image& backdrop = AddBackdrop(root, "SettingsBackdrop");
    // Kept apart from the backdrop, so that scaling the body leaves the dimming across the whole
    // screen.
    auto& body = AddWidget(root, "Body");
    AddSheet(body, "Sheet", OnScreen(Edge::Middle, 270, 499, 324, 272), "SETTINGS");
    panel.soundButtonImage =
        AddSwitch(body, "Sound", "sound", 200.0f, panel, &SettingsPanel::SoundButtonTapped);
    panel.hapticButtonImage =
        AddSwitch(body, "Haptics", "haptics", 340.0f, panel, &SettingsPanel::HapticButtonTapped);
    AddCloseButton(body, "SettingsClose", 420.0f, 370.0f)
        .onClick.Add(panel, &SettingsPanel::CloseButtonTapped);
    AddAnimator(panel, backdrop, body.transform);
    return panel;
}

}  // namespace Content

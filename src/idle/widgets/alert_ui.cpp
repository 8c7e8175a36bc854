/*
 * Pops a label out of its resting place and shrinks it back into it, keeping the object inactive
 * while hidden. Show activates the object and starts the opening tweens. Hide plays the reverse
 * and leaves the deactivation to FinishHiding, so that the label stays visible while it shrinks.
 */
#include "idle/widgets/alert_ui.h"

#include "platform/tween/tweens.h"

namespace OvridGame::IdleSystem::UIElements {

void AlertUI::OnCreate() {
    _orjPosition = content->GetTransform().Position();
    _orjScale = content->GetTransform().LocalScale();
    content->Owner().SetActive(false);
}

void AlertUI::Show(std::string_view text) {
    SetText(text);
    Show();
}

void AlertUI::Show() {
    if (content->Owner().IsActive()) return;
    content->Owner().SetActive(true);
    Transform& label = content->GetTransform();
    // Read once, on the first show, so that repeated shows and hides aim at fixed points and the
    // offset does not add up.
    if (!_restPosition) _restPosition = label.LocalPosition();

    Tweens::NewSequence(*this)
        .Append(Tweens::LocalMove(label, *_restPosition + offset, showDuration).WithEase(Ease::OutBack))
        .Join(Tweens::Scale(label, _orjScale, showDuration).From(Vec3(0.0f)));
}

void AlertUI::Hide() {
    if (!content->Owner().IsActive() || !_restPosition || _isHiding) return;
    _isHiding = true;
    Transform& label = content->GetTransform();

    Tweens::NewSequence(*this)
        .Append(Tweens::LocalMove(label, *_restPosition, hideDuration).WithEase(Ease::OutBack))
        .Join(Tweens::Scale(label, Vec3(0.0f), hideDuration).From(_orjScale))
        .OnComplete(*this, &AlertUI::FinishHiding);
}

void AlertUI::FinishHiding() {
    _isHiding = false;
    content->Owner().SetActive(false);
}

}  // namespace OvridGame::IdleSystem::UIElements

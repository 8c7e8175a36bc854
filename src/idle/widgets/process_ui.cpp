/*
 * Turns a building's progress events into a fill image and an alert. A start hides the alert and
 * empties the fill, changes set it, and a finish empties it again and asks for the alert if the
 * building is full.
 */
#include "idle/widgets/process_ui.h"

#include "platform/tween/tweens.h"

namespace OvridGame::IdleSystem::UIElements {

void ProcessUI::OnCreate() {
    // Read before Init scales up from zero, since that tween needs the full size as its target.
    _orjScale = content->GetTransform().LocalScale();
    progressImage->color = progressColor;
}

void ProcessUI::Init(Ref<Sprite> sprite) {
    if (sprite) centerImage->texture = sprite->texture;
    content->Owner().SetActive(true);
    Tweens::Scale(content->GetTransform(), _orjScale, 0.25f).From(Vec3(0.0f)).WithEase(Ease::OutBack);
}

void ProcessUI::OnBuildingProgressStarted(Ref<Template> /*resourceItem*/) {
    alertUI->Hide();
    progressImage->SetFillAmount(0.0f);
}

void ProcessUI::OnBuildingProgressFinished(int /*itemCount*/, bool isFull) {
    progressImage->SetFillAmount(0.0f);
    if (isFull) alertUI->Show();
}

void ProcessUI::OnBuildingProgressChanged(float progress) {
    progressImage->SetFillAmount(progress);
}

}  // namespace OvridGame::IdleSystem::UIElements

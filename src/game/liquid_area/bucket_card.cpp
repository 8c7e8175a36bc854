/*
 * Turns presses on a paint card into colour events. `OnPointerDown` moves the shared selection
 * mark here, raises `ColorProbEvent` straight away and starts a timer that repeats it until
 * `OnPointerUp` cancels the timer. `Syringe` listens to the event and changes its paint.
 */
#include "game/liquid_area/bucket_card.h"

#include "framework/settings/game_settings.h"

namespace Game::Scripts::Mixora::LiquidArea {
namespace {

constexpr std::string_view HoldTimer = "OnPointerPressHold";
constexpr float HoldDelay = 0.3f;

}  // namespace

void BucketCard::OnStart() {
    // No event: the syringe starts with this colour by itself.
    if (GetTransform().SiblingIndex() <= 0) Select();
}

void BucketCard::Select() {
    // The old mark goes off first, so pressing the card that is already selected still leaves its
    // mark on.
    if (ActiveBucketCard) ActiveBucketCard->selectObject->SetActive(false);
    ActiveBucketCard = this;
    selectObject->SetActive(true);
}

void BucketCard::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsActive()) return;
    Select();
    _isPressed = true;
    OnColorProbEvent({colorType, colorIndex});
    CancelTimer(HoldTimer);
    StartRepeatingTimer(HoldTimer, HoldDelay, Settings::GameSettings::Current()->holdBetweenDripRate,
                        &BucketCard::OnPointerPressHold);
}

void BucketCard::OnPointerUp(const PointerEvent& /*event*/) {
    if (!IsActive()) return;
    _isPressed = false;
    CancelTimer(HoldTimer);
}

void BucketCard::OnPointerPressHold() {
    OnColorProbEvent({colorType, colorIndex});
}

}  // namespace Game::Scripts::Mixora::LiquidArea

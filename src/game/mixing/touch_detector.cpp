/*
 * Turns touches into a fast mode that lasts while the player keeps tapping. Update looks for the
 * start and end of a touch; a start off the widgets switches the mode on and restarts a countdown,
 * whose end switches it off and schedules a hint. Listeners hear of the mode through one callback
 * list and of the touches through the other.
 */
#include "game/mixing/touch_detector.h"

#include "framework/utilities/universal_input.h"
#include "game/levels/level_manager.h"
#include "platform/ui/event_system.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using OvridGame::Levels::Level;
using OvridGame::Levels::LevelManager;
namespace UniversalInput = OvridGame::Utilities::UniversalInput;

namespace {

constexpr std::string_view CountDownTimer = "TouchReleaseCountDown";
constexpr float HintDelay = 2.0f;

}  // namespace

void TouchDetector::Update() {
    const Ref<Level> level = LevelManager::Instance().CurrentLevel();
    if (!level || !level->pigmentRay || level->state == Level::State::Succeed) return;

    const std::span<const Touch> touches = UniversalInput::Touches();
    if (touches.empty()) return;
    // With several fingers down, just the last touch in the list is looked at.
    const TouchPhase phase = touches.back().phase;
    if (phase == TouchPhase::Began) OnTouchBegan();
    if (phase == TouchPhase::Ended) RectTransform(TouchState::Release, false);
}

void TouchDetector::OnTouchBegan() {
    const Ref<EventSystem> events = EventSystem::Current();
    const bool isOnWidget = events && events->IsWidgetSelected();
    RectTransform(TouchState::Click, isOnWidget);
    if (isOnWidget) return;

    FeedbackManager::Instance().OnClick();
    if (touchState != TouchState::Click) {
        touchState = TouchState::Click;
        OnTouchStateRelease(false);
        MenuManager::Instance().GamePanel()->CloseTapToSpeed();
    }
    // With a duration of 2, taps at 0 and 1.5 seconds end the mode at 3.5.
    CancelTimer(CountDownTimer);
    StartTimer(CountDownTimer, countDownDuration, &TouchDetector::TouchReleaseCountDown);
}

void TouchDetector::TouchReleaseCountDown() {
    touchState = TouchState::Release;
    OnTouchStateRelease(true);
    StartTimer("ShowTapToSpeed", HintDelay, &TouchDetector::ShowTapToSpeed);
}

void TouchDetector::ShowTapToSpeed() {
    // A tap does not cancel the hint's timer, so the mode is looked at again here.
    if (touchState == TouchState::Release && GameManager::Instance().Scene() != SceneType::Liquid)
        MenuManager::Instance().GamePanel()->ShowTapToSpeed();
}

void TouchDetector::OnTouchStateRelease(bool release) {
    TouchStateRelease.Invoke(release);
}

void TouchDetector::RectTransform(TouchState arg1, bool arg2) {
    OnRectTransform.Invoke(arg1, arg2);
}

}  // namespace Game::Scripts::Mixora

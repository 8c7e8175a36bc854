/*
 * Drives the syringe through a loop of timed loads. `Update` probes for a container while no
 * injection runs; a press then calls `Inject`, which lowers the model and leads to
 * `StartInjection`. The end of its tween sequence calls `FinishLoad`, which pays, draws the next
 * load with `CalculateRemainingLiter` and starts again until the stock is gone. `Eject` stops the
 * loop but leaves scale, plunger and litres where they are, so the next press resumes the same
 * load. Entering the liquid scene draws a fresh load from the stock.
 */
#include "game/liquid_area/syringe.h"

#include <cmath>

#include "framework/utilities/number_extensions.h"
#include "framework/utilities/vector_extensions.h"
#include "game/liquid_area/eject_button.h"
#include "game/liquid_area/liquid_factory.h"
#include "game/liquid_area/liquid_object.h"
#include "game/mixing/color_manager.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "platform/graphics/material.h"
#include "platform/physics/collider.h"
#include "platform/physics/touch_drag.h"
#include "platform/tween/tweens.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "ui/panels/fill_liquid_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using namespace OvridGame::Utilities::Extensions;
using LiquidArea::BucketCard;
using LiquidArea::EjectButton;

namespace {

constexpr float ProbeLength = 50.0f;
constexpr float ColorChangeSeconds = 0.5f;

}  // namespace

void Syringe::OnStart() {
    BucketCard::ColorProbEvent.Add(*this, &Syringe::BucketCard_ChangeColor);
    EjectButton::EjectButtonEvent.Add(*this, &Syringe::EjectButton_OnEjectButtonState);
    TouchDetector::OnRectTransform.Add(*this, &Syringe::TouchDetector_OnRectTransform);
    GameManager::OnSceneChangeEvent.Add(*this, &Syringe::GameManager_SceneIsChange);

    ChangeColor(ColorManager::Instance().GetColorRGB(ColorType::Red, 0));
    _fillLiquidPanel = MenuManager::Instance().FillLiquidPanel();
    // The panel must be set by now, because this call uses it: the status begins as `UnEjectible`,
    // so it counts as a change.
    SetSyringeStatus(SyringeStatus::Ejectible);
}

void Syringe::OnDestroy() {
    BucketCard::ColorProbEvent.Remove(*this);
    EjectButton::EjectButtonEvent.Remove(*this);
    TouchDetector::OnRectTransform.Remove(*this);
    GameManager::OnSceneChangeEvent.Remove(*this);
}

void Syringe::Update() {
    // The probe rests during an injection, so neither the target object nor the button's look
    // changes under a held press.
    if (GameManager::Instance().Scene() == SceneType::Main || _isInjectable) return;
    const auto hit = Physics::Raycast({rayPoint->Position(), Axis::Down}, ProbeLength, liquidObjectLayerMask);
    if (hit) _raycasterObject = hit->collider->Owner();
    SetSyringeStatus(hit ? SyringeStatus::Ejectible : SyringeStatus::UnEjectible);
}

void Syringe::SetSyringeStatus(Mixora::SyringeStatus value) {
    // `Update` calls this each frame, so the panel is told only about real changes.
    if (value == _syringeStatus) return;
    switch (value) {
        case SyringeStatus::Ejectible: _fillLiquidPanel->PressableEjectButton(); break;
        case SyringeStatus::UnEjectible: _fillLiquidPanel->UnpressableEjectButton(); break;
        default: throw ArgumentOutOfRangeError("value");
    }
    _syringeStatus = value;
}

void Syringe::Inject() {
    // Returns before `_isInjectable` is set, so the probe keeps running after a press without
    // paint.
    if (!GameManager::Instance().HavePaintLiter()) return _fillLiquidPanel->NoLiquidLeft();

    _isInjectable = true;
    // `Inject` and `Eject` move the same model, so a move still under way is stopped before the
    // opposite one begins.
    Tweens::Kill(*syringeModel);
    // If the probe has not hit anything yet, this passes null and the chambers keep the targets
    // they have.
    liquidFactory->liquidObject->SetActiveVescoContainer(
        _raycasterObject ? _raycasterObject->Get<FluidContainer>() : nullptr);
    Tweens::LocalMove(*syringeModel, localSyringePress, syringeMovingDuration).OnComplete(*this, [this] {
        // The needle is switched on only once the model is down, so no paint leaves it on the way.
        vescoTarget->Owner().SetActive(true);
        StartInjection();
    });
}

void Syringe::Eject() {
    FeedbackManager::Instance().StopContinuesHaptic();
    SetSyringeStatus(SyringeStatus::Ejectible);
    _isInjectable = false;
    Tweens::Kill(*syringeModel);
    _sequenceInjection.Kill();

    // The price count starts over, but `_targetLiquidPrice` stays, so a resumed load still climbs
    // to its full price and pays it once in `FinishLoad`.
    _currentLiquidPrice = 0.0f;
    liquidFactory->liquidObject->UpdateLiquidObjectPrice(0.0f);
    GameManager::Instance().SaveLiter();

    vescoTarget->Owner().SetActive(false);
    Tweens::LocalMove(*syringeModel, localSyringeRelease, syringeMovingDuration);
}

float Syringe::CalculateDuration() const {
    // Time follows the paint left: at a scale of 0.6 and 5 seconds for a full load, the rest takes
    // 3 seconds.
    return Remap(syringeColorModel->LocalScale().z, 0.0f, 1.0f, 0.0f, syringeInjectDuration);
}

void Syringe::StartInjection() {
    const float duration = CalculateDuration();
    // A load that was let go of in its very last moment still runs to its end, or it would never pay and
    // never make way for the next.
    if (duration <= LiquidTolerance && !_isLoadBegun) {
        vescoTarget->SetEnabled(false);
        return _fillLiquidPanel->NoLiquidLeft();
    }
    _isLoadBegun = true;
    FeedbackManager::Instance().SyringeContinuesHaptic(duration);

    const auto linear = [](const Tween& tween) { return tween.WithEase(Ease::Linear); };
    // Drops an earlier sequence, so that two never drive the same values.
    _sequenceInjection.Kill();
    // All four tweens are linear and equally long, so scale, plunger and litres stay in step
    // wherever `Eject` stops them. A full load of 10 litres stopped after 2 of 5 seconds has scale
    // 0.6 and 6 litres to go. `DecreaseColorLiter` is given the litres that remain in the stock,
    // not the amount used.
    _sequenceInjection =
        Tweens::NewSequence(*this)
            .Insert(0.0, linear(Tweens::Scale(*syringeColorModel, Along::Z, 0.0f, duration)))
            .Insert(0.0, linear(Tweens::LocalMove(*pressurePipe, Along::Z, pressureMinMaxVector.x, duration)))
            .Insert(0.0, linear(Tweens::Value(*this, currentLiquidLiter, _targetLiquidLiter, duration)))
            .Insert(0.0,
                    linear(Tweens::Value(*this, _currentLiquidPrice, _targetLiquidPrice, duration))
                        .OnUpdate(*this,
                                  [this] { GameManager::Instance().DecreaseColorLiter(currentLiquidLiter); }))
            .OnComplete(*this, &Syringe::FinishLoad);
}

void Syringe::FinishLoad() {
    // Must come before `CalculateRemainingLiter`, which sets `_currentLiquidPrice` back to 0.
    liquidFactory->liquidObject->UpdateLiquidObjectPrice(_currentLiquidPrice);
    if (CalculateRemainingLiter()) {
        _fillLiquidPanel->NoLiquidLeft();
    } else {
        StartInjection();
    }
}

bool Syringe::CalculateRemainingLiter() {
    const float stock = GameManager::Instance().Liter();
    currentLiquidLiter = stock;
    // With 25 litres and 10 to a load this gives 2.5 loads and 5 litres over. The first branch
    // then sets a target of 15 litres and leaves 1.5 loads.
    _totalLiquidVector = {stock / literBySyringe, std::fmod(stock, literBySyringe)};
    _currentLiquidPrice = 0.0f;
    _isLoadBegun = false;

    float fill = 1.0f;
    float plunger = pressureMinMaxVector.y;
    // Exactly one load counts as full. Below that, fill, plunger and price shrink in proportion: 4
    // litres of 10 give a fill of 0.4, 0.4 of the full price and a target of 0 litres.
    if (_totalLiquidVector.x >= 1.0f) {
        _targetLiquidLiter = stock - literBySyringe;
        _totalLiquidVector.x -= 1.0f;
        _targetLiquidPrice = fullSyringePrice;
    } else {
        fill = Remap(stock, 0.0f, literBySyringe, 0.0f, 1.0f);
        plunger = Remap(stock, 0.0f, literBySyringe, pressureMinMaxVector.x, pressureMinMaxVector.y);
        _targetLiquidPrice = Remap(stock, 0.0f, literBySyringe, 0.0f, fullSyringePrice);
        _targetLiquidLiter = stock - _totalLiquidVector.y;
    }
    syringeColorModel->SetLocalScale({1.0f, 1.0f, fill});
    pressurePipe->SetLocalPosition(WithZ(pressurePipe->LocalPosition(), plunger));

    const bool isEmpty = stock <= LiquidTolerance;
    // Turns the needle back on when there is new stock, as an earlier empty load may have disabled
    // it.
    vescoTarget->SetEnabled(!isEmpty);
    return isEmpty;
}

void Syringe::ChangeColor(Color color) {
    // The needle keeps its old colour until the visible paint has finished its half-second tint.
    Tweens::Tint(*colorMaterial, color, ColorChangeSeconds).OnComplete(*this, [this, color] {
        vescoTarget->color = color;
    });
}

void Syringe::EjectButton_OnEjectButtonState(bool press) {
    press ? Inject() : Eject();
}

void Syringe::BucketCard_ChangeColor(BucketCard::Shade colorProb) {
    ChangeColor(ColorManager::Instance().GetColorRGB(colorProb.first, colorProb.second));
}

void Syringe::TouchDetector_OnRectTransform(TouchDetector::TouchState arg1, bool beganOnWidget) {
    switch (arg1) {
        case TouchDetector::TouchState::Release: return tovoDragTranslateRb->SetEnabled(true);
        // A touch that begins on a widget must not drag the syringe; the release allows dragging
        // again.
        case TouchDetector::TouchState::Click: return tovoDragTranslateRb->SetEnabled(!beganOnWidget);
    }
    throw ArgumentOutOfRangeError("arg1");
}

void Syringe::GameManager_SceneIsChange(SceneType sceneType) {
    switch (sceneType) {
        case SceneType::Liquid: CalculateRemainingLiter(); return;
        // Leaving for the main scene ends an injection just as a release does, which also saves
        // the litres.
        case SceneType::Main: return Eject();
    }
    throw ArgumentOutOfRangeError("sceneType");
}

}  // namespace Game::Scripts::Mixora

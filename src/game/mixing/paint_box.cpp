/*
 * Moves the bucket's paint towards the mix, one step for each landed drop, and starts it afresh
 * after a sale or for a new bucket. `ChangeTargetColor` works out a step for each channel,
 * `ChangePaintColor` applies it, and the two display helpers copy `_shaderColor` to the material
 * at once or as a fade. `state` shuts drops out from the start of a sale until the conveyor calls
 * back.
 */
#include "game/mixing/paint_box.h"

#include <array>
#include <cmath>
#include <string>

#include "game/levels/level_manager.h"
#include "game/mixing/bucket_controller.h"
#include "game/mixing/pigment_mixer.h"
#include "platform/graphics/material.h"
#include "platform/tween/tweens.h"
#include "services/game_manager.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/menu_manager.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Managers;
using OvridGame::Levels::LevelManager;

namespace {

constexpr std::array PaintProperties{PaintBox::ShaderName, PaintBox::FoamName, PaintBox::FluidTintName};
constexpr float PaintAlpha = 0.25f;
constexpr float DropFadeSeconds = 0.5f;
constexpr float SaleFadeSeconds = 0.25f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

bool IsSame(Color a, Color b) {
    // NaN differs from itself, so without the second test a target holding one would count as new
    // on every call.
    const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

/// One channel after one more drop. Once near or past its target, it holds it.
float StepChannel(float current, float step, float target, bool& isCorrect) {
    const float candidate = current + step;
    // The product is positive only beyond the target in the direction of travel, whichever way
    // that is. Falling by 0.3 to a candidate of 0.05 with a target of 0.1 gives -0.05 * -0.3, so
    // the target is passed.
    const bool hasPassed = (candidate - target) * step > 0.0f;
    if (hasPassed || std::abs(candidate - target) <= PaintBox::ToleranceValue) isCorrect = true;
    return isCorrect ? target : candidate;
}

}  // namespace

void PaintBox::OnCreate() {
    _shaderColor = startColor;
    ShowColorNow();
}

void PaintBox::OnStart() {
    _bucketController = LevelManager::Instance().CurrentLevel()->bucketController;
    GameManager::OnSceneChangeEvent.Add(*this, &PaintBox::GameManager_SceneIsChange);
}

void PaintBox::OnDestroy() {
    GameManager::OnSceneChangeEvent.Remove(*this);
}

void PaintBox::ChangeTargetColor(Color color, bool reset) {
    // A reset goes on even for an unchanged target, because the steps must be measured again from
    // the start colour.
    if (reset) {
        _shaderColor = startColor;
    } else if (IsSame(targetColor, color)) {
        return;
    }
    targetColor = color;
    _targetColorVectors = Rgb(color);
    _rIsCorrect = _gIsCorrect = _bIsCorrect = false;
    // The distance is split evenly over the drops: from 0.2 to 0.8 with a multiplier of 10 is 0.06
    // a drop. The flags are cleared first, or the channels would jump straight to the new target.
    _stepByColorForNormal = (_targetColorVectors - Rgb(_shaderColor)) / normalColorMultiply;
}

void PaintBox::ChangePaintColor() {
    if (state == State::Sliding) return;

    _shaderColor = {StepChannel(_shaderColor.r, _stepByColorForNormal.x, _targetColorVectors.x, _rIsCorrect),
                    StepChannel(_shaderColor.g, _stepByColorForNormal.y, _targetColorVectors.y, _gIsCorrect),
                    StepChannel(_shaderColor.b, _stepByColorForNormal.z, _targetColorVectors.z, _bIsCorrect),
                    PaintAlpha};
    MenuManager::Instance().GamePanel()->UpdateColorFill(_shaderColor);
    // Ends the fade of the previous drop, so that two fades do not drive the same properties.
    Tweens::Kill(*targetMaterial);
    FadeToColor(DropFadeSeconds);
    Conveyor().IncreaseLiquid();
}

void PaintBox::ResetColor() {
    // Set before the listeners and the conveyor run, so no drop can tint the paint while the
    // bucket drains.
    state = State::Sliding;
    PaintReset();
    // The box may be destroyed before the drain ends, so the callback holds a reference that it
    // can test instead of a bare `this`.
    Conveyor().ResetColor([self = Ref<PaintBox>(*this)] {
        if (!self) return;
        self->_shaderColor = self->startColor;
        self->FadeToColor(SaleFadeSeconds);
        self->state = State::Static;
    });
}

void PaintBox::PaintReset() {
    OnPaintReset.Invoke();
}

void PaintBox::ResetLiquid() {
    Conveyor().ResetLiquid();
    // The filled bucket must take the finished colour before the next line replaces it with fresh
    // paint.
    fakeLiquidMaterial->SetMainColor(_shaderColor);
    _shaderColor = startColor;
    ShowColorNow();
    ChangeTargetColor(LevelManager::Instance().CurrentLevel()->pigmentMixer->MixColor(), true);
}

void PaintBox::GameManager_SceneIsChange(SceneType sceneType) {
    switch (sceneType) {
        case SceneType::Main:
            Conveyor().ClearContainer();
            // A fade still running would otherwise go on changing the colour set on the next line.
            Tweens::Kill(*targetMaterial);
            ShowColorNow();
            return;
        case SceneType::Liquid: return;
    }
    throw ArgumentOutOfRangeError("sceneType", std::to_string(static_cast<int>(sceneType)));
}

void PaintBox::ShowColorNow() {
    for (const std::string_view property : PaintProperties) targetMaterial->SetColor(property, _shaderColor);
}

void PaintBox::FadeToColor(float duration) {
    for (const std::string_view property : PaintProperties)
        Tweens::Property(*targetMaterial, property, _shaderColor, duration);
}

BucketController& PaintBox::Conveyor() {
    // Looked up on demand, since a call may come before `OnStart` has stored it.
    if (!_bucketController) _bucketController = LevelManager::Instance().CurrentLevel()->bucketController;
    return *_bucketController;
}

}  // namespace Game::Scripts::Mixora

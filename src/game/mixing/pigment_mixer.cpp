/*
 * Blends the colours of the ring's pigments, passes the result to the paint box and the fluid, and
 * raises the paint value on a repeating timer. `UpdateColors` stores the mix at once but hands it
 * on only when the material's fade completes. A sale makes the paint box aim at the stored mix
 * again from fresh paint, and a change of mode restarts the timer with its other period.
 */
#include "game/mixing/pigment_mixer.h"

#include <cmath>

#include "framework/settings/game_settings.h"
#include "game/levels/level_manager.h"
#include "game/mixing/paint_box.h"
#include "game/mixing/pigment.h"
#include "game/mixing/pigment_ray.h"
#include "game/mixing/touch_detector.h"
#include "platform/fluid/fluid_target.h"
#include "platform/graphics/material.h"
#include "platform/pigment/pigment_model.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tweens.h"
#include "services/game_manager.h"

namespace Game::Scripts::Mixora {

using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Managers::GameManager;

namespace {

constexpr std::string_view RevenueTimer = "IncreasePaintPrice";
constexpr float FirstTickSeconds = 1.0f;

float RevenuePeriod(bool release) {
    const GameSettings& settings = *GameSettings::Current();
    return release ? settings.normalRevenueRange : settings.fiverRevenueRange;
}

}  // namespace

void PigmentMixer::OnStart() {
    _gameManager = GameManager::Instance();
    _pigmentRay = LevelManager::Instance().CurrentLevel()->pigmentRay;
    splineController->speed = mixerSpeed;
    StartRevenueGain(true);
    TouchDetector::TouchStateRelease.Add(*this, &PigmentMixer::TouchDetector_OnRelease);
    PaintBox::OnPaintReset.Add(*this, &PigmentMixer::PaintBox_OnPaintReset);
}

void PigmentMixer::OnDestroy() {
    TouchDetector::TouchStateRelease.Remove(*this);
    PaintBox::OnPaintReset.Remove(*this);
}

void PigmentMixer::UpdateColors(std::span<const Ref<Pigment>> pigments) {
    // Cleared even for an empty ring, whose old mix stays although its colours are gone.
    colorsDictionary.Clear();
    if (pigments.empty()) return;

    // The 10 cancels out in `MixColors`: with 4 pigments, 3 of them on one level, 2.5 * (3 / 10)
    // gives that level a share of 0.75. The shares add up to 1.
    _multiplier = 10.0f / static_cast<float>(pigments.size());
    for (const Ref<Pigment>& pigment : pigments)
        colorsDictionary[pigment->ColorIndex()].push_back(pigment->MyColor().ToColor());
    _mixColor = MixColors();

    // Ends a fade towards an earlier mix, which this one replaces.
    Tweens::Kill(*targetMaterial);
    Tweens::Tint(*targetMaterial, _mixColor, colorTransitionColor)
        .WithEase(Ease::Linear)
        .OnComplete(*this, [this] {
            // No reset: the paint keeps the colour it has reached and turns from there towards the
            // new mix.
            paintBox->ChangeTargetColor(_mixColor, false);
            vescoTarget->color = _mixColor;
        });
}

Color PigmentMixer::MixColors() const {
    PigmentModel::Latent sum;
    for (const auto& [level, shades] : colorsDictionary) {
        const float share = _multiplier * (static_cast<float>(shades.size()) / 10.0f);
        // The first colour stands for its whole level; the others count only through the share.
        sum += PigmentModel::ToLatent(shades.at(0)) * share;
    }
    return PigmentModel::ToColor(sum);
}

void PigmentMixer::PaintBox_OnPaintReset() {
    paintBox->ChangeTargetColor(_mixColor, true);
}

void PigmentMixer::StartRevenueGain(bool release) {
    // The running timer goes first, so that the value is not raised by two timers at once.
    CancelTimer(RevenueTimer);
    StartRepeatingTimer(RevenueTimer, FirstTickSeconds, RevenuePeriod(release),
                        &PigmentMixer::IncreasePaintPrice);
}

void PigmentMixer::IncreasePaintPrice() {
    _gameManager->IncreaseColorPrice(_pigmentRay->totalRevenue);
}

void PigmentMixer::TouchDetector_OnRelease(bool release) {
    const float period = RevenuePeriod(release);
    // Periods within 0.1 s of the last choice are ignored, which spares the timer a restart and
    // its 1 s wait. `_dripDuration` begins at 0, so a first change of mode to any period above 0.1
    // s restarts the timer, even if that period is already running.
    if (std::abs(_dripDuration - period) <= 0.1f) return;
    _dripDuration = period;
    StartRevenueGain(release);
}

}  // namespace Game::Scripts::Mixora

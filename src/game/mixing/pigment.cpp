/*
 * Sets up one dispenser for its level and runs its drops, splashes and scrolling pipe.
 * `Initiation` has to come first, since it supplies the pipe material and the ring that the later
 * methods use. `Drip` sends a drop and times the splash to its arrival, while `PipeEffect`
 * restarts itself after every pass at whatever rate the ring then holds.
 */
#include "game/mixing/pigment.h"

#include <algorithm>

#include "framework/settings/game_settings.h"
#include "framework/utilities/number_extensions.h"
#include "framework/utilities/once_per_interval.h"
#include "framework/utilities/vector_extensions.h"
#include "game/levels/level_manager.h"
#include "game/mixing/color_manager.h"
#include "game/mixing/drip.h"
#include "game/mixing/pigment_ray.h"
#include "game/mixing/pool_manager.h"
#include "game/mixing/touch_detector.h"
#include "platform/fluid/fluid_target.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tweens.h"

namespace Game::Scripts::Mixora {

using namespace OvridGame::Utilities::Extensions;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelManager;
using OvridGame::Utilities::OncePerInterval;

namespace {

constexpr float DipSeconds = 0.1f;
constexpr float SwellScale = 1.1f;
constexpr float SwellSeconds = 0.25f;

const ColorItem& ActiveItem(const Colors& catalogue) {
    const auto type = static_cast<ColorType>(ColorManager::Instance().ActiveColorIndex());
    // The shades are found by colour type, not by position, so the catalogue may list its items in
    // any order.
    const auto found = std::ranges::find(catalogue.colorItems, type, &ColorItem::colorType);
    if (found == catalogue.colorItems.end())
        throw ArgumentOutOfRangeError("colors", "The catalogue has no item for the active colour type");
    return *found;
}

}  // namespace

void Pigment::Initiation(int level, Ref<Spline> spline, PigmentRay& ray) {
    _ray = ray;
    _spline = spline;
    _colorIndex = level;
    // Level 0 earns 1, level 1 earns 2 * 1.1 = 2.2 and level 2 earns 3.3.
    _revenue = level == 0 ? 1.0f : (static_cast<float>(level) + 1.0f) * 1.1f;

    const ColorItem& shades = ActiveItem(*colors);
    _myColor = Color32::From(shades.paintColor.at(level));
    _effectorColor = shades.effectorColor.at(level);

    _pipeMaterial = pipeMeshRenderer->OwnMaterial();
    _pipeMaterial->SetMainColor(_myColor.ToColor());
    splineController->SetPath(_spline);
    vescoTarget->color = _effectorColor;

    // Hiding every model first means that it does not matter which of them the prototype had
    // visible.
    for (const Ref<MeshRenderer>& model : targetMeshRenderers) model->Owner().SetActive(false);
    MeshRenderer& shown = *targetMeshRenderers.at(level);
    shown.Owner().SetActive(true);
    shown.OwnMaterial().SetMainColor(_myColor.ToColor());
}

void Pigment::OnStart() {
    _level = LevelManager::Instance().CurrentLevel();
    _touchDetector = TouchDetector::Instance();
    ResetPipeDuration();  // A change of mode may have started the scroll already.
}

void Pigment::OnDestroy() {
    // Its other tweens and its timers end with their targets.
    _sequence.Kill();
    _tween.Kill();
}

void Pigment::Drip(float height, float duration) {
    // The ring may ask for a drop before `OnStart` has run.
    if (!_level) _level = LevelManager::Instance().CurrentLevel();
    // Started before the pool is asked, so the splash comes even when there is no drop to pull.
    DripEffect(duration);

    PoolManager& pools = PoolManager::Instance();
    const Ref<SceneObject> drop = pools.Pull(DripString, dripSpawnPoint->Position());
    if (!drop) return;
    drop->Get<Mixora::Drip>()->Initiation(_level->paintBox, _myColor.ToColor(), height, duration,
                                          _colorIndex);
    // Handed back as soon as it is launched; nothing here waits for the drop to land.
    pools.Push(DripString, *drop);
}

void Pigment::DripEffect(float delay) {
    StartTimer("EffectorTrigger", delay, &Pigment::EffectorTrigger);
}

void Pigment::EffectorTrigger() {
    // Splashes that come closer together than the set interval are dropped, not queued.
    if (!OncePerInterval(_lastEffectorDuration, GameSettings::Current()->dripBetweenDuration)) return;

    const bool isFast = _touchDetector->touchState == TouchDetector::TouchState::Click;
    const Vec3 place = isFast ? fiverEffectorPosition : normalEffectorPosition;
    // Only x and z change with the mode; the present height is kept so that the dip starts from
    // where the effector stands.
    dripTransform->SetLocalPosition(WithY(place, dripTransform->LocalPosition().y));
    Tweens::LocalMove(*dripTransform, Along::Y, targetPointTarget.x, DipSeconds).OnComplete(*this, [this] {
        // The return is a jump, not a tween: down to `targetPointTarget.x` in 0.1 s, then at once
        // back to `y`.
        dripTransform->SetLocalPosition(WithY(dripTransform->LocalPosition(), targetPointTarget.y));
    });
}

void Pigment::SetSplinePosition(float position) {
    _tween = Tweens::Slide(*splineController, position, GameSettings::Current()->rayTransitionDuration);
}

void Pigment::ResetPipeDuration() {
    // Without this the old scroll would keep running beside the new one, and each would restart
    // itself.
    Tweens::Kill(*_pipeMaterial);
    PipeEffect();
}

void Pigment::PipeEffect() {
    // Only the remaining part is timed, which keeps the speed even after an interruption: from
    // 0.25 with a pipe duration of 4 s, the scroll takes 1 s.
    const float duration = CalculateDuration(_pipeMaterial->GetFloat(PannerShader));
    Tweens::Property(*_pipeMaterial, PannerShader, 0.0f, duration)
        .WithEase(Ease::Linear)
        .OnComplete(*this, [this] {
            // Back to 1 for a full pass. The next call reads the ring's duration again.
            _pipeMaterial->SetFloat(PannerShader, 1.0f);
            PipeEffect();
        });
}

float Pigment::CalculateDuration(float value) const {
    return Remap(value, 0.0f, 1.0f, 0.0f, _ray->pipeDuration);
}

void Pigment::StartEffect() {
    // Grows to 1.1 and returns to 1, half a second in all.
    _sequence = Tweens::NewSequence(*this)
                    .Append(Tweens::Scale(*scaleObjectTransform, Vec3(SwellScale), SwellSeconds))
                    .Append(Tweens::Scale(*scaleObjectTransform, Vec3(1.0f), SwellSeconds));
}

}  // namespace Game::Scripts::Mixora

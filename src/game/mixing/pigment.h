#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/tween/tween.h"

namespace Platform {
class FluidTarget;
class Material;
class MeshRenderer;
class Spline;
class SplineFollower;
}  // namespace Platform

namespace OvridGame::Levels {
class Level;
}

namespace Game::Scripts::Mixora {

class Colors;
class PigmentRay;
class TouchDetector;

/// One dispenser on the ring: shows the model and shade of its level, lets drops fall, and splashes the
/// bucket's fluid where they arrive.
class Pigment : public Component {
public:
    static constexpr std::string_view DripString = "Drip";
    static constexpr std::string_view PannerShader = "_Panner";

    Ref<Colors> colors;
    Ref<SplineFollower> splineController;
    std::vector<Ref<MeshRenderer>> targetMeshRenderers;  ///< One model for each level.
    Ref<Transform> scaleObjectTransform;                 ///< Scaled by `StartEffect`.
    Ref<MeshRenderer> pipeMeshRenderer;
    Ref<Transform> dripTransform;  ///< The splash effector, which dips into the bucket's fluid.
    Vec2 targetPointTarget;        ///< The effector's local height: x when dipped, y at rest.
    Ref<Transform> dripSpawnPoint;
    Ref<FluidTarget> vescoTarget;
    Vec3 normalEffectorPosition;  ///< The effector's local x and z in the normal mode.
    Vec3 fiverEffectorPosition;   ///< The same in the fast mode.

    Color32 MyColor() const { return _myColor; }
    float Revenue() const { return _revenue; }
    int ColorIndex() const { return _colorIndex; }

    /// Throws for a level that has no shade in the active colour type, or no model.
    void Initiation(int level, Ref<Spline> spline, PigmentRay& ray);

    /// Lets one drop fall to the world height `height` in `duration` seconds, if the pool has one.
    void Drip(float height, float duration);

    /// Slides to that fraction of the ring's path.
    void SetSplinePosition(float position);

    /// Goes on scrolling from where the stripes stand, at the ring's present rate.
    void ResetPipeDuration();
    void PipeEffect();
    /// Seconds that the stripes need to scroll from `value` to 0.
    float CalculateDuration(float value) const;

    /// A short swell.
    void StartEffect();

    /// Has the effector dip after `delay` seconds.
    void DripEffect(float delay);
    void EffectorTrigger();

private:
    void OnStart() override;
    void OnDestroy() override;

    Color32 _myColor;
    float _revenue = 0.0f;
    int _colorIndex = 0;
    Ref<Spline> _spline;
    Sequence _sequence;
    Tween _tween;
    Ref<OvridGame::Levels::Level> _level;
    float _lastEffectorDuration = 0.0f;  ///< Game time of the last dip.
    Color _effectorColor;
    Ref<TouchDetector> _touchDetector;
    Ref<Material> _pipeMaterial;
    Ref<PigmentRay> _ray;
};

}  // namespace Game::Scripts::Mixora

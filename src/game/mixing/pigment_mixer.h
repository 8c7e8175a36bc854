#pragma once

#include <span>

#include "framework/prelude.h"
#include "game/mixing/by_level.h"

namespace Platform {
class FluidTarget;
class Material;
class SplineFollower;
}  // namespace Platform

namespace OvridGame::Managers {
class GameManager;
}

namespace Game::Scripts::Mixora {

class PaintBox;
class Pigment;
class PigmentRay;

/// Mixes the ring's pigments into the colour that the bucket aims at, and keeps the paint value growing.
class PigmentMixer : public Component {
public:
    Ref<Material> targetMaterial;       ///< Its main colour shows the mix.
    float colorTransitionColor = 0.0f;  ///< Seconds that the material takes to reach a new mix.
    Ref<PaintBox> paintBox;
    Ref<SplineFollower> splineController;
    float mixerSpeed = 0.0f;  ///< Given to the follower at the start.
    Ref<FluidTarget> vescoTarget;
    ByLevel<Color> colorsDictionary;  ///< The colour of every pigment of the last mix.

    /// Transparent black until the first mix.
    Color MixColor() const { return _mixColor; }

    /// Mixes anew; an empty ring leaves the mix as it is. The paint box hears of the new mix only once
    /// the material has reached it. May be called before the mixer starts.
    void UpdateColors(std::span<const Ref<Pigment>> pigments);
    /// `colorsDictionary` mixed as real pigments mix, each level weighted by its share of the ring.
    Color MixColors() const;

    /// Restarts the paint-value timer at the normal or the fast period; its first tick is 1 s away.
    void StartRevenueGain(bool release);
    void IncreasePaintPrice();

    void TouchDetector_OnRelease(bool release);
    void PaintBox_OnPaintReset();

private:
    void OnStart() override;
    void OnDestroy() override;

    Color _mixColor;
    float _multiplier = 0.0f;
    Ref<OvridGame::Managers::GameManager> _gameManager;
    Ref<PigmentRay> _pigmentRay;
    float _dripDuration = 0.0f;  ///< The period last chosen by a change of mode.
};

}  // namespace Game::Scripts::Mixora

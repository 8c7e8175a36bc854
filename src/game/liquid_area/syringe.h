#pragma once

#include "game/liquid_area/bucket_card.h"
#include "game/mixing/touch_detector.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace Platform {
class FluidTarget;
class Material;
class TouchDrag;
}  // namespace Platform
namespace OvridGame::Managers {
enum class SceneType;
}
namespace Game::Scripts::UI {
class FillLiquidPanel;
}

namespace Game::Scripts::Mixora {

class JellyFier;
namespace LiquidArea {
class LiquidFactory;
}

enum class SyringeStatus {
    UnEjectible,  ///< Nothing lies under the syringe.
    Ejectible,
};

/// Injects the stock of paint litres into the container under it, load by load, while the eject button
/// is held. A load pays its whole price once, when it is done, however often it was interrupted.
class Syringe : public Component {
public:
    /// Litres, and seconds, at or below which there is nothing left to inject.
    static constexpr float LiquidTolerance = 0.01f;

    Ref<Material> colorMaterial;  ///< Of the paint inside.
    Ref<Transform> rayPoint;      ///< Where the downward probe starts.
    float currentLiquidLiter = 0.0f;
    float literBySyringe = 0.0f;  ///< In one full load. Must be above 0.
    Ref<LiquidArea::LiquidFactory> liquidFactory;
    Ref<Transform> syringeModel;       ///< Moves between the release and the press position.
    Ref<Transform> syringeColorModel;  ///< Its local z scale is the share of a load still inside.
    Ref<Transform> pressurePipe;       ///< The plunger.
    Vec2 pressureMinMaxVector;         ///< The plunger's local z when empty (x) and when full (y).
    Vec3 localSyringeRelease;
    Vec3 localSyringePress;
    float syringeMovingDuration = 0.0f;  ///< Seconds down, or up.
    float syringeInjectDuration = 0.0f;  ///< Seconds for a full load.
    float fullSyringePrice = 0.0f;
    LayerMask liquidObjectLayerMask = 0;
    Ref<TouchDrag> tovoDragTranslateRb;
    Ref<FluidTarget> vescoTarget;  ///< At the tip: shown while down, enabled while there is paint.

    Mixora::SyringeStatus SyringeStatus() const { return _syringeStatus; }
    /// A change also switches the look of the eject button.
    void SetSyringeStatus(Mixora::SyringeStatus value);

    /// Dips, then injects until `Eject` or the end of the stock.
    void Inject();
    /// Stops where it is, saves the litres and comes back up.
    void Eject();
    /// Runs what is left of the present load, and then the next.
    void StartInjection();
    /// Seconds that the rest of the present load takes.
    float CalculateDuration() const;
    /// Draws the next load from the stock. True when nothing is left.
    bool CalculateRemainingLiter();
    void ChangeColor(Color color);

    void EjectButton_OnEjectButtonState(bool press);
    void BucketCard_ChangeColor(LiquidArea::BucketCard::Shade colorProb);
    void TouchDetector_OnRectTransform(TouchDetector::TouchState arg1, bool beganOnWidget);
    void GameManager_SceneIsChange(OvridGame::Managers::SceneType sceneType);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void FinishLoad();

    Sequence _sequenceInjection;
    Ref<UI::FillLiquidPanel> _fillLiquidPanel;
    Mixora::SyringeStatus _syringeStatus = Mixora::SyringeStatus::UnEjectible;
    Vec2 _totalLiquidVector;            ///< Loads still in the stock (x), and litres beyond whole loads (y).
    Ref<SceneObject> _raycasterObject;  ///< What the probe last hit; a miss does not clear it.
    RaycastHit _raycastHit;
    Ref<JellyFier> _currentJellyFier;
    float _targetLiquidLiter = 0.0f;  ///< The stock once this load is done.
    float _targetLiquidPrice = 0.0f;
    float _currentLiquidPrice = 0.0f;
    bool _isInjectable = false;  ///< From a press that found litres until the release.
    bool _isLoadBegun = false;
};

}  // namespace Game::Scripts::Mixora

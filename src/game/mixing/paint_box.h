#pragma once

#include <string_view>

#include "framework/prelude.h"
#include "game/mixing/state.h"

namespace Platform {
class Material;
}

namespace OvridGame::Managers {
enum class SceneType;
}

namespace Game::Scripts::Mixora {

class BucketController;

/// The colour of the paint in the active bucket. Every landed drop moves it one step towards the mix.
class PaintBox : public Component {
public:
    // The liquid's colour, foam and tint: all three always take the paint's colour.
    static constexpr std::string_view ShaderName = "Color_3D2DB61D";
    static constexpr std::string_view FoamName = "Color_C1C04D3";
    static constexpr std::string_view FluidTintName = "Color_9E182C8D";
    /// A channel this near its target takes it.
    static constexpr float ToleranceValue = 0.05f;

    /// Raised by every sale.
    static inline Callbacks<> OnPaintReset;

    State state = State::Static;
    Ref<Material> targetMaterial;
    Ref<Material> fakeLiquidMaterial;  ///< Shared by the filled buckets that have moved on.
    Color targetColor;
    float normalColorMultiply = 0.0f;  ///< Drops that the paint needs to reach a new target.
    float fiverColorMultiply = 0.0f;   ///< Not used: the fast mode takes the normal step.
    Color startColor;                  ///< Fresh paint.

    /// One landed drop. Does nothing while a sale drains the bucket.
    void ChangePaintColor();
    /// Aims at `color`, from fresh paint if `reset`. Nothing shows until the next drop.
    void ChangeTargetColor(Color color, bool reset);
    /// A sale: hands over the litres, drains the bucket and goes back to fresh paint.
    void ResetColor();
    /// Begins a new active bucket.
    void ResetLiquid();

    static void PaintReset();
    void GameManager_SceneIsChange(OvridGame::Managers::SceneType sceneType);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowColorNow();
    void FadeToColor(float duration);
    BucketController& Conveyor();

    Vec3 _stepByColorForNormal;
    Color _shaderColor;
    Vec3 _targetColorVectors;
    bool _rIsCorrect = false;
    bool _gIsCorrect = false;
    bool _bIsCorrect = false;
    Ref<BucketController> _bucketController;
};

}  // namespace Game::Scripts::Mixora

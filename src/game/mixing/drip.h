#pragma once

#include <array>
#include <string_view>

#include "framework/prelude.h"

namespace Platform {
class Material;
class MeshRenderer;
}  // namespace Platform

namespace Game::Scripts::Mixora {

class BucketController;
class PaintBox;

/// A pooled drop of paint. When it lands it tints the bucket, sounds and pays, unless the conveyor is
/// sliding; then it switches itself off.
class Drip : public Component {
public:
    static constexpr std::string_view DripString = "Drip";  ///< The sound of a landing.
    /// By level; higher levels take the last.
    static constexpr std::array<float, 3> DripScales{1.0f, 1.3f, 1.55f};

    Ref<MeshRenderer> meshRenderer;
    Ref<Transform> scaleTransform;

    /// Falls to the world height `height` in `duration` seconds. A fall under way never lands.
    void Initiation(Ref<PaintBox> paintBox, Color color, float height, float duration, int level);

private:
    void OnCreate() override;
    void OnStart() override;

    void Land(Ref<PaintBox> paintBox);
    void FindConveyor();

    Ref<Material> _mat;
    Ref<BucketController> _bucketController;
};

}  // namespace Game::Scripts::Mixora

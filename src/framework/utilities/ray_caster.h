#pragma once

#include <optional>
#include <string_view>

#include "framework/prelude.h"
#include "platform/physics/physics.h"

namespace OvridGame::Utilities {

/// Casts a ray or a line whenever it is asked, and tells when a collider comes into it, stays and leaves.
/// A collider that has been destroyed leaves without a word.
class RayCaster : public Component {
public:
    enum class Direction { Forward, Backward, Up, Down };

    Direction direction = Direction::Forward;  ///< An axis of `startTransform`.
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;  ///< For `CastLine`.
    Vec3 offset;                  ///< Added to the start of a ray, in world space.
    float rayLength = 0.0f;
    LayerMask layerMask = 0;
    Callbacks<Collider&> onRayEnter;
    Callbacks<Collider&> onRayStay;
    Callbacks<Collider&> onRayExit;

    /// Each returns whether it hit something.
    bool CastRay();
    bool CastLine();

    Vec3 GetNormalizedDirection() const;

    /// `existingMask` with the named layer added. A name that is no layer's adds layer 31.
    static LayerMask GetLayerMask(std::string_view layerName, LayerMask existingMask = 0);

private:
    bool Report(const std::optional<RaycastHit>& hit);
    void ProcessCollision(Ref<Collider> current);
    static void DoEvent(Callbacks<Collider&>& list, Ref<Collider> collider);

    Ref<Collider> _previousCollider;
    RaycastHit _hit;
    Vec3 _direction;
    Vec3 _origin;
};

}  // namespace OvridGame::Utilities

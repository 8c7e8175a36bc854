/*
 * Turns separate physics queries into enter, stay and exit callbacks by comparing the collider
 * just hit with the one from the cast before. Rays and lines end in the same reporting step and
 * share that memory, so a ray on A followed by a line on B gives an exit for A and an enter for B.
 */
#include "framework/utilities/ray_caster.h"

namespace OvridGame::Utilities {

bool RayCaster::CastRay() {
    _direction = GetNormalizedDirection();
    _origin = startTransform->Position() + offset;
    return Report(Physics::Raycast({_origin, _direction}, rayLength, layerMask));
}

bool RayCaster::CastLine() {
    return Report(Physics::Linecast(startTransform->Position(), endTransform->Position(), layerMask));
}

Vec3 RayCaster::GetNormalizedDirection() const {
    switch (direction) {
        case Direction::Backward: return -startTransform->Forward();
        case Direction::Up: return startTransform->Up();
        case Direction::Down: return -startTransform->Up();
        default: return startTransform->Forward();
    }
}

LayerMask RayCaster::GetLayerMask(std::string_view layerName, LayerMask existingMask) {
    return existingMask | Layers::Mask(Layers::FromName(layerName));
}

bool RayCaster::Report(const std::optional<RaycastHit>& hit) {
    _hit = hit.value_or(RaycastHit());
    ProcessCollision(_hit.collider);
    return hit.has_value();
}

void RayCaster::ProcessCollision(Ref<Collider> current) {
    // Two misses in a row also compare equal, and `DoEvent` then drops the empty reference.
    if (current == _previousCollider) {
        DoEvent(onRayStay, current);
    } else {
        // Exit goes out before enter.
        DoEvent(onRayExit, _previousCollider);
        DoEvent(onRayEnter, current);
    }
    _previousCollider = current;
}

void RayCaster::DoEvent(Callbacks<Collider&>& list, Ref<Collider> collider) {
    if (collider) list.Invoke(*collider);
}

}  // namespace OvridGame::Utilities

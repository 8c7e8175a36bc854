/*
 * Stores placement relative to the parent and derives the world matrix and rotation from it on
 * demand. A change marks the transform and its descendants stale, and the next world-space read
 * recomputes what it needs, parents first. Setters in world space convert to the parent's space
 * and store local values.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace Platform {
namespace {

// Works axis by axis: (6, 5, 4) by (2, 0, 1) with fallback (1, 1, 1) gives (3, 1, 4).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0.0f ? fallback[i] : value[i] / divisor[i];
    return value;
}

}  // namespace

std::string_view Transform::Name() const {
    return _owner.Name();
}

Quat Transform::Rotation() const {
    if (_isStale) Recompute();
    return _rotation;
}

Vec3 Transform::Scale() const {
    // This call also brings `_rotation` up to date for the next line.
    const Mat4& m = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    // Projecting on the turned axes keeps the sign: a root scaled by -2 along x gives -2, where
    // the column's length would give 2.
    return {glm::dot(Vec3(m[0]), axes[0]), glm::dot(Vec3(m[1]), axes[1]), glm::dot(Vec3(m[2]), axes[2])};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

// Undoes one level at a time from the root down. For an unturned root at (1, 0, 0) with scale 2,
// the world point (5, 0, 0) gives (5 - 1) / 2 = 2 along x.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, {});
}

std::uint32_t Transform::Version() const {
    // The version moves only when a read recomputes, so several changes between two reads count as
    // one.
    if (_isStale) Recompute();
    return _version;
}

void Transform::SetParent(Ref<Transform> parent) {
    Transform* const newParent = parent.Get();
    if (newParent == _parent || _owner._isDying) return;
    if (newParent && newParent->_owner._isDying) ThrowMissingObject();
    for (const Transform* ancestor = newParent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::invalid_argument("An object cannot be put inside itself");
    }

    // These depend on the old parent, so they must be read before `Detach`.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    const Vec3 oldLocalScale = _localScale;
    Detach();
    Attach(newParent);
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, `Scale()` shows what the new parents contribute. To keep a world
    // scale of 6 under a parent scaled by 3, the local scale becomes 2. The rotation has to be set
    // by now, as `Scale()` depends on it.
    SetLocalScale(Vec3(1.0f));
    SetLocalScale(DivideOr(scale, Scale(), oldLocalScale));
    _owner.RefreshActivity();
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::MarkStale() {
    _isStale = true;
    for (Transform* child : _children) {
        // A stale child already has only stale descendants, so the walk can stop there.
        if (!child->_isStale) child->MarkStale();
    }
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _localToWorld = Mat4(Vec4(axes[0] * _localScale.x, 0.0f), Vec4(axes[1] * _localScale.y, 0.0f),
                         Vec4(axes[2] * _localScale.z, 0.0f), Vec4(_localPosition, 1.0f));
    _rotation = _localRotation;
    if (_parent) {
        // `LocalToWorld()` refreshes the parent first, which makes its `_rotation` current for the
        // next line and leaves no fresh transform below a stale one.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    _isStale = false;
    ++_version;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Services::Get<World>()._roots;
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    Siblings().push_back(this);
    MarkStale();
}

void Transform::Detach() {
    std::erase(Siblings(), this);
    _parent = nullptr;
}

}  // namespace Platform

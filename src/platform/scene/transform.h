#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/math.h"

namespace Platform {

class SceneObject;

/// Where a scene object is, and its place in the hierarchy. Names without "Local" are in world space.
class Transform final : public Object {
public:
    SceneObject& Owner() const { return _owner; }
    std::string_view Name() const override;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { Change(_localPosition, position); }
    void SetLocalRotation(Quat rotation) { Change(_localRotation, rotation); }
    void SetLocalScale(Vec3 scale) { Change(_localScale, scale); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// Exact unless a parent is both turned and unevenly scaled.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Turns about one of the object's own unit axes.
    void Rotate(Vec3 axis, float degrees) {
        SetLocalRotation(glm::normalize(_localRotation * AngleAxis(degrees, axis)));
    }

    const Mat4& LocalToWorld() const {
        if (_isStale) Recompute();
        return _localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
    /// Gives 0 along an axis that is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from an earlier reading whenever the object may have moved since, by itself or with a
    /// parent: lets a system skip what stands still.
    std::uint32_t Version() const;

    /// Empty for an object at the root of the scene.
    Ref<Transform> Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or a root for none. It stays where it is in the world.
    void SetParent(Ref<Transform> parent);

    /// Good until the hierarchy next changes.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index that has no child.
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;

private:
    friend class SceneObject;
    friend class World;

    explicit Transform(SceneObject& owner) : _owner(owner) {}

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        if (!_isStale) MarkStale();
    }
    void MarkStale();
    void Recompute() const;

    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* parent);
    void Detach();

    mutable bool _isStale = true;  ///< When it is, so is every descendant.
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1.0f};

    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable std::uint32_t _version = 0;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Platform

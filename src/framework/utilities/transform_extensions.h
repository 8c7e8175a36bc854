#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace OvridGame::Utilities::Extensions {
inline namespace TransformExtensions {

/// Something to look at: a point, a transform or a scene object.
struct LookTarget {
    LookTarget(Vec3 point) : position(point) {}
    LookTarget(const Transform& transform) : position(transform.Position()) {}
    LookTarget(const SceneObject& object) : LookTarget(object.transform) {}

    Vec3 position;
};

void LookAt(Transform& transform, const LookTarget& target);
Quat GetLookAtRotation(const Transform& transform, const LookTarget& target);

void LookAwayFrom(Transform& transform, const LookTarget& target);
Quat GetLookAwayFromRotation(const Transform& transform, const LookTarget& target);

/// The shallowest transform of that name, the parent itself included, or none.
Ref<Transform> FindDeepComponentInChildren(Transform& aParent, std::string_view aName);

/// For each direct child, the shallowest transform of that name on or below it.
std::vector<Ref<Transform>> FindDeepComponentsInChildren(const Transform& parent, std::string_view childName);

/// A copy, which stays good when the hierarchy changes.
std::vector<Ref<Transform>> GetChildren(const Transform& parent);

}  // namespace TransformExtensions
}  // namespace OvridGame::Utilities::Extensions

/*
 * Aims transforms at or away from a target and finds descendants by name. The setters apply the
 * rotation that the matching getters compute. Both deep searches use one walk, which the plural
 * form starts afresh at each direct child.
 */
#include "framework/utilities/transform_extensions.h"

#include <deque>

namespace OvridGame::Utilities::Extensions {
inline namespace TransformExtensions {

void LookAt(Transform& transform, const LookTarget& target) {
    transform.SetRotation(GetLookAtRotation(transform, target));
}

Quat GetLookAtRotation(const Transform& transform, const LookTarget& target) {
    return LookRotation(target.position - transform.Position());
}

void LookAwayFrom(Transform& transform, const LookTarget& target) {
    transform.SetRotation(GetLookAwayFromRotation(transform, target));
}

Quat GetLookAwayFromRotation(const Transform& transform, const LookTarget& target) {
    return LookRotation(transform.Position() - target.position);
}

Ref<Transform> FindDeepComponentInChildren(Transform& aParent, std::string_view aName) {
    // The queue visits the hierarchy level by level. If the first child holds an X and the second
    // child is itself named X, the second child is found first.
    for (std::deque<Transform*> queue{&aParent}; !queue.empty(); queue.pop_front()) {
        Transform& next = *queue.front();
        if (next.Name() == aName) return next;
        queue.insert(queue.end(), next.Children().begin(), next.Children().end());
    }
    return {};
}

std::vector<Ref<Transform>> FindDeepComponentsInChildren(const Transform& parent,
                                                         std::string_view childName) {
    std::vector<Ref<Transform>> found;
    for (Transform* child : parent.Children()) {
        // Each child gives one match at most, and the parent's own name is not tested.
        if (const Ref<Transform> match = FindDeepComponentInChildren(*child, childName))
            found.push_back(match);
    }
    return found;
}

std::vector<Ref<Transform>> GetChildren(const Transform& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

}  // namespace TransformExtensions
}  // namespace OvridGame::Utilities::Extensions

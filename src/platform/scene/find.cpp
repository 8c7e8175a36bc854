/*
 * Finds one object by tag or name with a depth-first walk from the world's roots, stopping at the
 * first match.
 */
#include "platform/scene/find.h"

namespace Platform {
namespace {

template <class Matches>
Ref<SceneObject> FindAmong(std::span<Transform* const> transforms, Search search, const Matches& matches) {
    for (const Transform* transform : transforms) {
        SceneObject& object = transform->Owner();
        // Nothing below an inactive object can be active, so its whole subtree is skipped with it.
        if (search == Search::ActiveOnly && !object.IsActiveInHierarchy()) continue;
        if (matches(object)) return object;
        // A match anywhere below this object comes before its next sibling.
        if (const auto found = FindAmong(transform->Children(), search, matches)) return found;
    }
    return {};
}

}  // namespace

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindAmong(Services::Get<World>().Roots(), Search::ActiveOnly,
                     [&](const SceneObject& object) { return object.tag == tag; });
}

Ref<SceneObject> FindByName(std::string_view name, Search search) {
    return FindAmong(Services::Get<World>().Roots(), search,
                     [&](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace Platform

#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/world.h"

// Searches of the whole scene, in hierarchy order. They walk every object: not for each frame.
namespace Platform {

template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Transform* root : Services::Get<World>().Roots()) {
        if (search == Search::ActiveOnly && !root->Owner().IsActive()) continue;
        for (const Ref<T>& match : root->Owner().GetAllInChildren<T>(search)) {
            if (search == Search::IncludeInactive || match->Owner().IsActiveInHierarchy())
                found.push_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindAllOfType<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

/// The first active object with that tag, or none.
Ref<SceneObject> FindWithTag(std::string_view tag);

/// The first object of that name, or none.
Ref<SceneObject> FindByName(std::string_view name, Search search = Search::ActiveOnly);

}  // namespace Platform

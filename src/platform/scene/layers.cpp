/*
 * Keeps 32 layer names in a service and finds an index by linear search.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/core/service.h"

namespace Platform::Layers {
namespace {

struct LayerNames : Service {
    std::array<std::string, 32> names{"Default"};
};

}  // namespace

void Define(int layer, std::string name) {
    Services::Get<LayerNames>().names.at(static_cast<std::size_t>(layer)) = std::move(name);
}

int FromName(std::string_view name) {
    const auto& names = Services::Get<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match one, at first
    // layer 1.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace Platform::Layers

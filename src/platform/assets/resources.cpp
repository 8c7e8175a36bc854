/*
 * Takes ownership of an asset and indexes it before OnLoad runs, so that OnLoad can already find
 * it by path.
 */
#include "platform/assets/resources.h"

namespace Platform {

Asset& Resources::Adopt(std::unique_ptr<Asset> asset) {
    Asset& added = *_assets.emplace_back(std::move(asset));
    // The key is a view of the asset's own path string, which must therefore stay unchanged.
    _byPath.emplace(added.Path(), &added);
    added.OnLoad();
    return added;
}

}  // namespace Platform

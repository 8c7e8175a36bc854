#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/service.h"

namespace Platform {

/// The application's built-in assets, by type and path.
class Resources : public Service {
public:
    /// Makes an asset, lets `setUp(T&)` fill in its fields, then loads it.
    template <std::derived_from<Asset> T, class SetUp>
    static T& Add(std::string path, SetUp&& setUp) {
        auto asset = std::make_unique<T>();
        Asset& base = *asset;
        base._path = std::move(path);
        setUp(*asset);
        return static_cast<T&>(Services::Get<Resources>().Adopt(std::move(asset)));
    }

    template <std::derived_from<Asset> T>
    static T& Add(std::string path) {
        return Add<T>(std::move(path), [](T&) {});
    }

    /// The asset of that type at that path, or none.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const auto& byPath = Services::Get<Resources>()._byPath;
        for (auto at = byPath.lower_bound(path); at != byPath.end() && at->first == path; ++at) {
            if (T* match = dynamic_cast<T*>(at->second)) return match;
        }
        return {};
    }

    /// `Load`, or `Add` when it is not there yet: for assets that are made when first needed.
    template <std::derived_from<Asset> T, class... SetUp>
    static T& Obtain(std::string_view path, SetUp&&... setUp) {
        const Ref<T> loaded = Load<T>(path);
        return loaded ? *loaded : Add<T>(std::string(path), setUp...);
    }

    /// Every asset of that type below the folder, in the order they were added.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        const std::string prefix = std::string(folder) + '/';
        std::vector<Ref<T>> found;
        for (const auto& asset : Services::Get<Resources>()._assets) {
            T* match = dynamic_cast<T*>(asset.get());
            if (match && asset->Path().starts_with(prefix)) found.emplace_back(match);
        }
        return found;
    }

private:
    Asset& Adopt(std::unique_ptr<Asset> asset);

    std::vector<std::unique_ptr<Asset>> _assets;
    std::multimap<std::string_view, Asset*> _byPath;
};

}  // namespace Platform

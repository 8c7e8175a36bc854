#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Content {

/// The text of a file of `assets/`, such as "icons/coin.svg". The files are compiled in, so the view
/// stays valid for good. Throws for a path that is not there.
std::string_view AssetText(std::string_view path);

/// Gives the text of an asset file.
using AssetSource = std::function<std::string(std::string_view path)>;

/// The files that are compiled in.
inline std::string ShippedAsset(std::string_view path) {
    return std::string(AssetText(path));
}

}  // namespace Content

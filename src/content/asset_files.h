#pragma once

#include <string_view>

namespace Content {

/// The text of a file of `assets/`, such as "icons/coin.svg". The files are compiled in, so the view
/// stays valid for good. Throws for a path that is not there.
std::string_view AssetText(std::string_view path);

}  // namespace Content

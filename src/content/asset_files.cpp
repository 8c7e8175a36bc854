/*
 * Finds a compiled-in file by comparing its path with each table entry in turn; the first exact
 * match wins, and a path without a match throws.
 */
#include "content/asset_files.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Content {
namespace {

struct AssetFile {
    std::string_view path;
    std::string_view text;
};

constexpr AssetFile AssetFiles[] = {
#include "asset_files.inc"
};

}  // namespace

std::string_view AssetText(std::string_view path) {
    for (const AssetFile& file : AssetFiles) {
        if (file.path == path) return file.text;
    }
    throw std::runtime_error(fmt::format("assets/{}: no such file", path));
}

}  // namespace Content

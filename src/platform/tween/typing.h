#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What shows when `share` (0 to 1) of `next` has been typed over `previous`: the start of the one, then
/// the rest of the other. Only characters count; neither they nor rich-text tags are ever cut.
std::string TypedOver(std::string_view previous, std::string_view next, float share);

}  // namespace Platform

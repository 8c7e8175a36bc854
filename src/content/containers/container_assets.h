#pragma once

#include <string_view>
#include <vector>

#include "game/liquid_area/liquid_item_prop.h"

namespace Content {

/// The shop's entries, in order.
class ContainerCatalogue : public Asset {
public:
    static constexpr std::string_view DefaultName = "Containers";

    std::vector<Game::Scripts::Mixora::LiquidArea::LiquidItemProp> entries;
};

/// Reads "Containers.json" into the catalogue. For each container it registers a `LiquidObjectItem`, a
/// template and a picture at "Containers/<name>", and a sprite at "Containers/<name>/Silhouette". Shapes
/// are worked out when first needed.
void AddContainerAssets();

}  // namespace Content

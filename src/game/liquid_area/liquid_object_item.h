#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace Platform {
class Sprite;
class Template;
}  // namespace Platform

namespace Game::Scripts::Mixora::LiquidArea {

/// One kind of container.
class LiquidObjectItem : public Asset {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Mixora/New Liquid Item";
    static constexpr std::string_view DefaultName = "NewLiquidItem";

    std::string liquidName;
    Ref<Sprite> liquidSprite;      ///< Its picture in the shop.
    Ref<Template> containerProto;  ///< Carries a `LiquidContainer` and the fluid containers.
};

}  // namespace Game::Scripts::Mixora::LiquidArea

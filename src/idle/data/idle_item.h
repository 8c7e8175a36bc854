#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/graphics/sprite.h"

namespace OvridGame::IdleSystem {

/// An asset of the idle economy. Items are told apart by identity, never by their contents.
class IdleItem : public Asset {
public:
    Ref<Sprite> sprite;
    std::string title;

protected:
    IdleItem() = default;
};

}  // namespace OvridGame::IdleSystem

#pragma once

#include <string>
#include <utility>

#include "framework/prelude.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"

namespace OvridGame::IdleSystem::UIElements {

/// The label of a building site: what is to be paid, and how much of it.
class ConstructionUI : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<WorldText> infoText;

    /// None leaves the icon as it is.
    void SetSprite(Ref<Sprite> sprite) {
        if (sprite) spriteRenderer->sprite = sprite;
    }

    /// Types it over the old text.
    void SetText(std::string text) { Tweens::Type(*infoText, std::move(text), 0.15f); }
};

}  // namespace OvridGame::IdleSystem::UIElements

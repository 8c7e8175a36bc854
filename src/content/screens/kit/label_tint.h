#pragma once

#include <utility>

#include "framework/prelude.h"
#include "platform/ui/text.h"

namespace Content {

/// Gives a label other colours for as long as its own object shows: for a price that stands on two looks.
class LabelTint : public Component {
public:
    Ref<Text> label;
    Color color = Color::White();
    Color outlineColor;

private:
    void OnEnable() override { Swap(); }
    void OnDisable() override { Swap(); }

    void Swap() {
        std::swap(color, label->color);
        std::swap(outlineColor, label->style.outlineColor);
    }
};

}  // namespace Content

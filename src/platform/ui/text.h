#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace Platform {

/// Text on a canvas, in UTF-8. `color` is that of the letters.
class Text : public Graphic {
public:
    TextStyle style;

    const std::string& GetText() const { return _text; }
    /// Allocates only for a text longer than any before it.
    void SetText(std::string_view text) { _text.assign(text); }

    void Paint(Painter& painter, const PaintArea& area) const override;

private:
    std::string _text;
};

}  // namespace Platform

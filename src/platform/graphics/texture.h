#pragma once

#include <string>

#include "platform/core/ref.h"

namespace Platform {

/// A picture. It is kept as a drawing, which the host turns into pixels at the size it is shown in.
class Texture final : public Object {
public:
    std::string svg;  ///< Set before the picture is first shown.

    std::string_view Name() const override { return "Texture"; }
};

}  // namespace Platform

#pragma once

#include "platform/math/math.h"

union SDL_Event;

namespace Host {

/// Passes a mouse, finger or keyboard event on to `Input`, and ignores any other. The sizes are the
/// window's.
void FeedInput(const SDL_Event& event, Platform::Vec2i pointSize, Platform::Vec2i pixelSize);

}  // namespace Host

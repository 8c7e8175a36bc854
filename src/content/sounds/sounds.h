#pragma once

#include "framework/prelude.h"
#include "platform/audio/audio_clip.h"

/// The game's sounds, synthesised when first asked for. Both are tuned for pitches from 0.5 to 3.
namespace Content {

/// A soft wooden tick, at "Sounds/click".
AudioClip& ClickSound();

/// A drop falling into paint, at "Sounds/Drip".
AudioClip& DripSound();

}  // namespace Content

/*
 * Names the fixed colours that models and scenery share, as compile-time constants. Being inline,
 * each is one object across the whole program, however many files include it. Changing one
 * recolours everything built with it.
 */
#pragma once

#include "framework/prelude.h"

/// The colours of the things in the world. Paint takes its own from the colour catalogue.
namespace Content::Palette {

// Neutral wherever colours are multiplied, as in MeshBuilder.
inline constexpr Color White = Color::White();
inline constexpr Color Ink = Color::Hex(0x3B3470);
// Also the workshop wall's colour from its shoulder up.
inline constexpr Color Sky = Color::Hex(0xB7D6FF);
inline constexpr Color Violet = Color::Hex(0x8F86F2);
inline constexpr Color Steel = Color::Hex(0xD5D9F7);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Wood = Color::Hex(0xFFE6C7);
inline constexpr Color PaleWood = Color::Hex(0xFFEED8);

inline constexpr Color Red = Color::Hex(0xF2384A);
inline constexpr Color Orange = Color::Hex(0xFF8A3D);
inline constexpr Color Green = Color::Hex(0x2FC55E);
inline constexpr Color Blue = Color::Hex(0x2E7CF6);
inline constexpr Color Cyan = Color::Hex(0x19D3DA);

inline constexpr Color Belt = Color::Hex(0x7E7BD0);
inline constexpr Color BeltStripe = Color::Hex(0x918FDE);
inline constexpr Color Rail = Color::Hex(0xB9B4FF);
inline constexpr Color Bucket = Color::Hex(0xECEBFF);
inline constexpr Color BucketInside = Color::Hex(0xC9C7F4);
// The paint pot's tin wall uses it too, so a change here is not confined to buckets.
inline constexpr Color BucketRim = Color::Hex(0xF3F2FF);
inline constexpr Color Piston = Color::Hex(0x5B50C8);

inline constexpr Color ContainerGlass = Color::Hex(0x8FD6FF);
inline constexpr Color SyringeGlass = Color::Hex(0x8FC4FF);
inline constexpr Color DispenserGlass = Color::Hex(0x9CCBFF);

// The shadows alone give a second argument, their opacity, as they are blended over the ground.
inline constexpr Color BucketShadow = Color::Hex(0x3A2F8F, 0.5f);
inline constexpr Color ContainerShadow = Color::Hex(0x5A45C0, 0.4f);
inline constexpr Color TableShadow = Color::Hex(0xC98A78, 0.35f);

}  // namespace Content::Palette

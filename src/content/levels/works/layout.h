#pragma once

/// The measures that the pieces of the paint works share. The works stand at the world's origin, with
/// the top of the belt at height 0 and the active bucket under the ring.
namespace Content::Works {

inline constexpr float RingHeight = 3.36f;
inline constexpr float RingRadius = 1.25f;
inline constexpr float NozzleDrop = 0.41f;  ///< From the ring down to a nozzle's tip.
inline constexpr float NozzleHeight = RingHeight - NozzleDrop;

// In the units of `AutomaticRotater`.
inline constexpr float NormalRingSpeed = 0.025f;
inline constexpr float FastRingSpeed = 0.14f;

/// Drops drift in from the ring to this circle, so that the largest clears the rim.
inline constexpr float LandingRadius = 0.95f;

inline constexpr float BucketSpacing = 3.22f;
inline constexpr float RimHeight = 1.0f;
inline constexpr float PaintRadius = 1.27f;
inline constexpr float EmptyHeight = 0.5f;  ///< Of the paint. High enough to be seen over the near rim.
inline constexpr float FullHeight = 0.95f;

}  // namespace Content::Works

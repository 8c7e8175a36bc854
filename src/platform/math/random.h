#pragma once

/// The application's random numbers, seeded from its environment; the same on every processor.
namespace Platform::Random {

/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);

/// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace Platform::Random

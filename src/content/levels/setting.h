#pragma once

#include "content/models/flat_picture.h"

/// What the three settings of the works have in common.
namespace Content::Setting {

// From beyond the edge of the widest screen to where the table's room begins, and far enough up and
// forward for the tallest.
inline constexpr float Left = -24.0f;
inline constexpr float Right = 16.0f;
inline constexpr float Top = 12.0f;
inline constexpr float Front = -9.0f;
inline constexpr float WallZ = 3.4f;
inline constexpr float FloorY = -0.75f;

/// From side to side, between two heights of a picture.
Contour Band(float low, float high);

/// The shading of a floor of that colour, darker where the conveyor stands over it.
Shading UnderConveyor(Color floor);

/// Covers the floor with a chequer of diamonds.
void AddTiledFloor(SceneObject& parent, Color light, Color dark);

/// Fills the picture from the horizon up with a sky, a big pale sun behind the ring, and clouds.
void PaintSky(FlatPicture& picture, float horizon, Color low, Color high, Color sun);

}  // namespace Content::Setting

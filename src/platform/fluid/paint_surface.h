#pragma once

#include <memory>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace Platform {

class Material;
class Mesh;

/// The properties of a liquid material. The colours' alpha is ignored: paint is opaque.
namespace LiquidProperty {
inline constexpr std::string_view Liquid = "Color_3D2DB61D";  ///< The base paint.
inline constexpr std::string_view Foam = "Color_C1C04D3";     ///< What its light bands are made from.
inline constexpr std::string_view Tint = "Color_9E182C8D";    ///< What its dark bands are made from.
inline constexpr std::string_view IsMould = "_IsMould";       ///< A number; see `MakeMouldMaterial`.
}  // namespace LiquidProperty

/// Shows the paint of the `FluidContainer` on the renderer's object. All three colours start white.
std::shared_ptr<Material> MakeLiquidMaterial();

/// Marbled paint that stands still, in the material's main colour. It needs no container.
std::shared_ptr<Material> MakeStillPaintMaterial(Color color);

/// Paint inside a clear skin whose edge takes the main colour. The red of the mesh's vertex colours says
/// how far inside the outline a vertex is, in local units.
std::shared_ptr<Material> MakeMouldMaterial(Color edge);

/// The texture coordinates that these materials need at a local point of a container of that `size`.
Vec2 PaintUv(Vec2 local, float size);

/// A mesh for the first two: a disc at local z = 1 that faces +z. For a container, `radius` is half
/// its `size`.
std::shared_ptr<Mesh> MakePaintDisc(float radius);

}  // namespace Platform

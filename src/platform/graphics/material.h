#pragma once

#include <string_view>

#include "platform/core/ref.h"
#include "platform/graphics/property_block.h"

namespace Platform {

enum class Shader {
    Lit,     ///< Sky, sun, highlight and rim. See-through while the main colour's alpha is below 1.
    Unlit,   ///< The colour as it is: the cheapest by far, for whatever covers much of the screen.
    Decal,   ///< Unlit, and always blended by its vertices' alpha: soft shadows, glints, streaks.
    Glass,   ///< A white far side, then a near side that thickens to the main colour at its edge.
    Liquid,  ///< The surface of a fluid container.
};

/// The properties that the shaders read. A number that was never set is 0.
namespace ShaderProperty {
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view Gloss = "_Gloss";  ///< Strength of the highlight; 1 is wet paint.
/// Pairs of stripes from v = 0 to v = 1, on a lit or unlit surface.
inline constexpr std::string_view Stripes = "_Stripes";
/// Of every second stripe, laid over the surface's colour by its alpha.
inline constexpr std::string_view StripeColor = "_StripeColor";
/// Added to v for the stripes: as it falls they run towards v = 1. Whole pairs loop without a jump.
inline constexpr std::string_view Panner = "_Panner";
inline constexpr std::string_view EdgeOpacity = "_EdgeOpacity";  ///< Of glass, on its near side.
inline constexpr std::string_view BackOpacity = "_BackOpacity";  ///< Of glass; 0 skips the far side.
}  // namespace ShaderProperty

/// How a surface looks. Renderers share it through `std::shared_ptr`; components keep a `Ref`.
class Material final : public Object, public PropertyBlock {
public:
    explicit Material(Shader kind = Shader::Lit, Color color = Color::White()) : shader(kind) {
        SetMainColor(color);
    }

    Shader shader;
    /// Among see-through surfaces a lower order is drawn first; equal ones go from far to near.
    int sortingOrder = 0;

    std::string_view Name() const override { return "Material"; }

    Color MainColor() const { return GetColor(ShaderProperty::BaseColor); }
    void SetMainColor(Color color) { SetColor(ShaderProperty::BaseColor, color); }
};

}  // namespace Platform

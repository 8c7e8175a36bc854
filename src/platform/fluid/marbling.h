#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/fluid/flow_field.h"
#include "platform/math/color.h"

namespace Platform {

/// Which colour lies where, on a fine grid. Colours are never averaged: each cell names one, and says how
/// far inside it is, which places the borders between cells and keeps them sharp at any magnification.
///
/// The pattern is moved only now and then, since each move costs a little detail; in between it is
/// looked at through the flow's drift. Points and lengths are in the flow's cells.
class Marbling {
public:
    static constexpr int Fineness = 3;
    static constexpr int Side = FlowField::Side * Fineness;
    static constexpr int PaletteSize = 64;
    /// The palette's entry for paint that was not poured; it is transparent.
    static constexpr std::uint8_t BasePaint = 0;

    struct Cell {
        std::uint8_t paint = BasePaint;  ///< Index into the palette.
        std::uint8_t depth = 0;          ///< 0 on the border with another paint.
        std::uint16_t tone = 0;          ///< Smooth; its contours are drawn as light and dark bands.
    };

    using Grid = std::array<Cell, Side * Side>;

    /// Rings twisted by five whirls, at a point of the unit square.
    static float StirredTone(Vec2 point);
    /// Base paint all over, in those tones.
    static const Marbling& Stirred();

    /// Covers everything with one colour.
    void Flood(Color color, float tone);
    /// Covers a disc with a colour, and draws the tone there towards `tone` (0 to 1) by `blend`.
    void Stamp(Vec2 centre, float radius, Color color, float tone, float blend);
    /// Moves the pattern by the flow's drift.
    void Follow(const FlowField& flow);
    /// Where the flow has squeezed a border to less than a cell, it would otherwise show the grid's steps.
    void SmoothBorders();
    /// Lets the base paint eat into the other colours, and its bands come back.
    void Dissolve(float seconds);

    Color ColorAt(Vec2 point) const;

    /// Row by row.
    std::span<const Cell> Cells() const { return _cells; }
    std::span<const Color> Palette() const { return std::span(_palette).first(_paints); }

private:
    /// Once the palette is full, the nearest colour in it.
    std::uint8_t PaintOf(Color color);

    Grid _cells;
    Grid _before;  ///< A copy to read while the cells are rewritten.
    std::array<Color, PaletteSize> _palette;
    std::size_t _paints = 1;
};

}  // namespace Platform

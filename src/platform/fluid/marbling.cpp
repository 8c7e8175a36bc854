/*
 * Stores a pattern of paints as a palette index, a depth and a tone per fine cell, and reworks it
 * in place. Flooding and stamping write new paint, following resamples the grid through the flow's
 * drift, and smoothing and dissolving shift borders by trading depth between paints. Smoothing and
 * following first copy the cells to `_before`, so that they never read what they have just
 * written. After `Follow` the caller must forget the drift, or it would be applied twice.
 */
#include "platform/fluid/marbling.h"

#include <cmath>
#include <memory>

namespace Platform {
namespace {

using Cell = Marbling::Cell;

constexpr int FullDepth = 255;
// Depth is full a little over five cells from a border, as 255 / 48 is about 5.3.
constexpr float DepthPerCell = 48.0f;
constexpr float FullTone = 65535.0f;

constexpr float DissolveRate = 30.0f;  ///< Depth a second.
constexpr float ToneReturnRate = 0.13f;

/// Positions between cells are whole numbers of this many steps.
constexpr int Steps = 128;

bool Differ(Cell a, Cell b, Cell c) {
    // XOR is zero only for equal paints, so one test covers both pairs.
    return ((a.paint ^ b.paint) | (a.paint ^ c.paint)) != 0;
}

/// What lies at a point between four cells, the first of which is `corner`.
Cell Between(const Cell* corner, int x, int y) {
    const Cell cells[] = {corner[0], corner[1], corner[Marbling::Side], corner[Marbling::Side + 1]};
    // Bilinear weights, which add up to `Whole`, 128 * 128 = 16384.
    const int weights[] = {(Steps - x) * (Steps - y), x * (Steps - y), (Steps - x) * y, x * y};
    constexpr int Whole = Steps * Steps;

    // Starting at half of `Whole` makes the final division round to nearest. The largest sum,
    // 65535 * 16384 plus that half, just fits in 32 bits; doubling `Steps` would overflow it.
    int tone = Whole / 2;
    int depth = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        tone += cells[i].tone * weights[i];
        depth += cells[i].depth * weights[i];
    }

    std::uint8_t paint = cells[0].paint;
    if (Differ(cells[0], cells[1], cells[2]) || paint != cells[3].paint) {
        // The paint with the most depth here wins, by its lead over the rest.
        int best = 0;
        for (const Cell& candidate : cells) {
            int score = 0;
            for (int i = 0; i < 4; ++i)
                score += cells[i].paint == candidate.paint ? cells[i].depth * weights[i] : 0;
            if (score <= best) continue;
            best = score;
            paint = candidate.paint;
        }
        // Best less all the others. Halfway between depth 100 of one paint and 60 of another, the
        // shares are 50 and 30, so the first wins with depth 20. Among three or more paints the
        // lead can be negative, hence the floor.
        depth = std::max(2 * best - depth, 0);
    }
    // Interpolation wears the depth down, and thin bands with it; this builds it up again.
    depth = (depth + Whole / 2) / Whole;
    // Adds most at middling depths, 7 at 128, and nothing at either end, so the result stays
    // within 255.
    depth += depth * (FullDepth - depth) >> 11;
    return {paint, static_cast<std::uint8_t>(depth), static_cast<std::uint16_t>(tone / Whole)};
}

}  // namespace

void Marbling::SmoothBorders() {
    _before = _cells;
    // The first and last rows are left out, as they lack a neighbour on one side.
    for (int i = Side; i < Side * (Side - 1); ++i) {
        const Cell own = _before[i];
        const Cell around[] = {_before[i - 1], _before[i + 1], _before[i - Side], _before[i + Side]};
        if (!Differ(own, around[0], around[1]) && !Differ(own, around[2], around[3])) continue;

        // The cell itself weighs as much as its four neighbours together, and the weights sum to
        // the 8 divided by below. With depth 10 among four rivals of depth 20 the lead is 40 - 80
        // = -40, so the cell changes over with depth 5. A tie keeps its paint.
        int lead = 4 * own.depth;
        std::uint8_t rival = own.paint;
        for (const Cell& neighbour : around) {
            lead += neighbour.paint == own.paint ? neighbour.depth : -neighbour.depth;
            if (neighbour.paint != own.paint) rival = neighbour.paint;
        }
        _cells[i] = {lead >= 0 ? own.paint : rival, static_cast<std::uint8_t>(std::abs(lead) / 8), own.tone};
    }
}

float Marbling::StirredTone(Vec2 point) {
    struct Whirl {
        Vec2 centre;
        float radius;
        float radians;
    };
    static const Whirl whirls[] = {{{0.52f, 0.48f}, 0.52f, 3.6f},
                                   {{0.30f, 0.34f}, 0.26f, -3.4f},
                                   {{0.72f, 0.62f}, 0.25f, -3.8f},
                                   {{0.36f, 0.72f}, 0.22f, 2.8f},
                                   {{0.68f, 0.27f}, 0.20f, 2.6f}};
    // Each whirl turns the point that the previous one left, so their order matters. The turn
    // fades smoothly to nothing at the rim: halfway out `inside` is 0.75, and the first whirl
    // turns by 3.6 * 0.42, about 1.5 radians.
    for (const auto& [centre, radius, radians] : whirls) {
        const Vec2 arm = point - centre;
        const float inside = 1.0f - glm::dot(arm, arm) / (radius * radius);
        if (inside <= 0.0f) continue;
        const float angle = radians * inside * inside * inside;
        point = centre + arm * std::cos(angle) + Vec2(-arm.y, arm.x) * std::sin(angle);
    }
    // Rings outlast the turning of the whole surface; the slant opens them into arcs.
    return Clamp01(1.55f * glm::distance(point, Vec2(0.5f)) + 0.45f * point.x - 0.14f);
}

const Marbling& Marbling::Stirred() {
    // Built once, on the first call, and on the heap because the two grids are large for a stack.
    // Its palette holds only the base paint, so copying it over a pattern also forgets the poured
    // colours.
    static const auto stirred = [] {
        auto marbling = std::make_unique<Marbling>();
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float tone = StirredTone((Vec2(x, y) + 0.5f) / static_cast<float>(Side));
                marbling->_cells[y * Side + x] = {BasePaint, FullDepth,
                                                  static_cast<std::uint16_t>(tone * FullTone)};
            }
        }
        return marbling;
    }();
    return *stirred;
}

std::uint8_t Marbling::PaintOf(Color color) {
    color.a = 1.0f;
    std::size_t nearest = _paints;
    // While there is room, only a colour within about 0.01 is reused, and anything farther gets a
    // new entry. Once full, the limit is lifted and the nearest entry wins. The search starts at
    // 1, so poured paint never becomes base paint.
    float least = _paints < PaletteSize ? 0.0001f : std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < _paints; ++i) {
        const Color gap = _palette[i] - color;
        const float distance = gap.r * gap.r + gap.g * gap.g + gap.b * gap.b;
        if (distance >= least) continue;
        least = distance;
        nearest = i;
    }
    if (nearest == _paints) _palette[_paints++] = color;
    return static_cast<std::uint8_t>(nearest);
}

void Marbling::Flood(Color color, float tone) {
    // Must come before `PaintOf`, which then stores the colour as entry 1. Dropping the old
    // entries is fine because every cell is overwritten.
    _paints = 1;
    _cells.fill({PaintOf(color), FullDepth, static_cast<std::uint16_t>(tone * FullTone)});
}

void Marbling::Stamp(Vec2 centre, float radius, Color color, float tone, float blend) {
    const std::uint8_t paint = PaintOf(color);
    centre *= static_cast<float>(Fineness);
    radius *= static_cast<float>(Fineness);
    // Goes past the disc as far as its new border can still limit the depth of the paint around
    // it.
    const float reach = radius + FullDepth / DepthPerCell;
    const Vec2i low(glm::clamp(centre - reach, 0.0f, Side - 1.0f));
    const Vec2i high(glm::clamp(centre + reach, 0.0f, Side - 1.0f));

    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            Cell& cell = _cells[y * Side + x];
            const float distance = glm::distance(Vec2(x, y) + 0.5f, centre);
            // Distance to the disc's rim as depth, at least 1: two cells from it gives 2 * 48 + 1
            // = 97. The cap keeps the value within a byte.
            const auto depth = static_cast<std::uint8_t>(
                std::min(std::abs(radius - distance) * DepthPerCell + 1.0f, 255.0f));
            if (distance < radius) {
                // Paint of the same colour may already lie deeper inside a larger patch, so its
                // depth is never lowered.
                cell.depth = cell.paint == paint ? std::max(cell.depth, depth) : depth;
                cell.paint = paint;
            } else if (cell.paint != paint) {
                // The surrounding paint now has a border at the rim and can be no deeper than its
                // distance to it.
                cell.depth = std::min(cell.depth, depth);
            }
            const float near = Clamp01(1.0f - distance * distance / (reach * reach));
            cell.tone =
                static_cast<std::uint16_t>(Lerp<float>(cell.tone, tone * FullTone, blend * near * near));
        }
    }
}

void Marbling::Follow(const FlowField& flow) {
    constexpr int Coarse = FlowField::Side;
    constexpr float Scale = Fineness * Steps;
    // The last position whose right and lower neighbours still exist: 24447 / 128 gives cell 190
    // of 0 to 191.
    constexpr int Farthest = (Side - 1) * Steps - 1;
    _before = _cells;

    // Block by block between the centres of four coarse cells, the first of which is a fine cell's too.
    for (int row = 0; row < Coarse - 1; ++row) {
        for (int column = 0; column < Coarse - 1; ++column) {
            const int i = row * Coarse + column;
            const auto drift = [&](int at) { return Vec2(flow.DriftX()[at], flow.DriftY()[at]) * Scale; };
            const Vec2 corners[] = {drift(i), drift(i + 1), drift(i + Coarse), drift(i + Coarse + 1)};
            const Vec2 most =
                glm::abs(corners[0]) + glm::abs(corners[1]) + glm::abs(corners[2]) + glm::abs(corners[3]);
            // Less than one step of drift in all: the block stays as it is, which spares its
            // detail as well as the time.
            if (most.x + most.y < 1.0f) continue;

            for (int down = 0; down < Fineness; ++down) {
                const int y = row * Fineness + Fineness / 2 + down;
                const int x = column * Fineness + Fineness / 2;
                const float t = static_cast<float>(down) / Fineness;
                const Vec2 left = Lerp(corners[0], corners[2], t);
                // One fine cell onwards plus the change in drift over that distance, so
                // interpolating along the row takes one addition per cell.
                const Vec2 stride =
                    (Lerp(corners[1], corners[3], t) - left) * (1.0f / Fineness) + Vec2(Steps, 0.0f);
                // The half rounds to the nearest step. A drift of 0.5 flow cells is 192 steps, so
                // fine cell 10 reads at 1280 + 192 = 1472, midway between cells 11 and 12.
                Vec2 source = Vec2(x, y) * static_cast<float>(Steps) + left + 0.5f;
                for (int across = 0; across < Fineness; ++across, source += stride) {
                    const unsigned sx = std::clamp(static_cast<int>(source.x), 0, Farthest);
                    const unsigned sy = std::clamp(static_cast<int>(source.y), 0, Farthest);
                    _cells[y * Side + x + across] =
                        Between(&_before[sy / Steps * Side + sx / Steps], sx % Steps, sy % Steps);
                }
            }
        }
    }
}

void Marbling::Dissolve(float seconds) {
    // Whole units only: 0.13 s gives 4, but anything under a sixtieth of a second rounds to 0, so
    // call this seldom and with the whole time since the last call.
    const int bite = static_cast<int>(std::lround(DissolveRate * seconds));
    const int pull = static_cast<int>(ToneReturnRate * seconds * 4096.0f);
    const Grid& stirred = Stirred()._cells;
    for (std::size_t i = 0; i < stirred.size(); ++i) {
        Cell& cell = _cells[i];
        // Depth counts as positive in base paint and negative in others, so one addition deepens
        // the first and wears down the second. A poured cell of depth 3 with a bite of 4 becomes
        // base paint of depth 1.
        const int base = (cell.paint == BasePaint ? cell.depth : -cell.depth) + bite;
        cell = {base >= 0 ? BasePaint : cell.paint,
                static_cast<std::uint8_t>(std::min(std::abs(base), FullDepth)),
                static_cast<std::uint16_t>(cell.tone + ((stirred[i].tone - cell.tone) * pull >> 12))};
    }
}

Color Marbling::ColorAt(Vec2 point) const {
    // Takes the single cell that holds the point, unblended; points off the grid get the nearest
    // edge cell.
    const Vec2i cell(glm::clamp(point * static_cast<float>(Fineness), 0.0f, Side - 1.0f));
    return _palette[_cells[cell.y * Side + cell.x].paint];
}

}  // namespace Platform

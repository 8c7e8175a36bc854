#include "content/containers/distance_field.h"

#include <cmath>
#include <cstdint>

#include "platform/math/grid.h"

namespace Content {
namespace {

// The grid has one sample to a unit, and reaches beyond the drawing on every side.
constexpr int Margin = 14;
constexpr int Side = 100 + 2 * Margin;

/// The outline is found on a grid this much finer.
constexpr int Fineness = 2;
constexpr int FineSide = Side * Fineness;
using Mask = std::vector<std::uint8_t>;

/// Makes up for what rounding takes off the corners, and lets neighbouring chambers touch.
constexpr float Growth = 0.7f;

void Fill(Mask& mask, const Figure& figure, std::uint8_t value) {
    std::vector<std::pair<int, int>> crossings;  // Row and column.
    const auto toGrid = [](Vec2 point) {
        return glm::clamp((point + static_cast<float>(Margin)) * static_cast<float>(Fineness) - 0.5f, 0.0f,
                          FineSide - 1.0f);
    };
    for (const Loop& loop : figure) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            Vec2 a = toGrid(loop[i]);
            Vec2 b = toGrid(loop[(i + 1) % loop.size()]);
            if (a.y > b.y) std::swap(a, b);
            for (int row = static_cast<int>(std::ceil(a.y)); static_cast<float>(row) < b.y; ++row) {
                const float x = Lerp(a.x, b.x, InverseLerp(a.y, b.y, static_cast<float>(row)));
                crossings.emplace_back(row, static_cast<int>(std::ceil(x)));
            }
        }
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const auto [row, from] = crossings[i];
        std::fill_n(mask.begin() + row * FineSide + from, crossings[i + 1].second - from, value);
    }
}

/// For each fine cell, how many cells up or down the nearest of the other kind is.
std::vector<int> ColumnDistances(const Mask& mask) {
    std::vector<int> distances(mask.size(), FineSide);
    const auto relax = [&](int i, int neighbour) {
        distances[i] = std::min(distances[i], mask[i] == mask[neighbour] ? distances[neighbour] + 1 : 1);
    };
    for (int i = FineSide; i < FineSide * FineSide; ++i) relax(i, i - FineSide);
    for (int i = FineSide * (FineSide - 1) - 1; i >= 0; --i) relax(i, i + FineSide);
    return distances;
}

/// In fine cells, and no farther than anything here needs to know.
float SignedDistance(const Mask& mask, const std::vector<int>& columns, int x, int y) {
    const int i = y * FineSide + x;
    const int farthest = (mask[i] ? 30 : Margin) * Fineness;
    int nearest = farthest * farthest;
    for (int away = 0; away * away < nearest; ++away) {
        for (const int column : {std::max(x - away, 0), std::min(x + away, FineSide - 1)}) {
            const int other = y * FineSide + column;
            const int rise = mask[other] == mask[i] ? columns[other] : 0;
            nearest = std::min(nearest, away * away + rise * rise);
        }
    }
    return (std::sqrt(static_cast<float>(nearest)) - 0.5f) * (mask[i] ? 1.0f : -1.0f);
}

/// Averages each sample with those `reach` away from it, along both axes.
void Blur(std::vector<float>& grid, int reach) {
    for (const int stride : {reach, reach * Side}) {
        const std::vector<float> from = grid;
        for (int i = stride; i < Side * Side - stride; ++i) {
            grid[i] = (from[i - stride] + from[i] + from[i + stride]) * (1.0f / 3.0f);
        }
    }
}

}  // namespace

DistanceField::DistanceField(const Outline& outline, std::span<const Outline> cover)
    : _distances(Side * Side) {
    Mask mask(FineSide * FineSide);
    for (const Figure& figure : outline) Fill(mask, figure, 1);
    for (const Outline& other : cover) {
        for (const Figure& figure : other) Fill(mask, figure, 0);
    }

    const std::vector<int> columns = ColumnDistances(mask);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            _distances[y * Side + x] =
                SignedDistance(mask, columns, x * Fineness, y * Fineness) / Fineness + Growth;
        }
    }
    for (int pass = 0; pass < 4; ++pass) Blur(_distances, 1);

    // Deeper in, the distance has creases that would show on a surface raised from it.
    std::vector<float> soft = _distances;
    for (const int reach : {2, 3, 3, 4}) Blur(soft, reach);
    for (std::size_t i = 0; i < soft.size(); ++i) {
        _distances[i] = Lerp(_distances[i], soft[i], glm::smoothstep(0.0f, 9.0f, soft[i]));
    }
}

float DistanceField::At(Vec2 point) const {
    return SampleGrid<Side>(_distances, point + (Margin - 0.5f / Fineness));
}

Vec2 DistanceField::Gradient(Vec2 point) const {
    const Vec2 right{0.5f, 0.0f};
    const Vec2 down{0.0f, 0.5f};
    return {At(point + right) - At(point - right), At(point + down) - At(point - down)};
}

}  // namespace Content

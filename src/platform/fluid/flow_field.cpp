#include "platform/fluid/flow_field.h"

#include <cmath>

#include "platform/math/grid.h"

namespace Platform {
namespace {

using Grid = FlowField::Grid;
constexpr int Side = FlowField::Side;

// Whole rows but the first and last, so that every cell has four neighbours in memory. A row's ends are
// walls, which makes it harmless that they are taken for each other's neighbours.
constexpr int First = Side;
constexpr int Last = FlowField::Cells - Side;

// Paint heaped above 1 presses on its neighbours. The pressure needs several steps to each frame.
constexpr float Stiffness = 36000.0f;
constexpr float Viscosity = 16.0f;
/// Poured paint wells up gradually: a flow that stopped dead would leave a hole under the needle.
constexpr float WellingRate = 12.0f;
constexpr int PressureSteps = 6;
constexpr float Brim = 1.1f;  ///< The mean amount above which paint spills.
constexpr float HighestHeap = 3.0f;

constexpr float WhirlDecay = 2.2f;
constexpr float WhirlSpread = 9.0f;
constexpr float TopSpeed = 22.0f;

constexpr float RippleStiffness = 170.0f;
constexpr float RippleDecay = 3.2f;

// By value, unlike the standard ones: the loops below vectorise only without branches.
float Least(float a, float b) {
    return a < b ? a : b;
}

float Most(float a, float b) {
    return a > b ? a : b;
}

float Laplacian(const Grid& grid, int i) {
    return grid[i - 1] + grid[i + 1] + grid[i - Side] + grid[i + Side] - 4.0f * grid[i];
}

void Smooth(Grid& grid) {
    Grid rows;
    std::fill_n(rows.begin(), First, 0.0f);
    std::fill_n(rows.begin() + Last, Side, 0.0f);
    for (int i = First; i < Last; ++i) rows[i] = grid[i - 1] + grid[i] + grid[i + 1];
    for (int i = First; i < Last; ++i) grid[i] = (rows[i - Side] + rows[i] + rows[i + Side]) * (1.0f / 9.0f);
}

/// What dies away must reach 0 before it becomes a denormal number, which is many times slower to work with.
void DropTraces(Grid& grid) {
    for (float& value : grid) value = std::abs(value) > 1e-6f ? value : 0.0f;
}

float Sum(const Grid& grid) {
    std::array<float, Side> columns{};
    for (int row = 0; row < FlowField::Cells; row += Side) {
        for (int x = 0; x < Side; ++x) columns[x] += grid[row + x];
    }
    float sum = 0.0f;
    for (const float column : columns) sum += column;
    return sum;
}

float Sample(const Grid& grid, Vec2 point) {
    return SampleGrid<Side>(grid, point - 0.5f);
}

/// Calls `visit(index, offset, weight)` for the cells of a disc; the weight falls smoothly from 1 to 0.
template <class Visit>
void ForDisc(Vec2 centre, float radius, Visit&& visit) {
    const Vec2i low(glm::clamp(centre - radius, 1.0f, Side - 2.0f));
    const Vec2i high(glm::clamp(centre + radius, 1.0f, Side - 2.0f));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - centre;
            const float inside = 1.0f - glm::dot(offset, offset) / (radius * radius);
            if (inside > 0.0f) visit(y * Side + x, offset, inside * inside);
        }
    }
}

std::array<float, Side> Bell(float centre, float width) {
    std::array<float, Side> bell;
    for (int i = 0; i < Side; ++i) {
        const float away = (static_cast<float>(i) - centre) / width;
        const float inside = Most(1.0f - away * away, 0.0f);
        bell[i] = inside * inside * inside;
    }
    return bell;
}

}  // namespace

FlowField::FlowField(const std::function<bool(Vec2)>& isOpen) {
    for (int y = 1; y < Side - 1; ++y) {
        for (int x = 1; x < Side - 1; ++x) _open[y * Side + x] = isOpen(Vec2(x, y) + 0.5f) ? 1.0f : 0.0f;
    }
    _capacity = Sum(_open);
    _openness = _open;
    Smooth(_openness);
    Smooth(_openness);
}

void FlowField::Reset(bool covered) {
    for (Grid* grid : {&_welling, &_fluxX, &_fluxY, &_stream, &_driftX, &_driftY, &_ripple, &_rippleSpeed})
        grid->fill(0.0f);
    for (int i = 0; i < Cells; ++i) _amount[i] = covered ? _open[i] * Brim : 0.0f;
    FindCover();
}

std::optional<Vec2> FlowField::OpenPointNear(Vec2 point) const {
    constexpr float Reach = 4.0f;
    if (!(glm::length(point - Side / 2.0f) < Side)) return {};
    if (Sample(_open, point) > 0.5f) return point;

    std::optional<Vec2> nearest;
    float best = 0.0f;
    ForDisc(point, Reach, [&](int i, Vec2 offset, float weight) {
        if (weight * _open[i] <= best) return;
        best = weight;
        nearest = point + offset;
    });
    return nearest;
}

void FlowField::Pour(Vec2 at, float radius, float area) {
    radius = std::max(radius, 1.5f);
    float total = 0.0f;
    ForDisc(at, radius, [&](int i, Vec2, float weight) { total += weight * _open[i]; });
    if (total <= 0.0f) return;
    ForDisc(at, radius, [&](int i, Vec2, float weight) { _welling[i] += weight * _open[i] * area / total; });
}

void FlowField::Dent(Vec2 at, float depth) {
    // The lip round the dent holds what the dent displaces.
    ForDisc(at, 3.0f, [&](int i, Vec2, float weight) { _ripple[i] -= depth * weight; });
    ForDisc(at, 6.0f, [&](int i, Vec2, float weight) { _ripple[i] += depth * weight * 0.25f; });
}

void FlowField::Drag(Vec2 at, Vec2 step) {
    ForDisc(at, 8.0f, [&](int i, Vec2 offset, float weight) {
        _stream[i] += (offset.y * step.x - offset.x * step.y) * weight * WhirlDecay;
    });
}

void FlowField::Swirl(float strength, float seconds) {
    constexpr int Whirls = 5;
    _whirlClock = std::fmod(_whirlClock + seconds, 3600.0f);
    for (int k = 0; k < Whirls; ++k) {
        const float turn = static_cast<float>(k) * (2.0f * Pi / Whirls) + _whirlClock * 0.11f;
        const float orbit = 13.0f + 6.0f * std::sin(_whirlClock * 0.23f + static_cast<float>(k) * 2.4f);
        const Vec2 centre = Side / 2.0f + orbit * Vec2(std::cos(turn), std::sin(turn));
        Wind(centre, 17.0f, (k % 2 ? -190.0f : 160.0f) * strength * seconds);
    }
}

void FlowField::Spin(float strength, float seconds) {
    Wind(Vec2(Side / 2.0f), 40.0f, 620.0f * strength * seconds);
}

void FlowField::Wind(Vec2 centre, float radius, float push) {
    const auto alongX = Bell(centre.x, radius);
    const auto alongY = Bell(centre.y, radius);
    for (int y = 1; y < Side - 1; ++y) {
        for (int x = 0; x < Side; ++x) _stream[y * Side + x] += alongX[x] * (alongY[y] * push);
    }
}

void FlowField::Step(float seconds) {
    // Well inside the paint a shortfall pulls as a heap pushes; at its edge and beyond, nothing pulls.
    for (int i = 0; i < Cells; ++i) _leastPressure[i] = _cover[i] > 0.85f ? 0.0f : 1.0f;
    const float before = Sum(_amount);
    for (int step = 0; step < PressureSteps; ++step) Spread(seconds / PressureSteps);
    SpillDownTo(before);
    FindCover();
    FindVelocity();
    AddWhirls(seconds);
    Drift(seconds);
    Ripple(seconds);
    for (Grid* grid : {&_welling, &_fluxX, &_fluxY, &_stream, &_ripple, &_rippleSpeed}) DropTraces(*grid);
}

void FlowField::Spread(float seconds) {
    const float push = Stiffness * seconds;
    const float keep = 1.0f - Viscosity * seconds;
    for (int i = 0; i < Cells; ++i) _scratch[i] = Most(_amount[i], _leastPressure[i]);
    for (int i = First; i < Last; ++i) {
        _fluxX[i] = (_fluxX[i] + (_scratch[i] - _scratch[i + 1]) * push) * keep * _open[i] * _open[i + 1];
        _fluxY[i] =
            (_fluxY[i] + (_scratch[i] - _scratch[i + Side]) * push) * keep * _open[i] * _open[i + Side];
    }
    for (int i = First; i < Last; ++i) {
        const float rising = _welling[i] * WellingRate;
        _welling[i] -= rising * seconds;
        _amount[i] += (rising + _fluxX[i - 1] - _fluxX[i] + _fluxY[i - Side] - _fluxY[i]) * seconds;
    }
}

void FlowField::SpillDownTo(float allowed) {
    const float total = Sum(_amount);
    // Until the farthest corner is covered the paint may heap up, or it would never get there.
    if (total <= _capacity * Brim || (total < _capacity * HighestHeap && FilledShare() < 0.999f)) return;
    const float kept = allowed / total;
    for (float& amount : _amount) amount *= kept;
}

void FlowField::FindCover() {
    for (int i = 0; i < Cells; ++i) _cover[i] = Least(_amount[i], 1.0f);
    Smooth(_cover);
    Smooth(_cover);
    for (int i = 0; i < Cells; ++i) _cover[i] /= _openness[i] + 0.0001f;
}

void FlowField::FindVelocity() {
    for (int i = First; i < Last; ++i) {
        _velocityX[i] = _fluxX[i - 1] + _fluxX[i];
        _velocityY[i] = _fluxY[i - Side] + _fluxY[i];
    }
    Smooth(_velocityX);
    Smooth(_velocityY);
    // Where the paint thins out the same flux is faster, which keeps the colours up with the edge.
    for (int i = 0; i < Cells; ++i) _scratch[i] = Most(_cover[i], 0.2f);
    for (int i = First; i < Last; ++i) {
        _velocityX[i] *= 0.5f / _scratch[i];
        _velocityY[i] *= 0.5f / _scratch[i];
    }
}

void FlowField::AddWhirls(float seconds) {
    const float keep = 1.0f - WhirlDecay * seconds;
    // Held at zero on walls and dry ground, so that no whirl crosses the paint's edge.
    for (int i = First; i < Last; ++i) {
        _scratch[i] =
            (_stream[i] + Laplacian(_stream, i) * WhirlSpread * seconds) * keep * _cover[i] * _open[i];
    }
    for (int i = First; i < Last; ++i) _stream[i] = _scratch[i];
    for (int i = First; i < Last; ++i) {
        _velocityX[i] += (_stream[i + Side] - _stream[i - Side]) * 0.5f;
        _velocityY[i] -= (_stream[i + 1] - _stream[i - 1]) * 0.5f;
    }
    for (Grid* velocity : {&_velocityX, &_velocityY}) {
        for (float& speed : *velocity) speed = Least(speed, TopSpeed);
        for (float& speed : *velocity) speed = Most(speed, -TopSpeed);
        Smooth(*velocity);
    }
}

void FlowField::Drift(float seconds) {
    // The drift is carried along by the flow as well as added to by it.
    const auto carry = [&](Grid& drift, const Grid& velocity) {
        Grid change;
        for (int i = First; i < Last; ++i) {
            change[i] = velocity[i] + 0.5f * (_velocityX[i] * (drift[i + 1] - drift[i - 1]) +
                                              _velocityY[i] * (drift[i + Side] - drift[i - Side]));
        }
        for (int i = First; i < Last; ++i) drift[i] -= change[i] * seconds;
    };
    carry(_driftX, _velocityX);
    carry(_driftY, _velocityY);
}

void FlowField::Ripple(float seconds) {
    const float keep = 1.0f - RippleDecay * seconds;
    for (int i = First; i < Last; ++i) {
        _rippleSpeed[i] = (_rippleSpeed[i] + Laplacian(_ripple, i) * RippleStiffness * seconds) * keep;
    }
    for (int i = First; i < Last; ++i) _ripple[i] = (_ripple[i] + _rippleSpeed[i] * seconds) * _openness[i];
}

Vec2 FlowField::DriftAt(Vec2 point) const {
    return {Sample(_driftX, point), Sample(_driftY, point)};
}

void FlowField::ForgetDrift() {
    _driftX.fill(0.0f);
    _driftY.fill(0.0f);
}

float FlowField::AmountAt(Vec2 point) const {
    return Clamp01(Sample(_amount, point));
}

float FlowField::FilledShare() const {
    Grid covered;
    for (int i = 0; i < Cells; ++i) covered[i] = Least(_amount[i], 1.0f);
    return _capacity > 0.0f ? Sum(covered) / _capacity : 0.0f;
}

}  // namespace Platform

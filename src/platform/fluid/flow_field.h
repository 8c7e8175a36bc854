#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/math/math.h"

namespace Platform {

/// How much paint lies where and how it moves, on a coarse grid; colour is `Marbling`'s business.
/// Points and lengths are in cells, and the centre of the first cell is (0.5, 0.5).
class FlowField {
public:
    static constexpr int Side = 64;
    static constexpr int Cells = Side * Side;
    using Grid = std::array<float, Cells>;

    /// The outermost cells are walls whatever `isOpen` says.
    explicit FlowField(const std::function<bool(Vec2)>& isOpen);

    /// Still, and either dry or covered all over.
    void Reset(bool covered);

    /// The point itself, or for one just inside a wall the nearest open place.
    std::optional<Vec2> OpenPointNear(Vec2 point) const;

    /// Once everything is covered, what is poured squeezes the older paint towards the walls.
    void Pour(Vec2 at, float radius, float area);
    /// Presses the surface down, which sends out a ring.
    void Dent(Vec2 at, float depth);
    /// Drags the paint along behind something that has moved by `step`.
    void Drag(Vec2 at, Vec2 step);
    /// Winds up a few small whirls that wander about.
    void Swirl(float strength, float seconds);
    /// Winds up one large whirl in the middle.
    void Spin(float strength, float seconds);

    /// Stable up to `LongestStep`.
    void Step(float seconds);
    static constexpr float LongestStep = 0.02f;

    /// From a point to where its paint lay at the last `ForgetDrift`.
    Vec2 DriftAt(Vec2 point) const;
    const Grid& DriftX() const { return _driftX; }
    const Grid& DriftY() const { return _driftY; }
    void ForgetDrift();

    float AmountAt(Vec2 point) const;
    float FilledShare() const;
    /// The amount, smoothed and carried on into the walls: the paint's edge runs where it is a half.
    const Grid& Cover() const { return _cover; }
    /// The height of the ripples.
    const Grid& Ripples() const { return _ripple; }

private:
    void Wind(Vec2 centre, float radius, float push);
    void Spread(float seconds);
    void SpillDownTo(float allowed);
    void FindVelocity();
    void AddWhirls(float seconds);
    void Drift(float seconds);
    void Ripple(float seconds);
    void FindCover();

    Grid _open{};      ///< 1 or 0.
    Grid _openness{};  ///< `_open`, smoothed as the cover is.
    float _capacity = 0.0f;

    Grid _welling{};  ///< Poured, but not yet part of the amount.
    Grid _amount{};
    Grid _cover{};
    Grid _leastPressure{};
    Grid _fluxX{};  ///< Into the next cell along the axis.
    Grid _fluxY{};
    Grid _stream{};  ///< The whirls run along its contours, so they neither heap paint up nor thin it.
    Grid _velocityX{};
    Grid _velocityY{};
    Grid _driftX{};
    Grid _driftY{};
    Grid _ripple{};
    Grid _rippleSpeed{};
    Grid _scratch{};
    float _whirlClock = 0.0f;
};

}  // namespace Platform

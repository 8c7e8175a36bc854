#include "platform/fluid/paint_pool.h"

#include <cmath>
#include <utility>

namespace Platform {
namespace {

constexpr float MoveInterval = 0.13f;
constexpr float TonePeriod = 12.0f;
/// Its tone is drawn with no band, so the first paint comes out in just the colour that was picked.
constexpr float FirstPourClock = 0.7f * TonePeriod;
constexpr float WhirlSeconds = 0.25f;  ///< For how long after a disturbance the whirls are driven.

}  // namespace

PaintPool::PaintPool(const std::function<bool(Vec2)>& isOpen, bool hasBasePaint)
    : _flow(isOpen), _hasBasePaint(hasBasePaint) {
    Clear();
}

void PaintPool::Clear() {
    _flow.Reset(_hasBasePaint);
    if (_hasBasePaint) _pattern = Marbling::Stirred();
    _isDry = !_hasBasePaint;
    _clock = FirstPourClock;
    _sinceDisturbed = SettleSeconds;
    ++_version;
}

float PaintPool::Tone() const {
    return std::abs(2.0f * _clock / TonePeriod - 1.0f);
}

void PaintPool::Pour(Vec2 at, float radius, float area, Color color, float seconds) {
    if (std::exchange(_isDry, false)) _pattern.Flood(color, Tone());
    _flow.Pour(at, radius, area);

    // The pattern lags behind the flow, so the stamp goes where this disc's paint used to lie.
    const Vec2 across{radius, 0.0f};
    const Vec2 along{0.0f, radius};
    const float shrink = _flow.DriftAt(at + across).x - _flow.DriftAt(at - across).x +
                         _flow.DriftAt(at + along).y - _flow.DriftAt(at - along).y;
    const float renewed = area / (Pi * radius * radius);
    _pattern.Stamp(at + _flow.DriftAt(at), std::max(radius + shrink / 4.0f, 0.5f), color, Tone(),
                   Clamp01(renewed * (_hasBasePaint ? 0.15f : 2.0f)));
    _flow.Dent(at, std::sin(_clock * 4.0f * Pi) * seconds * Clamp01(renewed / seconds / 8.0f) * 9.0f);
    _sinceDisturbed = 0.0f;
}

void PaintPool::Splash(Vec2 at) {
    _flow.Dent(at, 1.3f);
}

void PaintPool::Stir(Vec2 at, Vec2 step) {
    _flow.Drag(at, step);
    _sinceDisturbed = 0.0f;
}

void PaintPool::Step(float seconds, float swirl, float spin) {
    if (IsAtRest()) return;
    if (_sinceDisturbed < WhirlSeconds) {
        _flow.Swirl(swirl, seconds);
        _flow.Spin(spin, seconds);
        _clock = std::fmod(_clock + seconds, TonePeriod);
    }
    _flow.Step(seconds);
    _sinceDisturbed += seconds;
    TendPattern(seconds);
    ++_version;
}

void PaintPool::TendPattern(float seconds) {
    // Each of these walks the whole fine grid, so they take turns.
    const float before = std::exchange(_sinceMoved, _sinceMoved + seconds);
    const auto isDue = [&](float share) {
        return before < share * MoveInterval && _sinceMoved >= share * MoveInterval;
    };
    if (isDue(0.3f)) _pattern.SmoothBorders();
    if (isDue(0.6f) && _hasBasePaint) _pattern.Dissolve(MoveInterval);
    if (isDue(1.0f)) {
        _pattern.Follow(_flow);
        _flow.ForgetDrift();
        _sinceMoved = 0.0f;
    }
}

}  // namespace Platform

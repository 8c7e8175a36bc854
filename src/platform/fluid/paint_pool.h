#pragma once

#include <functional>

#include "platform/fluid/flow_field.h"
#include "platform/fluid/marbling.h"

namespace Platform {

/// The paint in one container: its flow and the pattern that the flow carries. Points, lengths and areas
/// are in the flow's cells.
class PaintPool {
public:
    PaintPool(const std::function<bool(Vec2)>& isOpen, bool hasBasePaint);

    void Clear();

    /// For the coming step of `seconds`: new paint wells up in a disc and pushes the old outwards.
    void Pour(Vec2 at, float radius, float area, Color color, float seconds);
    /// The ring that a drop makes.
    void Splash(Vec2 at);
    /// Drags the paint along behind something that has moved by `step`.
    void Stir(Vec2 at, Vec2 step);

    /// At most `FlowField::LongestStep`. Does nothing at rest. See `FluidSolver` for the strengths.
    void Step(float seconds, float swirl, float spin);
    bool IsAtRest() const { return _sinceDisturbed >= SettleSeconds; }

    const FlowField& Flow() const { return _flow; }
    const Marbling& Pattern() const { return _pattern; }
    /// Changes whenever either of them does.
    std::uint32_t Version() const { return _version; }

private:
    static constexpr float SettleSeconds = 2.5f;

    /// Swings slowly between 0 and 1, so that paint poured later falls in other bands.
    float Tone() const;
    void TendPattern(float seconds);

    FlowField _flow;
    Marbling _pattern;
    bool _hasBasePaint;
    bool _isDry = true;
    float _sinceDisturbed = SettleSeconds;
    float _sinceMoved = 0.0f;  ///< Since the pattern last caught up with the flow.
    float _clock = 0.0f;
    std::uint32_t _version = 0;
};

}  // namespace Platform

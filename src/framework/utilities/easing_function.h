#pragma once

/// Easing curves as plain functions, for code that keeps its own time. Tweens have `Platform::Ease`.
namespace OvridGame::Utilities::EasingFunction {

// clang-format off
enum class Ease {
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

/// From `start` at time 0 to `end` at time 1; the time is clamped. Throws for an unknown curve.
float Evaluate(Ease ease, float start, float end, float time);

/// How fast that value changes, per unit of time. Infinite where a circular curve stands upright.
float Derivative(Ease ease, float start, float end, float time);

}  // namespace OvridGame::Utilities::EasingFunction

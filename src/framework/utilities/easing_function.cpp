#include "framework/utilities/easing_function.h"

#include <array>
#include <cmath>

#include "framework/prelude.h"

namespace OvridGame::Utilities::EasingFunction {
namespace {

struct Point {
    float value;
    float slope;
};

/// The "in" form of a family, from (0, 0) to (1, 1). The other two forms are mirror images of it.
using Curve = Point (*)(float t);

template <int N>
Point Power(float t) {
    const float lower = std::pow(t, static_cast<float>(N - 1));
    return {lower * t, N * lower};
}

Point Sine(float t) {
    constexpr float quarter = Pi / 2.0f;
    return {1.0f - std::cos(t * quarter), quarter * std::sin(t * quarter)};
}

/// Doubles ten times, lowered so that it starts at exactly 0.
Point Expo(float t) {
    const float grown = std::exp2(10.0f * t);
    return {(grown - 1.0f) / 1023.0f, grown * 10.0f * std::numbers::ln2_v<float> / 1023.0f};
}

Point Circ(float t) {
    const float height = std::sqrt(1.0f - t * t);
    return {1.0f - height, t / height};
}

/// A ball's hops run backwards: each lasts twice as long as the one before, and the last stops at its top.
Point Bounce(float t) {
    constexpr float span = 11.0f;  // Hops of 1, 2 and 4, and half of one of 8.
    constexpr float pull = 1.0f / 16.0f;
    float x = t * span;
    float length = 1.0f;
    for (int hop = 0; hop < 3 && x > length; ++hop) {
        x -= length;
        length *= 2.0f;
    }
    return {pull * x * (length - x), pull * (length - 2.0f * x) * span};
}

Point Back(float t) {
    constexpr float pull = 1.70158f;  // Backs up by a tenth of the way.
    return {t * t * ((pull + 1.0f) * t - pull), t * (3.0f * (pull + 1.0f) * t - 2.0f * pull)};
}

/// A swing of that period within a growing envelope, at its crest when the time is 1.
Point Swing(Point envelope, float period, float t) {
    const float rate = 2.0f * Pi / period;
    const float phase = (t - 1.0f) * rate;
    return {envelope.value * std::cos(phase),
            envelope.slope * std::cos(phase) - envelope.value * rate * std::sin(phase)};
}

Point Elastic(float t) {
    return Swing(Expo(t), 0.3f, t);
}

Point SlowSwing(float t) {
    return Swing(Power<3>(t), 0.8f, t);
}

Point Out(Curve curve, float t) {
    const Point mirrored = curve(1.0f - t);
    return {1.0f - mirrored.value, mirrored.slope};
}

Point InOut(Curve curve, float t) {
    const bool isFirstHalf = t < 0.5f;
    const Point half = isFirstHalf ? curve(2.0f * t) : Out(curve, 2.0f * t - 1.0f);
    return {(half.value + (isFirstHalf ? 0.0f : 1.0f)) / 2.0f, half.slope};
}

struct Family {
    Ease in;  ///< Its "out" and "in-out" forms are the next two values.
    Curve curve;
};

constexpr std::array<Family, 10> Families{{
    {Ease::EaseInQuad, Power<2>},
    {Ease::EaseInCubic, Power<3>},
    {Ease::EaseInQuart, Power<4>},
    {Ease::EaseInQuint, Power<5>},
    {Ease::EaseInSine, Sine},
    {Ease::EaseInExpo, Expo},
    {Ease::EaseInCirc, Circ},
    {Ease::EaseInBounce, Bounce},
    {Ease::EaseInBack, Back},
    {Ease::EaseInElastic, Elastic},
}};

Point At(Ease ease, float time) {
    const float t = Clamp01(time);
    if (ease == Ease::Linear) return {t, 1.0f};
    if (ease == Ease::Spring) return Out(SlowSwing, t);
    for (const Family& family : Families) {
        const int first = static_cast<int>(family.in);
        if (ease == family.in) return family.curve(t);
        if (ease == static_cast<Ease>(first + 1)) return Out(family.curve, t);
        if (ease == static_cast<Ease>(first + 2)) return InOut(family.curve, t);
    }
    throw ArgumentOutOfRangeError("ease");
}

}  // namespace

float Evaluate(Ease ease, float start, float end, float time) {
    return Lerp(start, end, At(ease, time).value);
}

float Derivative(Ease ease, float start, float end, float time) {
    return (end - start) * At(ease, time).slope;
}

}  // namespace OvridGame::Utilities::EasingFunction

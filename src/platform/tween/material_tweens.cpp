#include "platform/graphics/material.h"
#include "platform/tween/tweens.h"

namespace Platform::Tweens {

Tween Tint(Material& target, Color to, float seconds) {
    return Property(target, ShaderProperty::BaseColor, to, seconds);
}

Tween Fade(Material& target, float to, float seconds) {
    const auto get = [&target] { return target.MainColor().a; };
    const auto set = [&target](float alpha) { target.SetMainColor(target.MainColor().WithAlpha(alpha)); };
    return Value(target, get, set, to, seconds);
}

Tween Property(Material& target, std::string_view name, Color to, float seconds) {
    const auto get = [&target, name] { return target.GetColor(name); };
    const auto set = [&target, name](Color color) { target.SetColor(name, color); };
    return Value(target, get, set, to, seconds);
}

Tween Property(Material& target, std::string_view name, float to, float seconds) {
    const auto get = [&target, name] { return target.GetFloat(name); };
    const auto set = [&target, name](float value) { target.SetFloat(name, value); };
    return Value(target, get, set, to, seconds);
}

}  // namespace Platform::Tweens

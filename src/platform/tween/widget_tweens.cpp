/*
 * Makes the tweens of widgets: a colour field is tweened directly, a text by the share of it typed
 * so far.
 */
#include <memory>

#include "platform/tween/tweens.h"
#include "platform/tween/typing.h"
#include "platform/ui/image.h"
#include "platform/ui/world_text.h"

namespace Platform::Tweens {

Tween Tint(Image& target, Color to, float seconds) {
    return Value(target, target.color, to, seconds);
}

Tween Type(WorldText& target, std::string to, float seconds) {
    const auto previous = std::make_shared<std::string>();
    // Runs when the tween first steps, so the text typed over is the one showing then, not at the
    // call. The string is shared because the writer needs what this reader stores.
    const auto begin = [&target, previous] {
        *previous = target.GetText();
        return 0.0f;
    };
    auto type = [&target, previous, to = std::move(to)](float share) {
        target.SetText(TypedOver(*previous, to, share));
    };
    return Value(target, begin, std::move(type), 1.0f, seconds);
}

}  // namespace Platform::Tweens

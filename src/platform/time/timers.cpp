#include "platform/time/timers.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace Platform {

void Timers::Start(Component& owner, std::string_view name, float delay, float period, Method method) {
    _timers.push_back({owner, name, Services::Get<Clock>().now + delay, period, method});
}

void Timers::Cancel(const Component& owner, std::string_view name) {
    for (Timer& timer : _timers) {
        if (timer.owner.Get() == &owner && timer.name == name) timer.owner = nullptr;
    }
}

std::size_t Timers::Count() const {
    return std::ranges::count_if(_timers, [](const Timer& timer) { return bool(timer.owner); });
}

void Timers::Step() {
    const Clock& clock = Services::Get<Clock>();
    if (!clock.IsRunning()) return;

    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        Timer& timer = _timers[i];
        if (timer.due > clock.now + Clock::Tolerance || !timer.owner) continue;
        Component& owner = *timer.owner;
        const Method method = timer.method;
        if (timer.period > 0.0f) {
            timer.due = std::max(timer.due + timer.period, clock.now);
        } else {
            timer.owner = nullptr;
        }
        Guarded(owner, [&] { (owner.*method)(); });
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace Platform

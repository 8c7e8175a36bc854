#include "platform/time/routines.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace Platform {

void Routines::Start(Component& owner, Routine routine) {
    _entries.push_back({owner, std::move(routine)});
    Resume(_entries.size() - 1);
}

void Routines::Stop(const Component& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner.Get() == &owner) entry.owner = nullptr;
    }
}

std::size_t Routines::Count() const {
    return std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.owner); });
}

void Routines::Step() {
    const Clock& clock = Services::Get<Clock>();
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        const Entry& entry = _entries[i];
        if (!entry.owner || entry.waitingSinceFrame == clock.frameCount) continue;
        if (!entry.realTime && !clock.IsRunning()) continue;
        if (entry.due <= (entry.realTime ? clock.realNow : clock.now) + Clock::Tolerance) Resume(i);
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
}

void Routines::Resume(std::size_t index) {
    const Component& owner = *_entries[index].owner;
    const Routine::Handle handle = _entries[index].routine._handle;
    handle.resume();

    // Looked up again: the routine may have started others.
    Entry& entry = _entries[index];
    if (handle.done()) {
        entry.owner = nullptr;
        if (const auto error = handle.promise().error) Guarded(owner, [&] { std::rethrow_exception(error); });
        return;
    }
    const Clock& clock = Services::Get<Clock>();
    const RoutineWait wait = handle.promise().wait;
    entry.due = (wait.realTime ? clock.realNow : clock.now) + wait.seconds;
    entry.realTime = wait.realTime;
    entry.waitingSinceFrame = clock.frameCount;
}

}  // namespace Platform

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/time/routine.h"

namespace Platform {

class Component;

/// Runs the routines that components start; see `Component::StartRoutine`.
class Routines : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Routines;

    void Start(Component& owner, Routine routine);
    void Stop(const Component& owner);

    /// Routines that are waiting.
    std::size_t Count() const;

    void Step() override;

private:
    struct Entry {
        /// Emptied when the routine is over. Its frame is freed later, as it may be the one running.
        Ref<Component> owner;
        Routine routine;
        double due = 0.0;
        bool realTime = false;
        std::int64_t waitingSinceFrame = 0;
    };

    void Resume(std::size_t index);

    std::vector<Entry> _entries;
};

}  // namespace Platform

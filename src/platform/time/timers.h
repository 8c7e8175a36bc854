#pragma once

#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/service.h"

namespace Platform {

class Component;

/// Runs the timers that components start; see `Component::StartTimer`.
class Timers : public Service {
public:
    static constexpr FramePhase Phase = FramePhase::Timers;
    using Method = void (Component::*)();

    /// A `period` of 0 or less fires once.
    void Start(Component& owner, std::string_view name, float delay, float period, Method method);
    void Cancel(const Component& owner, std::string_view name);

    /// Timers that have yet to fire.
    std::size_t Count() const;

    void Step() override;

private:
    struct Timer {
        Ref<Component> owner;  ///< Emptied when the timer is over.
        std::string_view name;
        double due;
        float period;
        Method method;
    };

    std::vector<Timer> _timers;
};

}  // namespace Platform

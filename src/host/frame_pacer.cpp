#include "host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Host {

using namespace std::chrono_literals;

float FramePacer::AwaitFrame(int framesPerSecond) {
    // Every sleep ends a little late. That much is made up, or the rate would sag.
    constexpr Clock::duration Slack = 1ms;
    _due = std::max(_due, _began - Slack) + Clock::duration(1s) / std::max(framesPerSecond, 1);
    std::this_thread::sleep_until(_due);
    const Clock::time_point last = std::exchange(_began, Clock::now());
    return std::chrono::duration<float>(_began - last).count();
}

}  // namespace Host

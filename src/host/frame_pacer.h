#pragma once

#include <chrono>

namespace Host {

/// Holds a frame rate by sleeping. Time lost to a slow frame is not made up with short ones: the game
/// counts on frames of even length.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    /// As if a frame had just been played, so that the first need not wait.
    Clock::time_point _began = Clock::now() - std::chrono::milliseconds(17);
    Clock::time_point _due = _began;
};

}  // namespace Host

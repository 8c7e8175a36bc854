#pragma once

union SDL_Event;

namespace Host {

/// Tells the running application when it goes to the background, and the loop when to draw and to stop.
class LifeCycle {
public:
    LifeCycle();
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;
    ~LifeCycle();

    /// From now on SIGINT and SIGTERM ask for an orderly end.
    static void CatchSignals();

    void Notice(const SDL_Event& event);

    bool IsOver() const;
    bool IsInSight() const { return _isInSight; }

private:
    static int Filter(void* self, SDL_Event* event);
    void LeaveSight();

    bool _isClosed = false;
    bool _isInSight = true;
};

}  // namespace Host

#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace Platform {

/// What a routine waits for; made by the three functions below.
struct RoutineWait {
    float seconds = 0.0f;
    bool realTime = false;
};

/// A wait always lasts at least until the next frame. All but the real-time one stand still in a pause.
inline RoutineWait WaitSeconds(float seconds) {
    return {seconds, false};
}
inline RoutineWait WaitRealSeconds(float seconds) {
    return {seconds, true};
}
inline RoutineWait NextFrame() {
    return {};
}

/// The return type of a method that waits with `co_await WaitSeconds(1.0f)`. Nothing runs until it is
/// given to `Component::StartRoutine`. Take arguments by value, and objects as `Ref`s: they must outlast
/// the waits.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(RoutineWait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames are recycled, so a routine for every drop of paint allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Platform

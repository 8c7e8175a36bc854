#include "support/system_calls.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

// The linker's `--wrap` sends the program's calls of each function to `__wrap_` it, and its calls of
// `__real_` it to the C library's: the names are the linker's.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_fsync(int descriptor);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Testing {
namespace {

struct State {
    std::mutex mutex;
    bool isActive = false;
    std::array<int, 1> errors{};
    std::vector<std::string> synced;
};

/// Never destroyed, so that a thread still running at the exit finds it.
State& Shared() {
    static State& state = *new State;
    return state;
}

int Fails(int error) {
    errno = error;
    return -1;
}

std::string PathOf(int descriptor) {
    std::array<char, 4096> path;
    const ssize_t size =
        readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size());
    if (size < 0 || static_cast<std::size_t>(size) == path.size())
        return fmt::format("<descriptor {}>", descriptor);
    return std::string(path.data(), static_cast<std::size_t>(size));
}

}  // namespace

SystemCalls::SystemCalls() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (state.isActive) throw std::logic_error("Only one SystemCalls at a time");
    state.isActive = true;
}

SystemCalls::~SystemCalls() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.isActive = false;
    state.errors = {};
    state.synced.clear();
}

void SystemCalls::Fail(SystemCall call, int error) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.errors[static_cast<std::size_t>(call)] = error;
}

std::vector<std::string> SystemCalls::Synced() const {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    return state.synced;
}

}  // namespace Testing

using Testing::SystemCall;

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

int __wrap_fsync(int descriptor) {
    Testing::State& state = Testing::Shared();
    int error = 0;
    {
        const std::lock_guard lock(state.mutex);
        if (state.isActive) {
            state.synced.push_back(Testing::PathOf(descriptor));
            error = state.errors[static_cast<std::size_t>(SystemCall::Fsync)];
        }
    }
    return error ? Testing::Fails(error) : __real_fsync(descriptor);
}
}
// NOLINTEND(bugprone-reserved-identifier)

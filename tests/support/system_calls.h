#pragma once

#include <string>
#include <vector>

namespace Testing {

/// The C library's calls that the save layer makes on the real disk and that a test can stand between.
/// A program reaches them through this only when it links the `system_calls` target, which has the
/// linker send its own calls of them here (tests/CMakeLists.txt); the C library's calls to one another
/// are not seen.
enum class SystemCall { Fsync };

/// While it lives, records the path of each file or folder that `fsync` is asked to sync, and makes the
/// calls it is told to fail. Without one, every call passes straight through. One at a time; the calls
/// may come from any thread while the test reads or sets it.
class SystemCalls {
public:
    SystemCalls();
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;
    ~SystemCalls();

    /// From now on each such call fails with `error`, doing nothing; 0 lets them through again.
    void Fail(SystemCall call, int error);
    /// The whole path of each descriptor given to `fsync` so far, in the order of the calls, including
    /// those that were made to fail.
    std::vector<std::string> Synced() const;
};

}  // namespace Testing

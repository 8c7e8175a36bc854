#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/disk_commit.h"

namespace Platform {

/// Commits the files handed to it on a thread of its own, in the order they came, so that no frame
/// waits on the disk. Commits that queue up behind a slow one are joined into one, newest text first.
/// A commit that fails stays queued, joined with the next, and is tried again when more is handed over
/// or when `Wait` asks for it. The thread runs only while there is work, so a process that has waited
/// has no other thread. Only the thread that made it may call it.
class DiskWriter {
public:
    explicit DiskWriter(std::string folder);
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    /// Finishes what was handed over.
    ~DiskWriter();

    /// Queues the changes as commit number `commit`, to be written with that fault hook.
    void HandOver(DiskCommit::Changes changes, std::uint64_t commit, DiskCommit::WriteFault fault);

    /// Waits until everything handed over has been tried, having tried a failed commit once more when
    /// `retryFailed` says so.
    void Wait(bool retryFailed, DiskCommit::WriteFault fault);

    /// The number of the last commit that is on disk; every one before it is too.
    std::uint64_t Landed() const { return _landed.load(std::memory_order_acquire); }

    /// What went wrong since the last call, to be logged by the caller.
    std::vector<std::string> TakeFailures();

private:
    void Run();
    /// With the lock held.
    void Wake();
    /// Until the thread has ended, with the lock held.
    void Join(std::unique_lock<std::mutex>& lock);

    const std::string _folder;
    std::mutex _mutex;
    std::condition_variable _changed;
    DiskCommit::Changes _queued;
    std::uint64_t _queuedCommit = 0;
    DiskCommit::WriteFault _fault;
    bool _isRunning = false;
    /// The queue holds a commit that failed, and waits for a reason to try again.
    bool _isStalled = false;
    /// A commit failed after its commit point, so its journal must be completed first.
    bool _mustRecover = false;
    std::vector<std::string> _failures;
    std::atomic<std::uint64_t> _landed = 0;
    std::thread _thread;
};

}  // namespace Platform

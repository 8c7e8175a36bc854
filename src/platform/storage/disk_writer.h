#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/disk_commit.h"

namespace Platform {

/// Commits the files handed to it on a thread of its own, in the order they came, so that no frame
/// waits on the disk. Commits that queue up behind a slow one are joined into one, newest text first.
/// Only the thread that made it may call it.
///
/// A commit that fails stays queued, joined with what comes next, and waits for a reason to be tried
/// again: a hand-over, or a `Wait` that asks for it. A reason that comes while a try is under way
/// counts for the try after it. Before a retry, what the failed try left is brought up to date.
///
/// Before each try, it sees that the folder is still where it was opened. Once it is not, nothing more
/// is written, and `HasLostFolder` says so.
///
/// When no thread can be had, the commits are written on the calling thread instead.
class DiskWriter {
public:
    /// Asked before the thread is started: an `errno` value makes the start fail as the system would.
    using ThreadFault = std::function<int()>;

    /// The folder must outlive it.
    DiskWriter(Disk& disk, const Disk::Folder& folder);
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    /// Abandons what is not on disk yet, as a kill would.
    ~DiskWriter();

    /// Queues the changes as commit number `commit`, to be written with that fault hook.
    void HandOver(DiskCommit::Changes&& changes, std::uint64_t commit, DiskCommit::WriteFault fault,
                  const ThreadFault& threadFault);

    /// Waits until every commit handed over has been tried and, when `retryFailed` says so, gives one
    /// that failed another try and waits for that too.
    void Wait(bool retryFailed, DiskCommit::WriteFault fault, const ThreadFault& threadFault);

    /// Drops what is queued, and stops the try under way at its next step. Nothing more is written.
    void Abandon();

    /// Ends the thread once it is idle; the next hand-over starts another. A process that has waited
    /// and ended it may fork.
    void EndThread();

    /// Whether the folder was found removed, or another in its place, so that nothing more is written.
    bool HasLostFolder() const { return _hasLostFolder.load(std::memory_order_acquire); }

    /// The number of the last commit that is on disk; every one before it is too.
    std::uint64_t Landed() const { return _landed.load(std::memory_order_acquire); }

    /// What went wrong, and what was noticed, since the last call: for the caller to log.
    std::vector<LogEntry> TakeReports();

private:
    /// What is not on disk yet. Guarded by the mutex, like the rest below it.
    struct Queue {
        DiskCommit::Changes changes;  ///< The newest text of each name.
        std::uint64_t commit = 0;     ///< The newest commit among them.
        bool isWriting = false;       ///< A try is under way, and has taken the changes.
        bool hasFailed = false;       ///< The changes hold a commit that failed, and wait for a reason.
        bool mustRecover = false;     ///< The last try failed, and may have left a journal.
        std::uint64_t reasons = 0;    ///< Counts the reasons to try, so a try knows if one came meanwhile.
    };

    bool IsDue() const { return !_queue.changes.empty() && !_queue.hasFailed && !_queue.isWriting; }
    /// A reason to try again: a failed commit is due once more.
    void Retry();
    /// Gets the due commits tried: by the thread, started if need be, or else on this one.
    void Start(std::unique_lock<std::mutex>& lock, const ThreadFault& threadFault);
    /// Until nothing is due and no try is under way.
    void Settle(std::unique_lock<std::mutex>& lock);
    /// Takes the queue and tries to commit it, without the lock while it writes.
    void TryOnce(std::unique_lock<std::mutex>& lock);
    void Run();

    Disk& _disk;
    const Disk::Folder& _folder;
    std::mutex _mutex;
    std::condition_variable _changed;
    Queue _queue;
    DiskCommit::WriteFault _fault;
    bool _isEnding = false;
    bool _hasReportedNoThread = false;
    std::vector<LogEntry> _reports;
    std::atomic<bool> _isAbandoned = false;
    std::atomic<bool> _hasLostFolder = false;
    std::atomic<std::uint64_t> _landed = 0;
    std::thread _thread;
};

}  // namespace Platform

#include "platform/storage/disk_writer.h"

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Platform {

DiskWriter::DiskWriter(Disk& disk, const Disk::Folder& folder) : _disk(disk), _folder(folder) {}

DiskWriter::~DiskWriter() {
    Abandon();
    EndThread();
}

void DiskWriter::HandOver(DiskCommit::Changes&& changes, std::uint64_t commit, DiskCommit::WriteFault fault,
                          const ThreadFault& threadFault) {
    std::unique_lock lock(_mutex);
    for (auto& [name, text] : changes) _queue.changes.insert_or_assign(name, std::move(text));
    _queue.commit = commit;
    _fault = std::move(fault);
    Retry();
    Start(lock, threadFault);
}

void DiskWriter::Wait(bool retryFailed, DiskCommit::WriteFault fault, const ThreadFault& threadFault) {
    std::unique_lock lock(_mutex);
    _fault = std::move(fault);
    // Only once the try under way has ended is it known whether there is a failure to try again.
    Settle(lock);
    if (!retryFailed || !_queue.hasFailed) return;
    Retry();
    Start(lock, threadFault);
    Settle(lock);
}

void DiskWriter::Abandon() {
    const std::lock_guard lock(_mutex);
    _isAbandoned = true;
    _queue.changes.clear();
}

void DiskWriter::EndThread() {
    if (!_thread.joinable()) return;
    {
        const std::lock_guard lock(_mutex);
        _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
    const std::lock_guard lock(_mutex);
    _isEnding = false;
}

std::vector<LogEntry> DiskWriter::TakeReports() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_reports, {});
}

void DiskWriter::Retry() {
    ++_queue.reasons;
    _queue.hasFailed = false;
}

void DiskWriter::Start(std::unique_lock<std::mutex>& lock, const ThreadFault& threadFault) {
    if (_thread.joinable()) return _changed.notify_all();
    try {
        if (const int error = threadFault ? threadFault() : 0)
            throw std::system_error(error, std::generic_category());
        _thread = std::thread([this] { Run(); });
        return;
    } catch (const std::system_error& error) {
        if (!std::exchange(_hasReportedNoThread, true)) {
            _reports.push_back(
                {LogLevel::Error, fmt::format("No thread could be started for the saves ({}), so they are "
                                              "written as the game goes",
                                              error.what())});
        }
    }
    while (IsDue()) TryOnce(lock);
}

void DiskWriter::Settle(std::unique_lock<std::mutex>& lock) {
    if (!_thread.joinable()) {
        while (IsDue()) TryOnce(lock);
        return;
    }
    _changed.wait(lock, [&] { return !IsDue() && !_queue.isWriting; });
}

void DiskWriter::TryOnce(std::unique_lock<std::mutex>& lock) {
    DiskCommit::Changes changes = std::exchange(_queue.changes, {});
    const std::uint64_t commit = _queue.commit;
    const std::uint64_t reasons = _queue.reasons;
    const bool mustRecover = std::exchange(_queue.mustRecover, false);
    const DiskCommit::WriteFault fault = _fault;
    _queue.isWriting = true;
    lock.unlock();

    // An abandoned try stops where it is, as a kill would stop it.
    const DiskCommit::WriteFault step = [&](WriteStep next) {
        if (_isAbandoned.load(std::memory_order_relaxed)) return ECANCELED;
        return fault ? fault(next) : 0;
    };
    std::vector<LogEntry> reports;
    std::string failure;
    bool isLost = false;
    try {
        // Neither the recovery nor the commit may touch what took the folder's place, nor go on in a
        // folder that is gone.
        isLost = !_disk.IsInPlace(_folder);
        if (!isLost) {
            // A failure may have come after the commit point, and its journal must be completed before
            // any new temporary file is written.
            if (mustRecover) reports = DiskCommit::Recover(_folder, step, _disk);
            DiskCommit::Write(_folder, changes, step, _disk);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an unknown failure";
    }
    // A try that the folder's removal cut short failed for that alone.
    if (!failure.empty() && !_disk.IsInPlace(_folder)) isLost = true;

    lock.lock();
    _queue.isWriting = false;
    if (_isAbandoned) {
        // Nothing more is written, nor told.
    } else if (isLost) {
        // Nothing more is written, since what takes its place is another's.
        _hasLostFolder.store(true, std::memory_order_release);
        _queue.changes.clear();
    } else if (failure.empty()) {
        _landed.store(commit, std::memory_order_release);
    } else {
        // Newer texts that came meanwhile take the place of the failed ones.
        for (auto& [name, text] : changes) _queue.changes.try_emplace(name, std::move(text));
        _queue.mustRecover = true;
        _queue.hasFailed = _queue.reasons == reasons;
        std::string names;
        for (const auto& [name, text] : changes) names += (names.empty() ? "" : ", ") + name;
        reports.push_back({LogLevel::Error,
                           fmt::format("Could not save {} in \"{}\": {}", names, _folder.Path(), failure)});
    }
    if (!_isAbandoned) _reports.insert(_reports.end(), reports.begin(), reports.end());
    _changed.notify_all();
}

void DiskWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return IsDue() || _isEnding; });
        if (!IsDue()) return;
        TryOnce(lock);
    }
}

}  // namespace Platform

#include "platform/storage/disk_writer.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Platform {

DiskWriter::DiskWriter(std::string folder) : _folder(std::move(folder)) {}

DiskWriter::~DiskWriter() {
    std::unique_lock lock(_mutex);
    Join(lock);
}

void DiskWriter::HandOver(DiskCommit::Changes changes, std::uint64_t commit, DiskCommit::WriteFault fault) {
    const std::lock_guard lock(_mutex);
    for (auto& [name, text] : changes) _queued.insert_or_assign(name, std::move(text));
    _queuedCommit = commit;
    _fault = std::move(fault);
    _isStalled = false;
    Wake();
}

void DiskWriter::Wait(bool retryFailed, DiskCommit::WriteFault fault) {
    std::unique_lock lock(_mutex);
    _fault = std::move(fault);
    if (retryFailed && _isStalled) {
        _isStalled = false;
        Wake();
    }
    Join(lock);
}

void DiskWriter::Join(std::unique_lock<std::mutex>& lock) {
    _changed.wait(lock, [&] { return !_isRunning; });
    if (_thread.joinable()) _thread.join();
}

std::vector<std::string> DiskWriter::TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

void DiskWriter::Wake() {
    if (_isRunning) return _changed.notify_all();
    // The last thread has said that it is done, and is at most returning.
    if (_thread.joinable()) _thread.join();
    _isRunning = true;
    _thread = std::thread([this] { Run(); });
}

void DiskWriter::Run() {
    std::unique_lock lock(_mutex);
    while (!_queued.empty() && !_isStalled) {
        DiskCommit::Changes changes = std::exchange(_queued, {});
        const std::uint64_t commit = _queuedCommit;
        const DiskCommit::WriteFault fault = _fault;
        const bool mustRecover = std::exchange(_mustRecover, false);
        lock.unlock();

        std::string failure;
        try {
            // A failure may have come after the commit point, and its journal must be completed before
            // any new temporary file is written.
            if (mustRecover) DiskCommit::Recover(_folder, fault);
            DiskCommit::Write(_folder, changes, fault);
        } catch (const std::system_error& error) {
            std::string names;
            for (const auto& [name, text] : changes) names += (names.empty() ? "" : ", ") + name;
            failure = fmt::format("Could not save {} in \"{}\": {}", names, _folder, error.what());
        }

        lock.lock();
        if (failure.empty()) {
            _landed.store(commit, std::memory_order_release);
        } else {
            // Newer texts that came meanwhile take the place of the failed ones.
            for (auto& [name, text] : changes) _queued.try_emplace(name, std::move(text));
            _isStalled = true;
            _mustRecover = true;
            _failures.push_back(std::move(failure));
        }
    }
    _isRunning = false;
    _changed.notify_all();
}

}  // namespace Platform

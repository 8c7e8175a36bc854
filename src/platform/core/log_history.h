#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"

namespace Platform {

/// The latest lines of the log, for showing on screen.
class LogHistory : public Service {
public:
    static constexpr std::size_t Capacity = 500;

    /// Oldest first.
    const std::deque<LogEntry>& Entries() const { return _entries; }

    /// Lines ever written, the forgotten ones included: tells a reader that there is something new.
    std::size_t TotalCount() const { return _totalCount; }

    void Append(LogEntry entry) {
        if (_entries.size() == Capacity) _entries.pop_front();
        _entries.push_back(std::move(entry));
        ++_totalCount;
    }

private:
    std::deque<LogEntry> _entries;
    std::size_t _totalCount = 0;
};

}  // namespace Platform

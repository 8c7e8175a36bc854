#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

namespace Log {

/// Hands the line to the running application's log; with none running, to standard error.
void Write(LogLevel level, std::string message);

/// Prints one line on standard error: where the log goes unless the environment says otherwise.
void Print(const LogEntry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Platform

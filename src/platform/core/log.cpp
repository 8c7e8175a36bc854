/*
 * Passes each line to the running application's sink and history, or prints it directly when none
 * is running.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/application.h"
#include "platform/core/log_history.h"

namespace Platform::Log {

void Write(LogLevel level, std::string message) {
    LogEntry entry{level, std::move(message)};
    if (!Application::IsRunning()) return Print(entry);
    Application::Current().Surroundings().logSink(entry);
    // Comes last because it moves the entry away, which the sink still has to read.
    Services::Get<LogHistory>().Append(std::move(entry));
}

void Print(const LogEntry& entry) {
    constexpr const char* Names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", Names[static_cast<int>(entry.level)], entry.message.c_str());
}

}  // namespace Platform::Log

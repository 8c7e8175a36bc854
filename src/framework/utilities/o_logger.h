#pragma once

#include <concepts>
#include <exception>

#include "framework/utilities/text_form.h"
#include "platform/core/log.h"

namespace OvridGame::Utilities {

/// See `OLogger`.
template <bool IsOn>
class DiagnosticLogger {
public:
    static void Log(std::invocable auto&& message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::invocable auto&& message) { Write(LogLevel::Warning, message); }
    static void LogError(std::invocable auto&& message) { Write(LogLevel::Error, message); }
    static void LogException(const std::exception& error) {
        LogError([&] { return error.what(); });
    }

private:
    static void Write(LogLevel level, [[maybe_unused]] auto& message) {
        if constexpr (IsOn) Platform::Log::Write(level, TextForm(message()));
    }
};

/// Diagnostics for whoever edits the game. A message is a function, so that a player's build does not
/// even compute it: `OLogger::Log([&] { return DescribeRing(); });`
#ifdef NDEBUG
using OLogger = DiagnosticLogger<false>;
#else
using OLogger = DiagnosticLogger<true>;
#endif

}  // namespace OvridGame::Utilities

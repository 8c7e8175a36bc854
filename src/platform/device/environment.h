#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/storage/disk.h"
#include "platform/storage/write_step.h"
#include "platform/text/enum_names.h"

namespace Platform {

struct Sound;
struct Vibration;

enum class DeviceType { Unknown, Handheld, Desktop };
ENUM_NAMES(DeviceType, Unknown, Handheld, Desktop)

struct DeviceInfo {
    std::string model;
    DeviceType type = DeviceType::Unknown;
    std::string name;
    int graphicsMemoryMegabytes = 0;
    std::string uniqueIdentifier;
};

/// Everything an application takes from the world outside. The host fills it in from the real device;
/// a test sets what it needs.
struct Environment {
    std::string dataFolder;  ///< Where saves live; no trailing slash.
    /// When set, asked before each step of the saves' disk work, on the thread that does it: an `errno`
    /// value fails the step, 0 lets it run.
    std::function<int(WriteStep)> writeFault;
    /// When set, asked before the saves start a thread of their own: an `errno` value makes the start
    /// fail as the system would.
    std::function<int()> threadFault;
    /// Where the saves are read and written. Never null, and outlives the application.
    Disk* disk = &RealDisk();
    std::uint32_t randomSeed = 1;
    std::string decimalSeparator = ".";  ///< Of the device's culture: for texts on screen, never for files.
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    DeviceInfo device;
    Vec2i screenSize{540, 960};  ///< Pixels.
    std::function<void(const LogEntry&)> logSink = Log::Print;
    std::function<void(const Sound&)> soundSink;          ///< Silence when empty.
    std::function<void(const Vibration&)> vibrationSink;  ///< Stillness when empty.
};

}  // namespace Platform

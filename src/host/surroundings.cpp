#include "host/surroundings.h"

#include <clocale>
#include <fstream>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>

namespace Host {
namespace {

using namespace Platform;

constexpr const char* Maker = "OvridGame";

std::string DataFolder(const std::string& appName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(Maker, appName.c_str()), SDL_free);
    if (!path) {
        Log::Error("Progress cannot be saved: {}", SDL_GetError());
        return "/dev/null";  // Not a folder: nothing is found below it, and every write fails.
    }
    std::string folder = path.get();
    folder.pop_back();  // The separator.
    return folder;
}

/// Asked without changing the program's own locale, which files are read and written in.
std::string DecimalSeparator() {
    const locale_t culture = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!culture) return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, culture);
    freelocale(culture);
    return separator;
}

std::string FirstLineOf(const char* path, const std::string& fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

DeviceInfo Device() {
    utsname system{};
    uname(&system);
    const std::string_view platform = SDL_GetPlatform();
    // Hashed, since the machine's own identifier is not for showing.
    const std::size_t identity =
        std::hash<std::string>()(Maker + FirstLineOf("/etc/machine-id", system.nodename));
    return {
        .model =
            FirstLineOf("/sys/class/dmi/id/product_name", fmt::format("{} {}", platform, system.machine)),
        .type = platform == "Android" ? DeviceType::Handheld : DeviceType::Desktop,
        .name = system.nodename,
        // OpenGL ES cannot be asked; a phone's graphics share the main memory.
        .graphicsMemoryMegabytes = SDL_GetSystemRAM(),
        .uniqueIdentifier = fmt::format("{:016x}", identity),
    };
}

}  // namespace

Environment ReadSurroundings(const std::string& appName) {
    return {.dataFolder = DataFolder(appName),
            .randomSeed = std::random_device()(),
            .decimalSeparator = DecimalSeparator(),
            .device = Device()};
}

}  // namespace Host

#pragma once

#include <filesystem>
#include <functional>

#include <sys/types.h>

namespace Testing {

/// One run of a built program as a process of its own, drawing offscreen and in silence. It is killed
/// when this goes out of scope.
class RealProgram {
public:
    /// The game's data folder is then `DataFolderIn(dataHome)`. A file limit other than 0 caps how many
    /// files the program may hold open at once. A user other than 0 runs it as that user, which only the
    /// superuser may ask: it runs a copy in a temporary folder, which that user can reach wherever the
    /// program was built.
    RealProgram(const char* program, const std::filesystem::path& dataHome, int fileLimit = 0,
                uid_t user = 0);
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;
    ~RealProgram();

    static std::filesystem::path DataFolderIn(const std::filesystem::path& dataHome) {
        return dataHome / "OvridGame" / "Mixora";
    }

    /// Whether that user may enter the folder and write in it, as a run of theirs on it would.
    [[nodiscard]] static bool CanWriteIn(uid_t user, const std::filesystem::path& folder);

    /// Polls for up to a minute; returns whether `done` came true.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& done);
    /// Waits until the game reports that a level has started; false if it does not.
    [[nodiscard]] bool WaitUntilPlayable() const;

    /// The most memory it has held so far.
    double PeakMemoryMiB() const;

    void Send(int signal) const;
    /// Sends the signal and waits for the end. True for a clean exit.
    bool Stop(int signal);

private:
    std::filesystem::path _reports;
    /// Holds the copy of the program that another user runs; empty when it runs as it was built.
    std::filesystem::path _copyFolder;
    pid_t _process = 0;
};

}  // namespace Testing

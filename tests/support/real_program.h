#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// What a run of a real program is held to. Each 0 leaves it as it is.
struct RunLimits {
    int files = 0;      ///< Caps how many files it may hold open at once.
    int memoryMiB = 0;  ///< Caps the memory it may take; past that it cannot get more, or is ended.
    /// Runs it as that user, which only the superuser may ask. It runs a copy of the program in a
    /// temporary folder, which that user can reach wherever the program was built.
    uid_t user = 0;
};

/// One run of a built program as a process of its own, drawing offscreen and in silence. It is killed
/// when this goes out of scope.
class RealProgram {
public:
    /// The game's data folder is then `DataFolderIn(dataHome)`.
    RealProgram(const char* program, const std::filesystem::path& dataHome, RunLimits limits = {});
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
    /// Waits until a level has started since this run began, as its report of that shows: false if
    /// none does, or if the run ends first. Another run on the same folder that is already playing starts
    /// no level of its own without input, so the report is this run's.
    [[nodiscard]] bool WaitUntilPlayable() const;

    /// The most memory it has held so far.
    double PeakMemoryMiB() const;
    /// What it has written to standard error so far.
    std::string Log() const;
    /// The lines of that which report an error.
    std::vector<std::string> Errors() const;

    void Send(int signal) const;
    /// Sends the signal and waits up to a minute for the end; then kills it. True for a clean exit in
    /// that time. What it logged goes to standard error.
    bool Stop(int signal);

private:
    bool HasEnded() const;

    std::filesystem::path _reports;
    /// Holds what it logs and, for another user, the copy of the program that it runs.
    std::filesystem::path _scratch;
    pid_t _process = 0;
};

/// Lays in the game's data folder the saves of a player with 700 coins, a ring of five pigments and three
/// containers bought.
void LayProgress(const std::filesystem::path& folder);

/// Each thing in the folder but the analytics log, which every run may add to: its inode, which replacing
/// it changes, and its text, or what it is when it is no file. A file of over a mebibyte is told by its
/// size and when it was last written, unread. Nothing in it is opened but a file.
using FolderState = std::map<std::string, std::pair<ino_t, std::string>>;
FolderState StateOf(const std::filesystem::path& folder);

}  // namespace Testing

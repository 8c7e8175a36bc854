#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What the save layer asks of the file system, so that a test can stand between the two. Paths are
/// whole. Failures throw `std::system_error`. The main thread, which reads, appends and keeps files
/// aside, and the save layer's writer, which commits, call it at the same time for the same folder: a
/// stand-in must be safe for that.
class Disk {
public:
    enum class Kind { Missing, File, Folder, Other };

    /// Keeps a folder for one process for as long as it lasts.
    class Hold {
    public:
        virtual ~Hold() = default;
    };

    virtual ~Disk() = default;

    /// Gives the folder to this process alone until the hold is dropped, or none when another process
    /// has it. The system lets go of it when the process ends, however it ends.
    virtual std::unique_ptr<Hold> HoldFolder(const std::string& folder) = 0;
    /// The whole file, following a link, or none when nothing is there. Never waits for a writer. Throws
    /// `EINVAL` when what is there is no regular file, and `EFBIG` when it holds more than `mostBytes`.
    virtual std::optional<std::string> Read(const std::string& path, std::size_t mostBytes) = 0;
    /// Empties the file, making it if it is missing. Nothing is durable until it is synced.
    virtual void Create(const std::string& path) = 0;
    /// Adds to the end of the file, making it if it is missing.
    virtual void Append(const std::string& path, std::string_view text) = 0;
    /// Makes what the file holds durable; its name is durable once its folder is synced.
    virtual void SyncFile(const std::string& path) = 0;
    /// Makes every name in the folder durable as it stands.
    virtual void SyncFolder(const std::string& folder) = 0;
    /// Puts the file, or the folder, at `to`, replacing whatever file is there.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file. Nothing there is no failure.
    virtual void Remove(const std::string& path) = 0;
    /// Removes a folder, which must be empty.
    virtual void RemoveFolder(const std::string& path) = 0;
    /// The names in the folder, without `.` and `..`; none when there is no folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// What is at the path, not following a symbolic link.
    virtual Kind KindOf(const std::string& path) = 0;
};

/// For reads that take a file of any size.
constexpr std::size_t AnySize = static_cast<std::size_t>(-1);

/// The operating system's.
Disk& RealDisk();

}  // namespace Platform

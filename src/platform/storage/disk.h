#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What the save layer asks of the file system, so that a test can stand between the two. Paths are
/// whole. Failures throw `std::system_error`. Any thread may call it, though not two at once for one
/// folder.
class Disk {
public:
    enum class Kind { Missing, File, Folder, Other };

    virtual ~Disk() = default;

    /// The whole file, or none when nothing is there.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    /// Empties the file, making it if it is missing. Nothing is durable until it is synced.
    virtual void Create(const std::string& path) = 0;
    /// Adds to the end of the file, making it if it is missing.
    virtual void Append(const std::string& path, std::string_view text) = 0;
    /// Makes what the file holds durable; its name is durable once its folder is synced.
    virtual void SyncFile(const std::string& path) = 0;
    /// Makes every name in the folder durable as it stands.
    virtual void SyncFolder(const std::string& folder) = 0;
    /// Puts the file at `to`, replacing whatever file is there.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// The same, but fails with `EEXIST` when anything is at `to`.
    virtual void MoveWithoutReplacing(const std::string& from, const std::string& to) = 0;
    /// Removes a file. Nothing there is no failure.
    virtual void Remove(const std::string& path) = 0;
    /// Removes a folder, which must be empty.
    virtual void RemoveFolder(const std::string& path) = 0;
    /// The names in the folder, without `.` and `..`; none when there is no folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// What is at the path, not following a symbolic link.
    virtual Kind KindOf(const std::string& path) = 0;
};

/// The operating system's.
Disk& RealDisk();

}  // namespace Platform

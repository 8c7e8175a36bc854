#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What the save layer asks of the file system, so that a test can stand between the two. Everything
/// but the opening of a folder is done in a folder that is open already, and never finds it again by
/// its path: a folder that is moved takes its files along, and one that is removed or replaced takes
/// nothing more. Names are of files in that folder. Failures throw `std::system_error`. The main thread,
/// which reads, appends and keeps files aside, and the save layer's writer, which commits, call it at
/// the same time for the same folder: a stand-in must be safe for that.
class Disk {
public:
    enum class Kind { Missing, File, Folder, Other };

    /// An open folder. It is reached through this for as long as it lives, wherever it is then.
    class Folder {
    public:
        explicit Folder(std::string path) : _path(std::move(path)) {}
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        virtual ~Folder() = default;

        /// Where it was opened. It may be elsewhere by now, or nowhere.
        const std::string& Path() const { return _path; }

    private:
        std::string _path;
    };

    virtual ~Disk() = default;

    /// Opens the folder at the path, following links, and makes it first, with every folder above it,
    /// when it is missing.
    virtual std::unique_ptr<Folder> OpenFolder(const std::string& path) = 0;
    /// Gives the folder to this process alone for as long as it is open, or returns false when another
    /// process has it. The system lets go of it when the process ends, however it ends.
    virtual bool Hold(const Folder& folder) = 0;
    /// Whether the path it was opened at still leads to this very folder. When that cannot be told, it
    /// does not.
    virtual bool IsInPlace(const Folder& folder) = 0;

    /// The whole file, following a link, or none when nothing is there. Never waits for a writer. Throws
    /// `EINVAL` when what is there is no regular file, and `EFBIG` once it turns out to hold more than
    /// `mostBytes`.
    virtual std::optional<std::string> Read(const Folder& folder, std::string_view name,
                                            std::size_t mostBytes) = 0;
    /// Empties the file, making it if it is missing. Nothing is durable until it is synced.
    virtual void Create(const Folder& folder, std::string_view name) = 0;
    /// Adds to the end of the file, making it if it is missing.
    virtual void Append(const Folder& folder, std::string_view name, std::string_view text) = 0;
    /// Makes what the file holds durable; its name is durable once its folder is synced.
    virtual void SyncFile(const Folder& folder, std::string_view name) = 0;
    /// Makes every name in the folder durable as it stands.
    virtual void SyncFolder(const Folder& folder) = 0;
    /// Puts the file, or the folder, at `to`, replacing whatever file is there.
    virtual void Rename(const Folder& folder, std::string_view from, std::string_view to) = 0;
    /// Removes a file. Nothing there is no failure.
    virtual void Remove(const Folder& folder, std::string_view name) = 0;
    /// Removes a folder in it, which must be empty.
    virtual void RemoveFolder(const Folder& folder, std::string_view name) = 0;
    /// The names in the folder, without `.` and `..`; none once it is removed.
    virtual std::vector<std::string> List(const Folder& folder) = 0;
    /// What is at the name, not following a symbolic link.
    virtual Kind KindOf(const Folder& folder, std::string_view name) = 0;
};

/// For reads that take a file of any size.
constexpr std::size_t AnySize = static_cast<std::size_t>(-1);

/// The operating system's.
Disk& RealDisk();

}  // namespace Platform

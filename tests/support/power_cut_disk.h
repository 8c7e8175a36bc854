#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/disk.h"

namespace Testing {

/// The files of a folder: each name with what it holds.
using FolderFiles = std::map<std::string, std::string>;

/// Every file in the folder, read from the disk. Anything there that is no file reads as "<no file>".
FolderFiles FilesIn(const std::filesystem::path& folder);
/// Makes the folder hold those files and nothing else.
void MakeFolder(const std::filesystem::path& folder, const FolderFiles& files);

/// Passes every operation through to a real disk, and keeps track of what a power cut in one folder
/// could leave of it. What the folder holds when this is made is durable. A file's text is durable as of
/// its last sync; before that, a cut may keep the newer text or lose it, leaving an empty file if it
/// was never synced. A name made, renamed or removed is durable once the folder is synced after it;
/// until then those that are not may reach the disk in any order, a rename whole, but one name's in
/// the order they were made. Only files are followed: anything else in the folder, and everything
/// outside it, is left out. Any thread may call it.
class PowerCutDisk final : public Platform::Disk {
public:
    explicit PowerCutDisk(std::filesystem::path folder, Platform::Disk& disk = Platform::RealDisk());

    /// Every folder a power cut now could leave.
    std::set<FolderFiles> Outcomes() const;

    /// Paths whose removal fails with `EIO`, doing nothing.
    std::set<std::string> unremovable;
    /// When more than 0, that folder sync from now on fails with `EIO` and makes nothing durable: 1 for
    /// the next.
    std::size_t failingFolderSync = 0;

    std::unique_ptr<Hold> HoldFolder(const std::string& folder) override { return _disk.HoldFolder(folder); }
    std::optional<std::string> Read(const std::string& path, std::size_t mostBytes) override {
        return _disk.Read(path, mostBytes);
    }
    void Create(const std::string& path) override;
    void Append(const std::string& path, std::string_view text) override;
    void SyncFile(const std::string& path) override;
    void SyncFolder(const std::string& folder) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void RemoveFolder(const std::string& path) override { _disk.RemoveFolder(path); }
    std::vector<std::string> List(const std::string& folder) override { return _disk.List(folder); }
    Kind KindOf(const std::string& path) override { return _disk.KindOf(path); }

private:
    /// A file's body, which outlives its names.
    struct Body {
        std::string text;
        std::string synced;
    };
    /// A change of names: a file made at `to`, renamed from `from` to `to`, or removed from `from`.
    struct NameChange {
        std::string from, to;
        std::size_t body = 0;  ///< Of a file made.
    };
    using Names = std::map<std::string, std::size_t>;

    /// The file's name in the folder, or none when the path is elsewhere.
    std::optional<std::string> NameOf(const std::string& path) const;
    void Made(const std::string& path);
    void Moved(const std::string& from, const std::string& to);

    Platform::Disk& _disk;
    std::filesystem::path _folder;
    /// Guards the model.
    mutable std::mutex _mutex;
    std::vector<Body> _bodies;
    Names _durable, _current;
    std::vector<NameChange> _unsynced;
};

}  // namespace Testing

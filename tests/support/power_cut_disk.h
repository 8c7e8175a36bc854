#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/passing_disk.h"

namespace Testing {

/// The files of a folder: each name with what it holds.
using FolderFiles = std::map<std::string, std::string>;

/// Every file in the folder, read from the disk. Anything there that is no file reads as "<no file>".
FolderFiles FilesIn(const std::filesystem::path& folder);
/// Makes the folder hold those files and nothing else.
void MakeFolder(const std::filesystem::path& folder, const FolderFiles& files);

/// Passes every operation through to a real disk, and keeps track of what a power cut in one folder, as
/// opened at its path, could leave of it. What the folder holds when this is made is durable. A file's text
/// is durable as of its last sync; before that, a cut may keep the newer text or lose it, leaving an empty
/// file if it was never synced. A name made, renamed or removed is durable once the folder is synced after
/// it; until then those that are not may reach the disk in any order, a rename whole, but one name's in the
/// order they were made. Only files are followed: anything else in the folder, and everything outside it, is
/// left out. Any thread may call it.
class PowerCutDisk final : public PassingDisk {
public:
    explicit PowerCutDisk(std::filesystem::path folder, Platform::Disk& disk = Platform::RealDisk());

    /// Every folder a power cut now could leave.
    std::set<FolderFiles> Outcomes() const;

    /// Names in the folder whose removal fails with `EIO`, doing nothing.
    std::set<std::string, std::less<>> unremovable;
    /// When more than 0, that folder sync from now on fails with `EIO` and makes nothing durable: 1 for
    /// the next.
    std::size_t failingFolderSync = 0;

    void Create(const Folder& folder, std::string_view name) override;
    void Append(const Folder& folder, std::string_view name, std::string_view text) override;
    void SyncFile(const Folder& folder, std::string_view name) override;
    void SyncFolder(const Folder& folder) override;
    void Rename(const Folder& folder, std::string_view from, std::string_view to) override;
    void Remove(const Folder& folder, std::string_view name) override;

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

    /// Whether the name is of a file in the folder that this follows.
    bool Follows(const Folder& folder, std::string_view name) const;
    void Made(const Folder& folder, std::string_view name);

    std::filesystem::path _folder;
    /// Guards the model.
    mutable std::mutex _mutex;
    std::vector<Body> _bodies;
    Names _durable, _current;
    std::vector<NameChange> _unsynced;
};

}  // namespace Testing

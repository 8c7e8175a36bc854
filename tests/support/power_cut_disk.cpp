/*
 * Models what a folder could hold after a power cut, while the real operations go through to the
 * disk beneath. Texts live in `_bodies`; `_current` and `_durable` map names to indexes into it,
 * so a rename moves an index and leaves the text alone. Changes of names queue in `_unsynced`
 * until a folder sync copies `_current` to `_durable`. Outcomes() replays the possible subsets of
 * that queue over `_durable`. The model changes only after the real call returns, so a call that
 * throws leaves it as it was.
 */
#include "support/power_cut_disk.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace Testing {

FolderFiles FilesIn(const std::filesystem::path& folder) {
    FolderFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string& text = files[entry.path().filename().string()];
        // is_regular_file() follows links, so a link to a file needs the second check to be told
        // apart.
        if (!entry.is_regular_file() || entry.is_symlink()) {
            text = "<no file>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

void MakeFolder(const std::filesystem::path& folder, const FolderFiles& files) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
}

PowerCutDisk::PowerCutDisk(std::filesystem::path folder, Platform::Disk& disk)
    : PassingDisk(disk), _folder(std::move(folder)) {
    const std::unique_ptr<Folder> opened = OpenFolder(_folder.string());
    for (const std::string& name : List(*opened)) {
        if (KindOf(*opened, name) != Kind::File) continue;
        const std::string text = Read(*opened, name, Platform::AnySize).value_or("");
        // Both maps share one body whose two texts are equal, so until something changes
        // Outcomes() gives just the starting files. The index is taken before the push_back that
        // fills it.
        _durable[name] = _current[name] = _bodies.size();
        _bodies.push_back({text, text});
    }
}

bool PowerCutDisk::Follows(const Folder& folder, std::string_view name) const {
    // A name with a slash lies in a subfolder, which is not followed.
    return folder.Path() == _folder.string() && name.find('/') == std::string_view::npos;
}

void PowerCutDisk::Made(const Folder& folder, std::string_view name) {
    // A known name keeps its body, so creating it again or appending to it queues no change of
    // names.
    if (!Follows(folder, name) || _current.contains(std::string(name))) return;
    _current[std::string(name)] = _bodies.size();
    _unsynced.push_back({"", std::string(name), _bodies.size()});
    _bodies.emplace_back();
}

void PowerCutDisk::Create(const Folder& folder, std::string_view name) {
    const std::lock_guard lock(_mutex);
    PassingDisk::Create(folder, name);
    Made(folder, name);
    // Only the newer text is cleared. A file synced as "a", then created again and appended "b",
    // may be left as "a" or "b".
    if (Follows(folder, name)) _bodies[_current.at(std::string(name))].text.clear();
}

void PowerCutDisk::Append(const Folder& folder, std::string_view name, std::string_view text) {
    const std::lock_guard lock(_mutex);
    PassingDisk::Append(folder, name, text);
    Made(folder, name);
    if (Follows(folder, name)) _bodies[_current.at(std::string(name))].text.append(text);
}

void PowerCutDisk::SyncFile(const Folder& folder, std::string_view name) {
    const std::lock_guard lock(_mutex);
    PassingDisk::SyncFile(folder, name);
    const auto file = _current.find(std::string(name));
    if (!Follows(folder, name) || file == _current.end()) return;
    Body& body = _bodies[file->second];
    // Makes the text durable but not the name: a new file can still be missing after a cut until
    // SyncFolder.
    body.synced = body.text;
}

void PowerCutDisk::SyncFolder(const Folder& folder) {
    const std::lock_guard lock(_mutex);
    // Counts syncs of any folder: 2 lets the next one through and fails the one after, which
    // leaves 0 and so turns this off.
    if (failingFolderSync > 0 && --failingFolderSync == 0)
        throw std::system_error(EIO, std::generic_category());
    PassingDisk::SyncFolder(folder);
    if (folder.Path() != _folder.string()) return;
    _durable = _current;
    _unsynced.clear();
}

void PowerCutDisk::Rename(const Folder& folder, std::string_view from, std::string_view to) {
    const std::lock_guard lock(_mutex);
    PassingDisk::Rename(folder, from, to);
    if (!Follows(folder, from) || !Follows(folder, to)) return;
    const auto moved = _current.find(std::string(from));
    if (moved == _current.end()) return;
    _unsynced.push_back({std::string(from), std::string(to)});
    // Read before the erase, which invalidates the iterator. A body that the new name replaces
    // stays in `_bodies`, since `_durable` may still point to it.
    const std::size_t body = moved->second;
    _current.erase(moved);
    _current[std::string(to)] = body;
}

void PowerCutDisk::Remove(const Folder& folder, std::string_view name) {
    const std::lock_guard lock(_mutex);
    if (Follows(folder, name) && unremovable.contains(name))
        throw std::system_error(EIO, std::generic_category());
    PassingDisk::Remove(folder, name);
    if (!Follows(folder, name) || !_current.erase(std::string(name))) return;
    _unsynced.push_back({std::string(name), ""});
}

std::set<FolderFiles> PowerCutDisk::Outcomes() const {
    const std::lock_guard lock(_mutex);
    const std::size_t count = _unsynced.size();
    // Each change doubles the subsets to try, and 20 already make 1048576.
    if (count > 20) throw std::logic_error("Too many changes of names since the folder was last synced");
    const auto shareAName = [](const NameChange& a, const NameChange& b) {
        for (const std::string* name : {&a.from, &a.to}) {
            // An empty name marks the missing side of a making or a removal. Compared like the
            // others, it would tie unrelated changes together.
            if (!name->empty() && (*name == b.from || *name == b.to)) return true;
        }
        return false;
    };
    std::set<FolderFiles> outcomes;
    // Each bit of `kept` says whether that change reached the disk.
    for (std::size_t kept = 0; kept < (std::size_t(1) << count); ++kept) {
        const auto isKept = [&](std::size_t change) { return (kept >> change & 1) != 0; };
        // A change of a name reaches the disk only after the earlier changes of that name.
        const auto isPossible = [&] {
            // After making "a" and renaming it to "b", the rename alone is refused, which leaves
            // neither, the making, or both. This also ensures that names.at() below finds the name
            // a kept change starts from.
            for (std::size_t later = 0; later < count; ++later) {
                for (std::size_t earlier = 0; earlier < later && isKept(later); ++earlier) {
                    if (!isKept(earlier) && shareAName(_unsynced[earlier], _unsynced[later])) return false;
                }
            }
            return true;
        };
        if (!isPossible()) continue;
        Names names = _durable;
        for (std::size_t change = 0; change < count; ++change) {
            if (!isKept(change)) continue;
            const NameChange& name = _unsynced[change];
            const std::size_t body = name.from.empty() ? name.body : names.at(name.from);
            names.erase(name.from);
            if (!name.to.empty()) names[name.to] = body;
        }
        // Each file whose newest text is not synced may hold either.
        std::vector<std::string> unsynced;
        for (const auto& [name, body] : names) {
            if (_bodies[body].text != _bodies[body].synced) unsynced.push_back(name);
        }
        // Every choice of older or newer text is tried, so two unsynced files give four folders.
        // The set merges equal results.
        for (std::size_t newer = 0; newer < (std::size_t(1) << unsynced.size()); ++newer) {
            FolderFiles files;
            for (const auto& [name, body] : names) files[name] = _bodies[body].synced;
            for (std::size_t file = 0; file < unsynced.size(); ++file) {
                if (newer >> file & 1) files[unsynced[file]] = _bodies[names.at(unsynced[file])].text;
            }
            outcomes.insert(std::move(files));
        }
    }
    return outcomes;
}

}  // namespace Testing

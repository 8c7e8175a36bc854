#include "platform/storage/disk_commit.h"

#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/file_handle.h"
#include "platform/storage/json.h"

namespace Platform {
namespace {

std::string PathIn(const std::string& folder, std::string_view name, std::string_view suffix = {}) {
    std::string path;
    path.reserve(folder.size() + name.size() + suffix.size() + 1);
    return path.append(folder).append("/").append(name).append(suffix);
}

struct Place {
    Disk& disk;
    const std::string& folder;
    const DiskCommit::WriteFault& fault;

    std::string Path(std::string_view name, std::string_view suffix = {}) const {
        return PathIn(folder, name, suffix);
    }

    void Begin(WriteStep step) const {
        if (const int error = fault ? fault(step) : 0)
            throw std::system_error(error, std::generic_category());
    }

    void SyncFolder() const {
        Begin(WriteStep::SyncFolder);
        disk.SyncFolder(folder);
    }

    /// Writes the text beside the file and makes it durable.
    void WriteBeside(std::string_view name, std::string_view text) const {
        const std::string path = Path(name, DiskCommit::TemporarySuffix);
        Begin(WriteStep::CreateTemporary);
        disk.Create(path);
        Begin(WriteStep::Write);
        disk.Append(path, text);
        Begin(WriteStep::SyncFile);
        disk.SyncFile(path);
    }

    void WriteJournal(const std::string& journal) const {
        const std::string path = Path(DiskCommit::JournalName);
        Begin(WriteStep::Commit);
        disk.Create(path);
        disk.Append(path, journal);
        disk.SyncFile(path);
        SyncFolder();
    }

    void PutInPlace(std::string_view name, const std::optional<std::string>& text) const {
        Begin(WriteStep::Rename);
        if (text) {
            disk.Rename(Path(name, DiskCommit::TemporarySuffix), Path(name));
        } else {
            disk.Remove(Path(name));
        }
    }

    /// Whether the journal is gone for good. Never throws.
    bool RemoveJournal() const {
        try {
            disk.Remove(Path(DiskCommit::JournalName));
            disk.SyncFolder(folder);
            return true;
        } catch (...) {
            return false;
        }
    }

    void ClearTemporaries(const DiskCommit::Changes& changes) const {
        for (const auto& [name, text] : changes) {
            try {
                disk.Remove(Path(name, DiskCommit::TemporarySuffix));
            } catch (const std::system_error&) {
                // A start clears it away.
            }
        }
    }

    bool HoldsFileOrNothing(std::string_view name, std::string_view suffix = {}) const {
        const Disk::Kind kind = disk.KindOf(Path(name, suffix));
        return kind == Disk::Kind::Missing || kind == Disk::Kind::File;
    }

    /// Whether a commit could have written the journal: every name is one of a file, or of none.
    bool CanComplete(const DiskCommit::Changes& changes) const {
        for (const auto& [name, text] : changes) {
            if (!DiskCommit::IsFileName(name) || !HoldsFileOrNothing(name)) return false;
            if (text && !HoldsFileOrNothing(name, DiskCommit::TemporarySuffix)) return false;
        }
        return true;
    }

    /// Makes what was done durable, where there is a folder at all.
    void SyncFolderIfAny() const {
        try {
            SyncFolder();
        } catch (const std::system_error& error) {
            if (!MeansMissing(error.code().value())) throw;
        }
    }

    /// Clears away what is at one of the commit's own names and is no file: an empty folder goes, the
    /// rest is kept aside.
    void ClearOddThing(std::string_view name, std::vector<LogEntry>& warnings) const {
        if (disk.KindOf(Path(name)) == Disk::Kind::Folder) {
            try {
                disk.RemoveFolder(Path(name));
                warnings.push_back(
                    {LogLevel::Warning, fmt::format("An empty folder at {} has been removed", name)});
                return;
            } catch (const std::system_error&) {
                // It holds something, which is kept below.
            }
        }
        const std::string kept = DiskCommit::KeepAside(folder, name, disk);
        warnings.push_back(
            {LogLevel::Warning, fmt::format("{} is no file and has been kept as {}", name, kept)});
    }
};

/// The names that the journal's text lists, or none when the text was cut short.
std::optional<DiskCommit::Changes> ReadJournal(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    DiskCommit::Changes changes;
    for (const auto& [key, replaced] : {std::pair{"replace", true}, std::pair{"delete", false}}) {
        const auto names = json->find(key);
        if (names == json->end() || !names->is_array()) return std::nullopt;
        for (const Json& name : *names) {
            if (!name.is_string()) return std::nullopt;
            changes.emplace(name.get<std::string>(),
                            replaced ? std::optional<std::string>("") : std::nullopt);
        }
    }
    return changes;
}

std::string JournalOf(const DiskCommit::Changes& changes) {
    Json journal{{"replace", Json::array()}, {"delete", Json::array()}};
    for (const auto& [name, text] : changes) journal[text ? "replace" : "delete"].push_back(name);
    std::string text = WriteJson(journal);
    // A start would keep it aside unread.
    if (text.size() > DiskCommit::MostJournalBytes) throw std::system_error(EFBIG, std::generic_category());
    return text;
}

}  // namespace

bool DiskCommit::IsFileName(std::string_view name) {
    return !name.empty() && name.size() <= MostNameBytes && name != "." && name != ".." &&
           name != JournalName && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos &&
           !name.ends_with(TemporarySuffix);
}

void DiskCommit::Write(const std::string& folder, const Changes& changes, const WriteFault& fault,
                       Disk& disk) {
    if (folder.empty()) throw std::system_error(ENOENT, std::generic_category());
    const Place place{disk, folder, fault};
    const bool hasJournal = changes.size() > 1;
    const std::string journal = hasJournal ? JournalOf(changes) : std::string();
    try {
        bool hasTemporaries = false;
        for (const auto& [name, text] : changes) {
            if (!text) continue;
            place.WriteBeside(name, *text);
            hasTemporaries = true;
        }
        if (hasJournal) {
            // A name is durable only once its folder is synced, and names reach the disk in any order:
            // a journal must never be found without the files it names.
            if (hasTemporaries) place.SyncFolder();
            place.WriteJournal(journal);
        }
    } catch (...) {
        // The journal goes first: a whole one must never outlive the files it names. One that stays
        // keeps them, and a start completes it.
        if (!hasJournal || place.RemoveJournal()) place.ClearTemporaries(changes);
        throw;
    }
    // From here on, a start puts in place whatever this leaves undone.
    for (const auto& [name, text] : changes) place.PutInPlace(name, text);
    place.SyncFolder();
    if (hasJournal) {
        place.Begin(WriteStep::EndCommit);
        disk.Remove(place.Path(JournalName));
        // Until this is durable, no later commit may leave temporary files that the journal would name.
        place.SyncFolder();
    }
}

std::vector<LogEntry> DiskCommit::Recover(const std::string& folder, const WriteFault& fault, Disk& disk) {
    std::vector<LogEntry> warnings;
    if (folder.empty()) return warnings;
    const Place place{disk, folder, fault};
    const std::string journalPath = place.Path(JournalName);
    switch (disk.KindOf(journalPath)) {
        case Disk::Kind::Missing: break;
        case Disk::Kind::File: {
            // Its temporary files were all durable before the journal was made, so a whole journal can be
            // completed; one that was cut short was never the commit point.
            std::optional<std::string> text;
            try {
                text = disk.Read(journalPath, MostJournalBytes);
            } catch (const std::system_error& error) {
                if (error.code().value() != EFBIG) throw;
                const std::string kept = KeepAside(folder, JournalName, disk);
                warnings.push_back(
                    {LogLevel::Warning,
                     fmt::format("{} is longer than any commit writes, and has been kept as {}", JournalName,
                                 kept)});
                break;
            }
            if (const std::optional<Changes> changes = text ? ReadJournal(*text) : std::nullopt) {
                if (place.CanComplete(*changes)) {
                    for (const auto& [name, text] : *changes) {
                        if (!text || disk.KindOf(place.Path(name, TemporarySuffix)) == Disk::Kind::File)
                            place.PutInPlace(name, text);
                    }
                    place.SyncFolder();
                } else {
                    // The folder came from elsewhere: nothing outside it, nor any odd thing in it, is
                    // touched.
                    warnings.push_back(
                        {LogLevel::Warning,
                         fmt::format("{} names what no commit could, and is discarded", JournalName)});
                }
            }
            place.Begin(WriteStep::EndCommit);
            disk.Remove(journalPath);
            place.SyncFolder();
            break;
        }
        default: place.ClearOddThing(JournalName, warnings); break;
    }

    // Whatever is left beside a file now belongs to no commit. Left there, it would do no harm. Beside a
    // name that no commit may hold, none would ever be written.
    for (const std::string& name : disk.List(folder)) {
        if (!name.ends_with(TemporarySuffix) ||
            !IsFileName(std::string_view(name).substr(0, name.size() - TemporarySuffix.size())))
            continue;
        switch (disk.KindOf(place.Path(name))) {
            case Disk::Kind::Missing: break;
            case Disk::Kind::File: disk.Remove(place.Path(name)); break;
            default: place.ClearOddThing(name, warnings); break;
        }
    }
    // Also when nothing was found: a try that failed may have left a change of names that is not durable,
    // such as the removal of a journal, which must never come back beside newer temporary files.
    place.SyncFolderIfAny();
    return warnings;
}

std::string DiskCommit::KeepAside(const std::string& folder, std::string_view name, Disk& disk) {
    for (std::uint64_t number = 1;; ++number) {
        std::string kept =
            number == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged.{}", name, number);
        const std::string path = PathIn(folder, kept);
        if (disk.KindOf(path) != Disk::Kind::Missing) continue;
        disk.Rename(PathIn(folder, name), path);
        return kept;
    }
}

}  // namespace Platform

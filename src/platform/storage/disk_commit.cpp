#include "platform/storage/disk_commit.h"

#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace Platform {
namespace {

std::string NameOf(std::string_view name, std::string_view suffix = {}) {
    std::string named;
    named.reserve(name.size() + suffix.size());
    return named.append(name).append(suffix);
}

struct Place {
    Disk& disk;
    const Disk::Folder& folder;
    const DiskCommit::WriteFault& fault;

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
        const std::string temporary = NameOf(name, DiskCommit::TemporarySuffix);
        Begin(WriteStep::CreateTemporary);
        disk.Create(folder, temporary);
        Begin(WriteStep::Write);
        disk.Append(folder, temporary, text);
        Begin(WriteStep::SyncFile);
        disk.SyncFile(folder, temporary);
    }

    void WriteJournal(const std::string& journal) const {
        Begin(WriteStep::Commit);
        disk.Create(folder, DiskCommit::JournalName);
        disk.Append(folder, DiskCommit::JournalName, journal);
        disk.SyncFile(folder, DiskCommit::JournalName);
        SyncFolder();
    }

    void PutInPlace(std::string_view name, const std::optional<std::string>& text) const {
        Begin(WriteStep::Rename);
        if (text) {
            disk.Rename(folder, NameOf(name, DiskCommit::TemporarySuffix), name);
        } else {
            disk.Remove(folder, name);
        }
    }

    /// Whether the journal is gone for good. Never throws.
    bool RemoveJournal() const {
        try {
            disk.Remove(folder, DiskCommit::JournalName);
            disk.SyncFolder(folder);
            return true;
        } catch (...) {
            return false;
        }
    }

    void ClearTemporaries(const DiskCommit::Changes& changes) const {
        for (const auto& [name, text] : changes) {
            try {
                disk.Remove(folder, NameOf(name, DiskCommit::TemporarySuffix));
            } catch (const std::system_error&) {
                // A start clears it away.
            }
        }
    }

    bool HoldsFileOrNothing(std::string_view name, std::string_view suffix = {}) const {
        const Disk::Kind kind = disk.KindOf(folder, NameOf(name, suffix));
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

    /// Clears away what is at one of the commit's own names and is no file: an empty folder goes, the
    /// rest is kept aside.
    void ClearOddThing(std::string_view name, std::vector<LogEntry>& warnings) const {
        if (disk.KindOf(folder, name) == Disk::Kind::Folder) {
            try {
                disk.RemoveFolder(folder, name);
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

void DiskCommit::Write(const Disk::Folder& folder, const Changes& changes, const WriteFault& fault,
                       Disk& disk) {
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
        disk.Remove(folder, JournalName);
        // Until this is durable, no later commit may leave temporary files that the journal would name.
        place.SyncFolder();
    }
}

std::vector<LogEntry> DiskCommit::Recover(const Disk::Folder& folder, const WriteFault& fault, Disk& disk) {
    std::vector<LogEntry> warnings;
    const Place place{disk, folder, fault};
    switch (disk.KindOf(folder, JournalName)) {
        case Disk::Kind::Missing: break;
        case Disk::Kind::File: {
            // Its temporary files were all durable before the journal was made, so a whole journal can be
            // completed; one that was cut short was never the commit point.
            std::optional<std::string> text;
            try {
                text = disk.Read(folder, JournalName, MostJournalBytes);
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
                        if (!text || disk.KindOf(folder, NameOf(name, TemporarySuffix)) == Disk::Kind::File)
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
            disk.Remove(folder, JournalName);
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
        switch (disk.KindOf(folder, name)) {
            case Disk::Kind::Missing: break;
            case Disk::Kind::File: disk.Remove(folder, name); break;
            default: place.ClearOddThing(name, warnings); break;
        }
    }
    // Also when nothing was found: a try that failed may have left a change of names that is not durable,
    // such as the removal of a journal, which must never come back beside newer temporary files.
    place.SyncFolder();
    return warnings;
}

std::string DiskCommit::KeepAside(const Disk::Folder& folder, std::string_view name, Disk& disk) {
    for (std::uint64_t number = 1;; ++number) {
        std::string kept =
            number == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged.{}", name, number);
        if (disk.KindOf(folder, kept) != Disk::Kind::Missing) continue;
        disk.Rename(folder, name, kept);
        return kept;
    }
}

}  // namespace Platform

#include "platform/storage/disk_commit.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/storage/file_handle.h"
#include "platform/storage/json.h"

namespace Platform {
namespace {

struct Place {
    const std::string& folder;
    const DiskCommit::WriteFault& fault;

    std::string Path(std::string_view name, std::string_view suffix = {}) const {
        std::string path;
        path.reserve(folder.size() + name.size() + suffix.size() + 1);
        return path.append(folder).append("/").append(name).append(suffix);
    }

    void Begin(WriteStep step) const {
        if (const int error = fault ? fault(step) : 0)
            throw std::system_error(error, std::generic_category());
    }

    void SyncFolder() const {
        Begin(WriteStep::SyncFolder);
        FileHandle(folder, O_RDONLY | O_DIRECTORY).Sync();
    }

    /// Writes the text beside the file and makes it durable.
    void WriteBeside(std::string_view name, std::string_view text) const {
        Begin(WriteStep::CreateTemporary);
        const FileHandle file(Path(name, DiskCommit::TemporarySuffix), O_WRONLY | O_CREAT | O_TRUNC);
        Begin(WriteStep::Write);
        file.WriteAll(text);
        Begin(WriteStep::SyncFile);
        file.Sync();
    }

    void PutInPlace(std::string_view name, const std::optional<std::string>& text) const {
        Begin(WriteStep::Rename);
        if (text) {
            Checked(std::rename(Path(name, DiskCommit::TemporarySuffix).c_str(), Path(name).c_str()));
        } else if (unlink(Path(name).c_str()) != 0 && !MeansMissing(errno)) {
            throw std::system_error(errno, std::generic_category());
        }
    }

    void ClearTemporaries(const DiskCommit::Changes& changes) const {
        for (const auto& [name, text] : changes) unlink(Path(name, DiskCommit::TemporarySuffix).c_str());
    }
};

bool Exists(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0) return true;
    if (MeansMissing(errno)) return false;
    throw std::system_error(errno, std::generic_category());
}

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

}  // namespace

void DiskCommit::Write(const std::string& folder, const Changes& changes, const WriteFault& fault) {
    const Place place{folder, fault};
    if (folder.empty()) throw std::system_error(ENOENT, std::generic_category());
    try {
        for (const auto& [name, text] : changes) {
            if (text) place.WriteBeside(name, *text);
        }
        if (changes.size() > 1) {
            Json journal{{"replace", Json::array()}, {"delete", Json::array()}};
            for (const auto& [name, text] : changes) journal[text ? "replace" : "delete"].push_back(name);
            place.Begin(WriteStep::Commit);
            const FileHandle file(place.Path(JournalName), O_WRONLY | O_CREAT | O_TRUNC);
            file.WriteAll(WriteJson(journal));
            file.Sync();
            place.SyncFolder();
        }
    } catch (...) {
        // The journal goes first: a whole one must never outlive the files it names.
        if (changes.size() > 1 && unlink(place.Path(JournalName).c_str()) == 0) {
            try {
                FileHandle(folder, O_RDONLY | O_DIRECTORY).Sync();
            } catch (const std::system_error&) {
                // The journal is gone for this run, and its files are cleared below all the same.
            }
        }
        place.ClearTemporaries(changes);
        throw;
    }
    // From here on, a start puts in place whatever this leaves undone.
    for (const auto& [name, text] : changes) place.PutInPlace(name, text);
    place.SyncFolder();
    if (changes.size() > 1) {
        place.Begin(WriteStep::EndCommit);
        Checked(unlink(place.Path(JournalName).c_str()));
        // Until this is durable, no later commit may leave temporary files that the journal would name.
        place.SyncFolder();
    }
}

void DiskCommit::Recover(const std::string& folder, const WriteFault& fault) {
    if (folder.empty()) return;
    const Place place{folder, fault};
    const std::string journalPath = place.Path(JournalName);
    if (Exists(journalPath)) {
        // Its temporary files were all durable before the journal was made, so a whole journal can be
        // completed; one that was cut short was never the commit point.
        if (const std::optional<Changes> changes = ReadJournal(FileHandle(journalPath, O_RDONLY).ReadAll())) {
            for (const auto& [name, text] : *changes) {
                if (!text || Exists(place.Path(name, TemporarySuffix))) place.PutInPlace(name, text);
            }
            place.SyncFolder();
        }
        place.Begin(WriteStep::EndCommit);
        Checked(unlink(journalPath.c_str()));
        place.SyncFolder();
    }

    // Whatever is left beside a file now belongs to no commit. Left there, it would do no harm.
    DIR* const entries = opendir(folder.c_str());
    if (!entries) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() > TemporarySuffix.size() && name.ends_with(TemporarySuffix))
            leftovers.emplace_back(name);
    }
    closedir(entries);
    for (const std::string& name : leftovers) unlink(place.Path(name).c_str());
}

}  // namespace Platform

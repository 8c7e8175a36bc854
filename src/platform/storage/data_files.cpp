#include "platform/storage/data_files.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/storage/disk_commit.h"
#include "platform/storage/disk_writer.h"
#include "platform/storage/file_handle.h"

namespace Platform {
namespace {

/// 0, or the `errno` of the failure: `EEXIST` when something is at `to` already.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot rename so: a link is refused where a file is already.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    return unlink(from.c_str()) == 0 ? 0 : errno;
}

/// The data folder of the run: what was written and has not yet been seen to reach the disk, and the
/// thread that takes it there.
class SaveFolder : public Service {
public:
    SaveFolder() : _folder(Application::Current().Surroundings().dataFolder) {
        // Before anything is read, a commit that a kill cut short is completed or discarded.
        try {
            DiskCommit::Recover(_folder, Fault());
        } catch (const std::system_error& error) {
            _isUnreadable = true;
            Log::Error(
                "The saves in \"{}\" could not be brought up to date ({}), so none of them is read or "
                "replaced in this run",
                _folder, error.what());
        }
    }

    ~SaveFolder() override {
        Settle(true);
        _writer.reset();
    }

    const std::string& Folder() const { return _folder; }

    std::string PathOf(std::string_view name, std::string_view suffix = {}) const {
        if (_folder.empty()) return {};
        return fmt::format("{}/{}{}", _folder, name, suffix);
    }

    std::optional<std::string> Read(std::string_view name) {
        if (const auto latest = _latest.find(name); latest != _latest.end()) return latest->second.text;
        if (IsLeftAlone(name)) return std::nullopt;
        try {
            return FileHandle(PathOf(name), O_RDONLY).ReadAll();
        } catch (const std::system_error& error) {
            if (MeansMissing(error.code().value())) return std::nullopt;
            _unreadable.emplace(name);
            Log::Error("{} in \"{}\" cannot be read ({}): it is left as it is, and not replaced in this run",
                       name, _folder, error.what());
            return std::nullopt;
        }
    }

    void Change(std::string_view name, std::optional<std::string> text) {
        _latest.insert_or_assign(std::string(name), Latest{std::move(text), _commit});
        _hasChanges = true;
    }

    void SetAside(std::string_view name, std::string_view reason) {
        for (int number = 1; number <= MostDamagedCopies; ++number) {
            const std::string kept =
                number == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged.{}", name, number);
            const int error = MoveWithoutReplacing(PathOf(name), PathOf(kept));
            if (error == 0)
                return Log::Warning("{} is damaged ({}) and has been kept as {}", name, reason, kept);
            if (error != EEXIST) break;
        }
        _unreadable.emplace(name);
        Log::Warning("{} is damaged ({}) and could not be kept aside, so it is left as it is for this run",
                     name, reason);
    }

    /// Whether it handed something over.
    bool Commit() {
        if (_writer) {
            LogFailures();
            ForgetWhatLanded();
        }
        if (!std::exchange(_hasChanges, false)) return false;

        DiskCommit::Changes changes;
        for (const auto& [name, latest] : _latest) {
            if (latest.commit == _commit && !IsLeftAlone(name)) changes.emplace(name, latest.text);
        }
        const bool isHandedOver = !changes.empty();
        if (isHandedOver) {
            if (!_writer) _writer = std::make_unique<DiskWriter>(_folder);
            _writer->HandOver(std::move(changes), _commit, Fault());
        }
        ++_commit;
        return isHandedOver;
    }

    /// Commits and waits until the disk has taken it all, giving a commit that failed another try when
    /// `retryFailed` says so, and logs what failed.
    void Settle(bool retryFailed) {
        // What is handed over now is joined with a commit that failed, which so gets its try anyway.
        const bool isHandedOver = Commit();
        if (_writer) _writer->Wait(retryFailed && !isHandedOver, Fault());
        Commit();
    }

private:
    struct Latest {
        std::optional<std::string> text;  ///< None for a deleted file.
        std::uint64_t commit;             ///< The commit that takes it to the disk.
    };

    static constexpr int MostDamagedCopies = 100;

    static DiskCommit::WriteFault Fault() { return Application::Current().Surroundings().writeFault; }

    /// A file that is there but could not be read is never written or deleted in the run.
    bool IsLeftAlone(std::string_view name) const { return _isUnreadable || _unreadable.contains(name); }

    void LogFailures() {
        for (const std::string& failure : _writer->TakeFailures()) Log::Error("{}", failure);
    }

    /// Once on disk, a file is read from there again; what is left alone stays in memory only.
    void ForgetWhatLanded() {
        const std::uint64_t landed = _writer->Landed();
        if (landed == _forgottenUpTo) return;
        _forgottenUpTo = landed;
        std::erase_if(_latest, [&](const auto& entry) {
            return entry.second.commit <= landed && !IsLeftAlone(entry.first);
        });
    }

    std::string _folder;
    std::map<std::string, Latest, std::less<>> _latest;
    /// Files that are there but could not be read: they stay as they are.
    std::set<std::string, std::less<>> _unreadable;
    /// Nothing is read or replaced, since the folder may hold files of two moments.
    bool _isUnreadable = false;
    std::uint64_t _commit = 1;
    /// The last commit whose files `_latest` no longer holds.
    std::uint64_t _forgottenUpTo = 0;
    bool _hasChanges = false;
    std::unique_ptr<DiskWriter> _writer;
};

SaveFolder& Saves() {
    return Services::Get<SaveFolder>();
}

std::string_view FileName(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    return name;
}

}  // namespace

std::optional<std::string> DataFiles::Read(std::string_view name) {
    return Saves().Read(FileName(name));
}

void DataFiles::Write(std::string_view name, std::string_view text) {
    Saves().Change(FileName(name), std::string(text));
}

void DataFiles::Append(std::string_view name, std::string_view text) {
    const SaveFolder& saves = Saves();
    try {
        FileHandle(saves.PathOf(FileName(name)), O_WRONLY | O_CREAT | O_APPEND).WriteAll(text);
    } catch (const std::system_error& error) {
        Log::Error("Could not add to {} in \"{}\": {}", name, saves.Folder(), error.what());
    }
}

void DataFiles::Delete(std::string_view name) {
    Saves().Change(FileName(name), std::nullopt);
}

void DataFiles::SetAside(std::string_view name, std::string_view reason) {
    Saves().SetAside(FileName(name), reason);
}

void DataFiles::Commit() {
    Saves().Commit();
}

void DataFiles::Flush() {
    Saves().Settle(true);
}

void DataFiles::WaitForDisk() {
    Saves().Settle(false);
}

}  // namespace Platform

#include "platform/storage/data_files.h"

#include <cstdint>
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

namespace Platform {
namespace {

/// The data folder of the run: what was written and has not yet been seen to reach the disk, and the
/// thread that takes it there.
class SaveFolder : public Service {
public:
    SaveFolder()
        : _path(Application::Current().Surroundings().dataFolder),
          _disk(*Application::Current().Surroundings().disk) {
        HoldFolder();
        if (!_isHeld) return;
        // Before anything is read, a commit that a kill cut short is completed or discarded.
        try {
            for (const LogEntry& warning : DiskCommit::Recover(*_folder, Fault(), _disk))
                Log::Write(warning.level, warning.message);
        } catch (const std::system_error& error) {
            _canRead = false;
            StopSaving(
                fmt::format("The saves in \"{}\" could not be brought up to date ({}), so none of them "
                            "is read",
                            _path, error.what()));
        }
    }

    /// What had not reached the disk is lost, as in a kill; after a quit there is nothing left.
    ~SaveFolder() override = default;

    std::optional<std::string> Read(std::string_view name) {
        if (const auto latest = _latest.find(name); latest != _latest.end()) return latest->second.text;
        if (!_folder || !_canRead || _leftAlone.contains(name)) return std::nullopt;
        try {
            return _disk.Read(*_folder, name, DataFiles::MostFileBytes);
        } catch (const std::system_error& error) {
            // What the game writes from now on may belong with what this file holds.
            _leftAlone.emplace(name);
            StopSaving(fmt::format("{} in \"{}\" cannot be read ({}): it is left as it is", name, _path,
                                   error.what()));
            return std::nullopt;
        }
    }

    void Append(std::string_view name, std::string_view text) {
        if (!_folder) return;
        try {
            _disk.Append(*_folder, name, text);
        } catch (const std::system_error& error) {
            if (!_disk.IsInPlace(*_folder)) return LoseFolder();
            Log::Error("Could not add to {} in \"{}\": {}", name, _path, error.what());
        }
    }

    void Change(std::string_view name, std::optional<std::string> text) {
        _latest.insert_or_assign(std::string(name), Latest{std::move(text), _commit});
        _hasChanges = true;
    }

    void SetAside(std::string_view name, std::string_view reason) {
        if (!_isHeld) {
            // Another copy may be replacing it this very moment.
            _leftAlone.emplace(name);
            return Log::Warning("{} is damaged ({}) and is left as it is", name, reason);
        }
        if (!_disk.IsInPlace(*_folder)) {
            _leftAlone.emplace(name);
            return LoseFolder();
        }
        try {
            const std::string kept = DiskCommit::KeepAside(*_folder, name, _disk);
            Log::Warning("{} is damaged ({}) and has been kept as {}", name, reason, kept);
        } catch (const std::system_error& error) {
            // What the game writes from now on would replace it while the other files kept their story.
            _leftAlone.emplace(name);
            StopSaving(fmt::format("{} is damaged ({}) and could not be kept aside ({}): it is left as it is",
                                   name, reason, error.what()));
        }
    }

    void Commit() {
        TakeReports();
        if (!std::exchange(_hasChanges, false) || !_isSaving) return;

        DiskCommit::Changes changes;
        for (const auto& [name, latest] : _latest) {
            if (latest.commit == _commit && !_leftAlone.contains(name)) changes.emplace(name, latest.text);
        }
        if (!changes.empty()) Writer().HandOver(std::move(changes), _commit, Fault(), ThreadFault());
        ++_commit;
    }

    /// Commits and waits until the disk has taken it all, giving a commit that failed another try when
    /// `retryFailed` says so, and logs what failed.
    void Settle(bool retryFailed) {
        Commit();
        if (!_writer) return;
        _writer->Wait(retryFailed, Fault(), ThreadFault());
        TakeReports();
    }

    /// Settles without a retry, and ends the writer's thread.
    void WaitForDisk() {
        Settle(false);
        if (_writer) _writer->EndThread();
    }

private:
    struct Latest {
        std::optional<std::string> text;  ///< None for a deleted file.
        std::uint64_t commit;             ///< The commit that takes it to the disk.
    };

    static DiskCommit::WriteFault Fault() { return Application::Current().Surroundings().writeFault; }
    static DiskWriter::ThreadFault ThreadFault() { return Application::Current().Surroundings().threadFault; }

    DiskWriter& Writer() {
        if (!_writer) _writer = std::make_unique<DiskWriter>(_disk, *_folder);
        return *_writer;
    }

    /// Opens the folder, making it if it is missing, and takes it for this run alone. Without it, nothing
    /// is saved; when another process has it, what it holds is still read.
    void HoldFolder() {
        try {
            _folder = _disk.OpenFolder(_path);
            _isHeld = _disk.Hold(*_folder);
            if (!_isHeld)
                StopSaving(fmt::format("Another copy of the game is using the saves in \"{}\"", _path));
        } catch (const std::system_error& error) {
            StopSaving(
                fmt::format("The saves in \"{}\" could not be held for this copy of the game alone ({})",
                            _path, error.what()));
        }
    }

    /// What is at the path now is not the run's: whatever took the folder's place belongs to someone
    /// else, and a folder that was removed takes nothing.
    void LoseFolder() {
        if (std::exchange(_hasLostFolder, true)) return;
        StopSaving(fmt::format("The data folder \"{}\" was removed or replaced while the game ran", _path));
    }

    /// From now on nothing is committed, so that the disk keeps the last moment it holds whole. What is
    /// written stays in memory, and reads see it.
    void StopSaving(const std::string& why) {
        if (!std::exchange(_isSaving, false)) return Log::Error("{}", why);
        Log::Error("{}, and nothing more is saved in this run", why);
    }

    /// Logs what the writer reports, and forgets the files that are on disk: they are read from there.
    void TakeReports() {
        if (!_writer) return;
        for (const LogEntry& report : _writer->TakeReports()) Log::Write(report.level, report.message);
        if (_writer->HasLostFolder()) LoseFolder();
        const std::uint64_t landed = _writer->Landed();
        if (landed == _forgottenUpTo) return;
        _forgottenUpTo = landed;
        std::erase_if(_latest, [&](const auto& entry) {
            return entry.second.commit <= landed && !_leftAlone.contains(entry.first);
        });
    }

    const std::string _path;
    Disk& _disk;
    /// The folder of the run, wherever it is now; none when it could not be opened. It is the run's
    /// alone while it is open and held.
    std::unique_ptr<Disk::Folder> _folder;
    /// Whether it is held, so that it may be brought up to date and files in it may be moved.
    bool _isHeld = false;
    /// Whether it was found removed or replaced at its path.
    bool _hasLostFolder = false;
    std::map<std::string, Latest, std::less<>> _latest;
    /// Files that are there but could not be read or kept aside: they stay as they are.
    std::set<std::string, std::less<>> _leftAlone;
    bool _canRead = true;
    bool _isSaving = true;
    std::uint64_t _commit = 1;
    /// The last commit whose files `_latest` no longer holds.
    std::uint64_t _forgottenUpTo = 0;
    bool _hasChanges = false;
    /// Ends before the folder is closed, which lets go of it.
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
    Saves().Append(FileName(name), text);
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
    Saves().WaitForDisk();
}

}  // namespace Platform

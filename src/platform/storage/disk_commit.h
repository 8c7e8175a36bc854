#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/disk.h"
#include "platform/storage/write_step.h"

/// How a set of files of the data folder is replaced as one, so that a kill or a power cut at any
/// instant leaves all of the old files or all of the new. Each works in a folder that is open already,
/// from the disk that opened it. Any thread may call these, but only one at a time for a folder.
/// Failures throw `std::system_error`.
namespace Platform::DiskCommit {

/// File names in the folder, each with its new text, or none to delete it.
using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

/// Asked before each step: an `errno` value fails the step, 0 lets it run.
using WriteFault = std::function<int(WriteStep)>;

/// Names the files of a commit while it is under way.
constexpr std::string_view JournalName = "commit.journal";
/// What a file is written as before it takes its place.
constexpr std::string_view TemporarySuffix = ".tmp";

/// The longest file name a commit may hold: with its temporary's suffix and that of a numbered kept
/// copy, it is still a name that the system takes.
constexpr std::size_t MostNameBytes = NAME_MAX - TemporarySuffix.size() -
                                      std::string_view(".damaged.").size() -
                                      (std::numeric_limits<std::uint64_t>::digits10 + 1);
/// Far more than a journal of the few files that a game saves: a longer one is kept aside unread.
constexpr std::size_t MostJournalBytes = 64 * 1024;

/// Whether a commit may hold the name: a plain name of a file in the folder, none of the commit's own,
/// and no longer than `MostNameBytes`.
bool IsFileName(std::string_view name);

/// Puts every change in place. After a failure before the commit point the old files stand, and what
/// was begun is cleared away; after it, `Recover` must run before the next commit. A commit whose
/// journal would be longer than `MostJournalBytes` fails with `EFBIG` before anything is written.
void Write(const Disk::Folder& folder, const Changes& changes, const WriteFault& fault,
           Disk& disk = RealDisk());

/// Completes a commit whose journal was made, or discards one whose journal was cut short or names what
/// no commit could, and clears away what a cut-short write left. A journal longer than any commit writes
/// is kept aside unread, and so is what is at the commit's own names but is no file. Ends with the folder
/// synced, so that no later commit writes a temporary file before all of that is durable. Gives the
/// warnings to log. Throws when the journal could not be dealt with, in which case the folder may hold
/// files of two moments.
std::vector<LogEntry> Recover(const Disk::Folder& folder, const WriteFault& fault = {},
                              Disk& disk = RealDisk());

/// Moves the file to `<name>.damaged`, or under the first free number after that if one is kept
/// already, and gives the name it was kept as. Throws when it could not be kept. It looks before it
/// moves, so only the process that holds the folder may call it.
std::string KeepAside(const Disk::Folder& folder, std::string_view name, Disk& disk = RealDisk());

}  // namespace Platform::DiskCommit

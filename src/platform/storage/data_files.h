#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The files of the application's data folder. A name may begin with a slash.
///
/// Writes and deletes are held in memory and reads see them at once. Everything written in one frame
/// reaches the disk as one commit, on a thread of its own: a kill at any instant leaves the files of one
/// moment, and may lose the last frames, never part of one. Trouble is logged, and the game plays on.
/// From the moment a file that is there cannot be read, or cannot be kept aside, nothing more is committed
/// in the run, so that the disk keeps one story.
///
/// A run opens the folder as it starts, making it if it is missing, and works in that folder alone from
/// then on. The first run on a folder has it to itself: one that finds another copy of the game there,
/// or cannot have the folder at all, commits nothing, moves nothing in it, and plays on. Once the folder
/// has been removed, or another stands at its path, nothing more is committed either.
namespace Platform::DataFiles {

/// Far more than any file the game writes: a larger one cannot be read.
constexpr std::size_t MostFileBytes = 4 * 1024 * 1024;

/// The whole file as last written, or none when it is missing. A file that is there but cannot be read,
/// one of more than `MostFileBytes`, or anything there that is no regular file, is logged as an error and
/// reads as missing, and from then on nothing is committed in the run.
std::optional<std::string> Read(std::string_view name);

/// Replaces the file whole with the next commit.
void Write(std::string_view name, std::string_view text);

/// Adds to the end of the file at once. For journals: it does not wait for the disk, and belongs to no
/// commit.
void Append(std::string_view name, std::string_view text);

/// Removes the file with the next commit. A missing one is no failure.
void Delete(std::string_view name);

/// Logs a warning and keeps the file as `<name>.damaged`, or under a number after that if one is kept
/// already, so that it reads as missing from now on. One that cannot be kept is left, and from then on
/// nothing is committed in the run.
void SetAside(std::string_view name, std::string_view reason);

/// Hands what was written since the last call to the disk as one commit. The application calls it after
/// its start and after each frame.
void Commit();

/// Commits, gives a commit that failed another try, and waits until everything is on disk. What could
/// not be written is logged.
void Flush();

/// Waits until every commit handed over has been tried, and ends the thread that writes them. For tests,
/// which read the disk itself and may then fork.
void WaitForDisk();

}  // namespace Platform::DataFiles

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files of the application's data folder. A name may begin with a slash. Trouble with reading
/// and writing is logged, and the game plays on.
namespace Platform::DataFiles {

/// The whole file, or none when it is missing. One that cannot be read is set aside as damaged.
std::optional<std::string> Read(std::string_view name);

/// Replaces the file whole: whatever happens, it is afterwards the old one or the new one.
/// A failure is logged as an error and gives false.
bool Write(std::string_view name, std::string_view text);

/// Adds to the end of the file. For journals: it does not wait for the disk.
void Append(std::string_view name, std::string_view text);

/// Throws `std::system_error` when the file stays. A missing one is no failure.
void Delete(std::string_view name);

/// Logs a warning and keeps the file as `<name>.damaged`, so that it reads as missing from now on.
void SetAside(std::string_view name, std::string_view reason);

}  // namespace Platform::DataFiles

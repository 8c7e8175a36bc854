#include "platform/storage/data_files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// Turns the failure of a system call into an error.
template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string text;
        std::array<char, 4096> block;
        while (const ssize_t count =
                   Checked(TEMP_FAILURE_RETRY(read(_descriptor, block.data(), block.size())))) {
            text.append(block.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = Checked(TEMP_FAILURE_RETRY(write(_descriptor, text.data(), text.size())));
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() const { Checked(TEMP_FAILURE_RETRY(fsync(_descriptor))); }

private:
    int _descriptor;
};

const std::string& Folder() {
    return Application::Current().Surroundings().dataFolder;
}

/// With no data folder the path is empty, and every use of it fails as for a missing folder.
std::string PathOf(std::string_view name, std::string_view suffix = {}) {
    if (Folder().empty()) return {};
    return fmt::format("{}{}{}{}", Folder(), name.starts_with('/') ? "" : "/", name, suffix);
}

void Begin(WriteStep step) {
    const auto& fault = Application::Current().Surroundings().writeFault;
    if (const int error = fault ? fault(step) : 0) throw std::system_error(error, std::generic_category());
}

bool MeansMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

}  // namespace

std::optional<std::string> DataFiles::Read(std::string_view name) {
    try {
        return OpenFile(PathOf(name), O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        if (!MeansMissing(error.code().value())) SetAside(name, error.what());
        return std::nullopt;
    }
}

bool DataFiles::Write(std::string_view name, std::string_view text) {
    const std::string temporary = PathOf(name, ".tmp");
    try {
        Begin(WriteStep::CreateTemporary);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Begin(WriteStep::Write);
        file.WriteAll(text);
        Begin(WriteStep::SyncFile);
        file.Sync();
        Begin(WriteStep::Rename);
        Checked(std::rename(temporary.c_str(), PathOf(name).c_str()));
        Begin(WriteStep::SyncFolder);
        OpenFile(Folder(), O_RDONLY | O_DIRECTORY).Sync();
        return true;
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        Log::Error("Could not save {} in \"{}\": {}", name, Folder(), error.what());
        return false;
    }
}

void DataFiles::Append(std::string_view name, std::string_view text) {
    try {
        OpenFile(PathOf(name), O_WRONLY | O_CREAT | O_APPEND).WriteAll(text);
    } catch (const std::system_error& error) {
        Log::Error("Could not add to {} in \"{}\": {}", name, Folder(), error.what());
    }
}

void DataFiles::Delete(std::string_view name) {
    if (unlink(PathOf(name).c_str()) == 0 || MeansMissing(errno)) return;
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, fmt::format("Could not delete {} in \"{}\"", name, Folder()));
}

void DataFiles::SetAside(std::string_view name, std::string_view reason) {
    const bool isKept = std::rename(PathOf(name).c_str(), PathOf(name, ".damaged").c_str()) == 0;
    Log::Warning("{} is damaged ({}) and {} {}.damaged", name, reason,
                 isKept ? "has been kept as" : "could not be kept as", name);
}

}  // namespace Platform

#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

/// Turns the failure of a system call into an error.
template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open file of the data folder, closed with it. Opening never waits for a pipe's other end.
class FileHandle {
public:
    FileHandle(const std::string& path, int flags)
        : _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644))) {}
    /// The file of that name in the open folder.
    FileHandle(int folder, const std::string& name, int flags)
        : _descriptor(Checked(openat(folder, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644))) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

    /// Throws `EFBIG` once the file turns out to hold more than `mostBytes`.
    std::string ReadAll(std::size_t mostBytes) const {
        std::string text;
        std::array<char, 4096> block;
        while (const ssize_t count =
                   Checked(TEMP_FAILURE_RETRY(read(_descriptor, block.data(), block.size())))) {
            if (static_cast<std::size_t>(count) > mostBytes - text.size())
                throw std::system_error(EFBIG, std::generic_category());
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

/// Whether a failed open means only that the file is not there.
inline bool MeansMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

}  // namespace Platform

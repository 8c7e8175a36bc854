#include "platform/storage/disk.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/storage/file_handle.h"

namespace Platform {
namespace {

/// A folder opened to be locked: the lock goes with the last descriptor of it.
struct FolderHold final : Disk::Hold {
    explicit FolderHold(const std::string& folder) : handle(folder, O_RDONLY | O_DIRECTORY) {}
    FileHandle handle;
};

class SystemDisk final : public Disk {
public:
    std::unique_ptr<Hold> HoldFolder(const std::string& folder) override {
        auto hold = std::make_unique<FolderHold>(folder);
        if (TEMP_FAILURE_RETRY(flock(hold->handle.Descriptor(), LOCK_EX | LOCK_NB)) == 0) return hold;
        if (errno == EWOULDBLOCK) return nullptr;
        throw std::system_error(errno, std::generic_category());
    }

    std::optional<std::string> Read(const std::string& path, std::size_t mostBytes) override {
        std::optional<FileHandle> file;
        try {
            file.emplace(path, O_RDONLY);
        } catch (const std::system_error& error) {
            if (MeansMissing(error.code().value())) return std::nullopt;
            throw;
        }
        // A pipe, a device or a folder at a save name holds no save, and may never end.
        struct stat status;
        Checked(fstat(file->Descriptor(), &status));
        if (!S_ISREG(status.st_mode))
            throw std::system_error(EINVAL, std::generic_category(), "it is no regular file");
        return file->ReadAll(mostBytes);
    }

    void Create(const std::string& path) override {
        FileHandle(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    }

    void Append(const std::string& path, std::string_view text) override {
        FileHandle(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).WriteAll(text);
    }

    void SyncFile(const std::string& path) override { FileHandle(path, O_RDONLY).Sync(); }

    void SyncFolder(const std::string& folder) override { FileHandle(folder, O_RDONLY | O_DIRECTORY).Sync(); }

    void Rename(const std::string& from, const std::string& to) override {
        Checked(std::rename(from.c_str(), to.c_str()));
    }

    void Remove(const std::string& path) override {
        if (unlink(path.c_str()) != 0 && !MeansMissing(errno))
            throw std::system_error(errno, std::generic_category());
    }

    void RemoveFolder(const std::string& path) override { Checked(rmdir(path.c_str())); }

    std::vector<std::string> List(const std::string& folder) override {
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
        if (!entries && MeansMissing(errno)) return {};
        if (!entries) throw std::system_error(errno, std::generic_category());
        std::vector<std::string> names;
        while (const dirent* entry = readdir(entries.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        return names;
    }

    Kind KindOf(const std::string& path) override {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0) {
            if (MeansMissing(errno)) return Kind::Missing;
            throw std::system_error(errno, std::generic_category());
        }
        if (S_ISREG(status.st_mode)) return Kind::File;
        return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
    }
};

}  // namespace

Disk& RealDisk() {
    static SystemDisk disk;
    return disk;
}

}  // namespace Platform

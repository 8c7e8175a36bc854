/*
 * Carries out the save layer's file operations with POSIX calls made relative to an open folder's
 * descriptor; only opening the folder and checking its place go by path. Operations on a file open
 * it by name for that one call, and the disk object keeps no state between calls. A missing file
 * is an ordinary answer when reading, removing or asking for its kind, while other failures there
 * are thrown.
 */
#include "platform/storage/disk.h"

#include <memory>
#include <system_error>

#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/storage/file_handle.h"

namespace Platform {
namespace {

/// A folder reached through a descriptor of its own. A lock on it goes with the descriptor.
struct OpenedFolder final : Disk::Folder {
    explicit OpenedFolder(const std::string& path) : Folder(path), handle(path, O_RDONLY | O_DIRECTORY) {}
    FileHandle handle;
};

int DescriptorOf(const Disk::Folder& folder) {
    // A folder that another kind of disk opened ends in `std::bad_cast` here.
    return dynamic_cast<const OpenedFolder&>(folder).handle.Descriptor();
}

/// Makes each folder of the path that is missing. What cannot be made shows when the path is opened.
void MakeFolders(const std::string& path) {
    // The search starts past a leading slash: "/a/b/c" makes "/a" and "/a/b" here, and the whole
    // path after the loop. A folder that exists already just makes mkdir fail, which is ignored.
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1))
        mkdir(path.substr(0, end).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

class SystemDisk final : public Disk {
public:
    std::unique_ptr<Folder> OpenFolder(const std::string& path) override {
        MakeFolders(path);
        return std::make_unique<OpenedFolder>(path);
    }

    bool Hold(const Folder& folder) override {
        // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK, where the call would otherwise
        // wait for the other holder. An interrupted call is tried again.
        if (TEMP_FAILURE_RETRY(flock(DescriptorOf(folder), LOCK_EX | LOCK_NB)) == 0) return true;
        if (errno == EWOULDBLOCK) return false;
        throw std::system_error(errno, std::generic_category());
    }

    bool IsInPlace(const Folder& folder) override {
        struct stat held, atPath;
        // The open descriptor still answers after the folder was moved or removed, while the path
        // shows what stands there now. A failure of either counts as not in place.
        if (fstat(DescriptorOf(folder), &held) != 0 || stat(folder.Path().c_str(), &atPath) != 0)
            return false;
        // Inode numbers are unique only within one device, so both must match.
        return held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
    }

    std::optional<std::string> Read(const Folder& folder, std::string_view name,
                                    std::size_t mostBytes) override {
        // Declared outside the try so that only a failure to open can mean a missing file; errors
        // from the later steps are passed on.
        std::optional<FileHandle> file;
        try {
            file.emplace(DescriptorOf(folder), std::string(name), O_RDONLY);
        } catch (const std::system_error& error) {
            if (MeansMissing(error.code().value())) return std::nullopt;
            throw;
        }
        // A pipe, a device or a folder at a save name holds no save, and may never end.
        struct stat status;
        // Asks the open file, not its name, so what is checked is what is then read, even if the
        // name is replaced in between.
        Checked(fstat(file->Descriptor(), &status));
        if (!S_ISREG(status.st_mode))
            throw std::system_error(EINVAL, std::generic_category(), "it is no regular file");
        return file->ReadAll(mostBytes);
    }

    void Create(const Folder& folder, std::string_view name) override {
        // The temporary handle is there for the effect of its flags: O_TRUNC empties a file that
        // exists. With O_NOFOLLOW a symbolic link at the name fails the call, so its target is
        // never emptied.
        FileHandle(DescriptorOf(folder), std::string(name), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    }

    void Append(const Folder& folder, std::string_view name, std::string_view text) override {
        // O_APPEND places each write at the end the file has at that moment.
        FileHandle(DescriptorOf(folder), std::string(name), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW)
            .WriteAll(text);
    }

    void SyncFile(const Folder& folder, std::string_view name) override {
        // A sync covers the file's data whichever descriptor wrote it, so opening it again just
        // for reading is enough.
        FileHandle(DescriptorOf(folder), std::string(name), O_RDONLY).Sync();
    }

    void SyncFolder(const Folder& folder) override {
        Checked(TEMP_FAILURE_RETRY(fsync(DescriptorOf(folder))));
    }

    void Rename(const Folder& folder, std::string_view from, std::string_view to) override {
        const int descriptor = DescriptorOf(folder);
        // The replacement is atomic: whoever opens `to` finds the old file or the new one, never a
        // part.
        Checked(renameat(descriptor, std::string(from).c_str(), descriptor, std::string(to).c_str()));
    }

    void Remove(const Folder& folder, std::string_view name) override {
        if (unlinkat(DescriptorOf(folder), std::string(name).c_str(), 0) != 0 && !MeansMissing(errno))
            throw std::system_error(errno, std::generic_category());
    }

    void RemoveFolder(const Folder& folder, std::string_view name) override {
        // A folder that still holds something makes this throw, and recovery relies on that to
        // keep such a folder aside.
        Checked(unlinkat(DescriptorOf(folder), std::string(name).c_str(), AT_REMOVEDIR));
    }

    std::vector<std::string> List(const Folder& folder) override {
        // A descriptor of its own, so that the listing starts at the beginning.
        const int descriptor = Checked(openat(DescriptorOf(folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Once this succeeds the stream owns the descriptor, and closedir closes both, also when
        // an exception leaves the function.
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(descriptor), closedir);
        if (!entries) {
            close(descriptor);
            throw std::system_error(errno, std::generic_category());
        }
        std::vector<std::string> names;
        while (const dirent* entry = readdir(entries.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        return names;
    }

    Kind KindOf(const Folder& folder, std::string_view name) override {
        struct stat status;
        // Looks at the link itself, so a symbolic link is `Other` even when it leads to a regular
        // file or to nothing.
        if (fstatat(DescriptorOf(folder), std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (MeansMissing(errno)) return Kind::Missing;
            throw std::system_error(errno, std::generic_category());
        }
        if (S_ISREG(status.st_mode)) return Kind::File;
        return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
    }
};

}  // namespace

Disk& RealDisk() {
    // Made on the first call and shared by all callers; C++ makes that first construction happen
    // once even when threads race to it.
    static SystemDisk disk;
    return disk;
}

}  // namespace Platform

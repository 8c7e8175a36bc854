#pragma once

#include "platform/storage/disk.h"

namespace Testing {

/// Hands every call to another disk, the system's unless told otherwise: a stand-in overrides only what
/// it changes.
class PassingDisk : public Platform::Disk {
public:
    explicit PassingDisk(Platform::Disk& disk = Platform::RealDisk()) : _disk(disk) {}

    std::unique_ptr<Hold> HoldFolder(const std::string& folder) override { return _disk.HoldFolder(folder); }
    std::optional<std::string> Read(const std::string& path, std::size_t mostBytes) override {
        return _disk.Read(path, mostBytes);
    }
    void Create(const std::string& path) override { _disk.Create(path); }
    void Append(const std::string& path, std::string_view text) override { _disk.Append(path, text); }
    void SyncFile(const std::string& path) override { _disk.SyncFile(path); }
    void SyncFolder(const std::string& folder) override { _disk.SyncFolder(folder); }
    void Rename(const std::string& from, const std::string& to) override { _disk.Rename(from, to); }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void RemoveFolder(const std::string& path) override { _disk.RemoveFolder(path); }
    std::vector<std::string> List(const std::string& folder) override { return _disk.List(folder); }
    Kind KindOf(const std::string& path) override { return _disk.KindOf(path); }

private:
    Platform::Disk& _disk;
};

}  // namespace Testing

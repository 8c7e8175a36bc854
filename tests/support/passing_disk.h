/*
 * Forwards disk operations to a wrapped disk, so that a derived class can change a few of them and
 * inherit the rest. Folder handles come from the wrapped disk and go back to it unchanged. An
 * override that still wants the real effect calls the base version by its qualified name, as
 * PowerCutDisk does, and does its own work before or after that call.
 */
#pragma once

#include "platform/storage/disk.h"

namespace Testing {

/// Hands every call to another disk, the system's unless told otherwise: a stand-in overrides only what
/// it changes. Its folders are those of the other disk.
class PassingDisk : public Platform::Disk {
public:
    // Explicit, so that a plain disk is not wrapped by an implicit conversion.
    explicit PassingDisk(Platform::Disk& disk = Platform::RealDisk()) : _disk(disk) {}

    std::unique_ptr<Folder> OpenFolder(const std::string& path) override { return _disk.OpenFolder(path); }
    bool Hold(const Folder& folder) override { return _disk.Hold(folder); }
    bool IsInPlace(const Folder& folder) override { return _disk.IsInPlace(folder); }
    std::optional<std::string> Read(const Folder& folder, std::string_view name,
                                    std::size_t mostBytes) override {
        return _disk.Read(folder, name, mostBytes);
    }
    void Create(const Folder& folder, std::string_view name) override { _disk.Create(folder, name); }
    void Append(const Folder& folder, std::string_view name, std::string_view text) override {
        _disk.Append(folder, name, text);
    }
    void SyncFile(const Folder& folder, std::string_view name) override { _disk.SyncFile(folder, name); }
    void SyncFolder(const Folder& folder) override { _disk.SyncFolder(folder); }
    void Rename(const Folder& folder, std::string_view from, std::string_view to) override {
        _disk.Rename(folder, from, to);
    }
    void Remove(const Folder& folder, std::string_view name) override { _disk.Remove(folder, name); }
    void RemoveFolder(const Folder& folder, std::string_view name) override {
        _disk.RemoveFolder(folder, name);
    }
    std::vector<std::string> List(const Folder& folder) override { return _disk.List(folder); }
    Kind KindOf(const Folder& folder, std::string_view name) override { return _disk.KindOf(folder, name); }

private:
    // Held by reference and not owned, so the wrapped disk must outlive this object.
    Platform::Disk& _disk;
};

}  // namespace Testing

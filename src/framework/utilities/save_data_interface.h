#pragma once

#include <string_view>

namespace OvridGame::Utilities {

/// Something that keeps a record in the save-game store.
class ISaveData {
public:
    virtual std::string_view DataKey() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;

protected:
    ~ISaveData() = default;
};

}  // namespace OvridGame::Utilities

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/service.h"
#include "platform/storage/key_file.h"

namespace Platform {

/// Typed values (see `json.h`) under keys, each saved with the frame's commit. The file "Shop" is
/// "Shop.json" in the data folder. Include this from .cpp files only.
class SaveGame : public Service {
public:
    static constexpr std::string_view DefaultFile = "savegame";

    template <class T>
    static void Save(std::string_view key, const T& value, std::string_view file = DefaultFile) {
        KeyFile& values = Open(file);
        values.Set(key, ToJson(value));
        values.Flush();
    }

    /// `fallback` for a key that was never saved and, with a warning, for a value that is no `T`.
    template <class T>
    static T Load(std::string_view key, T fallback, std::string_view file = DefaultFile) {
        return Open(file).Get(key, std::move(fallback));
    }

    /// Forgets the file's values, and deletes it with the frame's commit.
    static void DeleteFile(std::string_view file) { Open(file).Delete(); }

private:
    static KeyFile& Open(std::string_view file);

    std::map<std::string, KeyFile, std::less<>> _files;
};

}  // namespace Platform

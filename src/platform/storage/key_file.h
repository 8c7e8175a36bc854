#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/json.h"

namespace Platform {

/// A file of values under keys, held in memory: what the stores are made of.
class KeyFile {
public:
    /// Reads the file, once.
    explicit KeyFile(std::string name);

    /// `fallback` for a key that is missing and, with a warning, for a value that is no `T`.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Json* stored = Find(key);
        std::optional<T> value = stored ? FromJson<T>(*stored, fallback) : std::nullopt;
        if (stored && !value) Log::Warning("\"{}\" in {} cannot be read and is ignored", key, _name);
        return value ? std::move(*value) : std::move(fallback);
    }

    void Set(std::string_view key, Json value);

    /// Hands the file to the next commit if it is behind.
    void Flush();

    /// Forgets every value, and deletes the file with the next commit.
    void Delete();

private:
    const Json* Find(std::string_view key) const;

    std::string _name;
    Json _values;
    bool _isBehind = false;
};

}  // namespace Platform

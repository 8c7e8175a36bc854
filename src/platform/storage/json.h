#pragma once

// Values to JSON and back. This header brings in the JSON library: include it from .cpp files only.
//
// A value is a bool, int, float, enumeration (as its number), string, `Vec3`, reference to an asset (as
// its path), optional, vector, `AssetMap`, or a record of these that lists its fields (`fields.h`).

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_map.h"
#include "platform/assets/resources.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/math/math.h"

namespace Platform {

using Json = nlohmann::ordered_json;

/// None for a text that is not JSON, is not UTF-8, or is nested deeper than any save could be.
std::optional<Json> ParseJson(std::string_view text);

/// Compact, with keys in the order they were added.
std::string WriteJson(const Json& json);

/// How one kind of value is written and read. `Read` returns false for JSON of another shape or range.
template <class T>
struct JsonForm;

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// None when any part has the wrong shape or range. A field that is missing or null keeps what it is in
/// `value`, and unknown keys are ignored.
template <class T>
std::optional<T> FromJson(const Json& json, T value = {}) {
    if (!JsonForm<T>::Read(json, value)) return std::nullopt;
    return value;
}

template <>
struct JsonForm<int> {
    static Json Write(int value) { return value; }
    static bool Read(const Json& json, int& value);
};

/// JSON has no infinity: it is written as the largest float, and not-a-number as null.
template <>
struct JsonForm<float> {
    static Json Write(float value);
    static bool Read(const Json& json, float& value);
};

template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& value);
};

template <>
struct JsonForm<Vec3> {
    static Json Write(Vec3 value);
    static bool Read(const Json& json, Vec3& value);
};

template <>
struct JsonForm<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& value);
};

template <class E>
requires std::is_enum_v<E>
struct JsonForm<E> {
    static Json Write(E value) { return static_cast<int>(value); }
    static bool Read(const Json& json, E& value) {
        const std::optional<int> number = FromJson<int>(json);
        if (number) value = static_cast<E>(*number);
        return number.has_value();
    }
};

/// A path that names no asset any more reads as empty, with a warning; lists and maps drop the entry.
template <std::derived_from<Asset> T>
struct JsonForm<Ref<T>> {
    static Json Write(const Ref<T>& value) { return value ? Json(value->Path()) : Json(); }
    static bool Read(const Json& json, Ref<T>& value) {
        value = nullptr;
        if (!json.is_string()) return json.is_null();
        const auto& path = json.get_ref<const std::string&>();
        value = Resources::Load<T>(path);
        if (!value) Log::Warning("The saved asset \"{}\" no longer exists and is dropped", path);
        return true;
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static bool Read(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : FromJson<T>(json);
        return value || json.is_null();
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json json = Json::array();
        for (const T& value : values) json.push_back(ToJson(value));
        return json;
    }
    static bool Read(const Json& json, std::vector<T>& values) {
        if (!json.is_array()) return false;
        values.clear();
        for (const Json& element : json) {
            std::optional<T> value = FromJson<T>(element);
            if (!value) return false;
            if constexpr (std::is_convertible_v<T, Ref<Asset>>) {
                if (!*value) continue;
            }
            values.push_back(std::move(*value));
        }
        return true;
    }
};

template <class Key, class Value>
struct JsonForm<AssetMap<Key, Value>> {
    static Json Write(const AssetMap<Key, Value>& values) {
        Json json = Json::object();
        for (const auto& [key, value] : values) {
            if (key) json[key->Path()] = ToJson(value);
        }
        return json;
    }
    static bool Read(const Json& json, AssetMap<Key, Value>& values) {
        if (!json.is_object()) return false;
        values = {};
        for (const auto& item : json.items()) {
            Ref<Key> key;
            JsonForm<Ref<Key>>::Read(item.key(), key);
            if (key && !JsonForm<Value>::Read(item.value(), values[key])) return false;
        }
        return true;
    }
};

/// A record may have `OnBeforeSerialize() const` and `OnAfterDeserialize()`, to be called around it.
template <Record T>
struct JsonForm<T> {
    static Json Write(const T& record) {
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        Json json = Json::object();
        ForEachField(record, [&](std::string_view name, const auto& value) {
            json[std::string(name)] = ToJson(value);
        });
        return json;
    }
    static bool Read(const Json& json, T& record) {
        bool fits = json.is_object();
        ForEachField(record, [&]<class V>(std::string_view name, V& value) {
            const auto found = json.find(std::string(name));
            if (fits && found != json.end() && !found->is_null()) fits = JsonForm<V>::Read(*found, value);
        });
        if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
        return fits;
    }
};

}  // namespace Platform

#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/data_files.h"
#include "platform/storage/json.h"

/// A file of the data folder that holds one record. Include this from .cpp files only.
namespace Platform::JsonFile {

/// None when the file is missing. One that holds no JSON object is set aside as damaged.
std::optional<Json> ReadObject(std::string_view name);

/// None when the file is missing. One that does not hold a `T` is set aside as damaged.
template <Record T>
std::optional<T> Read(std::string_view name) {
    const std::optional<Json> json = ReadObject(name);
    if (!json) return std::nullopt;
    std::optional<T> record = FromJson<T>(*json);
    bool hasAnyField = false;
    if (record) {
        ForEachField(*record, [&](std::string_view field, const auto& /*value*/) {
            const auto found = json->find(std::string(field));
            if (found != json->end() && !found->is_null()) hasAnyField = true;
        });
    }
    if (hasAnyField) return record;
    DataFiles::SetAside(name, record ? "it has none of the expected fields" : "a field has the wrong type");
    return std::nullopt;
}

template <Record T>
void Write(std::string_view name, const T& record) {
    DataFiles::Write(name, WriteJson(ToJson(record)));
}

}  // namespace Platform::JsonFile

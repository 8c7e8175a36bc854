#include "platform/storage/json_file.h"

namespace Platform {

std::optional<Json> JsonFile::ReadObject(std::string_view name) {
    const std::optional<std::string> text = DataFiles::Read(name);
    if (!text) return std::nullopt;
    std::optional<Json> json = ParseJson(*text);
    if (json && json->is_object()) return json;
    DataFiles::SetAside(name, "it is not a JSON object");
    return std::nullopt;
}

}  // namespace Platform

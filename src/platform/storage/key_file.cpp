#include "platform/storage/key_file.h"

#include <utility>

#include "platform/storage/json_file.h"

namespace Platform {

KeyFile::KeyFile(std::string name)
    : _name(std::move(name)), _values(JsonFile::ReadObject(_name).value_or(Json::object())) {}

const Json* KeyFile::Find(std::string_view key) const {
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? nullptr : &*found;
}

void KeyFile::Set(std::string_view key, Json value) {
    const Json* stored = Find(key);
    // 1 and 1.0 compare equal, but only one of them reads back as an int.
    if (stored && stored->is_number_float() == value.is_number_float() && *stored == value) return;
    _values[std::string(key)] = std::move(value);
    _isBehind = true;
}

void KeyFile::Flush() {
    if (std::exchange(_isBehind, false)) DataFiles::Write(_name, WriteJson(_values));
}

void KeyFile::Delete() {
    _values = Json::object();
    _isBehind = false;
    DataFiles::Delete(_name);
}

}  // namespace Platform

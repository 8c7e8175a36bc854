/*
 * Wraps a parsed JSON tree in fields that know their path from the root, so that a mismatch is
 * reported with the file, the path and the problem. `ReadJsonAsset` parses the text, lets the
 * caller read it, then walks the tree again and rejects members that were not looked up. The
 * lookups are noted in a `Document` that all fields of one read share. Fields point into the tree
 * and the `Document`, which both live in `ReadJsonAsset`, so a field must not be kept after it
 * returns.
 */
#include "content/tuning/json_asset.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/text/parse_exactly.h"

namespace Content {

struct JsonField::Document {
    std::string_view file;
    // Keyed by the address of the value, so equal values in different places stay apart. The tree
    // must not change while it is read.
    std::unordered_set<const nlohmann::json*> readMembers;
};

namespace {

std::string MemberPath(const std::string& object, std::string_view key) {
    return object.empty() ? std::string(key) : fmt::format("{}.{}", object, key);
}

template <class Number>
std::string DescribeRange(Number least, Number most) {
    // Limits at the ends of the type are left out: 2 and 3 give " from 2 to 3", 1 with no upper
    // limit gives " of at least 1", and no limits at all give nothing.
    if (most != std::numeric_limits<Number>::max()) return fmt::format(" from {} to {}", least, most);
    return least != std::numeric_limits<Number>::lowest() ? fmt::format(" of at least {}", least) : "";
}

template <class Number>
bool IsNumberWithin(const nlohmann::json& value, Number least, Number most) {
    // The type is tested first, because `get` on a text would throw the library's own error,
    // without our path. Comparing as double catches 3000000000 before it is squeezed into an int.
    return value.is_number() && value.get<double>() >= least && value.get<double>() <= most;
}

}  // namespace

JsonField::JsonField(Document& document, const nlohmann::json& value, std::string path)
    : _document(&document), _value(&value), _path(std::move(path)) {}

JsonField JsonField::operator[](std::string_view key) const {
    if (!_value->is_object()) Fail("expected an object");
    const auto found = _value->find(key);
    // A missing member borrows the value of its parent, just so that there is a field with the
    // member's path to fail with.
    JsonField member(*_document, found == _value->end() ? *_value : *found, MemberPath(_path, key));
    if (found == _value->end()) member.Fail("is missing");
    // Marks this member alone. Members inside it need lookups of their own, or
    // `RejectUnreadMembers` reports them.
    _document->readMembers.insert(member._value);
    return member;
}

std::vector<JsonField> JsonField::Items(std::size_t fewest, std::size_t most) const {
    if (!_value->is_array()) Fail("expected a list");
    if (_value->size() < fewest || _value->size() > most) {
        Fail(fewest == most ? fmt::format("expected a list of {}", most)
                            : "expected a list" + DescribeRange(fewest, most));
    }
    std::vector<JsonField> items;
    for (const nlohmann::json& item : *_value) {
        items.push_back({*_document, item, fmt::format("{}[{}]", _path, items.size())});
    }
    return items;
}

int JsonField::Int(int least, int most) const {
    if (!_value->is_number_integer() || !IsNumberWithin(*_value, least, most)) {
        Fail("expected a whole number" + DescribeRange(least, most));
    }
    return _value->get<int>();
}

float JsonField::Float(float least, float most) const {
    // Tested against the whole float range first, as converting a larger double is undefined. The
    // caller's limits are then compared after rounding: as a double, 0.1 is less than 0.1f and
    // would fail a lower limit of 0.1f.
    const bool fits =
        IsNumberWithin(*_value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    if (!fits || _value->get<float>() < least || _value->get<float>() > most) {
        Fail("expected a number" + DescribeRange(least, most));
    }
    return _value->get<float>();
}

float JsonField::Positive() const {
    if (Float() <= 0.0f) Fail("expected a number above 0");
    return Float();
}

std::string JsonField::String() const {
    if (!_value->is_string() || _value->get_ref<const std::string&>().empty()) Fail("expected a text");
    return _value->get<std::string>();
}

Color JsonField::HexColor() const {
    const std::string text = String();
    const auto rgb = ParseExactly<std::uint32_t>(text, 16);
    // The length is tested too: "FFF" is a hexadecimal number as well, but would be read as
    // 000FFF.
    if (text.size() != 6 || !rgb) Fail("expected a colour such as \"F2384A\"");
    return Color::Hex(*rgb);
}

int JsonField::OneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void JsonField::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}: {}", _document->file, _path.empty() ? "(root)" : _path, problem));
}

void JsonField::RejectUnreadMembers() const {
    if (_value->is_array()) {
        for (const JsonField& item : Items()) item.RejectUnreadMembers();
    } else if (_value->is_object()) {
        for (const auto& [key, value] : _value->items()) {
            const JsonField member(*_document, value, MemberPath(_path, key));
            // Tested before going deeper, so the error names the outermost unknown member and not
            // something inside it.
            if (!_document->readMembers.contains(&value)) member.Fail("is not a known field");
            member.RejectUnreadMembers();
        }
    }
}

void ReadJsonAsset(std::string_view path, const std::function<void(const JsonField& root)>& read,
                   const AssetSource& source) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(source(path));
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
    JsonField::Document document{path};
    const JsonField root(document, json, "");
    read(root);
    // Has to follow `read`, which fills the set of members that this checks against.
    root.RejectUnreadMembers();
}

}  // namespace Content

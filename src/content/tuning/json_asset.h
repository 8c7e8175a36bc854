#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/asset_files.h"
#include "framework/prelude.h"

namespace Content {

/// A JSON asset that is wrong. The message names the file and the field:
/// "Colors.json: colorItems[2].paintColor[0]: expected a colour such as "F2384A"".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a JSON asset. Asking it for something that it is not throws `AssetError`.
/// Good only inside `ReadJsonAsset`.
class JsonField {
public:
    /// A member of an object.
    JsonField operator[](std::string_view key) const;
    /// The items of a list.
    std::vector<JsonField> Items(std::size_t fewest = 0,
                                 std::size_t most = std::numeric_limits<std::size_t>::max()) const;

    // The limits are included.
    int Int(int least = 0, int most = std::numeric_limits<int>::max()) const;
    float Float(float least = std::numeric_limits<float>::lowest(),
                float most = std::numeric_limits<float>::max()) const;
    /// A number above 0.
    float Positive() const;
    /// A text that is not empty.
    std::string String() const;
    /// From "RRGGBB".
    Color HexColor() const;
    /// The position of this text among `names`.
    int OneOf(std::span<const std::string_view> names) const;

    /// For a rule of the caller's own.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend void ReadJsonAsset(std::string_view, const std::function<void(const JsonField&)>&,
                              const AssetSource&);
    struct Document;

    JsonField(Document& document, const nlohmann::json& value, std::string path);

    void RejectUnreadMembers() const;

    Document* _document;
    const nlohmann::json* _value;
    std::string _path;
};

/// Parses a file of `assets/` and hands its root to `read`. A field that `read` never asked for is an
/// error too, so a misspelt one cannot go unnoticed.
void ReadJsonAsset(std::string_view path, const std::function<void(const JsonField& root)>& read,
                   const AssetSource& source = ShippedAsset);

}  // namespace Content

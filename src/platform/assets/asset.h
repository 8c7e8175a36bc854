#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace Platform {

/// Named data that lives as long as the application and is shared by everything that refers to it.
/// Made through `Resources`.
class Asset : public Object {
public:
    /// Such as "Levels/Workshop". Saved games refer to an asset by it.
    const std::string& Path() const { return _path; }

    /// The last segment of the path.
    std::string_view Name() const override { return std::string_view(_path).substr(_path.rfind('/') + 1); }

private:
    friend class Resources;

    /// Once, when the asset's fields have been set.
    virtual void OnLoad() {}

    std::string _path;
};

}  // namespace Platform

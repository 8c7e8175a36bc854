#pragma once

#include "framework/prelude.h"
#include "platform/assets/resources.h"
#include "platform/core/type_name.h"

namespace OvridGame::Settings {

/// The base of a settings asset, which is kept among the `Resources` under its type's simple name.
template <class T>
class BaseSettings : public Asset {
public:
    /// The asset, or none when the program has not added it. Cheap enough for every frame.
    static Ref<T> Current() {
        // An asset is never replaced while the application runs, and the reference dies with it.
        static Ref<T> loaded;
        if (!loaded) loaded = Resources::Load<T>(SimpleTypeName<T>());
        return loaded;
    }

protected:
    BaseSettings() = default;
};

}  // namespace OvridGame::Settings

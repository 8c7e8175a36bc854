#pragma once

#include <map>
#include <string>

#include "framework/prelude.h"

namespace OvridGame::Utilities {

/// The key under which an object is saved.
class UniqueId : public Component {
public:
    std::string uniqueId;  ///< Set by content; no two objects may share one, and it never changes.

    /// For authoring tools; the game neither fills nor reads it.
    static inline std::map<std::string, Ref<UniqueId>> AllGuids;
};

}  // namespace OvridGame::Utilities

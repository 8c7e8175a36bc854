#pragma once

#include <string>
#include <vector>

#include "framework/core/base_settings.h"
#include "framework/prelude.h"

namespace Content {

/// Who counts as a developer of the game.
class DeveloperSettings : public OvridGame::Settings::BaseSettings<DeveloperSettings> {
public:
    std::string editorCode;              ///< The digits that open the editor.
    std::vector<std::string> deviceIds;  ///< The devices on which the game panel shows its marker.
};

}  // namespace Content

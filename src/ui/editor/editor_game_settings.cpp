/*
 * Lists the level templates by name in the dropdown, in the order of `allLevelProtos`.
 */
#include "ui/editor/editor_game_settings.h"

#include <string>
#include <vector>

#include "game/levels/level_settings.h"

namespace Game::Scripts::UI::Editors {

void EditorGameSettings::OnStart() {
    std::vector<std::string> options;
    for (const Ref<Template>& proto : OvridGame::Levels::LevelSettings::Current()->allLevelProtos) {
        options.emplace_back(proto->Name());
    }
    // `EditorPanel::OnStart` fills this dropdown too; the later of the two wins.
    levelsDropdown->ClearOptions();
    levelsDropdown->AddOptions(options);
}

}  // namespace Game::Scripts::UI::Editors

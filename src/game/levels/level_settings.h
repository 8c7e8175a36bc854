#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/base_settings.h"
#include "framework/prelude.h"
#include "game/levels/level_orders.h"
#include "platform/scene/template.h"

namespace OvridGame::Levels {

/// Which levels there are and in which order they come.
class LevelSettings : public Settings::BaseSettings<LevelSettings> {
public:
    static constexpr std::string_view MenuPath = "Ovrid Game/Settings/LevelSettings";
    static constexpr std::string_view DefaultName = "LevelSettings";

    using Protos = std::vector<Ref<Template>>;

    int totalLevelCount = 0;  ///< Levels are counted automatically
    std::string remoteLevelOrdersKey = "level_orders";
    /// Only its last segment is used.
    std::string levelProtosFolder = "Assets/Game/Protos/Resources/Levels";

    Protos allLevelProtos;  ///< Names must be unique, and no entry empty.
    // The ordered levels and the random pool as authored...
    Protos editorSortedLevelProtos;
    Protos editorRandomLevelProtos;
    // ...and as they are in force.
    Protos sortedLevelProtos;
    Protos randomLevelProtos;

    /// Puts the authored lists in force, as loading the asset does.
    void InitFields();

    /// Each remote list that names at least one known template replaces the list in force.
    void SortLevelsIfRemoteConfigExist();

    /// For authoring: fills `allLevelProtos` with every template of `levelProtosFolder`.
    void LoadAllLevelProtos();

private:
    void OnLoad() override;

    void ReplaceWithNamed(Protos& protos, const std::vector<std::string>& names) const;

    std::map<std::string, Ref<Template>, std::less<>> _lookupProtos;
    std::optional<LevelOrders> _remoteLevelOrders;
    Protos _allLevelProtos;
};

}  // namespace OvridGame::Levels

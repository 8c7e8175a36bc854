/*
 * Fills the game's settings objects from JSON files, with one `Read` overload for each type.
 * `AddFromFile` uses the type's name for both the resource and the file, and the type of the asset
 * picks the overload. Ranges, list lengths and the order of entries are checked while reading, so
 * an error can name the exact field. Several loops take the size of the list they are filling as
 * the index of the current entry, so an asset must come in with its lists empty.
 */
#include "content/tuning/settings_assets.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/tuning/developer_settings.h"
#include "content/tuning/json_asset.h"
#include "content/tuning/prices.h"
#include "framework/settings/game_settings.h"
#include "game/levels/level_settings.h"
#include "game/mixing/colors.h"

namespace Content {
namespace {

using namespace Game::Scripts::Mixora;
using Game::Settings::GameSettings;
using OvridGame::Levels::LevelSettings;

// Sets the length of two lists: `colorItems` has an entry for each type and `nextColors` one
// fewer. A new colour type therefore needs an entry in both files.
constexpr std::size_t ColorTypeCount = Enums::Entries<ColorType>.size();

// In the order of the enumeration.
constexpr std::array<std::string_view, 3> UpgradeTypeNames{"Speed", "Paint", "Merge"};

/// The game finds the entries of some lists by position, so each must be the one that belongs there.
void Expect(const JsonField& field, std::string_view name) {
    if (field.String() != name) field.Fail(fmt::format("expected \"{}\" at this place in the list", name));
}

// Does not check `position` itself; the callers keep it in range by fixing the length of the list
// they read.
ColorType ExpectColorType(const JsonField& field, std::size_t position) {
    const auto& entry = Enums::Entries<ColorType>[position];
    Expect(field, entry.name);
    return entry.value;
}

Ease ReadEase(const JsonField& field) {
    std::vector<std::string_view> names;
    names.reserve(Enums::Entries<Ease>.size());
    // Collected in the order of the entries, so the position that `OneOf` returns can be used on
    // the entries directly.
    for (const auto& entry : Enums::Entries<Ease>) names.push_back(entry.name);
    return Enums::Entries<Ease>[field.OneOf(names)].value;
}

void Read(const JsonField& json, GameSettings& settings) {
    settings.rayTransitionDuration = json["rayTransitionDuration"].Float(0.0f);
    settings.maxPigmentCount = json["maxPigmentCount"].Int(1);
    for (const JsonField& row : json["dripIncremental"].Items(1)) {
        // Exactly two, so both indexes below exist. In [[1, 1.5], [2]] the second row fails as
        // `dripIncremental[1]`.
        const auto multipliers = row.Items(2, 2);
        settings.dripIncremental.push_back({multipliers[0].Positive(), multipliers[1].Positive()});
    }
    settings.dripSpeed = json["dripSpeed"].Positive();
    settings.dripBetweenDuration = json["dripBetweenDuration"].Float(0.0f);
    settings.dripEaseType = ReadEase(json["dripEaseType"]);
    settings.scaleBetweenDuration = json["scaleBetweenDuration"].Positive();
    settings.liquidLiterByDrip = json["liquidLiterByDrip"].Float(0.0f);
    settings.normalRevenueRange = json["normalRevenueRange"].Positive();
    settings.fiverRevenueRange = json["fiverRevenueRange"].Positive();
    settings.minDripSpawnSpeed = json["minDripSpawnSpeed"].Positive();
    // The one number here without a lower limit, so it may be zero or negative.
    settings.speedIncreaseRatio = json["speedIncreaseRatio"].Float();
    settings.feedbackBetweenDuration = json["feedbackBetweenDuration"].Positive();
    settings.startPrice = json["startPrice"].Int();
    settings.holdBetweenDripRate = json["holdBetweenDripRate"].Positive();
    settings.pipeNormalSpeed = json["pipeNormalSpeed"].Positive();
    settings.pipeFiverSpeed = json["pipeFiverSpeed"].Positive();
    settings.bounceSpeed = json["bounceSpeed"].Float(0.0f);
    settings.fallForce = json["fallForce"].Float(0.0f);
    settings.stiffness = json["stiffness"].Float(0.0f);
}

void Read(const JsonField& json, Colors& colors) {
    // A dispenser has a model for each of three merge levels.
    constexpr std::size_t MostShades = 3;
    for (const JsonField& entry : json["colorItems"].Items(ColorTypeCount, ColorTypeCount)) {
        // The item is added at the end of the loop, so until then the size of the list is the
        // position of this entry.
        ColorItem item{.colorType = ExpectColorType(entry["colorType"], colors.colorItems.size())};
        for (const JsonField& shade : entry["paintColor"].Items(1, MostShades)) {
            item.paintColor.push_back(shade.HexColor());
        }
        // At least as many as the paint colours, so each paint shade has an effector shade at the
        // same index. With two paint colours, two or three are accepted. `paintColor` has to be
        // read first for this.
        for (const JsonField& shade : entry["effectorColor"].Items(item.paintColor.size(), MostShades)) {
            item.effectorColor.push_back(shade.HexColor());
        }
        colors.colorItems.push_back(std::move(item));
    }
}

void Read(const JsonField& json, Prices& prices) {
    for (const JsonField& entry : json["upgrades"].Items(UpgradeTypeNames.size(), UpgradeTypeNames.size())) {
        Expect(entry["upgradeType"], UpgradeTypeNames[prices.upgrades.size()]);
        Block block;
        block.upgradeName = entry["upgradeName"].String();
        // The block itself is not in the list yet, so a match is an earlier upgrade with the same
        // name.
        if (std::ranges::count(prices.upgrades, block.upgradeName, &Block::upgradeName) > 0) {
            entry["upgradeName"].Fail("is taken: progress is saved under this name");
        }
        // The name was checked against this position above, and the names stand in the order of
        // the enumeration, so the position is also the value of the type.
        block.upgradeType = static_cast<UpgradeType>(prices.upgrades.size());
        block.baseValue = entry["baseValue"].Int(1);
        block.increment = entry["increment"].Int();
        block.expoRatio = entry["expoRatio"].Float(0.0f);
        // Speed must start at 1 or more; the others may start at 0.
        block.startValue = entry["startValue"].Int(block.upgradeType == UpgradeType::Speed ? 1 : 0);
        prices.upgrades.push_back(std::move(block));
    }
    for (const JsonField& entry : json["nextColors"].Items(ColorTypeCount - 1, ColorTypeCount - 1)) {
        // The first colour type has no entry here, hence the shift by one and the list that is one
        // shorter than the enumeration.
        const ColorType opened = ExpectColorType(entry["colorType"], prices.nextColors.size() + 1);
        prices.nextColors.push_back({.colorType = opened, .price = entry["price"].Int()});
    }
}

void Read(const JsonField& json, DeveloperSettings& settings) {
    settings.editorCode = json["editorCode"].String();
    // `String` has already refused an empty code. It stays a text and not a number, so leading
    // zeros count: "0042" differs from "42".
    if (settings.editorCode.find_first_not_of("0123456789") != std::string::npos) {
        json["editorCode"].Fail("expected digits only: the keypad has nothing else");
    }
    for (const JsonField& id : json["deviceIds"].Items()) settings.deviceIds.push_back(id.String());
}

void Read(const JsonField& json, LevelSettings& settings) {
    settings.remoteLevelOrdersKey = json["remoteLevelOrdersKey"].String();
    settings.levelProtosFolder = json["levelProtosFolder"].String();
    // Takes no argument, so the folder has to be in the settings before this call. The names used
    // further down come from what it loads.
    settings.LoadAllLevelProtos();
    if (settings.allLevelProtos.empty()) json["levelProtosFolder"].Fail("holds no level");

    // Parallel to `allLevelProtos`, so a position found here is an index there. These are views,
    // so the templates and their order must stay as they are until both lists have been read.
    std::vector<std::string_view> names;
    for (const Ref<Template>& proto : settings.allLevelProtos) names.push_back(proto->Name());
    // Turns a list of level names into the loaded templates. The list may be empty, leave levels
    // out or name one twice, but a name that was not loaded is an error at that item.
    const auto levelsIn = [&](const JsonField& list) {
        LevelSettings::Protos protos;
        for (const JsonField& name : list.Items())
            protos.push_back(settings.allLevelProtos[name.OneOf(names)]);
        return protos;
    };
    settings.editorSortedLevelProtos = levelsIn(json["editorSortedLevelProtos"]);
    settings.editorRandomLevelProtos = levelsIn(json["editorRandomLevelProtos"]);
}

template <class T>
void AddFromFile(const AssetSource& source) {
    const std::string& name = SimpleTypeName<T>();
    // Borrows `source` by reference, so it must not run after the caller's source is gone.
    Resources::Add<T>(name, [&](T& asset) {
        ReadJsonAsset(
            name + ".json", [&](const JsonField& root) { Read(root, asset); }, source);
    });
}

}  // namespace

void AddSettingsAssets(const AssetSource& source) {
    AddFromFile<GameSettings>(source);
    AddFromFile<Colors>(source);
    AddFromFile<Prices>(source);
    AddFromFile<DeveloperSettings>(source);
    AddFromFile<LevelSettings>(source);
}

}  // namespace Content

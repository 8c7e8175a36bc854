/*
 * Spoils one shipped settings file at a time and checks that the game refuses to start, with a
 * message that leads to the file and field at fault.
 */
#include "content/scenes/game_project.h"
#include "content/tuning/json_asset.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using SettingsAssetsTest = GameTest;

TEST_F(SettingsAssetsTest, AWrongAssetStopsTheStartAndNamesItsFileAndField) {
    // Each case replaces right with wrong in one file, and field is how the message must go on
    // after the file name. Indices in it count from 0. The price 4294967316 is 2 to the power 32
    // plus 20, so cut down to 32 bits it would pass as the shipped 20; 1e99 is a valid JSON number
    // but too large for a float.
    const struct {
        std::string file, right, wrong, field;
    } cases[] = {
        {"GameSettings.json", R"("startPrice")", R"("startPrize")", "startPrice: is missing"},
        {"GameSettings.json", "{", R"({"gravity": 1,)", "gravity: is not a known field"},
        {"GameSettings.json", R"("startPrice": 20)", R"("startPrice": 20.5)", "startPrice: expected a whole"},
        {"GameSettings.json", R"("startPrice": 20)", R"("startPrice": 4294967316)", "startPrice"},
        {"GameSettings.json", "[0.9, 0.41]", "[0.9]", "dripIncremental[2]: expected a list of 2"},
        {"GameSettings.json", "[0.9, 0.41]", "[0.9, 0]", "dripIncremental[2][1]: expected a number above 0"},
        {"GameSettings.json", "[0.9, 0.41]", "[1e99, 1]", "dripIncremental[2][0]"},
        {"GameSettings.json", "}", "", "[json.exception.parse_error"},
        {"Colors.json", R"("37D0F0")", R"("37D0FG")", "colorItems[1].paintColor[1]: expected a colour"},
        {"Colors.json", R"("Yellow")", R"("Green")", R"(colorItems[2].colorType: expected "Yellow")"},
        {"Prices.json", "5000", R"("5000")", "nextColors[1].price"},
        {"Prices.json", "9000", R"(9000, "sale": 1)", "nextColors[2].sale: is not a known field"},
        {"Prices.json", R"("upgradeName": "Merge")", R"("upgradeName": "Paint")", "upgrades[2].upgradeName"},
        {"DeveloperSettings.json", "2580", "25A0", "editorCode"},
        {"LevelSettings.json", "Rooftop", "Attic", "editorSortedLevelProtos[1]: expected one of Workshop, "},
    };
    for (const auto& change : cases) {
        // Stands in for the asset reader: the named file comes back changed and the others as
        // shipped.
        const auto spoilt = [&](std::string_view path) {
            std::string text = Content::ShippedAsset(path);
            // Replaces the first match only. If a shipped value changes and right is no longer
            // found, replace throws std::out_of_range, so the case fails instead of quietly
            // testing nothing.
            if (path == change.file) text.replace(text.find(change.right), change.right.size(), change.wrong);
            return text;
        };
        // Just the start of the message is compared, so the wording after it may vary.
        EXPECT_THAT([&] { game.Start(Content::GameProject(spoilt)); },
                    testing::ThrowsMessage<Content::AssetError>(
                        testing::StartsWith(change.file + ": " + change.field)));
    }
}

}  // namespace
}  // namespace Testing

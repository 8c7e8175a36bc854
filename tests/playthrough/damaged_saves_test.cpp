/*
 * Starts the game on damaged save files and on a disk that refuses writes, and checks that play
 * goes on. `Progress` is a full set of valid saves, and the parameterized test runs once for each
 * file in it, spoiling that one in many ways while the rest stay intact. `SpoiltVersions` makes
 * the damage from fixed extremes, seeded noise and out-of-range values. The last test keeps the
 * files valid and makes one step of writing fail instead.
 */
#include <cerrno>
#include <random>
#include <regex>

#include "playable.h"
#include "support/campaign.h"

namespace Testing {
namespace {

struct SavedFile {
    std::string name;
    std::string text;
};

void PrintTo(const SavedFile& file, std::ostream* out) {
    *out << file.name;
}

/// A game well under way, as the game itself writes it.
const SavedFile Progress[] = {
    {"preferences.json", R"({"Money":700.0,"StartPrice":1,"litter_key":12.5,"SoundsEnabled":1,)"
                         R"("HapticsEnabled":0,"CurrentLevelIndex":1,"DisplayingLevel":2})"},
    {"savegame.json", R"({"ActiveColorType":1,"liquid_index_key":3,)"
                      R"("SpeedupgradeStep":{"price":44.0,"value":0.5,"updateIndex":1},)"
                      R"("PaintupgradeStep":{"price":28.0,"value":0.0,"updateIndex":1},)"
                      R"("MergeupgradeStep":{"price":55.0,"value":0.0,"updateIndex":1}})"},
    {"purchasedPigment.json", R"({"colorIndex":[1,0,0,0]})"},
    {"discoveredColors.json",
     R"({"colorProps":[{"colorType":0,"colorIndex":0},{"colorType":1,"colorIndex":0}]})"},
    {"liquidItemsState.json", R"({"purchaseStatuses":[1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"},
};

// Needs a text that is not empty, since positions are taken modulo its size. The fixed seed gives
// the same versions in every run, so a failure can be repeated.
std::vector<std::string> SpoiltVersions(const std::string& text) {
    // The last of these nests 100,000 arrays, which would exhaust the stack of a parser that
    // recurses without a limit.
    std::vector<std::string> versions{"", "{}", std::string(100'000, '[') + std::string(100'000, ']')};

    std::mt19937 random(1);
    for (int round = 0; round < CampaignScale(); ++round) {
        // The length is at most one less than the full size, so the file is always cut short.
        versions.push_back(text.substr(0, random() % text.size()));
        // One wrong digit leaves a file that still parses; noise seldom does.
        std::string& slipped = versions.emplace_back(text);
        // This reference ends with the next `emplace_back`, which may move the strings, so the
        // change is made before another version is added.
        slipped[random() % text.size()] = static_cast<char>('0' + random() % 10);
        std::string& scrambled = versions.emplace_back(text);
        for (std::size_t i = random() % 7; i < text.size(); i += 7)
            scrambled[i] = static_cast<char>(random());
    }

    // Every whole number, or every fraction, made into something that play never writes.
    const std::regex whole(R"(([:,\[])\d+(?=[,\]}]))");
    const std::regex fraction(R"((:)\d+\.\d+)");
    for (const std::regex* numbers : {&whole, &fraction}) {
        for (const std::string value :
             {"-1", "2147483647", "-2147483648", "3e38", "1e-40", "null", R"("x")"}) {
            // The space keeps the digits of the value apart from "$1", which could otherwise be
            // read as a two-digit group number. Files without fractions come back unchanged and
            // are skipped.
            const std::string version = std::regex_replace(text, *numbers, "$1 " + value);
            if (version != text) versions.push_back(version);
        }
    }
    return versions;
}

class DamagedSavesTest : public PlayableTest, public testing::WithParamInterface<SavedFile> {
protected:
    void WriteProgress() {
        for (const SavedFile& file : Progress) game.WriteFile(file.name, file.text);
    }

    /// Between them these write every file.
    void BuyEverything() {
        GiveMoney(10'000.0f);
        for (const Vec2& control :
             {Controls::Speed, Controls::Merge, Controls::Paint, Controls::Fill, Controls::Shop,
              Controls::GridEntry(1), Controls::CloseSheet, Controls::Home}) {
            TapAt(control);
        }
    }
};

TEST_P(DamagedSavesTest, TheGameStartsAndPlaysAndTheOtherFilesAreKept) {
    for (const std::string& spoilt : SpoiltVersions(GetParam().text)) {
        SCOPED_TRACE(spoilt.substr(0, 300));
        // The last run must be over before the files are laid out again, or its saves could
        // replace them.
        game.KillOnceSaved();
        WriteProgress();
        game.WriteFile(GetParam().name, spoilt);
        Play();

        // Compared before anything is bought, since purchases rewrite these files.
        for (const SavedFile& other : Progress) {
            if (other.name != GetParam().name) {
                EXPECT_EQ(game.ReadFile(other.name), other.text);
            }
        }
        ExpectTheWorksToRun();
        BuyEverything();
        EXPECT_TRUE(AreAmountsSound());
        // Also empties the list of errors, so each version answers only for its own.
        ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
    }
}

// Test names may not contain a point, so the file name is cut there: "savegame.json" gives
// "savegame".
INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSavesTest, testing::ValuesIn(Progress), [](const auto& test) {
    return test.param.name.substr(0, test.param.name.find('.'));
});

// Runs once, without a parameter, so `GetParam()` must not be called here.
TEST_F(DamagedSavesTest, WhileNothingCanBeSavedPlayGoesOnAndTheOldFilesStayWhole) {
    for (const WriteStep failing :
         {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile, WriteStep::Rename}) {
        WriteProgress();
        game.environment.writeFault = [=](WriteStep step) { return step == failing ? ENOSPC : 0; };
        Play();
        BuyEverything();
        EXPECT_EQ(Ring().GetPigmentIndex(), "1/1/0/");
        ExpectTheWorksToRun();
        game.Quit();

        const std::vector<std::string> errors = game.TakeErrors();
        EXPECT_THAT(errors, testing::Each(testing::StartsWith("Could not save")));
        for (const SavedFile& file : Progress) {
            // `Each` above also accepts an empty list; these checks make sure that a failure was
            // reported for every file.
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(file.name)));
            EXPECT_EQ(game.ReadFile(file.name), file.text);
        }
    }
}

}  // namespace
}  // namespace Testing

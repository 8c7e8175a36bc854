/*
 * Checks how levels are chosen, loaded, started and finished, and what is kept between runs. Start
 * writes no preferences of its own, so calling it again in one test acts as a restart of the game
 * with the stored progress. Build wires listeners to the four level channels, and each records the
 * level's state at the moment of the signal. Tests drive the manager, then compare the level in
 * play, the recorded signals or the level lists.
 */
#include "game/levels/level_manager.h"

#include <set>

#include "content/levels/level_root.h"
#include "content/scenes/channels.h"
#include "content/scenes/common_managers.h"
#include "game/levels/level_settings.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Levels;
using testing::ElementsAre;
using testing::IsEmpty;
using State = Level::State;
namespace Channels = Content::Channels;

/// Four empty levels, A to D. A list of them is written as their letters; any other letter is an empty entry.
class LevelManagerTest : public GameTest {
protected:
    void Start(const std::string& sorted = "ABC", const std::string& randoms = "BC") {
        const auto loadAssets = [=] {
            // The templates must exist before the settings are built, because Protos loads them by
            // path.
            for (const char* name : {"Levels/A", "Levels/B", "Levels/C", "Levels/D"}) {
                AddTemplate(name, Content::AddLevel);
            }
            Resources::Add<LevelSettings>("LevelSettings", [&](LevelSettings& settings) {
                settings.LoadAllLevelProtos();
                settings.editorSortedLevelProtos = Protos(sorted);
                settings.editorRandomLevelProtos = Protos(randoms);
            });
        };
        game.Start({loadAssets, {{"Levels", [this](Scene& scene) { Build(scene); }}}});
        // Lets a frame pass so that the level gets from NotLoaded to Loaded before the test goes
        // on.
        game.Step();
    }

    void Build(Scene& scene) {
        // Assigned anew on every run, so after a second Start the member points to the new
        // manager.
        levels = Content::AddManager<LevelManager>(scene);
        for (Content::GameEvent* channel : {&Channels::LevelLoad(), &Channels::LevelStart(),
                                            &Channels::LevelSuccess(), &Channels::LevelFail()}) {
            Content::When(levels->Owner(), *channel).Add([this, channel] {
                _heard.emplace_back(channel->Name(), levels->CurrentLevel()->state);
            });
        }
    }

    static LevelSettings::Protos Protos(const std::string& letters) {
        LevelSettings::Protos protos;
        for (const char letter : letters)
            protos.push_back(Resources::Load<Template>(std::string("Levels/") + letter));
        return protos;
    }

    // The reverse of Protos. It reads the name of each entry, so the list must not contain empty
    // ones.
    static std::string Letters(const LevelSettings::Protos& protos) {
        std::string letters;
        for (const auto& proto : protos) letters += proto->Name();
        return letters;
    }

    std::string_view InPlay() const { return levels->CurrentLevel()->Name(); }

    /// The levels that loading this index can give.
    std::string DrawnAt(int index) {
        // The set removes repeats and sorts, so the result can be compared with letters in
        // alphabetical order. If four levels are equally likely, 40 loads miss one of them with a
        // chance of about 4 × 0.75^40, or 4 in 100,000.
        std::set<char> drawn;
        for (int i = 0; i < 40; ++i) {
            levels->LoadLevel(index);
            drawn.insert(InPlay().front());
        }
        return {drawn.begin(), drawn.end()};
    }

    /// Channels raised since the last call, each with the state that its listeners saw.
    using Heard = std::pair<std::string, State>;
    // Hands over the recorded signals and leaves the list empty, so each check covers only what
    // came after the last one.
    std::vector<Heard> TakeHeard() { return std::exchange(_heard, {}); }

    Ref<LevelManager> levels;

private:
    std::vector<Heard> _heard;
};

TEST_F(LevelManagerTest, ALevelIsLoadedThenStartedOnceThenWonThroughItsBeforePhase) {
    Start();
    Channels::FirstTouch().Raise();
    // A second touch must not start the level again: LevelStart is expected only once below.
    Channels::FirstTouch().Raise();
    EXPECT_FALSE(levels->CurrentLevel()->IsFinished());
    levels->StartCurrentLevelBeforeSuccess();
    levels->SuccessCurrentLevel();
    Channels::FirstTouch().Raise();
    EXPECT_TRUE(levels->CurrentLevel()->IsFinished());
    // The phase before failing ends in Failed without a further call, even though this level had
    // already been won.
    levels->StartCurrentLevelBeforeFail();

    EXPECT_THAT(TakeHeard(),
                ElementsAre(Heard("LevelLoad", State::Loaded), Heard("LevelStart", State::Started),
                            Heard("LevelSuccess", State::Succeed), Heard("LevelFail", State::Failed)));
}

TEST_F(LevelManagerTest, ALevelWithoutABeforePhaseIgnoresIt) {
    Start();
    Level& level = *levels->CurrentLevel();
    // With the flag off, the call must leave the level as it was instead of going straight to
    // success. The same is then checked for failing.
    level.hasLevelBeforeSuccess = false;
    levels->StartCurrentLevelBeforeSuccess();
    level.hasLevelBeforeFail = false;
    levels->StartCurrentLevelBeforeFail();
    EXPECT_EQ(level.state, State::Loaded);
}

TEST_F(LevelManagerTest, ALoadReplacesTheLevelAtOnceAndRearmsTheFirstTouch) {
    Start();
    const Ref<Level> first = levels->CurrentLevel();
    auto& input = OvridGame::Managers::InputManager::Instance();
    input.didFirstTouch = true;
    levels->LoadNextLevel();

    // No frame has passed, so the old level must be destroyed within the call itself, while the
    // new one is not yet loaded.
    EXPECT_FALSE(first);
    EXPECT_FALSE(input.didFirstTouch);
    EXPECT_EQ(levels->CurrentLevel()->state, State::NotLoaded);
}

TEST_F(LevelManagerTest, IndexAndShownNumberSurviveAKillAndOnlyNextLevelMovesTheNumber) {
    Start();
    levels->LoadNextLevel();
    Start();
    EXPECT_EQ(InPlay(), "B");
    // Picking a level by index changes the stored index to 0 but leaves the displayed number at
    // the 2 that LoadNextLevel gave it.
    levels->LoadLevel(0);
    Start();
    EXPECT_EQ(InPlay(), "A");
    EXPECT_EQ(levels->DisplayingLevelIdx(), 2);
}

TEST_F(LevelManagerTest, CountingStopsAtTheLargestInt) {
    // Written before Start so that the manager begins with both counters at the largest int. One
    // more increment would overflow, which is undefined for signed integers.
    game.WriteFile("preferences.json", R"({"CurrentLevelIndex":2147483647,"DisplayingLevel":2147483647})");
    Start();
    levels->LoadNextLevel();
    EXPECT_EQ(levels->CurrentLevelIdx(), 2147483647);
    EXPECT_EQ(levels->DisplayingLevelIdx(), 2147483647);
}

TEST_F(LevelManagerTest, WhereTheOrderedListHasNoLevelOneIsDrawn) {
    // With "ABC", index 2 gives C, while index 3 is past the end and draws from the random list,
    // or from all levels if that is empty. A negative index or an empty entry, as at index 1 of
    // "A-C", draws from all levels and does not count as random.
    const struct {
        const char *sorted, *randoms;
        int index;
        const char* drawn;
        bool isRandom;
    } cases[] = {
        {"ABC", "BD", 2, "C", false},     {"ABC", "BD", 3, "BD", true},    {"ABC", "", 3, "ABCD", true},
        {"ABC", "BD", -1, "ABCD", false}, {"A-C", "BD", 1, "ABCD", false},
    };
    for (const auto& [sorted, randoms, index, drawn, isRandom] : cases) {
        SCOPED_TRACE(fmt::format("{} | {} at {}", sorted, randoms, index));
        Start(sorted, randoms);
        EXPECT_EQ(DrawnAt(index), drawn);
        EXPECT_EQ(levels->IsLevelRandomly(), isRandom);
    }
}

TEST_F(LevelManagerTest, WithNothingToDrawFromTheOldLevelStays) {
    Start("A", "");
    // Takes away the last list to fall back on. Index 1 is past the end of "A" and the random list
    // is empty, so nothing is left to draw.
    LevelSettings::Current()->allLevelProtos.clear();
    for (const int index : {1, -1}) {
        EXPECT_THROW(levels->LoadLevel(index), std::out_of_range);
        // The load must fail before it destroys the old level or stores the new index.
        EXPECT_EQ(InPlay(), "A");
        EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 0);
    }
}

TEST_F(LevelManagerTest, ADelayedFinishFallsOnTheLevelThenInPlayUnlessARestartStopsIt) {
    Start();
    levels->StartRoutine(levels->FinishLevelAfter(1.0f, State::Failed));
    // A restart stops the first routine, but the load of the next level leaves the second one
    // running.
    levels->RestartCurrentLevel();
    levels->StartRoutine(levels->FinishLevelAfter(2.0f, State::Succeed));
    levels->LoadNextLevel();
    game.Step();
    // Drops the signals of the loads, so that only the delayed finish can appear below.
    TakeHeard();

    // The stopped routine would have failed the level after 1 s, so silence until 1.9 s shows that
    // it is gone. The other fires between 1.9 and 2.1 s, on the level now in play.
    game.Wait(1.9f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    game.Wait(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre(Heard("LevelSuccess", State::Succeed)));
}

TEST_F(LevelManagerTest, EachRemoteListThatNamesAKnownLevelReplacesItsOwn) {
    // The quotes are escaped because this JSON is stored as a string inside other JSON. Unknown
    // names are skipped, with case counting: "d" is dropped and "C" stays. A list that is empty,
    // null or without a known name leaves the built-in one in place, and repeats are kept. A list
    // of the wrong type, such as 7, discards the whole text, including a valid list beside it.
    const struct {
        const char *remote, *sorted, *randoms;
    } cases[] = {
        {"", "ABC", "BC"},
        {R"({\"defaults\":[\"B\",\"A\"],\"randoms\":[]})", "BA", "BC"},
        {R"({\"defaults\":[\"X\"],\"randoms\":[\"d\",\"C\"]})", "ABC", "C"},
        {R"({\"defaults\":[\"D\",\"D\"],\"note\":1})", "DD", "BC"},
        {R"({\"defaults\":null,\"randoms\":[\"A\"]})", "ABC", "A"},
        {R"({\"defaults\":[\"D\"],\"randoms\":7})", "ABC", "BC"},
        {"null", "ABC", "BC"},
        {"no JSON", "ABC", "BC"},
    };
    for (const auto& [remote, sorted, randoms] : cases) {
        SCOPED_TRACE(remote);
        // Doubled braces print as single ones in fmt. The file must be in place before Start,
        // which is when the lists are replaced.
        game.WriteFile("remote_config.json", fmt::format(R"({{"level_orders":"{}"}})", remote));
        Start();
        EXPECT_EQ(Letters(LevelSettings::Current()->sortedLevelProtos), sorted);
        EXPECT_EQ(Letters(LevelSettings::Current()->randomLevelProtos), randoms);
        EXPECT_EQ(InPlay().front(), sorted[0]);
    }
}

// Needs no game, so it runs without the fixture. Every name but the last in a list is followed by
// a comma.
TEST(LevelOrdersTest, PrintsOneNameToALine) {
    EXPECT_EQ((LevelOrders{{"A", "B"}, {"C"}}.ToString()),
              "defaults: [\nA,\nB\n]\n---------\nrandoms: [\nC\n]");
}

}  // namespace
}  // namespace Testing

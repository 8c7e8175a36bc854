#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include <sys/stat.h>

#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using SecondCopyTest = GameTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Whether what is at the path has been replaced since this was called.
std::function<bool()> ReplacedFromNowOn(const std::filesystem::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return [path, before = status.st_ino] {
        struct stat now {};
        return lstat(path.c_str(), &now) == 0 && now.st_ino != before;
    };
}

TEST_F(SecondCopyTest, ACopyStartedOnAFolderInUseReplacesNoSaveAndAKilledCopyDoesNotStopTheNextFromSaving) {
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    std::filesystem::create_directories(folder);
    LayProgress(folder);
    {
        RealProgram first(MIXORA_PROGRAM, home);
        ASSERT_TRUE(first.WaitUntilPlayable());
        RealProgram second(MIXORA_PROGRAM, home);
        ASSERT_TRUE(second.WaitUntilPlayable());
        // The first quits and saves, and the folder is free from then on; still the second keeps off it.
        EXPECT_TRUE(first.Stop(SIGTERM));
        EXPECT_THAT(first.Errors(), IsEmpty());
        const FolderState saved = StateOf(folder);
        EXPECT_TRUE(second.Stop(SIGTERM));
        EXPECT_EQ(StateOf(folder), saved);
        EXPECT_THAT(second.Errors(), ElementsAre(StartsWith("error: Another copy of the game is using")));
    }

    // The shop's file is among the first that a start writes: once it is replaced, that run is saving.
    const std::filesystem::path shop = folder / "liquidItemsState.json";
    {
        const auto shopReplaced = ReplacedFromNowOn(shop);
        RealProgram killed(MIXORA_PROGRAM, home);
        ASSERT_TRUE(RealProgram::WaitUntil(shopReplaced));
        killed.Stop(SIGKILL);
    }
    const auto shopReplaced = ReplacedFromNowOn(shop);
    RealProgram next(MIXORA_PROGRAM, home);
    ASSERT_TRUE(RealProgram::WaitUntil(shopReplaced));
    ASSERT_TRUE(next.WaitUntilPlayable());
    EXPECT_TRUE(next.Stop(SIGTERM));
    EXPECT_THAT(next.Errors(), IsEmpty());
}

/// How a player takes the data folder away while the game runs.
struct TakenAway {
    const char* what;
    /// Where the folder ends up, or empty when it is gone.
    std::function<std::filesystem::path(const std::filesystem::path&)> take;
};

// The second copy makes a new folder at the same path and holds it, so the first no longer holds what is
// there: its quit must save into neither folder.
TEST_F(SecondCopyTest, ACopyWhoseFolderIsTakenAwaySavesNothingMoreWhereANewCopyHoldsANewFolder) {
    const TakenAway takings[] = {
        {"deleted",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove_all(folder);
             return std::filesystem::path();
         }},
        {"moved away",
         [](const std::filesystem::path& folder) {
             std::filesystem::path moved = folder;
             moved += " moved";
             std::filesystem::rename(folder, moved);
             return moved;
         }},
    };
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    for (const TakenAway& taking : takings) {
        SCOPED_TRACE(taking.what);
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(folder);
        LayProgress(folder);
        // What a start writes.
        std::vector<std::function<bool()>> startWrites;
        for (const char* name : {"liquidItemsState.json", "preferences.json", "purchasedPigment.json"})
            startWrites.push_back(ReplacedFromNowOn(folder / name));
        RealProgram first(MIXORA_PROGRAM, home);
        ASSERT_TRUE(first.WaitUntilPlayable());
        // As a player would, it takes the folder away once what the first wrote as it started is in place:
        // each of those files replaced, and the commit's journal gone.
        ASSERT_TRUE(RealProgram::WaitUntil([&] {
            return std::ranges::all_of(startWrites, [](const auto& replaced) { return replaced(); }) &&
                   !std::filesystem::exists(folder / "commit.journal");
        }));
        const FolderState firstSaved = StateOf(folder);
        const std::filesystem::path moved = taking.take(folder);
        {
            RealProgram second(MIXORA_PROGRAM, home);
            ASSERT_TRUE(second.WaitUntilPlayable());
            EXPECT_TRUE(second.Stop(SIGTERM));
            EXPECT_THAT(second.Errors(), IsEmpty());
        }
        const FolderState secondSaved = StateOf(folder);
        EXPECT_TRUE(first.Stop(SIGTERM));
        EXPECT_EQ(StateOf(folder), secondSaved);
        if (!moved.empty()) {
            EXPECT_EQ(StateOf(moved), firstSaved);
        }
        EXPECT_THAT(first.Errors(), ElementsAre(AllOf(HasSubstr("was removed or replaced while the game ran"),
                                                      EndsWith(", and nothing more is saved in this run"))));
    }
}

}  // namespace
}  // namespace Testing

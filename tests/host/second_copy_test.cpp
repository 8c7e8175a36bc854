#include <csignal>

#include <sys/stat.h>

#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using SecondCopyTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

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
    const auto replacedFromNowOn = [&, shop = folder / "liquidItemsState.json"] {
        struct stat status {};
        lstat(shop.c_str(), &status);
        return [shop, before = status.st_ino] {
            struct stat now {};
            return lstat(shop.c_str(), &now) == 0 && now.st_ino != before;
        };
    };
    {
        const auto shopReplaced = replacedFromNowOn();
        RealProgram killed(MIXORA_PROGRAM, home);
        ASSERT_TRUE(RealProgram::WaitUntil(shopReplaced));
        killed.Stop(SIGKILL);
    }
    const auto shopReplaced = replacedFromNowOn();
    RealProgram next(MIXORA_PROGRAM, home);
    ASSERT_TRUE(RealProgram::WaitUntil(shopReplaced));
    ASSERT_TRUE(next.WaitUntilPlayable());
    EXPECT_TRUE(next.Stop(SIGTERM));
    EXPECT_THAT(next.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Testing

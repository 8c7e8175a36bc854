#include "support/shared_folder.h"

#include <csignal>

#include <nlohmann/json.hpp>

#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using SharedFolderTest = GameTest;

// With no input, the saves that the game makes as it starts and as it quits show that saving goes on.
TEST_F(SharedFolderTest, TheRealGameClearsAwayWhatNoCommitCouldLeaveAndSavesWithoutTouchingAnythingOutside) {
    const std::filesystem::path home = game.PathOf("deep");
    for (const OddName& odd : OddNames()) {
        SCOPED_TRACE(odd.what);
        for (const auto& entry : std::filesystem::directory_iterator(game.PathOf(""))) remove_all(entry);
        const SharedFolder folder(RealProgram::DataFolderIn(home));
        odd.plant(folder);
        const auto outside = folder.Outside();
        {
            RealProgram program(MIXORA_PROGRAM, home);
            ASSERT_TRUE(program.WaitUntilPlayable());
            EXPECT_TRUE(program.Stop(SIGTERM));
        }
        EXPECT_EQ(folder.Outside(), outside);
        const auto read = [&](const char* name) {
            return game.ReadFile(std::filesystem::relative(folder.data / name, game.PathOf("")).string());
        };
        EXPECT_EQ(read("a.json"), "old");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.data / odd.name)));
        if (odd.keptAs) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.data / *odd.keptAs)));
        }
        // The progress was read, and what the run saved landed beside it.
        const nlohmann::json progress = nlohmann::json::parse(read("preferences.json"));
        EXPECT_EQ(progress.at("Money"), 500.0);
        EXPECT_TRUE(progress.contains("CurrentLevelIndex"));
        EXPECT_THAT(read("liquidItemsState.json"), testing::HasSubstr("purchaseStatuses"));
        EXPECT_THAT(read("purchasedPigment.json"), testing::HasSubstr("colorIndex"));
    }
}

}  // namespace
}  // namespace Testing

/*
 * Runs the real program as a process of its own on a folder of prepared saves, and checks what is
 * left after it was killed, starved of descriptors or denied a file. Each test lays down known
 * progress, starts the program on that home, ends it with a signal, and then reads the files back
 * or compares the folder with its earlier state. The tests of denied saves end with a normal run,
 * which must still find the progress.
 */
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/storage/disk_commit.h"
#include "support/campaign.h"
#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using Json = nlohmann::json;
using KillTest = GameTest;

/// Plays a run that can read everything, and checks that it found the progress of 700 coins, a ring of
/// five pigments and three containers bought.
void ExpectANormalRunToKeepTheProgress(const TestGame& game, const std::filesystem::path& home) {
    RealProgram program(MIXORA_PROGRAM, home);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(program.WaitUntilPlayable());
    // The quit writes too, so the files are read only after it.
    EXPECT_TRUE(program.Stop(SIGTERM));
    const auto read = [&](const char* name) {
        // The test game takes paths relative to its own folder, which is also the program's home,
        // so the data folder is asked for with an empty home.
        return Json::parse(game.ReadFile((RealProgram::DataFolderIn("") / name).string()));
    };
    EXPECT_GE(read("preferences.json").at("Money"), 700);
    EXPECT_EQ(read("purchasedPigment.json").at("colorIndex"), Json({2, 1, 1, 0, 0}));
    const Json shop = read("liquidItemsState.json").at("purchaseStatuses");
    EXPECT_EQ(shop.at(1), 1);
    EXPECT_EQ(shop.at(2), 1);
}

// With no input, the game writes as it starts and as it quits, so that is where the kills are aimed.
TEST_F(KillTest, TheRealGameKilledAtRandomMomentsLeavesEveryFileWhole) {
    const std::filesystem::path home = game.PathOf("");
    const auto file = [](const char* name) { return (RealProgram::DataFolderIn("") / name).string(); };
    std::filesystem::create_directories(RealProgram::DataFolderIn(home));
    game.WriteFile(file("preferences.json"), R"({"Money":500,"StartPrice":1})");
    game.WriteFile(file("savegame.json"), R"({"ActiveColorType":2,"liquid_index_key":1})");
    game.WriteFile(file("purchasedPigment.json"), R"({"colorIndex":[2,1,1,0,0]})");
    game.WriteFile(file("liquidItemsState.json"), R"({"purchaseStatuses":[1,1,1]})");

    // A fixed seed repeats the same delays in every campaign, though the moment in the program
    // that they hit still varies.
    std::mt19937 dice(1);
    // Even runs are killed during the start and odd ones during the quit. The folder is not laid
    // afresh in between, so each run starts from what the last kill left.
    for (int run = 0; run < 6 * CampaignScale(); ++run) {
        const auto shop = game.PathOf(file("liquidItemsState.json"));
        // Must be read before the program starts, or its first write could be missed and the wait
        // below would see no change.
        const auto shopWritten = std::filesystem::last_write_time(shop);
        RealProgram program(MIXORA_PROGRAM, home);
        if (run % 2 == 0) {
            // The shop's file is among the first that a start writes.
            ASSERT_TRUE(RealProgram::WaitUntil(
                [&] { return std::filesystem::last_write_time(shop) != shopWritten; }));
        } else {
            ASSERT_TRUE(program.WaitUntilPlayable());
            // Begins the quit without waiting for its end, so that the kill lands within it.
            program.Send(SIGTERM);
        }
        // From 0 to just under 60 ms.
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 60000));
        // This signal cannot be caught, so the program gets no chance to finish a write.
        program.Stop(SIGKILL);
        // What the next start does first.
        DiskCommit::Recover(*RealDisk().OpenFolder(RealProgram::DataFolderIn(home).string()));
        // Once recovered, a commit is either done or undone, so none of its working files may
        // remain.
        for (const auto& entry : std::filesystem::directory_iterator(RealProgram::DataFolderIn(home))) {
            ASSERT_NE(entry.path().extension(), ".tmp") << "run " << run;
            ASSERT_NE(entry.path().extension(), ".journal") << "run " << run;
        }

        // Parsing throws on a file that was cut short, so each read also checks that the file is
        // whole.
        const auto read = [&](const char* name) { return Json::parse(game.ReadFile(file(name))); };
        ASSERT_GE(read("preferences.json").at("Money"), 500) << "run " << run;
        ASSERT_EQ(read("savegame.json").at("ActiveColorType"), 2) << "run " << run;
        ASSERT_EQ(read("purchasedPigment.json").at("colorIndex"), Json({2, 1, 1, 0, 0})) << "run " << run;
        ASSERT_EQ(read("liquidItemsState.json").at("purchaseStatuses").at(2), 1) << "run " << run;
    }
}

TEST_F(KillTest, SavesThatTheGameCannotOpenAreLeftForTheNextStartThatCan) {
    if (!CanRunOutOfDescriptors) GTEST_SKIP() << "A sanitized program needs descriptors for its own checks";
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    std::filesystem::create_directories(folder);
    const auto file = [&](const char* name) { return (RealProgram::DataFolderIn("") / name).string(); };
    game.WriteFile(file("preferences.json"), R"({"Money":700,"StartPrice":1})");
    game.WriteFile(file("purchasedPigment.json"), R"({"colorIndex":[2,1,1,0,0]})");
    game.WriteFile(file("liquidItemsState.json"), R"({"purchaseStatuses":[1,1,1]})");
    // Taken before the start, so that any write by the starved run shows as a difference.
    const FolderState saved = StateOf(folder);

    // With so few descriptors it can draw and play, but neither read its saves nor write them.
    {
        // The standard streams normally take three of the five.
        RealProgram starved(MIXORA_PROGRAM, home, {.files = 5});
        // Gives the run time to start and to try its saves before it is told to quit.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_TRUE(starved.Stop(SIGTERM));
    }
    EXPECT_EQ(StateOf(folder), saved);

    ExpectANormalRunToKeepTheProgress(game, home);
}

TEST_F(KillTest, ARunThatCannotReadOneOfItsSavesReplacesNoneAndTheNextStartHasTheProgress) {
    // Another user's file: the superuser reads any, so it plays another user for that run.
    const bool isSuperuser = geteuid() == 0;
    // By convention the user that owns nothing on Linux.
    constexpr uid_t Nobody = 65534;
    const std::filesystem::path home = game.PathOf("");
    const std::filesystem::path folder = RealProgram::DataFolderIn(home);
    const auto file = [&](const std::string& name) {
        return (RealProgram::DataFolderIn("") / name).string();
    };
    for (const char* unreadable : {"purchasedPigment.json", "savegame.json", "preferences.json"}) {
        SCOPED_TRACE(unreadable);
        // Clears what the previous round left, with its changed owners and modes.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(folder);
        LayProgress(folder);
        // File modes do not stop the superuser, so here the file is made unreadable by its owner:
        // the game runs as another user, who gets the whole home except that one file.
        if (isSuperuser) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
                ASSERT_EQ(chown(entry.path().c_str(), Nobody, Nobody), 0);
            // The iteration above covers what lies in the home, but not the home itself.
            ASSERT_EQ(chown(home.c_str(), Nobody, Nobody), 0);
            ASSERT_EQ(chown(game.PathOf(file(unreadable)).c_str(), 0, 0), 0);
            // A folder further up may shut that user out, which would fail the run for a reason
            // this test is not about.
            if (!RealProgram::CanWriteIn(Nobody, folder)) {
                GTEST_SKIP() << "The user " << Nobody << " cannot reach the temporary folder "
                             << home.string() << ", so the game cannot be run as another user";
            }
        }
        // As superuser, only the owner, root, may read the file. Otherwise the test owns it, and
        // the mode shuts out even the owner.
        std::filesystem::permissions(
            game.PathOf(file(unreadable)),
            isSuperuser ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                        : std::filesystem::perms::none);
        // Comes after the changes of owner and mode, so that these do not count as the program's
        // doing.
        const FolderState saved = StateOf(folder);
        {
            RealProgram program(MIXORA_PROGRAM, home, {.user = isSuperuser ? Nobody : 0});
            ASSERT_TRUE(program.WaitUntilPlayable());
            EXPECT_TRUE(program.Stop(SIGTERM));
        }
        // Holds for the saves that could be read as well: one unreadable file stops the writing of
        // all.
        EXPECT_EQ(StateOf(folder), saved);

        // Lets the owner read again. The next run names no other user, so it can open the file
        // even where root still owns it.
        std::filesystem::permissions(game.PathOf(file(unreadable)), std::filesystem::perms::owner_read |
                                                                        std::filesystem::perms::owner_write);
        ExpectANormalRunToKeepTheProgress(game, home);
    }
}

}  // namespace
}  // namespace Testing

#include <csignal>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/campaign.h"
#include "support/real_program.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using Json = nlohmann::json;
using KillTest = GameTest;

// With no input, the game writes as it starts and as it quits, so that is where the kills are aimed.
TEST_F(KillTest, TheRealGameKilledAtRandomMomentsLeavesEveryFileWhole) {
    const std::filesystem::path home = game.PathOf("");
    const auto file = [](const char* name) { return (RealProgram::DataFolderIn("") / name).string(); };
    std::filesystem::create_directories(RealProgram::DataFolderIn(home));
    game.WriteFile(file("preferences.json"), R"({"Money":500,"StartPrice":1})");
    game.WriteFile(file("savegame.json"), R"({"ActiveColorType":2,"liquid_index_key":1})");
    game.WriteFile(file("purchasedPigment.json"), R"({"colorIndex":[2,1,1,0,0]})");
    game.WriteFile(file("liquidItemsState.json"), R"({"purchaseStatuses":[1,1,1]})");

    std::mt19937 dice(1);
    for (int run = 0; run < 6 * CampaignScale(); ++run) {
        const auto shop = game.PathOf(file("liquidItemsState.json"));
        const auto shopWritten = std::filesystem::last_write_time(shop);
        RealProgram program(MIXORA_PROGRAM, home);
        if (run % 2 == 0) {
            // The shop's file is among the first that a start writes.
            ASSERT_TRUE(RealProgram::WaitUntil(
                [&] { return std::filesystem::last_write_time(shop) != shopWritten; }));
        } else {
            ASSERT_TRUE(program.WaitUntilPlayable());
            program.Send(SIGTERM);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 60000));
        program.Stop(SIGKILL);

        const auto read = [&](const char* name) { return Json::parse(game.ReadFile(file(name))); };
        ASSERT_GE(read("preferences.json").at("Money"), 500) << "run " << run;
        ASSERT_EQ(read("savegame.json").at("ActiveColorType"), 2) << "run " << run;
        ASSERT_EQ(read("purchasedPigment.json").at("colorIndex"), Json({2, 1, 1, 0, 0})) << "run " << run;
        ASSERT_EQ(read("liquidItemsState.json").at("purchaseStatuses").at(2), 1) << "run " << run;
    }
}

}  // namespace
}  // namespace Testing

/*
 * Loads scenes by index and records what the progress callback is told, to pin down the order of
 * reports and which callback receives them.
 */
#include "services/load_async_manager.h"

#include "platform/scene/scene_loader.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using OvridGame::Managers::LoadAsyncManager;
using testing::ElementsAre;
using LoadAsyncManagerTest = GameTest;

TEST_F(LoadAsyncManagerTest, ReportsProgressAndThenTheSceneToTheLatestCallbackOnly) {
    game.Start({.scenes = {{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}}});
    std::vector<std::string> reports;
    const auto load = [&](int index) {
        LoadAsyncManager::Instance().LoadSceneAsync(
            index, [&reports, index](float progress, bool isDone, const std::optional<SceneInfo>& scene) {
                reports.push_back(
                    fmt::format("{}: {} {} {}", index, progress, isDone, scene ? scene->name : "-"));
            });
    };

    load(1);
    // Nothing is reported during the call itself; reports come with later frames.
    EXPECT_THAT(reports, testing::IsEmpty());
    game.Step(5);
    load(0);
    game.Step(5);

    // The scene is passed only with the final report. The second load adds nothing under index 1,
    // so the first callback is no longer called.
    EXPECT_THAT(reports, ElementsAre("1: 0 false -", "1: 1 true Second", "0: 0 false -", "0: 1 true First"));

    // A load without a callback still changes the scene, and the count staying at 4 shows that the
    // previous callback is not reused.
    LoadAsyncManager::Instance().LoadSceneAsync(1, nullptr);
    game.Step(5);
    EXPECT_EQ(reports.size(), 4U);
    EXPECT_EQ(Services::Get<SceneLoader>().ActiveScene().name, "Second");
}

}  // namespace
}  // namespace Testing

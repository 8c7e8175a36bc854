/*
 * Exercises the game manager both in the shipped game, where litres, paint value and time scale
 * are followed across restarts and pauses, and as a lone disabled component, where its scene event
 * and its handling of surplus event systems are checked.
 */
#include "services/game_manager.h"

#include "platform/time/time.h"
#include "platform/ui/event_system.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using GameManagerTest = ShippedGameTest;

TEST_F(GameManagerTest, LitresSurviveARestartButThePaintValueDoesNot) {
    Play();
    GameManager::Instance().IncreaseColorLiter(10.0f);
    GameManager::Instance().IncreaseColorPrice(40.0f);
    QuitAndPlay();
    EXPECT_EQ(GameManager::Instance().Liter(), 10.0f);
    EXPECT_EQ(GameManager::Instance().paintRevenue, 0.0f);
}

TEST_F(GameManagerTest, LitresLeftByAnInjectionAreSavedOnBackground) {
    Play();
    GameManager::Instance().IncreaseColorLiter(10.0f);
    // The expected 3.5, not 6.5, shows that the argument is the amount left in the end, not the
    // amount taken away.
    GameManager::Instance().DecreaseColorLiter(3.5f);
    // The next Play comes without a quit, so going to the background has to do the saving.
    game.App().EnterBackground();
    Play();
    EXPECT_EQ(GameManager::Instance().Liter(), 3.5f);
}

TEST_F(GameManagerTest, ResumesAtTheSpeedItStartedWith) {
    game.Start(Content::GameProject());
    Time::SetScale(2.0f);
    // The speed of 2 is picked up during these frames. The later change to 0.5 comes before the
    // pause, yet resuming goes back to 2.
    game.Step(6);
    Time::SetScale(0.5f);
    GameManager::Instance().PauseGame();
    EXPECT_TRUE(GameManager::Instance().IsPaused());
    GameManager::Instance().ResumeGame();
    EXPECT_EQ(Time::Scale(), 2.0f);
}

TEST_F(GameManagerTest, AnnouncesAnAreaEvenWhenItStaysTheSame) {
    const auto manager = Spawn<GameManager>([](GameManager& made) { made.SetEnabled(false); });
    std::vector<SceneType> heard;
    // The listener reads Scene() itself, so the new area has to be in place before the event goes
    // out.
    GameManager::OnSceneChangeEvent.Add(*manager, [&] { heard.push_back(manager->Scene()); });
    manager->SetScene(SceneType::Liquid);
    manager->SetScene(SceneType::Liquid);
    EXPECT_THAT(heard, testing::ElementsAre(SceneType::Liquid, SceneType::Liquid));
}

TEST_F(GameManagerTest, RemovesAnEventSystemOnlyWhenThereAreExactlyTwo) {
    // Each pair holds the number of event systems before and after. Three are left alone, and the
    // manager does its removal even though it is disabled.
    for (const auto& [before, after] : {std::pair{1, 1}, {2, 1}, {3, 3}}) {
        game.Start({});
        for (int i = 0; i < before; ++i) Spawn<EventSystem>();
        Spawn<GameManager>([](GameManager& made) { made.SetEnabled(false); });
        game.Step();
        EXPECT_EQ(std::ssize(FindAllOfType<EventSystem>()), after);
    }
}

}  // namespace
}  // namespace Testing

/*
 * Checks which panels show as levels fail, succeed and start again, how the settings pause the
 * game, and what the device and the analytics receive. Tests tap a control or call the level
 * manager, give the panels time to move, and compare the list from Showing(). Each Take call on
 * the device returns what has gathered since the one before, so a test can drop the effects of its
 * set-up first. The last test builds a small tree of panels to check how they link up.
 */
#include "panels_fixture.h"
#include "platform/ui/slider.h"
#include "services/persist_manager.h"
#include "support/device_output.h"
#include "support/sent_events.h"
#include "ui/editor/editor_panel.h"
#include "ui/panels/level_failed_panel.h"
#include "ui/panels/level_progress_bar.h"
#include "ui/panels/level_succeeded_panel.h"
#include "ui/panels/settings_panel.h"
#include "ui/panels/tutorial_panel.h"

namespace Testing {
namespace {

using Game::Scripts::UI::Panel;
using OvridGame::Levels::LevelManager;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuManagerTest : public PanelsTest {
protected:
    // Names come in the order of this table, not in the order of opening, so that tests can
    // compare whole lists. Holding each panel as a Component lets the different types share one
    // table.
    static std::vector<std::string> Showing() {
        const std::pair<const char*, Ref<Component>> panels[] = {
            {"game", Menus().gamePanel},           {"tutorial", Menus().tutorialPanel},
            {"settings", Menus().settingsPanel},   {"success", Menus().levelSucceededPanel},
            {"failure", Menus().levelFailedPanel}, {"editor", Menus().editorPanel}};
        std::vector<std::string> names;
        for (const auto& [name, panel] : panels) {
            if (Shows(panel)) names.emplace_back(name);
        }
        return names;
    }

    /// Waits for whatever the tap opens or closes.
    void TapAndSettle(Vec2 control) {
        TapAt(control);
        game.Wait(0.6f);
    }

    DeviceOutput device{game};
};

TEST_F(MenuManagerTest, LevelEventsDriveThePanelsTheHapticsAndTheAnalytics) {
    Play();
    EXPECT_THAT(Showing(), ElementsAre("game", "tutorial"));
    // The first touch ends the tutorial.
    TapAndSettle(Controls::Works);
    EXPECT_THAT(Showing(), ElementsAre("game"));
    // Drops what the start has caused, so that the check at the end sees only the two outcomes.
    device.TakeHaptics();

    LevelManager::Instance().StartCurrentLevelBeforeFail();
    game.Wait(0.6f);
    EXPECT_THAT(Showing(), ElementsAre("failure"));
    // One position serves both outcomes: after a failure it restarts the same level, and after a
    // success it moves on to the next.
    TapAndSettle(Controls::NextOrRetry);
    EXPECT_THAT(Showing(), ElementsAre("game", "tutorial"));
    EXPECT_EQ(CurrentLevel().Name(), "Workshop");

    LevelManager::Instance().StartCurrentLevelBeforeSuccess();
    game.Wait(0.6f);
    EXPECT_THAT(Showing(), ElementsAre("success"));
    TapAndSettle(Controls::NextOrRetry);
    EXPECT_THAT(Showing(), ElementsAre("game", "tutorial"));
    EXPECT_EQ(CurrentLevel().Name(), "Rooftop");
    EXPECT_EQ(Hud().levelIndexText->GetText(), "LEVEL 2");
    EXPECT_EQ(Hud().levelProgressBar->nextLevelIndexText->GetText(), "3");
    EXPECT_EQ(Hud().levelProgressBar->slider->Value(), 0.06f);

    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::Failure, HapticKind::Success));
    // The retry counts as a new start of level 1, so that event is sent twice before level 2
    // begins.
    EXPECT_THAT(SentEvents(game), ElementsAre(SentEvent{"level_started", 1}, SentEvent{"level_failed", 1},
                                              SentEvent{"level_started", 1}, SentEvent{"level_completed", 1},
                                              SentEvent{"level_started", 2}));
}

TEST_F(MenuManagerTest, SettingsPauseUntilTheyHaveClosedAndBringBackAnUnfinishedTutorial) {
    Play();
    TapAndSettle(Controls::Settings);
    EXPECT_THAT(Showing(), ElementsAre("game", "settings"));
    EXPECT_FALSE(Shows(Hud().settingsButton));
    TapAt({20, 600});  // The backdrop: no first touch.
    TapAt(Controls::CloseSettings);
    // The tap only begins the closing. The game stays paused until the panel has gone, so the
    // closing itself has to run while game time stands still.
    EXPECT_TRUE(Manager().IsPaused());
    game.Wait(0.6f);
    EXPECT_FALSE(Manager().IsPaused());
    EXPECT_THAT(Showing(), ElementsAre("game", "tutorial"));

    // This touch finishes the tutorial, so closing the settings now brings back the game panel
    // alone.
    TapAt(Controls::Works);
    TapAndSettle(Controls::Settings);
    TapAndSettle(Controls::CloseSettings);
    EXPECT_THAT(Showing(), ElementsAre("game"));
}

TEST_F(MenuManagerTest, SwitchesShowWhatIsSavedAndClickWhileSoundIsOn) {
    // The saved value need not be 0 or 1: 7 reads as on.
    game.WriteFile("preferences.json", R"({"SoundsEnabled":0,"HapticsEnabled":7})");
    Play();
    game.Wait(0.2f);
    // The off mark is the first child of each button's image, so the order of children in the
    // scene matters. Sound comes first in the pair, haptics second.
    const auto offMarks = [] {
        const auto& panel = *Menus().settingsPanel;
        return std::pair(Shows(panel.soundButtonImage->GetTransform().Child(0).Owner()),
                         Shows(panel.hapticButtonImage->GetTransform().Child(0).Owner()));
    };

    TapAndSettle(Controls::Settings);
    EXPECT_EQ(offMarks(), std::pair(true, false));
    TapAt(Controls::HapticsSwitch);
    EXPECT_EQ(offMarks(), std::pair(true, true));
    // Two buttons have been pressed by now, both with the sound off.
    EXPECT_THAT(device.TakeSoundNames(), IsEmpty());
    // The switch takes effect before its own click is played, so the tap that turns sound on is
    // already heard.
    TapAt(Controls::SoundSwitch);
    EXPECT_EQ(offMarks(), std::pair(false, true));
    EXPECT_THAT(device.TakeSoundNames(), ElementsAre("click"));

    // The clock stands still, and yet every button is heard.
    TapAt(Controls::HapticsSwitch);
    TapAt(Controls::CloseSettings);
    EXPECT_TRUE(game.WaitUntil([] { return !Manager().IsPaused(); }));
    EXPECT_THAT(device.TakeSoundNames(), ElementsAre("click", "click"));
}

TEST_F(MenuManagerTest, APanelKnowsOnlyThePanelsDirectlyAboveAndBelowIt) {
    Ref<Panel> child;
    Ref<Panel> grandchild;
    // The tree has one panel directly below the root and another that is separated from it by a
    // plain object.
    const auto root = Spawn<Panel>([&](Panel& made) {
        grandchild = made.Owner().AddChild("Plain").AddChild("Grandchild").Add<Panel>();
        child = made.Owner().AddChild("Child").Add<Panel>();
    });
    // The links are read only after a step, which gives the panels a frame to find each other.
    game.Step();

    // The plain object breaks the chain: the grandchild is not among the root's children and has
    // no parent itself.
    EXPECT_THAT(root->children, ElementsAre(child));
    EXPECT_EQ(child->parent, root);
    EXPECT_FALSE(grandchild->parent);
}

}  // namespace
}  // namespace Testing

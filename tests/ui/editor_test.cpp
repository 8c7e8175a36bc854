/*
 * Opens the editor by holding its trigger, types on its keypad and checks what its pages show and
 * whether the game is paused. Input goes in as mouse, finger and tap events, and results are read
 * back from widgets found by name. The fixture describes a device and starts play before each test
 * body runs. The pause is read from the time scale, so a test that changes the scale itself has to
 * put it back before it relies on that.
 */
#include "platform/time/time.h"
#include "platform/ui/dropdown.h"
#include "support/device_output.h"
#include "support/editor_keypad.h"
#include "support/shipped_game.h"
#include "ui/editor/editor_panel.h"

namespace Testing {
namespace {

using Game::Scripts::UI::EditorPanel;
using testing::ElementsAre;
using testing::IsEmpty;

class EditorTest : public ShippedGameTest {
protected:
    // The device is described before Play() so that the scene starts with it. The profiler test
    // expects these same four values as text.
    EditorTest() {
        game.environment.device = {"Pocket 9", DeviceType::Handheld, "Ada's phone", 2048};
        Play();
    }

    void LogIn() {
        HoldEditorTrigger(game);
        TypeOnKeypad(game, "2580=");
    }

    static bool IsPaused() { return Time::Scale() == 0.0f; }

    // Member initialisers run before the constructor's body, so this is attached to the game
    // before Play() is called there.
    DeviceOutput device{game};
};

TEST_F(EditorTest, OnlyOneUnbrokenHoldOfMoreThanASecondOfGameTimeOpensIt) {
    // Two holds of 0.9 s make 1.8 s together, but neither passes a second alone. The 2 s hold that
    // follows adds no game time, because the scale is zero.
    HoldEditorTrigger(game, 0.9f);
    game.Wait(0.5f);
    HoldEditorTrigger(game, 0.9f);
    Time::SetScale(0.0f);
    HoldEditorTrigger(game, 2.0f);
    Time::SetScale(1.0f);
    EXPECT_FALSE(IsShown("EditorPanel"));

    Input::Feed(MouseButtonEvent{0, true});
    // 16 steps of 0.0625 s make exactly 1 s with no rounding, as 0.0625 is a power of two. Exactly
    // a second is not yet enough; the next step tips it over.
    game.Step(16, 0.0625f);
    EXPECT_FALSE(IsShown("EditorPanel"));
    game.Step();
    EXPECT_TRUE(IsShown("EditorLogin"));
    EXPECT_TRUE(IsPaused());

    // The same hold does not open it again.
    FindOfType<EditorPanel>()->CloseButtonTapped();
    // The button was never let go, so these 2 s still belong to the first hold.
    game.Wait(2.0f);
    EXPECT_FALSE(IsShown("EditorPanel"));
}

TEST_F(EditorTest, ASecondFingerOnSettingsAsTheHoldCompletesOpensOnlyOneOfThem) {
    const auto finger = [](int id, TouchPhase phase, Vec2 control) {
        Input::Feed(FingerEvent{id, phase, LayoutPoint(control.x, control.y)});
    };
    // Settings let go of in the frame in which the hold passes its second, and in the one after.
    for (const bool isAfter : {false, true}) {
        SCOPED_TRACE(isAfter);
        Play();
        finger(0, TouchPhase::Began, Controls::EditorTrigger);
        game.Step();
        // This brings the hold to a little over 0.9 s, so the next step of 0.1 s takes it past the
        // second. That step either carries the release on Settings or, with isAfter, comes just
        // before it.
        game.Step(9, 0.1f);
        finger(1, TouchPhase::Began, Controls::Settings);
        game.Step();
        if (isAfter) game.Step(1, 0.1f);
        finger(1, TouchPhase::Ended, Controls::Settings);
        game.Step(1, 0.1f);
        finger(0, TouchPhase::Ended, Controls::EditorTrigger);
        game.Step();

        const bool isSettings = IsShown("SettingsPanel");
        // Unequal flags mean that exactly one panel is up: both and neither fail alike.
        EXPECT_NE(isSettings, IsShown("EditorPanel"));
        EXPECT_TRUE(IsPaused());
        TapAt(isSettings ? Controls::CloseSettings : Controls::CloseSheet);
        game.Wait(0.6f);
        EXPECT_FALSE(IsShown("SettingsPanel") || IsShown("EditorPanel") || IsPaused());
    }
}

TEST_F(EditorTest, TheKeypadMasksTheCodeAndOpensForNoOther) {
    HoldEditorTrigger(game);
    device.TakeHaptics();
    TypeOnKeypad(game, "<");
    EXPECT_THAT(device.TakeHaptics(), IsEmpty());

    // No digits, one too few, one too many, the last one deleted, and a lone digit. A refused code
    // also has to clear the mask, so that the next attempt starts empty.
    for (const char* wrong : {"=", "258=", "25800=", "2580<=", "0="}) {
        TypeOnKeypad(game, wrong);
        EXPECT_FALSE(IsShown("EditorHome")) << wrong;
        EXPECT_EQ(TextOf("CodeMask"), "");
    }
    // Game time stands still, so the throttle lets only the first haptic through.
    EXPECT_THAT(device.TakeHaptics(), ElementsAre(HapticKind::Failure));

    // The 9 is deleted and the 8 takes its place, which leaves three digits; the 0 below completes
    // the code.
    TypeOnKeypad(game, "259<8");
    EXPECT_EQ(TextOf("CodeMask"), "***");
    TypeOnKeypad(game, "0=");
    EXPECT_TRUE(IsShown("EditorHome"));
    EXPECT_FALSE(IsShown("EditorLogin"));
    EXPECT_TRUE(IsPaused());
}

TEST_F(EditorTest, ClosingResumesFromEveryPageAndItReopensOnTheFirstWithNoCode) {
    HoldEditorTrigger(game);
    // Closes from the login page, before any code has been entered.
    TapAt(Controls::CloseSheet);
    EXPECT_FALSE(IsPaused());

    LogIn();
    for (const std::string page : {"Levels", "Profiler", "Log", "Camera"}) {
        SCOPED_TRACE(page);
        TapWidget(game, page + "Tab");
        EXPECT_TRUE(IsShown(page + "Page"));
        EXPECT_EQ(IsShown("LevelsPage"), page == "Levels");
        EXPECT_TRUE(IsPaused());
        TapAt(Controls::CloseSheet);
        EXPECT_FALSE(IsPaused() || IsShown("EditorPanel"));
        // The code was accepted before the loop, so a new hold leads straight to the levels,
        // whichever page was open at closing.
        HoldEditorTrigger(game);
        EXPECT_TRUE(IsShown("LevelsPage"));
    }
    // The last round left the panel open on the levels, and toggling from there brings the login
    // back without resuming the game.
    FindOfType<EditorPanel>()->TogglePage();
    EXPECT_TRUE(IsShown("EditorLogin") && IsPaused());
}

TEST_F(EditorTest, TheLevelsAreNumberedUntilTheirPageHasShown) {
    const Dropdown& levels = *Widget("LevelDropdown").Get<Dropdown>();
    HoldEditorTrigger(game);
    EXPECT_THAT(levels.Options(), ElementsAre("Level #1", "Level #2", "Level #3"));
    TypeOnKeypad(game, "2580=");
    EXPECT_THAT(levels.Options(), ElementsAre("Workshop", "Rooftop", "Seaside"));
}

TEST_F(EditorTest, TheProfilerShowsTheDeviceAndAFrameRateThatHoldsInThePause) {
    LogIn();
    TapWidget(game, "ProfilerTab");
    game.Wait(5.0f);
    EXPECT_EQ(TextOf("DeviceModel"), "Pocket 9");
    EXPECT_EQ(TextOf("DeviceType"), "Handheld");
    EXPECT_EQ(TextOf("DeviceName"), "Ada's phone");
    EXPECT_EQ(TextOf("GraphicsMemory"), "2048");
    EXPECT_EQ(TextOf("CurrentScene"), "Play");
    // With 300 frames in the 5 s wait, this one makes 301 / 5.09 = 59.1. Rounding to the nearest
    // would show 59.
    game.Step(1, 0.09f);  // A little under 60, which rounds up.
    EXPECT_EQ(TextOf("FrameRate"), "60");

    // As many frames again, each a whole second long: n frames of 1/60 s and n of 1 s make just under
    // 2 a second, whatever n is. The frames of 1 s must not count as a tenth of one.
    game.Step(static_cast<int>(Time::FrameCount()), 1.0f);
    // 2n / (n/60 + n) is 1.97, shown as 2. Had each long frame counted as 0.1 s, it would be 17.1.
    EXPECT_EQ(TextOf("FrameRate"), "2");
}

}  // namespace
}  // namespace Testing

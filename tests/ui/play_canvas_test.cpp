/*
 * Checks the layout of the play scene and who receives a press, screen by screen. Screens() is the
 * shared table: each entry opens its screen from a freshly started scene and lists the controls on
 * it. One test checks that those controls are in place and whole at several screen sizes, another
 * that modal screens take the presses meant for what lies below. The last presses two buttons at
 * once and needs no table. A control added to the table is covered by the layout test without
 * further code.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "support/shipped_game.h"
#include "ui/panels/menu_manager.h"

namespace Testing {
namespace {

using OvridGame::Managers::MenuManager;

struct Control {
    std::string name;
    // In layout units; LayoutPoint() turns it into pixels for the current screen.
    Vec2 centre;
};

/// A screen, the way there from the paint view, and what can be pressed on it.
struct Screen {
    const char* name;
    std::function<void(TestGame&)> open;
    std::vector<Control> controls;
    // Whether the screen takes presses everywhere, so that nothing beneath it can be reached.
    bool isModal;
};

std::function<void(TestGame&)> ByTapping(std::vector<const char*> widgets) {
    // The list moves into the closure, which outlives this call. It holds bare pointers, so the
    // names have to be string literals. An empty list does nothing, which suits the paint view,
    // where play starts.
    return [widgets = std::move(widgets)](TestGame& game) {
        for (const char* widget : widgets) TapWidget(game, widget);
    };
}

std::vector<Control> WithCards(std::vector<Control> controls, std::string_view card, Vec2 (*centre)(int)) {
    // Adds 18 cards, such as BucketCard0 to BucketCard17, each at the place that centre gives for
    // its number.
    for (int k = 0; k < 18; ++k) controls.push_back({fmt::format("{}{}", card, k), centre(k)});
    return controls;
}

std::vector<Screen> Screens() {
    using namespace Controls;
    // The last two screens follow from a level's outcome and not from a tap, so they call the menu
    // manager themselves.
    return {
        {"paint view",
         ByTapping({}),
         {{"SettingsButton", Settings},
          {"LevelBanner", EditorTrigger},
          {"MyColoursButton", MyColors},
          {"FillButton", Fill},
          {"NextColour", NextColor},
          {"SellButton", Sell},
          {"SpeedCard", Speed},
          {"PaintCard", Paint},
          {"MergeCard", Merge}},
         false},
        {"liquid area", ByTapping({"FillButton"}),
         WithCards({{"SettingsButton", Settings},
                    {"HomeButton", Home},
                    {"ShopButton", Shop},
                    {"Eject", Eject},
                    {"SellContainer", SellContainer}},
                   "BucketCard", ColorCard),
         false},
        {"shop", ByTapping({"FillButton", "ShopButton"}),
         WithCards({{"ShopClose", CloseSheet}}, "ShopEntry", GridEntry), true},
        {"collection", ByTapping({"MyColoursButton"}), {{"CollectionClose", CloseSheet}}, true},
        {"settings",
         ByTapping({"SettingsButton"}),
         {{"SoundSwitch", SoundSwitch}, {"HapticsSwitch", HapticsSwitch}, {"SettingsClose", CloseSettings}},
         true},
        {"success",
         [](TestGame&) { MenuManager::Instance().OnLevelSuccess(); },
         {{"NextButton", NextOrRetry}},
         true},
        {"failure",
         [](TestGame&) { MenuManager::Instance().OnLevelFail(); },
         {{"TryAgainButton", NextOrRetry}},
         true},
    };
}

/// Whether a press at these pixels goes to that widget or one inside it.
bool Reaches(Vec2 pixels, const SceneObject& widget) {
    const Ref<Selectable> target = EventSystem::WidgetAt(pixels);
    // Climbs from the widget that was hit towards the root, so a hit on a nested part counts for
    // the control around it. With nothing hit, the loop does not run and the answer is false.
    for (Ref<Transform> at = target ? &target->GetTransform() : nullptr; at; at = at->Parent()) {
        if (&at->Owner() == &widget) return true;
    }
    return false;
}

class PlayCanvasTest : public ShippedGameTest {
protected:
    void Open(const Screen& screen) {
        // Starts afresh so that no screen opens on top of the one before.
        Play();
        screen.open(game);
        game.Wait(0.4f);
    }
};

TEST_F(PlayCanvasTest, EveryControlIsInItsPlaceAndWholeOnAnyScreen) {
    for (const Screen& screen : Screens()) {
        Open(screen);
        for (const auto& [name, centre] : screen.controls) {
            EXPECT_THAT(Vec3(CentreOf(name), 0), IsNear(Vec3(LayoutPoint(centre.x, centre.y), 0), 0.01f))
                << name;
        }

        // A small portrait screen, a very tall one and a landscape one. The open screen is resized
        // in place, so its layout has to adapt without being reopened.
        for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1080, 2520), Vec2i(1600, 900)}) {
            game.Resize(size);
            // Just under 24 layout units in pixels, so a control 48 units across passes with a
            // little to spare for rounding.
            const float reach = 23.9f * Canvas::PixelsPerUnit();
            for (const Control& control : screen.controls) {
                // The number is taken from or added to both coordinates, which gives two opposite
                // corners of a square around the centre.
                for (const Vec2& corner : {CentreOf(control.name) - reach, CentreOf(control.name) + reach}) {
                    SCOPED_TRACE(
                        fmt::format("{} of the {} at {} x {}", control.name, screen.name, size.x, size.y));
                    // Clamping leaves a point alone only if it is already on the screen.
                    EXPECT_EQ(corner, glm::clamp(corner, Vec2(), Vec2(size)));
                    // Fails if the control is too small or if another one lies over its corner.
                    EXPECT_TRUE(Reaches(corner, Widget(control.name)));
                }
            }
        }
    }
}

TEST_F(PlayCanvasTest, APanelTakesEveryPressAndHintsTakeNone) {
    game.environment.screenSize = {1600, 900};
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        Open(screen);
        // Two opposite corners of the screen, a pixel in, and the middles of the two hints. On a
        // modal screen something has to take the press; elsewhere it has to fall through.
        for (const Vec2& at : {Vec2(1.0f), Vec2(1599, 899), CentreOf("TutorialCard"), CentreOf("TapHint")}) {
            EXPECT_EQ(WidgetNameAt(at).empty(), !screen.isModal);
        }
        if (screen.isModal) {
            // The settings button is normally here, but the backdrop has to get the press first.
            EXPECT_THAT(WidgetNameAt(LayoutPoint(Controls::Settings.x, Controls::Settings.y)),
                        testing::EndsWith("Backdrop"));
        }
    }
}

TEST_F(PlayCanvasTest, TwoFingersCannotOpenTwoScreensAtOnce) {
    const char* const buttons[] = {"FillButton", "MyColoursButton", "SettingsButton"};
    for (const std::string_view first : buttons) {
        // Each pair is tried both ways round, since the finger fed first may be the one that wins.
        for (const std::string_view second : buttons) {
            if (first == second) continue;
            Play();
            const Vec2 at[] = {CentreOf(first), CentreOf(second)};
            // Both fingers go down in one frame and up in the next, so the two taps complete
            // together.
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
                for (const int finger : {0, 1}) Input::Feed(FingerEvent{finger, phase, at[finger]});
                game.Step();
            }
            // The settings may open over the liquid area: their button is part of it.
            EXPECT_FALSE(IsShown("CollectionView") && (IsShown("LiquidControls") || IsShown("SettingsPanel")))
                << first << " with " << second;
        }
    }
}

}  // namespace
}  // namespace Testing

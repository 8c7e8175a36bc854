/*
 * Drives a slider, an input field, a dropdown, a joystick and a log console with simulated
 * pointer, keyboard and wheel input, and checks both what they report and what they show. The
 * widgets are built in code under the fixture's canvas, and their parts, such as a fill, a caption
 * or a knob, are assigned by hand before the first input. Events fed straight to `Input` take
 * effect in the next frame, so a `game.Step()` follows them before a result is read.
 */
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/log_console.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;

using ControlsTest = UiTest;

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRangeAndReportsOnlyChanges) {
    auto& slider = AddRect(canvas, "Slider", {}, {200.0f, 48.0f}).Add<Slider>();
    slider.fill = AddRect(slider.Owner(), "Fill", {}, {}, Anchors::Stretch()).Get<RectTransform>();
    slider.SetMinValue(10.0f);
    slider.SetMaxValue(50.0f);
    std::vector<float> reported;
    slider.onValueChanged.Add([&](float value) { reported.push_back(value); });

    // The slider is 200 wide around x 270, so it spans 170 to 370. A press at 220 is a quarter of
    // the way along: 10 + 0.25 * 40 = 20, with a fill 50 wide centred at 195.
    game.Press(LayoutPoint(220, 480));
    EXPECT_EQ(slider.fill->Extent().x, 50.0f);
    EXPECT_EQ(CentreOf("Fill"), LayoutPoint(195, 480));
    // Both points lie beyond the right end, so the value stops at 50 and the second move has no
    // change to report.
    game.MoveTo(LayoutPoint(500, 100));
    game.MoveTo(LayoutPoint(530, 100));
    game.Release();
    // Halfway between 10 and 50, hence a fill of 100, yet missing from the reported values.
    slider.SetValueWithoutNotify(30.0f);
    EXPECT_THAT(reported, ElementsAre(20.0f, 50.0f));
    EXPECT_EQ(slider.fill->Extent().x, 100.0f);
}

TEST_F(ControlsTest, AnInputFieldTakesTheKeyboardUntilTheEditEnds) {
    auto& field = AddRect(canvas, "Field", {}, {200.0f, 48.0f}).Add<InputField>();
    field.label = field.Owner().Add<Text>();
    std::vector<std::string> reported;
    field.onValueChanged.Add([&](const std::string& text) {
        reported.push_back(text);
        // Called from inside the handler, this neither disturbs the edit in progress nor causes
        // another report; the label shows it once the edit has ended.
        field.SetText("tidied");
    });
    const auto type = [&](const char* text) {
        Input::Feed(TextEvent{text});
        game.Step();
    };

    type("unheard");
    TapWidget(game, "Field");
    type("1.升");
    // Takes away the whole multi-byte character rather than its last byte, which leaves "1.".
    game.PressKey(Key::Backspace);
    type("5");
    EXPECT_EQ(TextOf("Field"), "1.5|");

    game.Tap({20.0f, 20.0f});
    type("unheard");
    EXPECT_THAT(reported, ElementsAre("1.升", "1.", "1.5"));
    EXPECT_EQ(TextOf("Field"), "tidied");
}

TEST_F(ControlsTest, ADropdownTakesTheTappedRowAndClosesOnAnyTap) {
    auto& dropdown = AddRect(canvas, "Dropdown", {}, {200.0f, 50.0f}).Add<Dropdown>();
    dropdown.caption = dropdown.Owner().Add<Text>();
    dropdown.list = AddRect(dropdown.Owner(), "List", {}, {});
    dropdown.list->SetActive(false);
    dropdown.buildRow = [](SceneObject& list, int index, const std::string& option) -> Button& {
        return AddRect(list, option, {0.0f, -50.0f * static_cast<float>(index + 1)}, {200.0f, 50.0f})
            .Add<Button>();
    };
    dropdown.AddOptions({"One", "Two", "Three"});

    TapWidget(game, "Dropdown");
    HoldWidget(game, "Three", 0.1f);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(TextOf("Dropdown"), "Three");
    EXPECT_FALSE(IsShown("List"));

    // The chosen index 2 has no option after this, and the caption falls back to "Only". The
    // single child expected below shows that the three old rows do not linger in the list.
    dropdown.ClearOptions();
    dropdown.AddOptions({"Only"});
    TapWidget(game, "Dropdown");
    EXPECT_EQ(dropdown.list->transform.ChildCount(), 1);
    game.Tap({20.0f, 20.0f});
    EXPECT_FALSE(IsShown("List"));
    EXPECT_EQ(TextOf("Dropdown"), "Only");
}

TEST_F(ControlsTest, AJoystickTiltsFromWhereItWasPressedAndSelectsNothing) {
    auto& stick = AddRect(canvas, "Area", {}, {}, Anchors::Stretch()).Add<Joystick>();
    stick.joystickName = "Movement";
    stick.reach = 50.0f;
    stick.base = AddRect(stick.Owner(), "Base", {0.0f, -300.0f}, {}).transform;
    stick.knob = AddRect(stick.base->Owner(), "Knob", {}, {}).transform;
    const auto tilt = [&] { return Vec3(stick.HorizontalAxis(), stick.VerticalAxis(), 0.0f); };

    game.Press({100.0f, 500.0f});
    EXPECT_FALSE(events->CurrentSelected());
    game.MoveTo({125.0f, 500.0f});
    EXPECT_THAT(tilt(), IsNear(Vec3(0.5f, 0.0f, 0.0f)));
    // This is (-60, 80) from the press at (100, 500), a distance of 100 and twice the reach, so
    // the tilt is cut to length 1 with its direction kept.
    game.MoveTo({40.0f, 580.0f});
    EXPECT_THAT(tilt(), IsNear(Vec3(-0.6f, 0.8f, 0.0f)));

    stick.DisableJoystick();
    EXPECT_THAT(tilt(), IsNear(Vec3()));
    game.Release();
    // Let go, the stick is back at its resting place 300 below the centre; layout points count y
    // downwards, so 480 + 300 = 780.
    EXPECT_EQ(CentreOf("Knob"), LayoutPoint(270, 780));
    EXPECT_EQ(Joystick::Find("Movement").Get(), &stick);
    EXPECT_FALSE(Joystick::Find("Aim"));
}

class LogConsoleTest : public UiTest {
protected:
    // `console` is built by its member initializer, which runs before this body.
    LogConsoleTest() {
        console.Owner().Add<Selectable>();
        console.textSize = 10.0f;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const LogEntry& row : console.VisibleRows()) rows.push_back(row.message);
        return rows;
    }

    /// Three rows of twenty letters.
    LogConsole& console = AddRect(canvas, "Console", {}, {110.0f, 45.0f}).Add<LogConsole>();
};

TEST_F(LogConsoleTest, FollowsTheNewestLineUnlessScrolledBack) {
    for (int i = 1; i <= 9; ++i) Log::Info("{}", i);
    game.Step();
    EXPECT_THAT(Rows(), ElementsAre("7", "8", "9"));

    // Dragging down by 28 goes back two rows, and the view then holds still while a tenth line
    // arrives.
    game.Drag(LayoutPoint(270, 470), LayoutPoint(270, 498));
    Log::Info("10");
    game.Step();
    EXPECT_THAT(Rows(), ElementsAre("5", "6", "7"));

    Input::Feed(WheelEvent{100.0f});
    game.Step();
    EXPECT_THAT(Rows(), ElementsAre("1", "2", "3"));
    console.ShowLogWindow();
    EXPECT_THAT(Rows(), ElementsAre("8", "9", "10"));
}

TEST_F(LogConsoleTest, BreaksALongEntryIntoRowsOfItsLevel) {
    // "a warning that is" has 17 characters and " too" would make 21, one over the row, so the
    // break falls at the space. The newline starts a row of its own.
    Log::Warning("a warning that is too long\n{}", std::string(15, 'x'));
    game.Step();
    EXPECT_THAT(Rows(), ElementsAre("a warning that is", "too long", std::string(15, 'x')));
    EXPECT_EQ(console.VisibleRows().back().level, LogLevel::Warning);
}

}  // namespace
}  // namespace Testing

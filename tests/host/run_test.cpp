/*
 * Runs the host's main loop in child processes and judges it by the exit code and by what reaches
 * standard error. A component calls the test's script each frame, which pushes SDL events or
 * raises signals, and it prints the life cycle calls, so the expected pattern spells out their
 * order. The environment is set before the run and its folder removed after it. The last test
 * needs no loop and feeds SDL events straight to the input.
 */
#include "host/run.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "host/input_feed.h"
#include "platform/storage/preferences.h"
#include "platform/time/time.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::ExitedWithCode;

using Script = std::function<void(std::int64_t frame)>;

/// Runs a script each frame, and reports the life cycle on standard error.
class Witness : public Component {
public:
    // Called unchecked, and an empty function would throw, so it must be set before the first
    // frame.
    Script script;

private:
    void Update() override { script(Time::FrameCount()); }
    void OnBackground() override { fmt::print(stderr, "background;"); }
    void OnQuit() override { fmt::print(stderr, "quit;"); }
};

void PushEvent(Uint32 type, Uint8 windowEvent = 0) {
    // The event is a union whose type is shared by all its kinds, so this serves for a quit too.
    // SDL copies it into its queue.
    SDL_Event event{.window = {.type = type, .event = windowEvent}};
    SDL_PushEvent(&event);
}

/// Each run is a process of its own, with no display, no sound card and a data folder that is thrown away.
class RunDeathTest : public GameTest {
protected:
    using Variables = std::vector<std::pair<const char*, const char*>>;

    RunDeathTest() {
        // This style starts the test program afresh for each death test, so the child inherits no
        // threads from the parent.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        game.Kill();
    }

    [[noreturn]] void Play(const Script& script, const Variables& variables = {},
                           std::function<void()> loadAssets = {}) {
        unsetenv("DISPLAY");
        setenv("WAYLAND_DISPLAY", "/dev/null", 1);
        setenv("XDG_RUNTIME_DIR", "/dev/null", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", game.PathOf("").c_str(), 1);
        // Comes after the defaults so that a test can override them; a null value removes the
        // variable.
        for (const auto& [name, value] : variables) value ? setenv(name, value, 1) : unsetenv(name);

        const auto build = [&](Scene& scene) { scene.Add("Witness").Add<Witness>().script = script; };
        const int status = Host::Run("Trial", {std::move(loadAssets), {{"Trial", build}}});
        // The exit below runs no destructors, so the folder has to be removed here.
        std::filesystem::remove_all(game.PathOf(""));
        std::_Exit(status);
    }

    const Script closeAtOnce = [](std::int64_t) { PushEvent(SDL_QUIT); };
};

TEST_F(RunDeathTest, WhatStopsTheStartIsToldInOneLine) {
    // With the driver's name removed SDL looks for a real display, and the variables set in Play
    // lead to none.
    EXPECT_EXIT(Play(closeAtOnce, {{"SDL_VIDEODRIVER", nullptr}}), ExitedWithCode(1),
                "^Trial cannot run: there is no display[^\n]*\n$");
    EXPECT_EXIT(Play(closeAtOnce, {{"MESA_GLES_VERSION_OVERRIDE", "2.0"}}), ExitedWithCode(1),
                "^Trial cannot run: OpenGL ES 3 is not available[^\n]*\n$");
    EXPECT_EXIT(Play(closeAtOnce, {}, [] { throw std::runtime_error("Prices.json: no cost"); }),
                ExitedWithCode(1), "^Trial cannot run: Prices.json: no cost\n$");
}

TEST_F(RunDeathTest, ClosingAndSignalsQuitInGoodOrder) {
    EXPECT_EXIT(Play(closeAtOnce), ExitedWithCode(0), "^quit;$");
    for (const int signal : {SIGINT, SIGTERM}) {
        // The exit code of 0 shows that the signal was turned into a quit instead of ending the
        // process.
        EXPECT_EXIT(Play([&](std::int64_t) { std::raise(signal); }), ExitedWithCode(0), "^quit;$");
    }
}

TEST_F(RunDeathTest, BackgroundComesAsItIsAnnouncedAndOnceEachTime) {
    const Script script = [](std::int64_t frame) {
        // This one is acted on while it is being pushed, so its output comes before the 1.
        if (frame == 1) PushEvent(SDL_APP_WILLENTERBACKGROUND);
        // The game is already in the background, so minimising adds no second report.
        if (frame == 2) PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        if (frame == 3) PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
        // After the restore this counts anew, but window events wait until the script is done: the
        // report follows the 4.
        if (frame == 4) PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        // One more frame runs before the quit takes effect.
        if (frame == 4) PushEvent(SDL_QUIT);
        fmt::print(stderr, "{};", frame);
    };
    EXPECT_EXIT(Play(script), ExitedWithCode(0), "^background;1;2;3;4;background;5;quit;$");
}

TEST_F(RunDeathTest, PlaysOnWithADataFolderThatCannotBeMade) {
    const Script script = [](std::int64_t) {
        Preferences::SetInt("Score", 1);
        PushEvent(SDL_QUIT);
    };
    // Nothing can be made beneath a device file, whoever runs the test.
    EXPECT_EXIT(Play(script, {{"XDG_DATA_HOME", "/dev/null/data"}}), ExitedWithCode(0),
                "cannot be saved.*quit;");
}

TEST_F(RunDeathTest, AStallIsNotMadeUpWithShortFrames) {
    const Script script = [](std::int64_t frame) {
        if (frame == 2) std::this_thread::sleep_for(60ms);
        // A loop that caught up after the stall would rush through its next frames, and a single
        // word here breaks the exact pattern below.
        if (Time::RealDelta() < 0.012f) fmt::print(stderr, "short;");
        if (frame == 8) PushEvent(SDL_QUIT);
    };
    EXPECT_EXIT(Play(script), ExitedWithCode(0), "^quit;$");
}

using InputFeedTest = GameTest;

TEST_F(InputFeedTest, PointersArriveInPixelsFromTheBottomLeftOfADenseDisplay) {
    const auto feed = [&](const SDL_Event& event) {
        // The window is 100 by 200 and the display 200 by 400 pixels, so mouse positions double.
        // Their y is then turned over: 400 - 2 * 50 = 300.
        Host::FeedInput(event, {100, 200}, {200, 400});
        game.Step();
    };
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}});
    EXPECT_TRUE(Input::MouseButton(0).pressed);
    EXPECT_EQ(Input::MousePosition(), Vec2(50.0f, 300.0f));
    EXPECT_FALSE(Input::TouchSupported());

    feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.5f}});
    // Fingers come as fractions of the window: 0.25 * 200 = 50 across, and (1 - 0.75) * 400 = 100
    // from the bottom.
    feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9, .x = 0.25f, .y = 0.75f}});
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[1].position, Vec2(50.0f, 100.0f));

    feed({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
    EXPECT_TRUE(Input::KeyState(Key::W).pressed);
}

}  // namespace
}  // namespace Testing

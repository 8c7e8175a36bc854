#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/core/type_name.h"
#include "platform/input/input.h"
#include "platform/math/color.h"
#include "platform/scene/find.h"
#include "platform/scene/template.h"

namespace Testing {

using namespace Platform;

/// The real engine with no device, on a data folder of its own, stepped by hand. It is running, with an
/// empty scene, from the moment it is made. Any logged error that the test does not take fails the test.
class TestGame {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    TestGame();
    ~TestGame();

    /// Read at every start: change it first.
    Environment environment;
    /// What the wall clock says. Frames move it on; so can the test.
    std::chrono::system_clock::time_point wallClock;

    // Life cycle.

    /// Begins a new run of `project`, killing the one under way once it is saved. No frame has run when
    /// it returns.
    void Start(Project project);
    /// Ends the run as closing the window does.
    void Quit();
    /// Ends the run with no warning, at once: what had not reached the disk is lost, and a commit under
    /// way stops at its next step.
    void Kill();
    /// Waits until the disk has taken what was written, without another try for a commit that failed,
    /// and kills the run: a kill at a quiet moment.
    void KillOnceSaved();
    /// Quits, if still running, and starts the last project again on the same data folder.
    void Restart();
    Application& App() { return *_application; }
    /// Gives the screen that many pixels, and runs a frame.
    void Resize(Vec2i size);

    // Time.

    void Step(int frames = 1, float frameSeconds = FrameSeconds);
    /// Real seconds, so it returns even while the game is paused.
    void Wait(float seconds);
    /// Steps until `done`, for at most `seconds`; returns whether it came true.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10.0f);

    // The pointer, in pixels from the bottom left. Each step of a gesture takes one frame.

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    /// Presses at `from`, moves to `to` in even steps, and releases.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// Down for one frame, up in the next.
    void PressKey(Key key);

    // The log, over all runs.

    /// The messages of that level since they were last taken.
    std::vector<std::string> Take(LogLevel level);
    std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return Take(LogLevel::Warning); }

    // The data folder.

    std::filesystem::path PathOf(std::string_view file) const { return _folder / file; }
    /// Empty for a file that is not there. Both first wait until the disk has taken what was handed to it.
    std::string ReadFile(std::string_view file) const;
    void WriteFile(std::string_view file, std::string_view text) const;

    /// From now on, copies the data folder before each step of the disk's work, which is what a kill at
    /// that step would leave. A start on a copy is the start after that kill.
    void CopyTheFolderAtEachStep();
    /// Waits for the disk, stops copying and gives the copies in the order they were made. A quit or a
    /// kill also stops the copying.
    std::vector<std::filesystem::path> TakeCopies();

private:
    std::filesystem::path _folder;
    std::mutex _copying;
    std::vector<std::filesystem::path> _copies;
    std::size_t _copyCount = 0;
    Project _project;
    std::vector<LogEntry> _log;
    std::unique_ptr<Application> _application;
};

/// A live object holding one `T`, whose fields `setUp(T&)` fills in before it is created.
template <class T, class SetUp>
Ref<T> Spawn(SetUp&& setUp) {
    Ref<T> component;
    Instantiate(SimpleTypeName<T>(), [&](SceneObject& root) {
        component = root.Add<T>();
        setUp(*component);
    });
    return component;
}

template <class T>
Ref<T> Spawn() {
    return Spawn<T>([](T&) {});
}

/// A live, empty object.
SceneObject& SpawnObject(std::string name, Vec3 position = {});

/// Matches a vector or a colour whose every component is within `tolerance`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);
testing::Matcher<Color> IsNear(Color expected, float tolerance = 0.001f);

/// Whether a test can starve a process of file descriptors: a sanitizer's checks need some of their own.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool CanRunOutOfDescriptors = false;
#else
inline constexpr bool CanRunOutOfDescriptors = true;
#endif

/// The usual fixture.
class GameTest : public testing::Test {
protected:
    TestGame game;
};

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm

namespace Platform {
void PrintTo(const Color& color, std::ostream* out);
}

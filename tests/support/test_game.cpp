/*
 * Runs the engine for a test: it owns a temporary data folder, a wall clock that moves only when
 * told to, and the log of all runs. Time passes only through `Step`, which the waits and gestures
 * all end in, so input that has been fed takes effect in the frame stepped after it. A new run
 * replaces the application but keeps the folder, the clock and the log, which is how a test sees
 * what survives a quit or a kill. File access from the test first waits for the disk while a run
 * is live.
 */
#include "support/test_game.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/storage/data_files.h"

namespace Testing {
namespace {

// `mkdtemp` writes the unique name over the six Xs in place, so it needs a writable string and not
// the path's own.
std::filesystem::path MakeDataFolder() {
    std::string path = std::filesystem::temp_directory_path() / "mixora-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a data folder for the test");
    return path;
}

// The bound is inclusive and applies to each component apart, not to the distance. A NaN component
// never matches.
MATCHER_P2(IsNearVector, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), Vec3(tolerance)));
}

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    const Color gap = arg - expected;
    return glm::all(glm::lessThanEqual(glm::abs(Vec4(gap.r, gap.g, gap.b, gap.a)), Vec4(tolerance)));
}

}  // namespace

// The clock starts at a fixed date, so results don't depend on the day of the run. `Start` comes
// last because it reads the environment filled in above it.
TestGame::TestGame()
    : wallClock(std::chrono::sys_days(std::chrono::year(2026) / 1 / 1)), _folder(MakeDataFolder()) {
    environment.dataFolder = _folder;
    environment.wallClock = [this] { return wallClock; };
    environment.device = {"Test model", DeviceType::Handheld, "Test device", 512, "test-device-id"};
    environment.logSink = [this](const LogEntry& entry) { _log.push_back(entry); };
    Start({});
}

// The run ends first, so that errors logged while it is torn down are still counted and nothing
// uses the folder as it is removed. The error code keeps a failed removal from throwing out of the
// destructor.
TestGame::~TestGame() {
    Kill();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    // Goes by the count, not by `_copies`, which `TakeCopies` empties while the folders stay on
    // disk.
    for (std::size_t copy = 1; copy <= _copyCount; ++copy) {
        std::filesystem::remove_all(fmt::format("{}.kill-{}", _folder.string(), copy), ignored);
    }
}

void TestGame::Start(Project project) {
    KillOnceSaved();
    _project = std::move(project);
    _application = std::make_unique<Application>(environment);
    _application->Start(_project);
}

void TestGame::Quit() {
    if (_application) _application->Quit();
    Kill();
}

void TestGame::Kill() {
    _application.reset();
}

void TestGame::KillOnceSaved() {
    if (_application) DataFiles::WaitForDisk();
    Kill();
}

// `Start` takes its project by value, so `_project` is copied before it is assigned to.
void TestGame::Restart() {
    Quit();
    Start(_project);
}

void TestGame::Resize(Vec2i size) {
    _application->Surroundings().screenSize = size;
    Step();
}

// The clock moves before the frame, which thus sees the time at its own end. Rounding to whole
// microseconds makes the default step 16667, so sixty of them add 1.00002 s.
void TestGame::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        wallClock +=
            std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(frameSeconds));
        _application->Frame(frameSeconds);
    }
}

// Rounds to the nearest frame, so that float error can't drop one: 0.1 s is 6 frames. Less than
// half a frame steps none.
void TestGame::Wait(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

// `done` is asked before each step and once more at the end, so it may be called again after it
// came true and should have no side effects.
bool TestGame::WaitUntil(const std::function<bool()>& done, float seconds) {
    for (auto left = std::lround(seconds / FrameSeconds); left > 0 && !done(); --left) Step();
    return done();
}

// The move is fed ahead of the button, so that the press lands at the new position within the same
// frame.
void TestGame::Press(Vec2 position) {
    Input::Feed(MouseMoveEvent{position});
    Input::Feed(MouseButtonEvent{0, true});
    Step();
}

void TestGame::MoveTo(Vec2 position) {
    Input::Feed(MouseMoveEvent{position});
    Step();
}

void TestGame::Release() {
    Input::Feed(MouseButtonEvent{0, false});
    Step();
}

void TestGame::Tap(Vec2 position) {
    Press(position);
    Release();
}

// Counting from 1 makes the last move land on `to` itself. With the press and the release, 10
// moves take 12 frames.
void TestGame::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
    Release();
}

void TestGame::PressKey(Key key) {
    Input::Feed(KeyEvent{key, true});
    Input::Feed(KeyEvent{key, false});
    Step(2);
}

std::vector<std::string> TestGame::Take(LogLevel level) {
    std::vector<std::string> taken;
    for (const LogEntry& entry : _log) {
        if (entry.level == level) taken.push_back(entry.message);
    }
    std::erase_if(_log, [&](const LogEntry& entry) { return entry.level == level; });
    return taken;
}

std::string TestGame::ReadFile(std::string_view file) const {
    if (_application) DataFiles::WaitForDisk();
    std::ifstream in(PathOf(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void TestGame::WriteFile(std::string_view file, std::string_view text) const {
    if (_application) DataFiles::WaitForDisk();
    std::ofstream(PathOf(file), std::ios::binary) << text;
}

// Needs a live run, since the hook belongs to its surroundings. Returning 0 reports no fault, so
// the step goes ahead after the copy. The lock guards the list and the count against the test's
// thread.
void TestGame::CopyTheFolderAtEachStep() {
    _application->Surroundings().writeFault = [this](WriteStep) {
        const std::lock_guard lock(_copying);
        std::filesystem::path copy = fmt::format("{}.kill-{}", _folder.string(), ++_copyCount);
        std::filesystem::copy(_folder, copy, std::filesystem::copy_options::recursive);
        _copies.push_back(std::move(copy));
        return 0;
    };
}

// Waits before taking the lock, because the hook needs that same lock to finish its copy. The hook
// is dropped only once the disk is idle.
std::vector<std::filesystem::path> TestGame::TakeCopies() {
    if (_application) {
        DataFiles::WaitForDisk();
        _application->Surroundings().writeFault = nullptr;
    }
    const std::lock_guard lock(_copying);
    return std::exchange(_copies, {});
}

SceneObject& SpawnObject(std::string name, Vec3 position) {
    return Instantiate(std::move(name),
                       [&](SceneObject& root) { root.transform.SetLocalPosition(position); });
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsNearVector(expected, tolerance);
}

testing::Matcher<Color> IsNear(Color expected, float tolerance) {
    return IsNearColor(expected, tolerance);
}

}  // namespace Testing

// This and the next two sit in their types' own namespaces, where GoogleTest finds them by
// argument-dependent lookup.
void glm::PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void Platform::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

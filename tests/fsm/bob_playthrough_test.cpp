/*
 * Plays the example state machine scene from the outside: keys go in, and the tests read the state
 * label, the marks and the log. The constructor starts the project and steps once, so the machine
 * is already in its first state when a test begins. Told hands over the info lines gathered since
 * it was last called, which lets each step be checked apart from the ones before.
 */
#include <set>

#include "examples/fsm/bob_scene.h"
#include "platform/ui/log_console.h"
#include "support/widgets.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class BobPlaythrough : public GameTest {
protected:
    BobPlaythrough() {
        game.Start(Examples::BobProject());
        game.Step();
    }

    std::vector<std::string> Told() { return game.Take(LogLevel::Info); }
};

TEST_F(BobPlaythrough, EachKeyMovesHimAsFarAsTheTableAllows) {
    EXPECT_THAT(Told(), ElementsAre("Starting Bob"));
    // One row for each key press. Members left out are empty, so {P, "Pause"} expects no lines and
    // no error. Rows that leave Walk or Run still list the old state's lines, because its handlers
    // run once more before the change.
    const struct {
        Key key;
        std::string state;
        std::set<std::string> told;
        std::string refused;
    } steps[] = {
        {Key::D, "Start", {}, "Start -> Die"},
        {Key::W, "Walk", {"Setting walk", "I am walking", "Physics calculations also"}},
        {Key::W, "Walk", {"I am walking", "Physics calculations also"}, "Walk -> Walk"},
        {Key::P, "Pause", {"I am walking", "Physics calculations also"}},
        {Key::P, "Pause"},
        {Key::S, "Pause"},
        {Key::D, "Pause", {}, "Pause -> Die"},
        {Key::R, "Run", {"EnterRun", "I am running"}},
        {Key::D, "Die", {"I am running", "I am so dead right now"}},
        {Key::P, "Die", {}, "Die -> Pause"},
        {Key::S, "Start", {"I am back from the dead", "Starting Bob"}},
    };
    for (const auto& [key, state, told, refused] : steps) {
        SCOPED_TRACE(state + " " + refused);
        Input::Feed(KeyEvent{key, true});
        Input::Feed(KeyEvent{key, false});
        // Three frames can repeat a state's line, so the lines are compared as a set, without
        // counts or order.
        game.Step(3, 0.04f);

        EXPECT_EQ(TextOf("State"), state);
        EXPECT_TRUE(IsShown(state + "Mark"));
        const std::vector<std::string> lines = Told();
        EXPECT_EQ(std::set(lines.begin(), lines.end()), told);
        const std::string refusal =
            "OvridGame.FiniteStateMachineSystem.Example.BobScript requests transition: " + refused +
            " is not a defined transition.";
        // Builds a list of one message if the row expects a refusal, and an empty list otherwise.
        EXPECT_EQ(game.TakeErrors(), std::vector(refused.empty() ? 0 : 1, refusal));
    }
    // Bob was in Die two rows earlier, so its mark must have been hidden again.
    EXPECT_FALSE(IsShown("DieMark"));
    EXPECT_EQ(FindOfType<LogConsole>()->VisibleRows().back().message, "Starting Bob");
}

TEST_F(BobPlaythrough, AnAttackLastsASecondAndGoesBackToWhereItCameFrom) {
    // Checks both sides of the one-second limit: still attacking after 0.9 s, and back in the
    // given state after 1.05 s.
    const auto expectAttackThen = [&](const std::string& state) {
        game.Wait(0.9f);
        EXPECT_EQ(TextOf("State"), "Attack");
        EXPECT_EQ(Told().back(), "I am attacking");
        game.Wait(0.15f);
        EXPECT_EQ(TextOf("State"), state);
    };

    // In one frame, and in the wrong order: W is still taken before A.
    Input::Feed(KeyEvent{Key::A, true});
    game.PressKey(Key::W);
    Input::Feed(KeyEvent{Key::A, false});
    expectAttackThen("Walk");

    game.PressKey(Key::A);
    // The first attack is broken off halfway by P. If its timer lived on, it would end the second
    // attack about 0.5 s in, before the check at 0.9 s.
    game.Wait(0.5f);
    game.PressKey(Key::P);
    game.PressKey(Key::A);
    expectAttackThen("Pause");
}

}  // namespace
}  // namespace Testing

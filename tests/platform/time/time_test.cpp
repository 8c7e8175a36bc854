/*
 * Runs a test game frame by frame and checks the clocks, the named timers and the coroutine
 * routines against simulated time. Ticker is the probe: its callbacks and routines record the time
 * of each tick, and its physics steps record their delta. Each test schedules work on a Ticker,
 * advances the game with Step or Wait, and then compares the records.
 */
#include "platform/time/time.h"

#include "platform/time/routines.h"
#include "platform/time/timers.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

struct Ticker : Component {
    std::vector<float> ticks;
    std::vector<float> stepDeltas;

    void Tick() { ticks.push_back(Time::Now()); }
    // Tick still writes to this component after its owner is destroyed, so the object's memory has
    // to last until the running callback returns.
    void DestroySelf() {
        Owner().DestroyNow();
        Tick();
    }
    void Fail() { throw std::runtime_error("jammed"); }
    void FixedUpdate() override { stepDeltas.push_back(Time::Delta()); }

    Routine TickEvery(RoutineWait wait) {
        while (true) {
            Tick();
            co_await wait;
        }
    }
    // The wait after the method call is a trap: a routine whose method destroyed its object or
    // threw must not be resumed, or the test fails.
    Routine After(float seconds, void (Ticker::*method)()) {
        co_await WaitSeconds(seconds);
        (this->*method)();
        co_await NextFrame();
        ADD_FAILURE() << "The routine went on";
    }
};

auto At(float seconds) {
    return FloatNear(seconds, 0.001f);
}

class TimeTest : public GameTest {
protected:
    Ref<Ticker> ticker = Spawn<Ticker>();
};

TEST_F(TimeTest, ALongFrameCountsAsATenthOfASecondOfPhysicsStepsSaveOnTheUncutClock) {
    // One frame of 3 seconds is cut to 0.1, which holds five physics steps of 0.02. Delta reads
    // 0.02 inside a step and 0.1 outside.
    game.Step(1, 3.0f);
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealNow(), 0.1f);
    EXPECT_DOUBLE_EQ(Time::UncutNow(), 3.0);
    EXPECT_EQ(ticker->stepDeltas, std::vector(5, 0.02f));
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

TEST_F(TimeTest, TimersFireOnTimeWhileInactiveUntilCancelledByName) {
    ticker->StartRepeatingTimer("Beat", 0.3f, 0.25f, &Ticker::Tick);
    ticker->StartTimer("Once", 0.1f, &Ticker::Tick);
    // A second timer of the same name joins the first instead of replacing it, so ticks come at
    // both 0.1 and 1.5. Cancelling "Beat" at 1.0 drops its next tick, due at 1.05.
    ticker->StartTimer("Once", 1.5f, &Ticker::Tick);
    ticker->Owner().SetActive(false);
    game.Wait(1.0f);
    ticker->CancelTimer("Beat");
    game.Wait(1.0f);
    EXPECT_THAT(ticker->ticks, ElementsAre(At(0.1f), At(0.3f), At(0.55f), At(0.8f), At(1.5f)));
}

TEST_F(TimeTest, APauseStopsAllButRealTimeWaits) {
    const Ref<Ticker> real = Spawn<Ticker>();
    ticker->StartTimer("Now", 0.0f, &Ticker::Tick);
    ticker->StartRoutine(ticker->TickEvery(NextFrame()));
    real->StartRoutine(real->TickEvery(WaitRealSeconds(0.5f)));
    Time::SetScale(0.0f);
    game.Wait(1.0f);
    // The single tick is the routine's own, made before its first wait; neither the zero-delay
    // timer nor the next-frame wait gets through the pause. The real-time routine ticks at 0, 0.5
    // and 1.
    EXPECT_EQ(ticker->ticks.size(), 1U);
    EXPECT_TRUE(ticker->stepDeltas.empty());
    EXPECT_EQ(real->ticks.size(), 3U);
}

TEST_F(TimeTest, DeactivationStopsARoutineForGood) {
    ticker->StartRoutine(ticker->TickEvery(WaitSeconds(0.5f)));
    game.Wait(0.6f);
    ticker->Owner().SetActive(false);
    // Reactivating doesn't revive the routine, so no tick follows at 1.0. Timers differ: they keep
    // running while the object is inactive.
    ticker->Owner().SetActive(true);
    game.Wait(1.0f);
    EXPECT_THAT(ticker->ticks, ElementsAre(At(0.0f), At(0.5f)));
}

TEST_F(TimeTest, AnObjectMayDestroyItselfFromItsOwnTimerOrRoutine) {
    const Ref<Ticker> other = Spawn<Ticker>();
    ticker->StartRepeatingTimer("Die", 0.1f, 0.1f, &Ticker::DestroySelf);
    // Due at the same moment as "Die" but started later, this timer must be dropped with its
    // object instead of throwing.
    ticker->StartTimer("Late", 0.1f, &Ticker::Fail);
    other->StartRoutine(other->After(0.1f, &Ticker::DestroySelf));
    game.Wait(0.5f);
    EXPECT_FALSE(ticker || other);
    EXPECT_EQ(Services::Get<Timers>().Count() + Services::Get<Routines>().Count(), 0U);
}

TEST_F(TimeTest, AFailingTimerOrRoutineIsLoggedAndTheOthersRun) {
    ticker->StartTimer("Fail", 0.1f, &Ticker::Fail);
    ticker->StartTimer("Tick", 0.1f, &Ticker::Tick);
    ticker->StartRoutine(ticker->After(0.1f, &Ticker::Fail));
    game.Wait(0.5f);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Ticker: jammed", HasSubstr("jammed")));
    EXPECT_EQ(ticker->ticks.size(), 1U);
}

}  // namespace
}  // namespace Testing

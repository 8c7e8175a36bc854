/*
 * Checks tweens, which move a value, a transform or a text towards a target over game time, alone
 * or as members of a sequence. Dial is the probe: its field is the tweened value and it counts
 * completions. A test starts tweens, which take effect as the game steps, and then reads the
 * fields, the counts and the logged errors. Targets and callback owners are separate objects in
 * many cases, because the lifetime of either one decides what still runs. The default frame is a
 * sixtieth of a second, so 30 steps make half a second.
 */
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::ElementsAre;

struct Dial : Component {
    float value = 0.0f;
    int completions = 0;

    void Complete() { ++completions; }
    // The field is handed over as the thing to animate, not as a fixed start, so changes made to
    // it before the tween first runs still count. Linear easing keeps expected values simple
    // fractions of the way.
    Tween TurnTo(float to, float seconds) {
        return Tweens::Value(*this, value, to, seconds)
            .WithEase(Ease::Linear)
            .OnComplete(*this, &Dial::Complete);
    }
};

class TweenTest : public GameTest {
protected:
    Ref<Dial> dial = Spawn<Dial>();
    Ref<Dial> other = Spawn<Dial>();
    // Refers to the transform of the dial's object, so it must be declared after dial and is valid
    // only while that object lives.
    Transform& body = dial->GetTransform();
};

// The Out curves are the In curves turned round, Out(t) = 1 - In(1 - t): InQuad gives 0.5625 at
// 0.75, so OutQuad gives 0.4375 at 0.25. The Back curves leave the range 0 to 1 on the way, so
// callers can't assume eased values stay inside it.
TEST(EaseTest, CurvesRunFromExactlyZeroToExactlyOneThroughTheirKnownPoints) {
    const struct {
        Ease ease;
        float atQuarter, atThreeQuarters;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.75f},        {Ease::InQuad, 0.0625f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.9375f},   {Ease::InOutQuad, 0.125f, 0.875f},
        {Ease::InCubic, 0.0156f, 0.4219f},   {Ease::OutCubic, 0.5781f, 0.9844f},
        {Ease::InOutSine, 0.1464f, 0.8536f}, {Ease::InBack, -0.0641f, 0.1826f},
        {Ease::OutBack, 0.8174f, 1.0641f},
    };
    for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Eased(ease, 0.0f), 0.0f);
        EXPECT_NEAR(Eased(ease, 0.25f), atQuarter, 0.0001f);
        EXPECT_NEAR(Eased(ease, 0.75f), atThreeQuarters, 0.0001f);
        EXPECT_EQ(Eased(ease, 1.0f), 1.0f);
    }
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstRunsAndEndsOnTimeOnTheVeryValue) {
    const Tween tween = Tweens::Value(*dial, dial->value, 0.1f, 1.0f).WithDelay(0.5f);
    game.Wait(0.25f);
    // Set during the delay, this is the start the tween must pick up at 0.5. Its size also makes
    // rounding visible: adding the float difference back to 1000.1 needn't give exactly 0.1, so
    // the last frame has to write the target itself.
    dial->value = 1000.1f;
    game.Wait(0.75f);
    EXPECT_NEAR(dial->value, 250.1f, 0.01f);  // Three quarters of the way at half time: it eases out.
    game.Step(29);
    EXPECT_TRUE(tween.IsActive());
    game.Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(dial->value, 0.1f);
}

TEST_F(TweenTest, NothingCompletesInsideTheCallOrDuringAPause) {
    Time::SetScale(0.0f);
    // Even with no duration the tween waits for a frame in which game time moves. The three steps
    // after the pause then complete it once, not once per step.
    dial->TurnTo(5.0f, 0.0f);
    game.Wait(0.5f);
    EXPECT_EQ(dial->value, 0.0f);
    Time::SetScale(1.0f);
    game.Step(3);
    EXPECT_EQ(dial->value, 5.0f);
    EXPECT_EQ(dial->completions, 1);
}

TEST_F(TweenTest, AFromValueAppliesAtOnceAndEveryLoopStartsThere) {
    // The delay is spent once, before the first loop, so the loops cover 1 to 2 and 2 to 3
    // seconds. At 2.25 the second is a quarter done: 10 + 0.25 * 10 = 12.5.
    dial->TurnTo(20.0f, 1.0f).WithDelay(1.0f).From(10.0f).WithLoops(2);
    other->TurnTo(1.0f, 1.0f).WithLoops(Tween::Forever);
    EXPECT_EQ(dial->value, 10.0f);
    game.Wait(2.25f);
    EXPECT_NEAR(dial->value, 12.5f, 0.001f);
    game.Wait(3.0f);
    EXPECT_EQ(dial->value, 20.0f);
    EXPECT_EQ(dial->completions, 1);
    // After 5.25 seconds the endless tween is a quarter into its sixth loop, and finished loops
    // don't count as completions.
    EXPECT_NEAR(other->value, 0.25f, 0.001f);
    EXPECT_EQ(other->completions, 0);
}

TEST_F(TweenTest, TransformTweensKeepToTheirSpaceAndTheirAxis) {
    const struct {
        std::function<void(Transform&)> start;
        Vec3 position, scale;
    } cases[] = {
        {[](Transform& t) {
             Tweens::Move(t, {1, 2, 3}, 1);
         },
         {1, 2, 3},
         Vec3(1)},
        {[](Transform& t) { Tweens::Move(t, Along::Y, 4, 1); }, {12, 4, 10}, Vec3(1)},
        {[](Transform& t) {
             Tweens::LocalMove(t, {1, 2, 3}, 1);
         },
         {12, 14, 16},
         Vec3(1)},
        {[](Transform& t) { Tweens::LocalMove(t, Along::Z, 4, 1); }, {12, 10, 18}, Vec3(1)},
        {[](Transform& t) {
             Tweens::Scale(t, {1, 2, 3}, 1);
         },
         {12, 10, 10},
         {1, 2, 3}},
        {[](Transform& t) { Tweens::Scale(t, Along::Z, 4, 1); }, {12, 10, 10}, {1, 1, 4}},
    };
    // The parent sits at 10 with scale 2, so world and local results differ: a local move to (1,
    // 2, 3) ends at 10 + 2 * (1, 2, 3) = (12, 14, 16) in the world. The nudge of one local unit
    // likewise shows up as x = 12.
    body.SetLocalPosition(Vec3(10.0f));
    body.SetLocalScale(Vec3(2.0f));
    for (const auto& [start, position, scale] : cases) {
        Transform& child = dial->Owner().AddChild("Child").transform;
        start(child);
        // One frame lets the tween read its start before the nudge. A single-axis tween that wrote
        // back the whole starting vector would then undo the change in x.
        game.Step();
        child.SetLocalPosition(child.LocalPosition() + Axis::Right);  // Stays, unless x is tweened.
        game.Wait(1.0f);
        EXPECT_THAT(child.Position(), IsNear(position));
        EXPECT_THAT(child.LocalScale(), IsNear(scale));
    }
}

TEST_F(TweenTest, ARotationTakesTheShortWayAndAJumpPeaksHalfWay) {
    const struct {
        Vec3 from, to, halfWay;
    } cases[] = {{{0, 350, 0}, {0, 30, 0}, {0, 10, 0}}, {{}, {180, 0, 0}, {90, 0, 0}}, {{}, {}, {}}};
    for (const auto& [from, to, halfWay] : cases) {
        body.SetRotation(Euler(from));
        Tweens::Rotate(body, to, 1.0f).WithEase(Ease::Linear);
        game.Wait(0.5f);
        EXPECT_THAT(body.Forward(), IsNear(Euler(halfWay) * Axis::Forward));
        game.Wait(0.5f);
    }

    // Half way along the straight line is (2, 1, 0), and the jump height of 3 on top of that gives
    // y = 4.
    Tweens::Jump(body, {4.0f, 2.0f, 0.0f}, 3.0f, 1.0f);
    game.Wait(0.5f);
    EXPECT_THAT(body.Position(), IsNear(Vec3(2.0f, 4.0f, 0.0f)));
    game.Wait(0.5f);
    EXPECT_EQ(body.Position(), Vec3(4.0f, 2.0f, 0.0f));
}

TEST_F(TweenTest, ASequenceRunsItsMembersAtTheirTimesInOrderOfInsertion) {
    float seen = 0.0f;
    const Tween watcher = Tweens::Scale(body, Vec3(2.0f), 1.0f).OnUpdate(*dial, [&] { seen = dial->value; });
    // The dial's tweens fill 0 to 1 and 1 to 2 seconds. Join starts its tween alongside the
    // second, so with its delay it runs from 1.25 to 2.25, while the watcher runs from 0.5 to 1.5.
    const Sequence sequence = Tweens::NewSequence(*dial)
                                  .Append(dial->TurnTo(10.0f, 1.0f))
                                  .Append(dial->TurnTo(20.0f, 1.0f))
                                  .Join(other->TurnTo(4.0f, 1.0f).WithDelay(0.25f))
                                  .Insert(0.5, watcher)
                                  .OnComplete(*other, [&] { seen = -other->value; });
    // These frames add up to 1.4 seconds, so the dial is at 10 + 0.4 * 10 = 14 and the other at
    // 0.15 * 4 = 0.6. If the time past the first member's end at 1.0 were lost, the dial would
    // show 13.6.
    game.Step(5, 0.1f);
    game.Step(10, 0.09f);  // No frame ends where a member does, and none of the time is lost.
    EXPECT_NEAR(dial->value, 14.0f, 0.001f);
    EXPECT_NEAR(other->value, 0.6f, 0.001f);
    // The watcher starts earlier than the dial's second tween but was inserted later, so it must
    // update after it and see this frame's value.
    EXPECT_EQ(seen, dial->value);
    game.Wait(0.8f);
    EXPECT_TRUE(sequence.IsActive());
    game.Wait(0.1f);
    // The sequence's own callback runs after the last member has written its final value, 4.
    EXPECT_EQ(seen, -4.0f);
    EXPECT_EQ(Tweens::Count(), 0U);
}

TEST_F(TweenTest, KillingASequenceStopsItsMembersButLosingAMemberLeavesTheRest) {
    const Sequence killed = Tweens::NewSequence(*dial).Append(dial->TurnTo(10.0f, 1.0f));
    Tweens::NewSequence(body)
        .Append(other->TurnTo(1.0f, 1.0f))
        .Append(Tweens::Move(body, Axis::Up, 1.0f))
        .OnComplete(*dial, &Dial::Complete);
    game.Wait(0.5f);
    killed.Kill();
    other->Owner().DestroyNow();
    game.Wait(0.4f);
    // At 0.9 the move hasn't begun: the destroyed member's slot still takes its full second, so
    // the move runs from 1 to 2.
    EXPECT_EQ(body.Position(), Vec3(0.0f));
    game.Wait(1.1f);
    EXPECT_NEAR(dial->value, 5.0f, 0.001f);
    EXPECT_EQ(body.Position(), Axis::Up);
    // The one completion is the second sequence's callback. Killing the first left the dial at 5
    // without completing its member.
    EXPECT_EQ(dial->completions, 1);
}

TEST_F(TweenTest, KillingByTargetSparesEveryOtherTarget) {
    std::vector<Ref<Dial>> dials(3000);
    for (Ref<Dial>& each : dials) {
        each = Spawn<Dial>();
        // Each dial gets a tween inside a sequence and a loose one, both counting on completion. A
        // kill by target must reach both, giving 0 for even dials and 2 for odd ones.
        Tweens::NewSequence(*each).Append(each->TurnTo(1.0f, 0.0f));
        each->TurnTo(1.0f, 0.0f);
    }
    for (std::size_t i = 0; i < dials.size(); i += 2) Tweens::Kill(*dials[i]);
    game.Step();
    for (std::size_t i = 0; i < dials.size(); ++i) ASSERT_EQ(dials[i]->completions, i % 2 ? 2 : 0) << i;
}

TEST_F(TweenTest, AStaleHandleLeavesTheNextUserOfItsPlaceAlone) {
    const Tween stale = dial->TurnTo(1.0f, 0.0f);
    game.Step();
    other->TurnTo(1.0f, 0.5f);
    // The handle's tween has finished, so each of these calls must do nothing. Were they to reach
    // the tween started since, it would be delayed or killed and the other dial wouldn't complete
    // on time.
    stale.From(9.0f).WithDelay(9.0f).OnComplete(*dial, &Dial::Complete).Kill();
    game.Wait(0.5f);
    EXPECT_EQ(dial->completions, 1);
    EXPECT_EQ(other->completions, 1);

    const Tween ofTheLastRun = dial->TurnTo(1.0f, 1.0f);
    game.Restart();
    // A handle may outlive the run that made it; using it after a restart must be harmless.
    ofTheLastRun.Kill();
    EXPECT_FALSE(ofTheLastRun.IsActive());
}

TEST_F(TweenTest, ACallbackMayKillAnyTweenAndThoseItStartsWaitForTheNextFrame) {
    dial->TurnTo(1.0f, 0.0f).OnUpdate(*dial, [&] {
        // The callback kills the tween it is running from, which must then not complete, and one
        // still due in the same frame. The thousand below are started after the kill, so they
        // survive it, but they may not run before the next step.
        Tweens::Kill(*dial);
        Tweens::Kill(*other);
        for (int i = 0; i < 1000; ++i) other->TurnTo(7.0f, 0.0f);
    });
    other->TurnTo(1.0f, 0.0f);
    game.Step();
    EXPECT_EQ(dial->completions + other->completions, 0);
    EXPECT_EQ(other->value, 0.0f);
    game.Step();
    EXPECT_EQ(other->completions, 1000);
}

TEST_F(TweenTest, AnObjectMayBeDestroyedFromItsOwnTweenAndTakesItsCallbacksWithIt) {
    const auto fail = [] { ADD_FAILURE() << "Called for a destroyed object"; };
    Tweens::NewSequence(*dial)
        .Append(dial->TurnTo(1.0f, 0.0f)
                    .OnUpdate(*dial, [&] { dial->Owner().DestroyNow(); })
                    .OnComplete(*other, fail))
        .Append(other->TurnTo(1.0f, 0.0f).OnUpdate(*other, fail))
        .OnComplete(*other, fail);
    Tweens::Move(body, Axis::Up, 1.0f).OnUpdate(*other, fail);
    // The reverse case: the target survives, so the value still reaches 3, but the callback
    // belongs to the destroyed dial and is dropped.
    other->TurnTo(3.0f, 0.1f).OnComplete(*dial, fail);
    game.Wait(0.2f);
    EXPECT_EQ(other->value, 3.0f);
    EXPECT_EQ(Tweens::Count(), 0U);
}

TEST_F(TweenTest, AFailureIsLoggedOnceAndTheOthersRun) {
    // The setter would throw in every frame of its second. One log entry after several frames
    // shows that the tween is dropped at its first failure.
    Tweens::Value(
        *dial, [] { return 0.0f; }, [](float) { throw std::runtime_error("stuck"); }, 1.0f, 1.0f);
    dial->TurnTo(1.0f, 0.1f).OnComplete(*dial, [] { throw std::runtime_error("jammed"); });
    other->TurnTo(1.0f, 0.1f);
    game.Wait(0.1f);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Dial: stuck", "Dial: jammed"));
    EXPECT_EQ(other->completions, 1);
}

TEST_F(TweenTest, OnceWarmTweensAllocateNothing) {
    // Tweens of 0.1 seconds started every frame overlap, so the first round brings storage to its
    // working size and the second must reuse it. Killing by the transform leaves the dial's own
    // tweens running, since the two are different targets.
    const auto churn = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            Tweens::Kill(body);
            Tweens::Move(body, Axis::Up, 1.0f);
            Tweens::NewSequence(*dial).Append(dial->TurnTo(1.0f, 0.1f)).OnComplete(*dial, [held = other] {
                held->Complete();
            });
            game.Step();
        }
    };
    churn();
    EXPECT_EQ(AllocationsDuring(churn), 0U);
}

TEST_F(TweenTest, TextIsTypedOverTheOldWithTagsAndCharactersWhole) {
    const struct {
        const char *previous, *next, *halfWay;
    } cases[] = {
        {"", "abcd", "ab"},
        {"1234", "abcd", "ab34"},
        {"123456", "ab", "a456"},
        {"<i>1234</i>", "<b>毫升毫</b>升", "<b>毫升</b><i>34</i>"},
        {"", "1<2<b>3</b>", "1<<b></b>"},
        {"12", "", "2"},
    };
    const Ref<WorldText> label = Spawn<WorldText>();
    for (const auto& [previous, next, halfWay] : cases) {
        Tweens::Type(*label, next, 1.0f).WithEase(Ease::Linear);
        // The old text is set after the tween is created, so typing must read it on its first run,
        // not when Type is called.
        label->SetText(previous);
        game.Wait(0.5f);
        EXPECT_EQ(label->GetText(), halfWay);
        game.Wait(0.5f);
        EXPECT_EQ(label->GetText(), next);
    }
}

}  // namespace
}  // namespace Testing

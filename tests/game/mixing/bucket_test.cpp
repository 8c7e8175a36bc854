/*
 * Checks the bucket under the mixer: how its paint changes colour with each drop, how full buckets
 * move along the belt and how a sale drains the fluid. The conveyor and the paint each keep a
 * state of their own, so a step of the belt and a sale can overlap, and several tests start one
 * during the other. Colours are read from the material drawn by the fluid, and belt positions from
 * the bucket list.
 */
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_solver.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/spline/spline_follower.h"
#include "works_test.h"

namespace Testing {
namespace {

using OvridGame::Managers::SceneType;
using testing::Contains;
using testing::ElementsAre;

class BucketTest : public WorksTest {
protected:
    void SetUp() override { PlayQuietly({0, 1}); }

    /// The colour that the bucket settles on after that many more drops.
    Color PaintAfter(int drops) {
        for (int i = 0; i < drops; ++i) Paint().ChangePaintColor();
        game.Wait(0.55f);
        const Material& liquid = *Conveyor().vexaContainer->Owner().Get<MeshRenderer>()->SharedMaterials()[0];
        EXPECT_EQ(liquid.GetColor(PaintBox::FoamName), liquid.GetColor(PaintBox::ShaderName));
        EXPECT_EQ(liquid.GetColor(PaintBox::FluidTintName), liquid.GetColor(PaintBox::ShaderName));
        return liquid.GetColor(PaintBox::ShaderName);
    }

    // Sets the scale to its maximum by hand, so that a single real drop is enough to send the
    // bucket on.
    void FillBucket() {
        Conveyor().normalScaleMultiply = Conveyor().maxScale;
        DripOnce();
    }

    static float Level() { return Conveyor().vexaContainer->GetTransform().LocalScale().z; }

    /// From the far end of the belt backwards: hidden (-), empty (o) or showing its fake liquid (#).
    static std::string Belt() {
        std::string looks;
        for (const Ref<SplineFollower>& bucket : Conveyor().buckets) {
            // Relies on the order of the children: the first is the model, and the model's fourth
            // is the fake liquid.
            const Transform& model = bucket->GetTransform().Child(0);
            looks += !model.Owner().IsActive() ? '-' : model.Child(3).Owner().IsActive() ? '#' : 'o';
        }
        return looks;
    }
};

TEST_F(BucketTest, ThePaintCrossesToItsTargetInEvenStepsAndStaysThere) {
    Paint().normalColorMultiply = 4.0f;
    Paint().ChangeTargetColor({0.2f, 0.6f, 1.0f, 1.0f}, true);
    // From white, four steps to the target take 0.2 off red and 0.1 off green each time, so two
    // drops reach 0.6 and 0.8. Alpha stays at 0.25 whatever the target's alpha is.
    EXPECT_THAT(PaintAfter(2), IsNear(Color{0.6f, 0.8f, 1.0f, 0.25f}));
    Paint().ChangeTargetColor({0.2f, 0.6f, 1.0f, 1.0f}, false);
    // Steps worked out afresh from 0.6 would take off only 0.1 and give 0.5.
    EXPECT_THAT(PaintAfter(1), IsNear(Color{0.4f, 0.7f, 1.0f, 0.25f})) << "the same target keeps the steps";
    // One more drop arrives at the target, and the other four must not carry the colour beyond it.
    EXPECT_THAT(PaintAfter(5), IsNear(Color{0.2f, 0.6f, 1.0f, 0.25f}));
}

TEST_F(BucketTest, AChannelThatPassesItsTargetSnapsToIt) {
    Paint().normalColorMultiply = 2.5f;
    Paint().ChangeTargetColor({0.0f, 0.2f, 0.9f, 1.0f}, true);
    // With 2.5 steps red falls by 0.4 a drop, from 1 to 0.6 to 0.2, and the next would give -0.2,
    // so it has to stop at 0. The second target checks the same for a rising channel.
    EXPECT_THAT(PaintAfter(10), IsNear(Color{0.0f, 0.2f, 0.9f, 0.25f}));
    Paint().ChangeTargetColor({1.0f, 0.2f, 0.0f, 1.0f}, false);
    EXPECT_THAT(PaintAfter(10), IsNear(Color{1.0f, 0.2f, 0.0f, 0.25f}));
}

TEST_F(BucketTest, AFullBucketMovesOnWithItsColourAndAnEmptyOneTakesTheFluid) {
    const Color reached = PaintAfter(30);
    // Kept before the step, because activeBucket refers to another bucket afterwards.
    const Ref<SceneObject> filled = Conveyor().activeBucket;
    FillBucket();
    EXPECT_EQ(Conveyor().state, State::Sliding);
    EXPECT_EQ(Level(), Conveyor().maxScale);
    EXPECT_EQ(Conveyor().currentLiter, 1.0f);

    game.Wait(Conveyor().movingDuration);
    EXPECT_EQ(Conveyor().state, State::Static);
    EXPECT_GT(filled->transform.Position().x, 3.0f);
    EXPECT_EQ(Conveyor().vexaContainer->GetTransform().Parent(),
              Ref<Transform>(Conveyor().activeBucket->transform));
    // The fluid's local forward axis ends at its surface, which must lie at the liquid height
    // above the world's origin.
    EXPECT_THAT(Conveyor().vexaContainer->GetTransform().TransformPoint(Axis::Forward),
                IsNear(Axis::Up * Conveyor().LiquidHeight()));
    EXPECT_EQ(Conveyor().LiquidHeight(), Conveyor().minHeight);
    // The bucket that moved on shows its colour through the fake liquid, while the real fluid
    // starts again from the start colour in the next bucket.
    EXPECT_THAT(Paint().fakeLiquidMaterial->MainColor(), IsNear(reached));
    EXPECT_EQ(PaintAfter(0), Paint().startColor);
}

TEST_F(BucketTest, BucketsComeRoundEmptyAndASaleTakesTheFilledOnesAway) {
    std::vector<std::string> belts{Belt()};
    const auto step = [&] {
        FillBucket();
        game.Wait(Conveyor().movingDuration);
        belts.push_back(Belt());
    };
    for (int i = 0; i < 6; ++i) step();
    TapAt(Controls::Sell);
    game.Wait(1.0f);
    belts.push_back(Belt());
    step();
    // The nine looks are the start, six steps, the sale and one more step. Two filled buckets stay
    // in sight at most, the sale hides both, and the next step brings out a filled one again.
    EXPECT_THAT(belts,
                ElementsAre("--ooo", "-#ooo", "##ooo", "##ooo", "##ooo", "##ooo", "##ooo", "--ooo", "-#ooo"));
    EXPECT_EQ(GameManager::Instance().Liter(), 3.0f);
    for (std::size_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Conveyor().buckets[slot]->Position(), Conveyor().bucketPositions[slot]);
}

TEST_F(BucketTest, OnAStepTheBucketThatWrapsRoundJumpsWhileTheOthersTravel) {
    Conveyor().Slide();
    game.Step();
    // The bucket that leaves slot 0 comes back at the last of the five.
    constexpr int wrapSlot = 4;
    ASSERT_EQ(Conveyor().buckets.size(), 5U);
    for (int slot = 0; slot < std::ssize(Conveyor().buckets); ++slot) {
        SCOPED_TRACE(slot);
        const float place = Conveyor().bucketPositions[slot];
        // After one frame the bucket in slot 4 must already be at its place, and the other four
        // must not have arrived.
        EXPECT_EQ(Conveyor().buckets[slot]->Position() == place, slot == wrapSlot);
    }
}

TEST_F(BucketTest, DropsPayButDoNotFillWhileASaleDrainsTheBucket) {
    PaintAfter(10);
    // Starts the draining, so the drop on the next line falls while the sale is still under way.
    Paint().ResetColor();
    DripOnce();
    EXPECT_EQ(Money(), 3.0f);
    EXPECT_EQ(Conveyor().currentLiter, 0.0f);
    game.Wait(Conveyor().resetScaleTransitionDuration);
    EXPECT_FLOAT_EQ(Level(), Conveyor().minScale);
    EXPECT_THAT(PaintAfter(0), IsNear(Paint().startColor));
    // The drops after the sale lead from the start colour to the mixed colour again.
    EXPECT_THAT(PaintAfter(24), IsNear(Mixer().MixColor().WithAlpha(0.25f)));
}

TEST_F(BucketTest, ASaleEndsEvenIfTheFluidIsReplacedWhileItDrains) {
    DripOnce();
    Paint().ResetColor();
    game.Step(3);
    // Replaces the fluid three frames into the draining, so the level must go on falling on the
    // new object.
    Conveyor().ReloadLiquid();
    game.Wait(Conveyor().resetScaleTransitionDuration);
    EXPECT_FLOAT_EQ(Level(), Conveyor().minScale);
    DripOnce();
    // A drop raises the level again, which shows that the sale has really ended.
    EXPECT_GT(Level(), Conveyor().minScale);
}

TEST_F(BucketTest, ASaleDuringAStepLeavesNoPaintInTheAirNorInTheNextBucket) {
    const MeshRenderer& fluid = *Conveyor().vexaContainer->Owner().Get<MeshRenderer>();
    FillBucket();
    // Leaves 0.15 s of the step, so the sale begins while the belt is still moving.
    game.Wait(Conveyor().movingDuration - 0.15f);
    TapAt(Controls::Sell);
    game.Step();
    // The fluid is hidden for the rest of the step and shown again once the conveyor stands still.
    EXPECT_FALSE(fluid.IsEnabled());

    ASSERT_TRUE(game.WaitUntil([] { return Conveyor().state == State::Static; }));
    // The sale outlasts the step: the paint is still draining when the next bucket is in place,
    // already at the lowest level.
    EXPECT_EQ(Paint().state, State::Sliding);
    EXPECT_TRUE(fluid.IsEnabled());
    EXPECT_EQ(Level(), Conveyor().minScale);
}

TEST_F(BucketTest, AReplacedFluidKeepsItsTargetsLevelAndColour) {
    const Color color = PaintAfter(5);
    const Ref<FluidContainer> old = Conveyor().vexaContainer;
    const auto targets = old->Targets();
    // The world position of a corner of the fluid captures its place, rotation and scale at once,
    // and so its level too.
    const Vec3 surface = old->GetTransform().TransformPoint(Vec3(1.0f));
    Conveyor().ReloadLiquid();
    EXPECT_EQ(PaintAfter(0), color);
    EXPECT_FALSE(old);
    EXPECT_EQ(Ring().container, Conveyor().vexaContainer);
    EXPECT_EQ(Ring().container->Targets(), targets);
    EXPECT_THAT(Ring().container->GetTransform().TransformPoint(Vec3(1.0f)), IsNear(surface));

    // With the fluid gone there are no targets to copy, so the reload logs a message and takes
    // them from the ring's two pigments.
    Ring().container->Owner().DestroyNow();
    Conveyor().ReloadLiquid();
    EXPECT_THAT(game.Take(LogLevel::Info),
                Contains("Target is null in BucketController ReloadLiquid method!"));
    EXPECT_THAT(Ring().container->Targets(),
                ElementsAre(Ring().Pigments()[0]->vescoTarget, Ring().Pigments()[1]->vescoTarget));
}

TEST_F(BucketTest, ComingBackFromTheLiquidAreaShowsThePaintAtOnce) {
    for (int i = 0; i < 30; ++i) Paint().ChangePaintColor();
    GameManager::Instance().SetScene(SceneType::Liquid);
    // No frame has run since the drops, so the material still has the start colour.
    EXPECT_EQ(Paint().targetMaterial->GetColor(PaintBox::ShaderName), Paint().startColor);
    GameManager::Instance().SetScene(SceneType::Main);
    // Returning to the main scene sets the final colour directly, again without a frame in
    // between.
    EXPECT_EQ(Paint().targetMaterial->GetColor(PaintBox::ShaderName), Mixer().MixColor().WithAlpha(0.25f));
    EXPECT_THROW(Paint().GameManager_SceneIsChange(static_cast<SceneType>(2)), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Testing

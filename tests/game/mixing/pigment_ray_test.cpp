/*
 * Checks the ring of pigments as a whole: merging, spacing, saving and restoring, the rhythm of
 * its drips and the scrolling of its pipes. Most tests write a ring file, start play from it, then
 * change the ring or the mode and compare the pigments, the file and the timing. Modes are
 * switched by calling OnTouchStateRelease directly, where false means fast and true means normal.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/scenes/channels.h"
#include "platform/fluid/fluid_container.h"
#include "platform/fluid/fluid_target.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/spline/spline_follower.h"
#include "platform/time/time.h"
#include "works_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class PigmentRayTest : public WorksTest {
protected:
    /// Game time from now to the next drip.
    float TimeToNextDrip() {
        const float start = Time::Now();
        // A drop still at nozzle height has only just been launched, which tells it from older
        // drops that are falling.
        const auto isAtNozzle = [](const Ref<Drip>& drop) {
            return drop->GetTransform().Position().y > Ring().dripSpawnHeightTransform->Position().y - 1e-4f;
        };
        // Moves on one frame first, so that the drop which ended the previous measurement is not
        // found again.
        game.Step();
        EXPECT_TRUE(game.WaitUntil([&] { return std::ranges::any_of(FallingDrops(), isAtNozzle); }, 2.0f));
        return Time::Now() - start;
    }
};

TEST_F(PigmentRayTest, MergesTheOldestThreeOfTheLevelThatCameUpFirst) {
    // The level whose first pigment stands earliest in the ring merges, and the result goes to the
    // end. In the second row level 1 leads although level 0 also has three: its three go and a 2
    // is appended. The third row takes the oldest three zeros and leaves the last one in place.
    // The top level cannot merge. The levels are worth 1, 2.2 and 3.3, so 0, 0, 0, 2 comes to 6.3.
    const struct {
        std::vector<int> before;
        bool canMerge;
        std::vector<int> after;
        float revenue;
    } cases[] = {
        {{0, 0, 0}, true, {1}, 2.2f},
        {{1, 0, 0, 0, 1, 1}, true, {0, 0, 0, 2}, 6.3f},
        {{0, 0, 2, 0, 1, 0}, true, {2, 1, 0, 1}, 8.7f},
        {{2, 2, 2, 0, 0}, false, {2, 2, 2, 0, 0}, 11.9f},
        {{}, false, {}, 0.0f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(RingJson(each.before));
        PlayWithRing(each.before);
        EXPECT_EQ(Ring().HaveMergeableObject(), each.canMerge);
        Ring().MergePigments();
        game.Step();

        EXPECT_EQ(game.ReadFile(RingFile), RingJson(each.after));
        EXPECT_NEAR(Ring().totalRevenue, each.revenue, 1e-4f);
        EXPECT_THAT(FindAllOfType<Pigment>(Search::IncludeInactive), SizeIs(each.after.size()));
        EXPECT_THAT(Ring().container->Targets(), SizeIs(each.after.size() + 1)) << "the mixer has one too";
    }
}

TEST_F(PigmentRayTest, ARemovalIsAnnouncedBeforeTheAdditionThatFollowsItAndTheNewShadeIsDiscovered) {
    const struct {
        const char* change;
        void (*make)();
        // The text after each sign is the ring as a listener sees it at that moment. A merge has
        // already taken its pigments out when the removal is heard, whereas a new colour type
        // announces the removal while the old ring is still listed.
        std::vector<std::string> heard;
        const char* discovered;
    } cases[] = {
        {"a merge", [] { Ring().MergePigments(); }, {"-", "+1/"}, R"({"colorType":0,"colorIndex":1})"},
        {"a new colour type",
         [] { ColorManager::Instance().NextColor(); },
         {"-0/0/0/", "+0/"},
         R"({"colorType":1,"colorIndex":0})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        PlayWithRing({0, 0, 0}, 100000);
        std::vector<std::string> heard;
        // The listeners are tied to an object in the scene, so they are added after play has
        // begun.
        Instantiate("Ear", [&](SceneObject& ear) {
            Content::When(ear, Content::Channels::PigmentRemoved()).Add([&] {
                heard.push_back("-" + Ring().GetPigmentIndex());
            });
            Content::When(ear, Content::Channels::PigmentAdded()).Add([&] {
                heard.push_back("+" + Ring().GetPigmentIndex());
            });
        });
        each.make();
        EXPECT_EQ(heard, each.heard);
        EXPECT_THAT(game.ReadFile("discoveredColors.json"), HasSubstr(each.discovered));
    }
}

TEST_F(PigmentRayTest, PigmentsSpreadEvenlyAndShowTheModelAndShadeOfTheirLevel) {
    PlayWithRing({0, 2, 1});
    game.Wait(0.2f);
    // The fourth pigment arrives soon after the start, and the ring must settle into quarters all
    // the same.
    Ring().CreatePaint(0);
    game.Wait(0.6f);

    // The oldest pigment stands at 1 and each later one a quarter further back: 1, 0.75, 0.5,
    // 0.25.
    float place = 1.0f;
    for (const Ref<Pigment>& pigment : Ring().Pigments()) {
        EXPECT_NEAR(pigment->splineController->Position(), place, 1e-5f);
        place -= 0.25f;
        const int level = pigment->ColorIndex();
        for (int model = 0; model < 3; ++model)
            EXPECT_EQ(pigment->targetMeshRenderers[model]->IsActiveAndEnabled(), model == level);
        EXPECT_THAT(pigment->targetMeshRenderers[level]->OwnMaterial().MainColor(), IsNear(Shade(level)));
        EXPECT_THAT(pigment->pipeMeshRenderer->OwnMaterial().MainColor(), IsNear(Shade(level)));
        EXPECT_THAT(pigment->vescoTarget->color, IsNear(Shade(level)));
    }
}

TEST_F(PigmentRayTest, TheSavedRingIsNeverCutShortWhileItIsRestored) {
    const std::vector<int> levels{2, 1, 0, 0};
    // The hook runs where the disk work is done, so it reads the file itself.
    const std::filesystem::path ring = game.PathOf(RingFile);
    // Pigments are restored one at a time, and a save made after the first would leave a shorter
    // ring on disk. Returning 0 lets each write step go ahead.
    game.environment.writeFault = [&](WriteStep) {
        std::ifstream in(ring, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), RingJson(levels));
        return 0;
    };
    PlayWithRing(levels);
    EXPECT_EQ(Ring().GetPigmentIndex(), "2/1/0/0/");
    // The hook captures levels and ring by reference, so the game is ended while both still exist.
    game.Kill();
}

TEST_F(PigmentRayTest, QuittingWritesTheRingAsItStands) {
    PlayWithRing({0, 1});
    Ring().ResetAllPigment();
    // Saving the empty ring at once would lose the pigments if the game died before the addition
    // that normally follows.
    EXPECT_EQ(game.ReadFile(RingFile), RingJson({0, 1})) << "a reset waits for the addition that follows it";
    game.Quit();
    EXPECT_EQ(game.ReadFile(RingFile), RingJson({}));
}

TEST_F(PigmentRayTest, AnImpossibleSavedRingIsMendedWithAWarning) {
    // Levels are clamped to the range 0 to 2 with one warning for each that is changed, so -4
    // becomes 0 and the largest int becomes 2.
    PlayWithRing({-4, 1, 2147483647});
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/1/2/");
    EXPECT_THAT(game.TakeWarnings(), SizeIs(2));

    // Fifty thousand pigments of level 0 are cut to the limit, with one warning for the cut.
    PlayWithRing(std::vector<int>(50000));
    EXPECT_THAT(Ring().Pigments(), SizeIs(PigmentRay::MostRestoredPigments));
    EXPECT_THAT(game.TakeWarnings(), SizeIs(1));
}

TEST_F(PigmentRayTest, AChangeOfModeBeginsAFullIntervalAndBringsInTheSpeedBoughtMeanwhile) {
    constexpr float Slack = 1.5f * TestGame::FrameSeconds;
    PlayWithRing({0}, 1000);
    // Waits for a drip so that the purchases start near the beginning of an interval. The same
    // call after the taps lines up again, because tapping takes frames of its own.
    TimeToNextDrip();
    for (int i = 0; i < 4; ++i) TapAt(Controls::Speed);
    TimeToNextDrip();
    // Four purchases have brought the speed from 1 to 0.9, but the running timer keeps its old
    // interval of 1 second until the mode changes.
    EXPECT_NEAR(TimeToNextDrip(), 1.0f, Slack);

    // The change comes 0.2 seconds into an interval. The next drip must still take the full 0.9 *
    // 0.37 = 0.333 seconds, and the second measurement shows that this interval repeats.
    game.Wait(0.2f);
    TouchDetector::OnTouchStateRelease(false);
    EXPECT_NEAR(TimeToNextDrip(), 0.9f * 0.37f, Slack);
    EXPECT_NEAR(TimeToNextDrip(), 0.9f * 0.37f, Slack);
    TouchDetector::OnTouchStateRelease(true);
    EXPECT_NEAR(TimeToNextDrip(), 0.9f * 0.8f, Slack);
}

TEST_F(PigmentRayTest, NothingDripsInTheLiquidAreaButThePaintValueGrows) {
    PlayWithRing({1});
    TapAt(Controls::Fill);
    TouchDetector::OnTouchStateRelease(false);
    Ring().StartDripping();
    game.Wait(2.2f);
    EXPECT_EQ(Money(), 0.0f);
    // The pigment is worth 2.2 per tick, and the fast mode ticks at 1, 1.5 and 2 seconds. That
    // makes 6.6, so the 2.2 here is the pigment's worth and not the waiting time.
    EXPECT_NEAR(GameManager::Instance().paintRevenue, 3 * 2.2f, 1e-4f);

    TapAt(Controls::Home);
    EXPECT_NEAR(TimeToNextDrip(), 0.45f, 0.04f);
}

TEST_F(PigmentRayTest, PipesScrollOnFromWhereTheyStandAtEachModesRate) {
    PlayWithRing({0});
    const Material& pipe = Ring().Pigments()[0]->pipeMeshRenderer->OwnMaterial();
    const auto scrolledIn = [&](float seconds) {
        const float before = pipe.GetFloat(Pigment::PannerShader);
        game.Wait(seconds);
        // The panner value falls as the pipe scrolls, so the difference is taken backwards, and
        // the fraction hides the jump where the value wraps.
        return glm::fract(before - pipe.GetFloat(Pigment::PannerShader));
    };
    game.Wait(0.1f);
    EXPECT_NEAR(scrolledIn(0.5f), 0.5f / Tuning().pipeNormalSpeed, 0.01f);
    TouchDetector::OnTouchStateRelease(false);
    // Each pass scrolls 0.2 / 0.5 = 0.4 of a turn, so four passes cross the wrapping point at
    // least once.
    for (int pass = 0; pass < 4; ++pass) EXPECT_NEAR(scrolledIn(0.2f), 0.2f / Tuning().pipeFiverSpeed, 0.04f);
}

TEST_F(PigmentRayTest, ThePipePeriodFollowsTheModeOnlyWhenItMovesByMoreThanATenth) {
    const struct {
        float normal;
        float fast;
        bool moves;
    } cases[] = {
        {2.4f, 2.45f, false},
        {2.4f, 2.35f, false},
        {2.4f, 2.55f, true},
        {2.4f, 2.25f, true},
        // Exactly a tenth apart, in floats too: 0.2f is twice 0.1f.
        {0.1f, 0.2f, false},
    };
    for (const auto& [normal, fast, moves] : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", normal, fast));
        // PlayTuned writes money and settings but no ring, so the ring file is written here.
        game.WriteFile(RingFile, RingJson({0}));
        PlayTuned("GameSettings.json", [&](std::string& settings) {
            Replace(settings, R"("pipeNormalSpeed": 2.4)", fmt::format(R"("pipeNormalSpeed": {})", normal));
            Replace(settings, R"("pipeFiverSpeed": 0.5)", fmt::format(R"("pipeFiverSpeed": {})", fast));
        });
        ASSERT_EQ(Ring().pipeDuration, normal);
        TouchDetector::OnTouchStateRelease(false);
        // A gap of 0.05 keeps the old period and one of 0.15 takes the new one. A gap of exactly
        // 0.1 does not count as more than a tenth.
        EXPECT_EQ(Ring().pipeDuration, moves ? fast : normal);
        TouchDetector::OnTouchStateRelease(true);
        EXPECT_EQ(Ring().pipeDuration, normal);
    }
}

}  // namespace
}  // namespace Testing

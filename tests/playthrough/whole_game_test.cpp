#include <malloc.h>

#include "game/mixing/color_manager.h"
#include "platform/scene/world.h"
#include "platform/time/routines.h"
#include "platform/time/timers.h"
#include "platform/tween/tweens.h"
#include "services/json_save.h"
#include "support/liquid_area_fixture.h"

namespace Testing {
namespace {

constexpr int ColorCount = 6;
constexpr int ShadesPerColor = 3;

/// What the engine holds on to at one moment.
struct Footprint {
    std::size_t objects = Services::Get<World>().ObjectCount();
    std::size_t tweens = Tweens::Count();
    std::size_t waits = Services::Get<Timers>().Count() + Services::Get<Routines>().Count();
    std::size_t heapKiB = (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
};

/// A steady player who works by what the screen shows: taps a third of the time, sells every 15 seconds,
/// takes the litres to the syringe, and finds every shade of a colour before moving on.
class WholeGameTest : public LiquidAreaTest {
protected:
    double Minutes() const {
        return std::chrono::duration<double, std::ratio<60>>(game.wallClock - _start).count();
    }

    static int ActiveColor() { return Mixora::ColorManager::Instance().ActiveColorIndex(); }
    static bool HasEveryShade() {
        const int lastCard = (ActiveColor() + 1) * ShadesPerColor - 1;
        return Widget(fmt::format("BucketCard{}", lastCard)).Get<Mixora::LiquidUI>()->IsActive();
    }

    void PlayARound() {
        for (int beat = 0; beat < 30; ++beat) {
            if (beat < 8) TapAt(Controls::Works);
            game.Wait(0.5f);
            if (BuyUpgrades() && firstMergeMinutes == 0.0) firstMergeMinutes = Minutes();
        }
        TapAt(Controls::Sell);
        if (Litres() >= 30.0f) EmptyTheStock();
    }

    double firstMergeMinutes = 0.0;

private:
    static float PriceOn(std::string_view widget) {
        const std::string text = TextOf(fmt::format("{}/Price", widget));
        return std::stof(text) * (text.ends_with('K') ? 1000.0f : 1.0f);
    }

    bool Buy(std::string_view card, Vec2 control, bool isNeeded) {
        // Anything dear is put off in favour of the next colour.
        const bool isWorthIt =
            isNeeded || (IsShown("NextColour") && PriceOn(card) * 25.0f < PriceOn("NextColour"));
        if (!isWorthIt || !IsShown(fmt::format("{}/Affordable", card))) return false;
        TapAt(control);
        return true;
    }

    /// Returns whether it merged.
    bool BuyUpgrades() {
        const bool needsShades = !HasEveryShade();
        const bool merged = Buy("MergeCard", Controls::Merge, needsShades);
        Buy("PaintCard", Controls::Paint, needsShades);
        Buy("SpeedCard", Controls::Speed, false);
        return merged;
    }

    void EmptyTheStock() {
        GoToTheTable();
        TapAt(Controls::ColorCard(ActiveColor() * ShadesPerColor));
        Dip();
        ASSERT_TRUE(game.WaitUntil([] { return Litres() == 0.0f; }, 120.0f));
        game.Release();
        TapAt(Controls::SellContainer);
        TapAt(Controls::Home);
    }

    std::chrono::system_clock::time_point _start = game.wallClock;
};

TEST_F(WholeGameTest, FromTheFirstStartToCyanAndAllEighteenShades) {
    Play();
    std::vector<Footprint> footprints;
    for (int round = 1; ActiveColor() + 1 < ColorCount || !HasEveryShade(); ++round) {
        ASSERT_LT(Minutes(), 120.0) << "Stuck at colour " << ActiveColor();
        PlayARound();
        // The later colours are played in one sitting, which is where a leak would show.
        if (ActiveColor() < 2 && round % 4 == 0) QuitAndPlay();
        if (!HasEveryShade() || !IsShown("NextColour/Affordable")) continue;

        // A new colour starts the ring afresh, so these moments can be compared.
        TapAt(Controls::NextColor);
        game.Wait(3.0f);
        const Footprint& now = footprints.emplace_back();
        fmt::print("{:>6} after {:4.1f} min: {} objects, {} tweens, {} timers and routines, {} KiB\n",
                   Enums::ToString(static_cast<Mixora::ColorType>(ActiveColor())), Minutes(), now.objects,
                   now.tweens, now.waits, now.heapKiB);
    }
    fmt::print("First merge after {:.1f} min, last shade after {:.1f} min\n", firstMergeMinutes, Minutes());

    ASSERT_EQ(footprints.size(), ColorCount - 1U);
    const Footprint& green = footprints[2];
    const Footprint& cyan = footprints[4];
    EXPECT_EQ(cyan.objects, green.objects);
    EXPECT_LE(cyan.tweens, green.tweens + 16);
    EXPECT_LE(cyan.waits, green.waits + 8);
    EXPECT_LE(cyan.heapKiB, green.heapKiB + 512);

    QuitAndPlay();
    EXPECT_EQ(OvridGame::Managers::JSonSave::ReadDiscoveredColors().colorProps.size(), 18U);
    EXPECT_TRUE(HasEveryShade());
    EXPECT_FALSE(IsShown("NextColour"));
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing

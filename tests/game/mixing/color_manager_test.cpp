/*
 * Checks how buying the next colour type swaps the current ring for a new one, and what happens at
 * both ends of the type range. Each test writes a savegame before play begins, because the active
 * type is restored from it, then buys by button or direct call and compares money, ring, price
 * card and saved data.
 */
#include "support/sent_events.h"
#include "works_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

using ColorManagerTest = WorksTest;

TEST_F(ColorManagerTest, BuyingTheNextTypeReportsTheOldRingAndStartsANewOne) {
    game.WriteFile("savegame.json", R"({"ActiveColorType":2})");
    PlayQuietly({1, 0, 0}, 9100);
    TapAt(Controls::NextColor);

    EXPECT_EQ(Money(), 100.0f);
    EXPECT_EQ(SentEvents(game).back(),
              (SentEvent{"Green_is_opened", 1, {{"Yellow_is_completed", "1/0/0/"}}}));
    EXPECT_EQ(TextOf("NextColour/Price"), "14.0K");
    EXPECT_THAT(game.ReadFile("discoveredColors.json"), HasSubstr(R"({"colorType":3,"colorIndex":0})"));
    EXPECT_THAT(FindAllOfType<Pigment>(), SizeIs(1));
    // This makes two level 0 pigments, too few to merge. The old ring held two more, so if they
    // still counted there would be four and a merge would be on offer.
    Ring().CreatePaint(0);
    EXPECT_FALSE(Ring().HaveMergeableObject()) << "the old pigments are forgotten";

    Play();
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/0/");
    EXPECT_EQ(Ring().Pigments()[0]->MyColor(), Color32::From(Color::Hex(0x2FC55E)));
}

TEST_F(ColorManagerTest, AfterTheLastTypeThereIsNothingToBuy) {
    game.WriteFile("savegame.json", R"({"ActiveColorType":4})");
    PlayQuietly({0}, 50000);
    ColorManager& colors = ColorManager::Instance();
    colors.NextColor();
    // The purchase left the ring at 0/, so the added 1 serves as a marker: a second purchase that
    // went through would start the ring again and lose it.
    Ring().CreatePaint(1);
    colors.NextColor();
    EXPECT_EQ(colors.ActiveColorIndex(), 5);
    EXPECT_EQ(colors.ActiveColorPrice(), 0);
    EXPECT_EQ(Money(), 28000.0f);
    EXPECT_EQ(Ring().GetPigmentIndex(), "0/1/");
    EXPECT_FALSE(IsShown("NextColour"));
}

TEST_F(ColorManagerTest, ASavedTypeThatDoesNotExistIsBroughtIntoRange) {
    for (const auto& [saved, used] : {std::pair(-3, 0), {6, 5}, {2147483647, 5}}) {
        game.WriteFile("savegame.json", fmt::format(R"({{"ActiveColorType":{}}})", saved));
        Play();
        EXPECT_EQ(ColorManager::Instance().ActiveColorIndex(), used);
        EXPECT_EQ(IsShown("NextColour"), used == 0);
        EXPECT_THAT(game.TakeWarnings(), testing::Contains(HasSubstr("colour type")));
    }
}

}  // namespace
}  // namespace Testing

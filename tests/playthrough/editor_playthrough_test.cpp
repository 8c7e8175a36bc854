/*
 * Walks through the in-game editor in one run: opening it from the keypad, visiting its pages,
 * moving the camera and loading another level. The values noted before the keypad is used are
 * compared again after the load, so the visit must neither earn, spend nor lose anything. The
 * steps build on each other and cannot be reordered.
 */
#include "game/mixing/drip.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log_history.h"
#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "platform/ui/log_console.h"
#include "services/save_data.h"
#include "support/editor_keypad.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using Game::Scripts::Mixora::Drip;
using testing::HasSubstr;
using testing::Not;

class EditorPlaythrough : public ShippedGameTest {};

TEST_F(EditorPlaythrough, ADeveloperGetsInVisitsEveryPageAndLoadsALevelUnderFallingDrops) {
    game.environment.device.model = "Pocket 9";
    PlayWithMoney(500);
    TapAt(Controls::Paint);
    TapAt(Controls::Works);
    game.Wait(1.0f);
    Log::Info("The works are running");

    // In the fast mode there is always a drop in the air.
    TapAt(Controls::Works);
    HoldEditorTrigger(game);
    // Makes sure the level is later left with a drop still falling.
    ASSERT_TRUE(FindOfType<Drip>());
    const float money = Money();
    const int pigments = Ring().PigmentCount();

    // The right digits with the last two swapped, which must not open anything.
    TypeOnKeypad(game, "2508=");
    EXPECT_FALSE(IsShown("EditorHome"));
    TypeOnKeypad(game, "2580=");
    EXPECT_TRUE(IsShown("LevelsPage"));

    // The page tabs tapped here and below lie in a row at y 220, 120 apart.
    TapAt({210, 220});
    EXPECT_TRUE(IsShown("ProfilerPage"));
    EXPECT_EQ(TextOf("DeviceModel"), "Pocket 9");

    TapAt({330, 220});
    // Being the last row, it also shows that the typing on the keypad added no line after it.
    EXPECT_EQ(FindOfType<LogConsole>()->VisibleRows().back().message, "The works are running");
    for (const LogEntry& entry : Services::Get<LogHistory>().Entries()) {
        EXPECT_THAT(entry.message, Not(HasSubstr("2580")));
    }

    TapAt({450, 220});
    const Vec3 eye = Camera::Main()->GetTransform().Position();
    TapWidget(game, "PickFollower");
    TapWidget(game, "OffsetY/Plus");
    TapWidget(game, "OffsetY/Plus");
    TapWidget(game, "SaveOffset");
    TapAt(Controls::Fill);  // In plain view on this page, but out of reach.
    game.Wait(1.5f);
    // Two taps on Plus raise the camera by one unit in all, so each is worth 0.5.
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsNear(eye + Axis::Up));
    EXPECT_EQ(OvridGame::Managers::SaveData::Instance().GetCameraOffset(TextOf("ActiveCamera")).y,
              std::stof(TextOf("OffsetY/Value")));

    TapAt({90, 220});
    TapAt({270, 330});
    TapWidget(game, "Option2");
    EXPECT_EQ(Time::Scale(), 0.0f);
    TapAt({270, 800});

    EXPECT_THAT(std::string(CurrentLevel().Name()), HasSubstr("Seaside"));
    EXPECT_FALSE(IsShown("EditorPanel"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    // Equal to the amount from before the visit, despite the waiting in between and the tap on
    // Fill.
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Ring().PigmentCount(), pigments);
    game.Wait(3.0f);
    EXPECT_GT(Money(), money);
}

}  // namespace
}  // namespace Testing

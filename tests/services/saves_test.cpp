/*
 * Covers the JSON record files and the keyed save data: their exact text on disk, what comes back
 * from missing or damaged files, and what happens when a write fails. Tests write through the save
 * classes or place raw text in a file, then compare both the file and the values read back. Disk
 * work can lag behind the game, so the failure test waits for it explicitly.
 */
#include <cerrno>

#include "platform/storage/data_files.h"
#include "services/json_save.h"
#include "services/save_data.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Game::Scripts::Mixora;
using namespace OvridGame::Managers;
using Game::Scripts::UI::ColorProp;
using LiquidArea::PurchaseStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using SavesTest = GameTest;

TEST_F(SavesTest, RecordsKeepTheirFileFormats) {
    JSonSave::SavePurchasedPigment({{2, 2, 2, 2, 2}});
    // Shorter than the record before it, so any remains of the old list would show in the file.
    JSonSave::SavePurchasedPigment({{0, 0, 1}});
    JSonSave::SavePurchasedLiquidItems({{PurchaseStatus::Purchased, PurchaseStatus::UnPurchased}});
    // Enum values are stored as numbers, here 0 for Red and 5 for Cyan. Renumbering an enum would
    // change the meaning of files players already have.
    JSonSave::SaveDiscoveredColors({{{ColorType::Red, 0}, {ColorType::Cyan, 1}}});

    EXPECT_EQ(game.ReadFile("purchasedPigment.json"), R"({"colorIndex":[0,0,1]})");
    EXPECT_EQ(game.ReadFile("liquidItemsState.json"), R"({"purchaseStatuses":[1,0]})");
    EXPECT_EQ(game.ReadFile("discoveredColors.json"),
              R"({"colorProps":[{"colorType":0,"colorIndex":0},{"colorType":5,"colorIndex":1}]})");
    EXPECT_THAT(JSonSave::ReadPurchasedPigment().value().colorIndex, ElementsAre(0, 0, 1));
}

TEST_F(SavesTest, ValuesArePassedOnAsStored) {
    // An empty list is still a record: reading gives a value with no entries, unlike a missing
    // file, which gives no value at all.
    JSonSave::SavePurchasedPigment({});
    EXPECT_EQ(JSonSave::ReadPurchasedPigment(), PurchasedPigment{});

    // 7 matches neither of the statuses saved as 0 and 1, yet it is handed on unchanged, so
    // callers must be ready for values outside the enum.
    game.WriteFile("liquidItemsState.json", R"({"purchaseStatuses":[7]})");
    EXPECT_THAT(JSonSave::ReadPurchasedLiquidItems().value().purchaseStatuses,
                ElementsAre(PurchaseStatus{7}));
}

TEST_F(SavesTest, AFileThatIsMissingDamagedOrOfAnotherShapeReadsAsNone) {
    // The null entry has to come first. It writes no file, and after any later round the files
    // would already exist.
    const char* const texts[] = {nullptr,
                                 "",
                                 R"({"colorIndex":[0,)",
                                 "[0,1]",
                                 R"({"colorIndex":3,"purchaseStatuses":["yes"],"colorProps":[1]})",
                                 R"({"savedBy":"another game"})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text ? text : "no file");
        for (const char* file : {"purchasedPigment.json", "liquidItemsState.json", "discoveredColors.json"}) {
            if (text) game.WriteFile(file, text);
        }
        EXPECT_FALSE(JSonSave::ReadPurchasedPigment());
        EXPECT_FALSE(JSonSave::ReadPurchasedLiquidItems());
        // Discovered colours have no empty result: the reader falls back to a list holding just
        // Red with index 0.
        EXPECT_THAT(JSonSave::ReadDiscoveredColors().colorProps, ElementsAre(ColorProp{ColorType::Red, 0}));
        // A damaged file gives one warning for each of the three reads, while a missing file is
        // normal and gives none.
        EXPECT_EQ(game.TakeWarnings().size(), text ? 3U : 0U);
    }
}

TEST_F(SavesTest, AFailedWriteIsLoggedLeavesTheOldRecordOnDiskAndIsTriedAgainAtTheQuit) {
    JSonSave::SavePurchasedPigment({{1}});
    // The first record must have reached the disk before the fault is set, or that write could
    // fail too.
    DataFiles::WaitForDisk();
    // Only the write step fails, with the error for a full disk; a result of 0 lets the other
    // steps through.
    game.App().Surroundings().writeFault = [](WriteStep step) {
        return step == WriteStep::Write ? ENOSPC : 0;
    };
    JSonSave::SavePurchasedPigment({{1, 0}});
    game.Step();
    DataFiles::WaitForDisk();

    // Three states are checked: the error names the file, the disk keeps the old record, and reads
    // already give the new one.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("purchasedPigment.json")));
    EXPECT_THAT(game.ReadFile("purchasedPigment.json"), HasSubstr("[1]"));
    // Play goes on with what it wrote last.
    EXPECT_THAT(JSonSave::ReadPurchasedPigment().value().colorIndex, ElementsAre(1, 0));

    game.App().Surroundings().writeFault = nullptr;
    // With the fault gone, quitting writes the pending record without another call to save it.
    game.Quit();
    EXPECT_THAT(game.ReadFile("purchasedPigment.json"), HasSubstr("[1,0]"));
}

TEST_F(SavesTest, KeysAreWrittenAtOnceAndGiveTheDefaultUntilThen) {
    const UpgradeStep first{25.0f, 1.0f, 0};
    const UpgradeStep bought{44.0f, 0.5f, 1};
    SaveData::Instance().SetUpgradeStep("Speed", bought);
    SaveData::Instance().SetColorType("ActiveColorType", 3);
    SaveData::Instance().SetCameraOffset("Follower", {1.0f, 2.0f, 3.0f});
    // Starts again without a quit, so what is read below was saved by the setters themselves.
    game.Start({});

    const SaveData& saves = SaveData::Instance();
    // The key is the caller's name directly followed by upgradeStep, with no separator.
    EXPECT_THAT(game.ReadFile("savegame.json"),
                HasSubstr(R"("SpeedupgradeStep":{"price":44.0,"value":0.5,"updateIndex":1})"));
    EXPECT_EQ(saves.GetUpgradeStep("Speed", first), bought);
    // Paint was never saved, so the default passed in comes back.
    EXPECT_EQ(saves.GetUpgradeStep("Paint", first), first);
    EXPECT_EQ(saves.GetColorType("ActiveColorType", 0), 3);
    EXPECT_EQ(saves.GetActiveLiquidItemIndex("liquid_index_key", 4), 4);
    EXPECT_EQ(saves.GetCameraOffset("Follower"), Vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace Testing

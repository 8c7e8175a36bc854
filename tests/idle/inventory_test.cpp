/*
 * Checks the inventory's bookkeeping: totals, requirements, purchases, income, and what is saved
 * and loaded. Most tests set the inventory's state directly, call one of its methods and compare
 * the state after it, without letting time pass. The unlock checks need the clock to run for a
 * second, and the save tests end the game and start it again on the same files. Errors and
 * warnings count as results too, and are taken from the game after the calls that should cause
 * them.
 */
#include "idle/idle_fixture.h"
#include "platform/storage/data_files.h"
#include "platform/time/time.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

class InventoryTest : public IdleTest {
protected:
    static std::vector<RequirementGroup> Needs(const Requirement& requirement) {
        return {{.requirements = {requirement}}};
    }
    static Requirement Having(Ref<Producer> producer) {
        return {.requirementType = RequirementType::Producer, .unlockProducer = {producer}};
    }

    // The running game has to be killed before the file is written: ComeBackAfter quits a game
    // that still runs, and that quit would save over the record. The record goes in as it stands,
    // so it may be broken JSON.
    void StartFromSave(std::string_view record) {
        game.KillOnceSaved();
        game.WriteFile("IdleInventoryData.json", fmt::format(R"({{"IdleInventory":{}}})", record));
        ComeBackAfter(0.0);
    }
};

TEST_F(InventoryTest, TotalsStopAtZeroAndOnlyAKnownCurrencyMeetsARequirement) {
    const auto anyGems = Needs({.unlockAmount = {gem, 0.0f}});
    EXPECT_FALSE(Inventory().IsUnlocked(anyGems));
    // Adding nothing still makes the currency known, and a requirement of 0 gems is met from then
    // on.
    EXPECT_FALSE(Inventory().AddAmount(gem, 0.0f));
    EXPECT_TRUE(Inventory().IsUnlocked(anyGems));

    Inventory().AddAmount(gem, 5.0f);
    // The sign is dropped: removing -3 from 5 leaves 2. Removing 3 from those 2 then fails, but
    // still empties the total.
    EXPECT_TRUE(Inventory().RemoveAmount(gem, -3.0f));
    EXPECT_EQ((CurrencyTuple{gem, Total(gem)}.ToString()), "2 Gems");
    EXPECT_FALSE(Inventory().RemoveAmount(gem, 3.0f));
    EXPECT_EQ(Total(gem), 0.0f);
}

TEST_F(InventoryTest, AnAmountThatIsNoNumberOrInfiniteIsRefusedWithAnErrorAndAddsOrBuysNothing) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    auto& drill = Resources::Add<Upgrade>("Drill");
    auto& lamp = Resources::Add<Upgrade>("Lamp");
    lamp.upgradePerks = {{.targetCurrency = gem, .operation = Operation::Add}};
    Inventory().state.unlockedUpgrades = {lamp};
    Inventory().AddAmount(gem, 2.0f);
    // Each of the three slips past a plain comparison in its own way: minus infinity is a price
    // below any total, and NaN compares false with everything.
    for (const float amount : {infinity, -infinity, std::nanf("")}) {
        SCOPED_TRACE(amount);
        EXPECT_TRUE(Inventory().AddAmount(gem, amount));
        EXPECT_FALSE(Inventory().RemoveAmount(log, amount));
        drill.cost = {gem, amount};
        Inventory().BuyUpgrade(drill);
        lamp.upgradePerks[0].amount = amount;
        Inventory().Tick(gem);
        EXPECT_EQ(Total(gem), 2.0f);
        // One error for each of the four calls, in their order. That log is named although it has
        // no total shows that the amount is checked even then, and the map below still holds gems
        // alone.
        EXPECT_THAT(game.TakeErrors(),
                    ElementsAre(HasSubstr("Gem"), HasSubstr("Log"), HasSubstr("Gem"), HasSubstr("Gem")));
    }
    EXPECT_THAT(Inventory().state.currencyTotals, ElementsAre(Pair(gem, 2.0f)));
    EXPECT_THAT(Inventory().state.unlockedUpgrades, ElementsAre(Ref<Upgrade>(lamp)));
}

TEST_F(InventoryTest, GroupsJoinFromLeftToRightWhateverTheFirstOperand) {
    using enum RequirementOperand;
    // A requirement with no target is met, so each group hangs on its last one.
    const auto group = [&](RequirementOperand operand, bool isMet) {
        return RequirementGroup{operand, {{}, {RequirementType::Upgrade}, Having(isMet ? nullptr : mine)}};
    };
    for (int bits = 0; bits < 16; ++bits) {
        const bool a = bits & 1;
        const bool b = bits & 2;
        const bool c = bits & 4;
        // Bit 3 picks the first group's operand, which must not matter. With a met, b and c unmet,
        // joining from the left gives (1 or 0) and 0, which is unmet; if And bound tighter, 1 or
        // (0 and 0) would be met.
        EXPECT_EQ(Inventory().IsUnlocked({group(bits & 8 ? Or : And, a), group(Or, b), group(And, c)}),
                  (a || b) && c)
            << bits;
    }
    // A type that the check does not know throws, and counts neither as met nor as unmet.
    EXPECT_THROW(Inventory().IsUnlocked(Needs({RequirementType{3}})), ArgumentOutOfRangeError);
}

TEST_F(InventoryTest, ChecksUnlocksOnRealTimeInListOrderAndAnnouncesEachOnce) {
    auto& before = Resources::Add<Producer>("Before");
    auto& after = Resources::Add<Producer>("After");
    auto& boots = Resources::Add<Upgrade>("Boots");
    auto& shed = Resources::Add<Storage>("Shed");
    // All three wait for the mine, which itself needs nothing. Before comes ahead of it in the
    // list, so the first check finds it still locked, while After and Boots profit from the mine's
    // unlock in the same pass.
    before.requirementGroups = after.requirementGroups = boots.requirementGroups = Needs(Having(mine));
    shed.requirementGroups = Needs({.unlockAmount = {gem, 99.0f}});
    // The flag alone unlocks the shed; its 99 gems are never there.
    shed.isUnlocked = true;
    Inventory().itemRefs = {{}, {before, mine, after}, {boots}, {shed}};

    std::string announced;
    const auto note = [&](Ref<IdleItem> item) { announced += fmt::format("{} ", item->Name()); };
    Inventory().events.onUnlockProducer.Add(note);
    Inventory().events.onUnlockUpgrade.Add(note);
    Inventory().events.onUnlockStorage.Add(note);

    // With game time stopped, the checks can only come from real time. The first falls between 0.9
    // s and 1.1 s, and later ones add Before without repeating the others.
    Time::SetScale(0.0f);
    game.Wait(0.9f);
    EXPECT_EQ(announced, "");
    game.Wait(0.2f);
    EXPECT_EQ(announced, "Mine After Boots Shed ");
    game.Wait(3.0f);
    EXPECT_EQ(announced, "Mine After Boots Shed Before ");
}

TEST_F(InventoryTest, AProducerCostsItsWholePriceAndIsBoughtUnannounced) {
    // The fraction is dropped, so the price is 2 gems and the purchase below leaves exactly 0.
    mine->cost.amount = 2.9f;
    mine->requirementGroups = Needs({.unlockAmount = {log, 1.0f}});
    Inventory().itemRefs.availableProducers = {mine};
    // No time passes in this test, so the regular check cannot unlock the mine and an announcement
    // could only come from buying.
    Inventory().events.onUnlockProducer.Add([] { ADD_FAILURE() << "Announced"; });
    Inventory().AddAmount(gem, 2.0f);
    EXPECT_FALSE(Inventory().CanBuy(mine));
    Inventory().BuyProducer(mine);
    EXPECT_EQ(Total(gem), 2.0f);

    Inventory().AddAmount(log, 1.0f);
    EXPECT_TRUE(Inventory().CanBuy(mine));
    Inventory().BuyProducer(mine);
    EXPECT_EQ(Total(gem), 0.0f);
    EXPECT_THAT(Inventory().state.unlockedProducers, ElementsAre(mine));
    // A producer already owned can't be bought again, whereas a currency has no such limit.
    EXPECT_FALSE(Inventory().CanBuy(mine));
    EXPECT_TRUE(Inventory().CanBuy(gem));
}

TEST_F(InventoryTest, AnUpgradeIsBoughtOnceAndItsPerksActOnTheRunningAmount) {
    auto& quarry = Resources::Add<Producer>("Quarry");
    auto& sawmill = Resources::Add<Producer>("Sawmill");
    mine->yield.amount = 2.0f;
    quarry.yield = {gem, 3.0f};
    sawmill.yield = {log, 100.0f};
    Inventory().state.unlockedProducers = {mine, sawmill, quarry};
    auto& drill = Resources::Add<Upgrade>("Drill");
    drill.cost = {gem, 5.5f};
    drill.upgradePerks = {{.targetCurrency = gem, .operation = Operation::Add, .amount = 1.0f},
                          {.targetProducer = quarry, .operation = Operation::Multiply, .amount = 2.0f},
                          {.targetCurrency = gem, .operation = Operation{2}, .amount = 50.0f}};

    Inventory().Tick(gem);
    Inventory().BuyUpgrade(drill);
    // The tick brought 2 + 3 = 5 gems, with the sawmill's logs left out. The upgrade costs 5.5,
    // and unlike a producer's price this is not cut to 5, so it was refused.
    EXPECT_EQ(Total(gem), 5.0f);
    Inventory().AddAmount(gem, 10.0f);
    Inventory().BuyUpgrade(drill);
    Inventory().BuyUpgrade(drill);
    EXPECT_EQ(Total(gem), 9.5f);
    // The quarry's perk doubles all that has been summed up when its turn comes, not just its own
    // 3: (2 + 3) * 2 + 1 = 11. The third perk has an operation that is not known and changes
    // nothing. The second purchase neither costs nor counts again.
    EXPECT_EQ(Inventory().CalculatePerSecondAmount(gem), 11.0f);
}

TEST_F(InventoryTest, SavesInTheBackgroundWithTheTimeInItsBinaryForm) {
    Inventory().AddAmount(log, 6.0f);
    Inventory().AddAmount(gem, 7.0f);
    Inventory().state.unlockedProducers = {mine};
    game.wallClock = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    game.App().EnterBackground();
    // Killed, not quit, so the file can only come from the move to the background. With bit 63
    // set, the ticks read as a signed number are 630822816000000000 - 2^63, which is the negative
    // value below.
    game.Kill();
    // 630822816000000000 ticks, and bit 63.
    EXPECT_THAT(game.ReadFile("IdleInventoryData.json"),
                HasSubstr(R"("offlineTimeString":"-8592549220854775808")"));

    ComeBackAfter(90.7);
    EXPECT_EQ(Inventory().state.offlineSeconds, 90);
    EXPECT_THAT(Inventory().state.currencyTotals, ElementsAre(Pair(log, 6.0f), Pair(gem, 7.0f)));
    EXPECT_THAT(Inventory().state.unlockedProducers, ElementsAre(mine));
    ComeBackAfter(-5.5);
    // Cut towards zero, as 90.7 became 90; rounding down would give -6.
    EXPECT_EQ(Inventory().state.offlineSeconds, -5);
}

TEST_F(InventoryTest, ASpoiledSaveIsReportedAndTheChecksGoOn) {
    // The damage costs no more than the part it is in: a bad time or an unknown producer leaves
    // the gems alone, and a bad entry for logs leaves the entry for gems. A negative total loads
    // as 0. Where the totals or the whole record can't be read, the inventory starts empty.
    const std::pair<const char*, float> savesAndGems[] = {
        {R"({"currencyTotals":{"Gem":4},"offlineTimeString":"noon"})", 4.0f},
        {R"({"currencyTotals":{"Gem":4},"unlockedProducers":["Gone"]})", 4.0f},
        {R"({"currencyTotals":{"Gone":1,"Gem":-4}})", 0.0f},
        {R"({"currencyTotals":{"Log":null,"Gem":4}})", 4.0f},
        {R"({"currencyTotals":{"Gem":4,"Log":"plenty"}})", 4.0f},
        {R"({"currencyTotals":[]})", 0.0f},
        {R"({"currencyTo)", 0.0f},
    };
    for (const auto& [record, gems] : savesAndGems) {
        SCOPED_TRACE(record);
        StartFromSave(record);
        EXPECT_EQ(game.TakeWarnings().size(), 1U);
        EXPECT_EQ(Total(gem), gems);
        EXPECT_FALSE(Inventory().state.currencyTotals.Find(log));
        Inventory().itemRefs.availableProducers = {mine};
        game.Wait(1.1f);
        // The mine alone: a producer that the save names but no asset matches leaves no empty
        // entry behind.
        EXPECT_THAT(Inventory().state.unlockedProducers, ElementsAre(mine));
    }
    StartFromSave(R"({"offlineTimeString":"-1"})");
    // A gap too long for an int stops at its maximum and does not wrap round to a negative time.
    EXPECT_EQ(Inventory().state.offlineSeconds, std::numeric_limits<int>::max());
}

TEST_F(InventoryTest, DeletesTheModulesFilesAndReportsOneThatStays) {
    Inventory().AddAmount(gem, 7.0f);
    SpawnStorage<OutputStorage>(5);
    game.Step();
    game.App().EnterBackground();
    game.WriteFile("PlaceSlotData.json", "{}");
    Inventory().DeleteSavedFiles();
    EXPECT_EQ(Total(gem), 0.0f);
    // The totals are reset at once, but the files go in the background, so the folder can't be
    // looked at before this returns.
    DataFiles::WaitForDisk();
    EXPECT_TRUE(std::filesystem::is_empty(game.PathOf("")));

    // The disk's refusal reaches the log once the frame's files are committed.
    std::filesystem::create_directory(game.PathOf("StorageData.json"));
    // A folder now stands under the file's name, and the deletion fails on it. It is reported once
    // and left in place.
    Inventory().DeleteSavedFiles();
    DataFiles::WaitForDisk();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("StorageData.json")));
    EXPECT_TRUE(std::filesystem::exists(game.PathOf("StorageData.json")));
    // The quit tries what its own saves bring along, and once more.
    game.Quit();
    EXPECT_THAT(game.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("StorageData.json"))));
}

}  // namespace
}  // namespace Testing

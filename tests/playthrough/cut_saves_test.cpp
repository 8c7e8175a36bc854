#include <set>

#include "services/save_data.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;

/// What a start finds of a Paint purchase: whether each of its three records shows it.
struct Bought {
    bool wallet, ring, price;
    bool operator==(const Bought&) const = default;
};

void PrintTo(const Bought& bought, std::ostream* out) {
    *out << "wallet " << bought.wallet << ", ring " << bought.ring << ", price " << bought.price;
}

using CutSavesTest = ShippedGameTest;

TEST_F(CutSavesTest, AKillAtAnyStepOfAPurchaseFindsItInTheWalletTheRingAndThePriceOrInNoneOfThem) {
    PlayWithMoney(1000);
    const auto paintStep = [] {
        return SaveData::Instance().GetUpgradeStep("Paint", {0.0f, 0.0f, -1}).updateIndex;
    };
    const float money = Money();
    const std::string ring = Ring().GetPigmentIndex();
    const int step = paintStep();

    game.CopyTheFolderAtEachStep();
    TapAt(Controls::Paint);
    const std::vector<std::filesystem::path> copies = game.TakeCopies();
    const std::string boughtRing = Ring().GetPigmentIndex();
    ASSERT_NE(boughtRing, ring);
    ASSERT_LT(Money(), money - 10.0f);

    std::set<bool> moments;
    for (const std::filesystem::path& copy : copies) {
        SCOPED_TRACE(copy.filename());
        game.environment.dataFolder = copy;
        Play();
        const Bought found{Money() < money - 10.0f, Ring().GetPigmentIndex() == boughtRing,
                           paintStep() != step};
        EXPECT_TRUE((found == Bought{found.wallet, found.wallet, found.wallet}))
            << testing::PrintToString(found);
        moments.insert(found.wallet);
        game.Kill();
    }
    // The purchase is the tap's one commit of several files, so both moments are found.
    EXPECT_EQ(moments, (std::set<bool>{false, true}));
}

}  // namespace
}  // namespace Testing

/*
 * Checks that a purchase reaches the disk as a whole or not at all, across the files that hold the
 * money, the ring and the upgrade steps. One test copies the save folder at each step of a
 * purchase and starts the game from every copy, as if it had been killed there. The other makes
 * one save unreadable, buys in that run and expects the files to stay as they were. Both compare
 * what a fresh start finds with values noted beforehand.
 */
#include <fstream>
#include <map>
#include <set>

#include "services/save_data.h"
#include "support/passing_disk.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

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
    // The fallback carries index -1, so a record that is absent cannot be mistaken for a real
    // step.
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
    // The price must exceed 10, because a start below counts as showing the purchase only if its
    // money is more than 10 under the old amount.
    ASSERT_LT(Money(), money - 10.0f);

    // Collects which outcomes were seen. Without it the test would pass even if all the copies
    // came from the same side of the purchase.
    std::set<bool> moments;
    for (const std::filesystem::path& copy : copies) {
        SCOPED_TRACE(copy.filename());
        game.environment.dataFolder = copy;
        Play();
        const Bought found{Money() < money - 10.0f, Ring().GetPigmentIndex() == boughtRing,
                           paintStep() != step};
        // Holds when all three records agree with the wallet. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        EXPECT_TRUE((found == Bought{found.wallet, found.wallet, found.wallet}))
            << testing::PrintToString(found);
        moments.insert(found.wallet);
        game.Kill();
    }
    // The purchase is the tap's one commit of several files, so both moments are found.
    EXPECT_EQ(moments, (std::set<bool>{false, true}));
}

/// The system's disk, but for one file that it refuses to read, as it would another user's.
class RefusingDisk final : public PassingDisk {
public:
    explicit RefusingDisk(std::string refused) : _refused(std::move(refused)) {}

    std::optional<std::string> Read(const Folder& folder, std::string_view name,
                                    std::size_t mostBytes) override {
        // Thrown rather than returned as an empty result, so that a file which cannot be read
        // differs from one that does not exist.
        if (name == _refused) throw std::system_error(EACCES, std::generic_category());
        return PassingDisk::Read(folder, name, mostBytes);
    }

private:
    std::string _refused;
};

TEST_F(CutSavesTest, PurchasesInARunThatCannotReadOneOfItsSavesLeaveTheDiskAtTheLastWholeMoment) {
    const auto paintStep = [] {
        return SaveData::Instance().GetUpgradeStep("Paint", {0.0f, 0.0f, -1}).updateIndex;
    };
    const auto savedFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(game.PathOf(""))) {
            const std::string name = entry.path().filename().string();
            // The analytics log is left out, so only the saves are compared.
            if (name != "analytics.jsonl") files[name] = game.ReadFile(name);
        }
        return files;
    };
    for (const char* refused : {"purchasedPigment.json", "savegame.json", "preferences.json"}) {
        SCOPED_TRACE(refused);
        // The previous run has to end before its folder is emptied, or it could still write into
        // the new one.
        game.KillOnceSaved();
        std::filesystem::remove_all(game.PathOf(""));
        std::filesystem::create_directory(game.PathOf(""));
        PlayWithMoney(1000);
        const float money = Money();
        const std::string ring = Ring().GetPigmentIndex();
        const int step = paintStep();
        game.Quit();
        const auto saved = savedFiles();

        RefusingDisk disk(refused);
        // The environment keeps a plain pointer to this local, so the real disk must be put back
        // before the loop body ends.
        game.environment.disk = &disk;
        Play();
        for (int purchase = 0; purchase < 3; ++purchase) TapAt(Controls::Paint);
        // Proves that the purchases did happen in memory; otherwise unchanged files would show
        // nothing.
        EXPECT_NE(Ring().GetPigmentIndex(), ring);
        game.Quit();
        const auto errors = game.TakeErrors();
        EXPECT_THAT(errors,
                    ElementsAre(AllOf(StartsWith(refused), EndsWith("nothing more is saved in this run"))));
        EXPECT_EQ(savedFiles(), saved);

        game.environment.disk = &RealDisk();
        Play();
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Ring().GetPigmentIndex(), ring);
        EXPECT_EQ(paintStep(), step);
    }
}

}  // namespace
}  // namespace Testing

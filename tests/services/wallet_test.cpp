/*
 * Follows the player's money from the starting grant through spending, saving and reloading,
 * including odd or extreme values in the preferences file. Most tests play the shipped game,
 * change the balance or the file, start again and compare; the last two use the wallet without the
 * shipped scenes. Balances are floats in play but whole numbers once saved, which explains many of
 * the expected values.
 */
#include "content/scenes/channels.h"
#include "platform/storage/preferences.h"
#include "services/game_manager.h"
#include "support/shipped_game.h"

namespace Testing {
namespace {

using namespace OvridGame::Managers;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = CollectibleItem::Type;

class WalletTest : public ShippedGameTest {
protected:
    static CollectibleManager& Wallet() { return CollectibleManager::Instance(); }
};

TEST_F(WalletTest, StartingMoneyIsGrantedOnceAndSurvivesAKill) {
    Play();
    EXPECT_EQ(Money(), 20.0f);
    Play();
    EXPECT_EQ(Money(), 20.0f);
    // Taking 100 from 20 stops at 0 instead of going negative. The next start must leave it at 0
    // and not grant the 20 again.
    Wallet().RemoveAmount(100, Type::Money);
    Play();
    EXPECT_EQ(Money(), 0.0f);
}

TEST_F(WalletTest, TheStartingMoneyFlagCountsInAnySpellingOfANumber) {
    for (const char* flag : {"1", "1.0", "1e0", "7.0"}) {
        // Money stays at 5 if the flag is recognised; otherwise the starting grant would change
        // it.
        game.WriteFile("preferences.json", fmt::format(R"({{"Money":5,"StartPrice":{}}})", flag));
        Play();
        EXPECT_EQ(Money(), 5.0f) << flag;
    }
}

// Every case starts from 100 and gains 12.7. The gain alone is not saved, so doing nothing leaves
// 100. Background and quit save 112.7 as 112, and a payment of 30 saves 82.7 as 82: the fraction
// is cut off, not rounded.
TEST_F(WalletTest, WholeMoneyIsSavedOnPaymentBackgroundAndQuit) {
    const struct {
        const char* what;
        std::function<void()> happen;
        float left;
    } cases[] = {
        {"nothing", [] {}, 100.0f},
        {"a payment", [] { Wallet().RemoveAmount(30, Type::Money); }, 82.0f},
        {"background", [this] { game.App().EnterBackground(); }, 112.0f},
        {"quit", [this] { game.Quit(); }, 112.0f},
    };
    for (const auto& [what, happen, left] : cases) {
        PlayWithMoney(100);
        GiveMoney(12.7f);
        happen();
        Play();
        EXPECT_EQ(Money(), left) << what;
    }
}

TEST_F(WalletTest, ABalanceBeyondIntIsSavedAsTheLargestInt) {
    Play();
    for (int i = 0; i < 300; ++i) Wallet().Hack();
    EXPECT_GT(Money(), 2.9e9f);
    QuitAndPlay();
    // The largest int is 2147483647, which a float cannot hold exactly; read back, it becomes
    // 2147483648.
    EXPECT_EQ(Money(), 2147483648.0f);
}

TEST_F(WalletTest, LeavingInAnyFrameOfTheStartKeepsMoneyAndLitres) {
    game.WriteFile("preferences.json", R"({"Money":500,"StartPrice":1,"litter_key":7.5})");
    // Leaves after 0 to 5 frames, when the saved amounts may not have been loaded yet. Saving at
    // that point must not replace them with empty balances. The file is written once, before the
    // loop, so a loss in one round would also carry into the next.
    for (int frames = 0; frames < 6; ++frames) {
        game.Start(Content::GameProject());
        game.Step(frames);
        game.App().EnterBackground();
        QuitAndPlay();
        ASSERT_EQ(Money(), 500.0f) << frames;
        ASSERT_EQ(GameManager::Instance().Liter(), 7.5f) << frames;
    }
}

TEST_F(WalletTest, AbsurdSavedAmountsAreBroughtIntoRange) {
    // Negative amounts become 0, amounts beyond int are held at its maximum, and text or a list
    // counts as 0. 3e38 still fits a float while 1e39 does not, so both sides of that limit are
    // covered.
    const std::pair<const char*, float> cases[] = {{"-5", 0.0f},
                                                   {"3e38", 2147483648.0f},
                                                   {"1e39", 2147483648.0f},
                                                   {"1e300", 2147483648.0f},
                                                   {"-1e300", 0.0f},
                                                   {R"("rich")", 0.0f},
                                                   {"[1]", 0.0f}};
    for (const auto& [saved, expected] : cases) {
        game.WriteFile("preferences.json",
                       fmt::format(R"({{"Money":{0},"litter_key":{0},"StartPrice":1}})", saved));
        Play();
        EXPECT_EQ(Money(), expected) << saved;
        EXPECT_EQ(GameManager::Instance().Liter(), expected) << saved;
        EXPECT_THAT(game.TakeWarnings(), testing::Contains(HasSubstr("litter_key"))) << saved;
    }
}

TEST_F(WalletTest, WorksInASceneWithNoMenus) {
    std::vector<float> announced;
    const auto wallet = Spawn<CollectibleManager>([&](CollectibleManager& made) {
        made.onCurrencyChange = Content::Channels::CurrencyChanged();
        // The listener reads the balance itself, so the wallet must update it before announcing.
        // Each change is announced at once, with its fraction.
        Content::When(made.Owner(), *made.onCurrencyChange).Add([&] { announced.push_back(Money()); });
    });
    wallet->AddAmount(2.5f, Type::Money);
    wallet->AddAmount(4.0f, Type::Money);
    wallet->RemoveAmount(1, Type::Money);
    game.Step();

    EXPECT_THAT(announced, ElementsAre(2.5f, 6.5f, 5.5f));
    // The balance of 5.5 is saved as 5.
    EXPECT_EQ(Preferences::GetFloat("Money"), 5.0f);
}

TEST_F(WalletTest, LargestAndSmallestBalanceLeaveOutTheNoneType) {
    // Has to come before the next line, which creates the Money entry; with no currency to
    // compare, the query throws.
    EXPECT_THROW(Wallet().MaxCurrencyItem(), std::logic_error);
    Wallet().GetCurrencyAddIfNotExists(Type::Money).amount = 5.0f;
    // An amount of 1 would make None the smallest and 9 would make it the largest, so the two
    // rounds test both queries.
    for (const float amount : {1.0f, 9.0f}) {
        Wallet().GetCurrencyAddIfNotExists(Type::None).amount = amount;
        EXPECT_EQ(Wallet().MaxCurrencyItem().amount, 5.0f);
        EXPECT_EQ(Wallet().MinCurrencyItem().amount, 5.0f);
    }
}

}  // namespace
}  // namespace Testing

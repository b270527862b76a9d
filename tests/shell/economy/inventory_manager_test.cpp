/*
 * Sends currency and item changes through the InventoryManager and checks the wallet, the receipt,
 * the event counters and the notifications that result. The fixture writes down each notification
 * as a short text in order of arrival, so a test can compare both content and sequence. Starting
 * balances are written straight into the wallet, which notifies nobody. XP gets the closest look,
 * because one change can raise several levels, each with payments and announcements of its own.
 */
#include "shell/economy/inventory_manager.h"

#include "foundation/data/data_manager.h"
#include "game_support/economy_test.h"
#include "platform/client/platform_server.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class InventoryManagerTest : public EconomyTest {
protected:
    // The four subscriptions share one list, so the order between different events can be tested.
    // They use _owner as their subscriber and write to this fixture.
    InventoryManagerTest() {
        Inventory().OnCurrencyModified.Subscribe(&_owner, [this](const InventoryManager::Receipt& receipt) {
            _heard.push_back(Format("{0} {1}->{2}", receipt->TransactionInstance->Currency, receipt->OriginalValue,
                                    receipt->NewValue));
        });
        Inventory().OnPlayerLevelUp.Subscribe(&_owner,
                                              [this](float level) { _heard.push_back(Format("up {0}", level)); });
        Inventory().OnLatePlayerLevelUp.Subscribe(&_owner,
                                                  [this](float level) { _heard.push_back(Format("late {0}", level)); });
        Inventory().OnPlayerGainedXP.Subscribe(&_owner,
                                               [this](float level) { _heard.push_back(Format("xp {0}", level)); });
    }

    // A reference to the live inventory: assignments through it skip the manager's checks,
    // notifications and counters.
    static InventoryInstance& Wallet() { return *Get<WorldManager>().GetInventory(); }
    static int Count(TrackedEvent event) { return Get<WorldManager>().GetEventCount(event); }
    // Gives the number of entries waiting in one queue of the platform server's cache.
    static std::size_t Ledger(Lumaro::CacheKey queue) {
        return Get<Lumaro::PlatformServer>().Cache().Queued(queue).size();
    }

    std::vector<std::string> _heard;
};

TEST_F(InventoryManagerTest, RefusesASpendBeyondTheBalanceAndChangesNothing) {
    Wallet().SC = 100;
    // Spending the exact balance is allowed; the limit is passed only at 101 of 100.
    EXPECT_TRUE(Inventory().ModifyCurrency(Currency::SC, -100)->TransactionSuccessful);
    Wallet().SC = 100;
    const auto refused = Inventory().ModifyCurrency(Currency::SC, -101);
    EXPECT_FALSE(refused->TransactionSuccessful);
    EXPECT_EQ(Wallet().SC, 100);

    // Currencies that the wallet does not hold read -1 and ignore changes; event currency lives with the event.
    EXPECT_TRUE(Inventory().ModifyCurrency(Currency::EventCurrency, 5)->TransactionSuccessful);
    EXPECT_FALSE(Inventory().ModifyCurrency(Currency::KittenCurrency, -1)->TransactionSuccessful);
    EXPECT_THAT(_heard, ElementsAre("SC 100->0", "SC 100->100", "EventCurrency -1->-1", "KittenCurrency -1->-1"));

    // Spends and refusals are reported as earnings with a negative amount: the counter follows the balance.
    EXPECT_EQ(Count(TrackedEvent::EarnSC), -201);
}

TEST_F(InventoryManagerTest, ReportsOnlyTheHardCurrencyChangesThatWereMade) {
    Wallet().HC = 10;
    // The balance goes 10, 25, 25, then the spend of 30 is refused, and 25 brings it to 0.
    Inventory().ModifyCurrency(Currency::HC, 15);
    Inventory().ModifyCurrency(Currency::HC, 0);
    Inventory().ModifyCurrency(Currency::HC, -30);
    Inventory().ModifyCurrency(Currency::HC, -25);

    EXPECT_EQ(Wallet().HC, 0);
    EXPECT_EQ(Ledger(Lumaro::CacheKey::ADD_HC), 1u);
    EXPECT_EQ(Ledger(Lumaro::CacheKey::SPEND_HC), 2u);  // The change of 0 is a spend of 0; the refusal is not sent.
}

TEST_F(InventoryManagerTest, AFullHeartsBarEarnsABasketAndKeepsTheRest) {
    const std::int64_t need = Inventory().GetHeartsNeeded();
    EXPECT_EQ(need, 4);  // InitalHeartsForDelivery
    // One short of a full bar earns nothing yet. The 2 hearts that follow make 5 against a need of
    // 4: one basket and 1 heart left over.
    Inventory().ModifyCurrency(Currency::Hearts, need - 1);
    EXPECT_EQ(Count(TrackedEvent::BasketEarned), 0);

    const auto receipt = Inventory().ModifyCurrency(Currency::Hearts, 2);
    EXPECT_TRUE(receipt->TransactionSuccessful);
    EXPECT_EQ(receipt->BarFills, 1);
    EXPECT_EQ(Wallet().Hearts, 1);
    EXPECT_EQ(Count(TrackedEvent::BasketEarned), 1);
}

// The 87 XP pay for three levels and leave 7. Level 5 takes 70, so the level with its fraction
// reads 4 + 7/70.
TEST_F(InventoryManagerTest, XPRaisesTheLevelOneAtATimeAndEachLevelPays) {
    // Levels 2, 3 and 4 take 10, 25 and 45 XP, and pay 13 + 0 + 25 fish coins and 50 + 65 + 80 tokens.
    const auto receipt = Inventory().ModifyCurrency(Currency::XP, 10 + 25 + 45 + 7);

    EXPECT_EQ(Wallet().Level, 4);
    EXPECT_EQ(Wallet().XP, 7);
    EXPECT_EQ(receipt->BarFills, 3);
    EXPECT_EQ(Wallet().SC, 38);
    EXPECT_EQ(Wallet().Tokens, 195);
    EXPECT_FLOAT_EQ(Inventory().GetPlayerLevel(), 4 + 7 / 70.0f);
    EXPECT_EQ(Count(TrackedEvent::PlayerLevelUp), 3);
    const std::vector<std::string> levels(_heard.begin(), _heard.end());
    // For each level the payments come first, then the level-up and the late level-up. The XP
    // receipt arrives last and shows only the remainder. Level 3 pays no fish coins, so there is
    // no SC entry for it.
    EXPECT_THAT(levels, ElementsAre("SC 0->13", "Tokens 0->50", "up 2", "late 2", "Tokens 50->115", "up 3", "late 3",
                                    "SC 13->38", "Tokens 115->195", "up 4", "late 4", "XP 0->7", "xp 4"));
}

TEST_F(InventoryManagerTest, TheLastLevelIsAnnouncedAndPaidAndStaysWhole) {
    // The 4100 XP carry level 29 over its last step. What is left is not shown as a fraction, so
    // the level reads exactly 30.
    Wallet().Level = 29;
    Wallet().XP = 3500;
    const auto receipt = Inventory().ModifyCurrency(Currency::XP, 600);

    EXPECT_EQ(Wallet().Level, 30);
    EXPECT_EQ(receipt->BarFills, 1);
    EXPECT_THAT(_heard, testing::Contains("up 30"));
    EXPECT_EQ(Wallet().SC, 0);  // The last level brings a VIP, so its alternate is not paid.
    EXPECT_EQ(Wallet().HC, 40);
    EXPECT_TRUE(Inventory().IsMaxLevel());
    EXPECT_EQ(Inventory().GetPlayerLevel(), 30.0f);

    _heard.clear();
    Inventory().ModifyCurrency(Currency::XP, 5000);
    EXPECT_EQ(Wallet().Level, 30);
    EXPECT_EQ(Inventory().GetPlayerLevel(), 30.0f);
    // At the top level new XP is dropped: the receipt still goes out, but it shows no change and
    // no level-up follows.
    EXPECT_THAT(_heard, ElementsAre("XP 0->0", "xp 30"));
}

TEST_F(InventoryManagerTest, AThirdRewardThatThePlayerHasIsReplacedByItsAlternate) {
    Wallet().expansionLevelCafe = 2;  // The café had its second area when the session began.
    Inventory().ModifyCurrency(Currency::XP, 10);
    // Lowering the value before level 3 does not bring the expansion back as a reward. The
    // alternate of 18 is still paid, where the earlier test got 0 at this level.
    Wallet().expansionLevelCafe = 1;
    Inventory().ModifyCurrency(Currency::XP, 25);
    EXPECT_EQ(Wallet().SC, 13 + 18);  // Level 3 pays SC:18 in place of the expansion.

    const auto cat = std::make_shared<CatInstance>();
    cat->ItemID = "CAT_004";
    Get<WorldManager>().AddCat(cat);
    // A new CatInstance starts at a level that counts as adopted, so the player already has this
    // reward. At level 0 the cat itself is given again.
    EXPECT_TRUE(Inventory().ShouldAlternateRewardBeUsed("CAT_004"));
    cat->Level = 0;  // Known, not adopted.
    EXPECT_FALSE(Inventory().ShouldAlternateRewardBeUsed("CAT_004"));
    EXPECT_FALSE(Inventory().ShouldAlternateRewardBeUsed("VIP_001"));
    // The word disabled in place of a reward id always selects the alternate.
    EXPECT_TRUE(Inventory().ShouldAlternateRewardBeUsed("disabled"));
}

TEST_F(InventoryManagerTest, UpgradeItemCountsMayGoBelowZero) {
    const auto legendary = Get<DataManager>().UpgradeItemDB.GetByID("I_ST_L1");
    int heard = 0;
    // Takes whatever arguments the event passes, as only the number of calls matters.
    Inventory().OnItemModified.Subscribe(&_owner, [&heard](auto&&...) { ++heard; });
    Inventory().ModifyItem(legendary, 2);
    // Items have no balance check as currencies do: 2 - 3 leaves -1 and is announced. The earned
    // counter takes gains only and stays at 2.
    Inventory().ModifyItem(legendary, -3);

    EXPECT_EQ(Inventory().GetCatUpgradeItemQuantityForID("I_ST_L1"), -1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Count(TrackedEvent::LegendaryItemsEarned), 2);
}

TEST_F(InventoryManagerTest, ExpansionsFollowTheLevelAndNeverShrink) {
    Wallet().Level = 10;
    Inventory().RefreshExpansionLevels();
    const int cafe = Inventory().GetExpansionLevelCafe();
    EXPECT_GT(cafe, 1);
    // The level falls back to 1, but a refresh may only raise the expansion, so the value from
    // level 10 remains.
    Wallet().Level = 1;
    Inventory().RefreshExpansionLevels();
    EXPECT_EQ(Inventory().GetExpansionLevelCafe(), cafe);
}

}  // namespace
}  // namespace Purrlane

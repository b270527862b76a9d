/*
 * Follows reward codes from text to wallet, then covers the random draws, station upgrades and
 * prices built on the same items. Codes are first turned into a list of items and quantities, and
 * giving them changes the wallet only if the id is known and the count is positive. Random results
 * are tested by their totals or by emptying a bag completely, so no test depends on a certain
 * draw. Balances and data rows are set by hand where exact costs matter.
 */
#include "shell/economy/item_manager.h"

#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "game_support/economy_test.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/lucky_cat/lucky_cat_item_order_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;
using testing::Pair;

class ItemManagerTest : public EconomyTest {
protected:
    static InventoryInstance& Wallet() { return *Get<WorldManager>().GetInventory(); }
    // Leaves the level at its starting value, which counts as adopted. The rarity draws depend on
    // which cats the player has.
    static void Adopt(const char* id) {
        auto cat = std::make_shared<CatInstance>();
        cat->ItemID = id;
        Get<WorldManager>().AddCat(cat);
    }
    // Writes each item as type, id, currency and quantity. A missing list reads none, which
    // differs from the empty text of an empty list. Two spaces in a row mean an empty id.
    static std::string Described(const std::optional<ItemInfoList>& items) {
        if (!items) return "none";
        std::vector<std::string> parts;
        for (const auto& item : *items)
            parts.push_back(Format("{0} {1} {2} {3}", item.ItemType, item.ItemID, item.Currency, item.Quantity));
        return Engine::Strings::Join(parts, ", ");
    }
    // Compares whole lines, so a warning that merely contains the text is not counted.
    static long Count(const std::vector<std::string>& lines, const std::string& text) {
        return std::ranges::count(lines, text);
    }
    std::string Parsed(const std::string& code) { return Described(Items().CreateGiftItemInstanceList(code)); }
};

TEST_F(ItemManagerTest, ReadsRewardCodes) {
    // A code is an id and an optional count after a colon. A missing count means 1, spaces around
    // the number are allowed and a third part is ignored. Lower case, an empty count, words and
    // fractions give no list. For items other than currencies, the HC in the result is only the
    // field's default.
    const std::pair<const char*, const char*> cases[]{
        {"HC", "GenericCurrency  HC 1"},
        {"HC:10", "GenericCurrency  HC 10"},
        {"FC: 7 ", "GenericCurrency  Tokens 7"},
        {"CAT_003", "Cats CAT_003 HC 1"},
        {"I_TRAIT_0:2", "UpgradeItem I_TRAIT_0 HC 2"},
        {"BASK_DA1", "Delivery DA1 HC 1"},
        {"EVBOOST_2:1:extra", "EventBooster EVBOOST_2 HC 1"},
        {"hc", "none"},
        {"HC:", "none"},
        {"HC:ten", "none"},
        {"SC:1.5", "none"},
        {"NOPE_003", "none"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(Parsed(code), expected) << code;
    EXPECT_EQ(ItemManager::GetItemTypeForID("I_ST_C1"), ItemType::UpgradeItem);
    EXPECT_TRUE(ItemManager::ItemIDIsForStationUpgradeItem("I_ST_C1"));
    EXPECT_EQ(ItemManager::GetItemTypeForID("Tokens"), ItemType::FC);
    EXPECT_EQ(ItemManager::GetItemTypeForID("XP"), ItemType::GenericCurrency);
}

// Reading and giving are separate steps: BASK_DA1 reads well in the test above but cannot be given
// here. Zero and negative counts are refused too, so a code cannot take currency away.
TEST_F(ItemManagerTest, ACodeThatNamesNothingOrCountsBadlyGrantsNothing) {
    // Such codes can come by mail: they must neither end the run nor give anything.
    for (const char* code : {"CAT_999", "FURN_999:2", "I_TRAIT_99", "HC:abc", "SC:-5", "SC:0", "BASK_DA1", "Nothing"})
        EXPECT_EQ(Items().GiveItem(code), std::nullopt) << code;
    EXPECT_EQ(Wallet().HC, 0);
    EXPECT_EQ(Wallet().SC, 0);
    EXPECT_EQ(Count(Logged(LogType::Warning), "No item could be given for id: CAT_999"), 1);
    // The warning names the id without its BASK_ prefix, as the reading step left it.
    EXPECT_EQ(Count(Logged(LogType::Warning), "No item could be given for id: DA1"), 1);

    // The return value lists what was given, and the wallet lines below confirm the same amounts.
    EXPECT_THAT(Items().GiveItem("HC:10"), Optional(ElementsAre(Field(&ItemInfoInstance::Quantity, 10))));
    EXPECT_THAT(Items().GiveItem("I_TRAIT_0:2"), Optional(ElementsAre(Field(&ItemInfoInstance::ItemID, "I_TRAIT_0"))));
    EXPECT_EQ(Wallet().HC, 10);
    EXPECT_EQ(Wallet().GetItemAmount("I_TRAIT_0"), 2);
}

TEST_F(ItemManagerTest, RarityCodesDrawTheAdoptedCatsItemsOfThatRarityOrLower) {
    // Before any cat is adopted, every rarity gives the starter item.
    EXPECT_EQ(Parsed("L:3"), "UpgradeItem I_TRAIT_0 HC 3");

    Adopt("CAT_003");  // I_TRAIT_0 and I_RARITY_C1
    Adopt("CAT_001");  // I_TRAIT_2 and I_RARITY_C2
    // R allows both cats' rarity items but not their trait items. Which of the two comes up is
    // random, so only the ids and the sum of 50 are fixed.
    const auto drawn = *Items().CreateGiftItemInstanceList("R:50");
    int total = 0;
    for (const auto& item : drawn) {
        EXPECT_TRUE(item.ItemID == "I_RARITY_C1" || item.ItemID == "I_RARITY_C2") << item.ItemID;
        total += item.Quantity;
    }
    EXPECT_EQ(total, 50);
    // Fifty draws could all give the same item, hence at most 2 entries and not exactly 2.
    EXPECT_LE(drawn.size(), 2u);  // Merged by id.
}

TEST_F(ItemManagerTest, TheLuckyCatDrawsFromABagInProportionToChance) {
    // The bag holds ceil(100 x Chance) of each station item: 45, 28, 16, 8 and 3. After the scripted first draws it is
    // emptied exactly, and then made again.
    const int scripted = static_cast<int>(Get<DataManager>().LuckyCatItemOrderDB.Items.size());
    // The first draws follow the order table row by row. They must be used up before the bag can
    // be measured.
    for (int draw = 0; draw < scripted; ++draw) {
        EXPECT_EQ(Items().GetRandomStationUpgradeItem()->ID,
                  Get<DataManager>().LuckyCatItemOrderDB.Items[static_cast<std::size_t>(draw)]->ItemID);
    }
    std::map<std::string, int> drawn;
    // The shares add up to 45 + 28 + 16 + 8 + 3 = 100, so 100 draws empty the bag and the counts
    // are exact whatever the order.
    for (int draw = 0; draw < 100; ++draw) ++drawn[Items().GetRandomStationUpgradeItem()->ID];
    EXPECT_THAT(drawn, ElementsAre(Pair("I_ST_C1", 45), Pair("I_ST_E1", 8), Pair("I_ST_L1", 3), Pair("I_ST_R1", 16),
                                   Pair("I_ST_U1", 28)));
    EXPECT_TRUE(Wallet().LuckyCatPullPool.empty());
    EXPECT_NE(Items().GetRandomStationUpgradeItem(), nullptr);
    // The total counts the scripted draws, the 100 from the bag and the one that made it refill.
    EXPECT_EQ(Inventory().GetLuckyCatTotalPulls(), scripted + 101);
}

TEST_F(ItemManagerTest, AStationLevelsUpWithItsItemsAndHeartsAndTopsUpForHardCurrency) {
    auto& data = Get<DataManager>();
    auto row = std::make_shared<CatStationInfoData>();
    row->ID = "STATION_001";
    row->LevelUnlocked = 9;
    row->RequiredItemMultiplier = 2;
    // Each table is cut down to one row, so the costs follow from the numbers here. With the
    // multiplier of 2 the step to level 10 takes 3 x 2 = 6 commons and 1 x 2 = 2 rares.
    data.CatStationInfoDB.Items = {row};
    auto top = std::make_shared<CatStationUpgradeData>();
    top->Level = 10;
    top->CommonsRequired = 3;
    top->RaresRequired = 1;
    top->HeartsRequired = 50;
    data.CatStationUpgradeDB.Items = {top};

    CatStationInstance station;
    station.ItemID = "STATION_001";
    station.Level = 9;
    station.HeartsCollectedThisLevel = 50;
    Wallet().Level = 9;
    Wallet().UpgradeItemsDictionary["I_ST_C1"] = 4;
    Wallet().UpgradeItemsDictionary["I_ST_R1"] = 2;
    EXPECT_FALSE(Items().CanAffordStationUpgrade(station));
    // The wallet has 4 of 6 commons and both rares, so only 2 commons are missing.
    EXPECT_EQ(Items().GetStationUpgradeItemCost(station), 2);  // Two commons at 1 HC

    Wallet().HC = 1;
    // With 1 HC for a cost of 2 the top-up is refused as a whole. With 2 HC it buys the missing
    // commons and leaves the rares alone.
    EXPECT_FALSE(Items().TryTopupStationUpgradeItems(station));
    Wallet().HC = 2;
    EXPECT_TRUE(Items().TryTopupStationUpgradeItems(station));
    EXPECT_EQ(Wallet().HC, 0);
    EXPECT_EQ(Wallet().GetItemAmount("I_ST_C1"), 6);
    EXPECT_EQ(Wallet().GetItemAmount("I_ST_R1"), 2);

    // The player's level is read through its cache, which XP refreshes.
    Wallet().Level = 8;
    // A change of 0 XP alters no balance and is used here just to refresh the cached level.
    Inventory().ModifyCurrency(Currency::XP, 0);
    EXPECT_FALSE(Items().CanAffordStationUpgrade(station));
    Wallet().Level = 9;
    Inventory().ModifyCurrency(Currency::XP, 0);
    // The purchase takes the 6 commons and 2 rares and sets the hearts back to 0.
    EXPECT_TRUE(Items().TryPurchaseStationUpgrade(station));
    EXPECT_EQ(Wallet().GetItemAmount("I_ST_C1"), 0);
    EXPECT_EQ(Wallet().GetItemAmount("I_ST_R1"), 0);
    EXPECT_EQ(station.HeartsCollectedThisLevel, 0);

    // There is no upgrade row above level 10: the station cannot be upgraded, the cost is 0 and a
    // top-up reports failure instead of a free success.
    station.Level = 10;
    EXPECT_FALSE(Items().CanAffordStationUpgrade(station));
    EXPECT_EQ(Items().GetStationUpgradeItemCost(station), 0);
    EXPECT_FALSE(Items().TryTopupStationUpgradeItems(station));
}

TEST_F(ItemManagerTest, OldUpgradeItemsBecomeTraitAndRarityItems) {
    // With no old items in the wallet the conversion must add nothing.
    Items().ConvertOldItemsToPersonalityItems();
    EXPECT_EQ(Wallet().GetItemAmount("I_TRAIT_0"), 0);

    Wallet().UpgradeItemsDictionary["I_UP_C1"] = 600;
    Wallet().UpgradeItemsDictionary["I_UP_R1"] = 400;
    Items().ConvertOldItemsToPersonalityItems();
    // The old entries are erased, not set to 0, so a further conversion finds nothing left to
    // exchange.
    EXPECT_FALSE(Wallet().UpgradeItemsDictionary.contains("I_UP_C1"));
    EXPECT_FALSE(Wallet().UpgradeItemsDictionary.contains("I_UP_R1"));
    // 279 trait items and 9, 6, 5, 2 and 1 of the rarities: with no cat adopted, all are the starter item.
    EXPECT_EQ(Wallet().GetItemAmount("I_TRAIT_0"), 279 + 9 + 6 + 5 + 2 + 1);
}

TEST_F(ItemManagerTest, ValuesItemsInHardCurrency) {
    EXPECT_EQ(ItemManager::GetRoundedUSDValueOfHC(99), 3);
    EXPECT_EQ(ItemManager::GetRoundedUSDValueOfHC(24), 0);
    EXPECT_EQ(Items().GetHCValueOfItem("I_ST_L1"), 30);  // Its BasePrice
    // Prices may be fractions of one HC, so the value is not a whole number.
    EXPECT_EQ(Items().GetHCValueOfItem("I_TRAIT_0"), 0.5f);
    const ItemInfoList pack{{Currency::SC, 80}, {Currency::HC, 5}, {ItemType::Cats, "CAT_003", 1}};
    // In the order of the pack: 80 SC are worth 10 HC, so 8 SC to one, the 5 HC count as they are,
    // and the cat adds 750.
    EXPECT_EQ(Items().GetHCValueOfPack(pack), 10 + 5 + 750);
    EXPECT_EQ(Items().GetHCValueOfItem("MYSTERY"), 0);
}

TEST_F(ItemManagerTest, NamesItemsInThePlayersLanguage) {
    EXPECT_EQ(Items().GetItemNameFromItemID("CAT_003"), "Crumpet");
    EXPECT_EQ(Items().GetItemNameFromItemID("HC"), "Gems");
    // A full code works here as well as a bare id, and its count goes into the description.
    EXPECT_EQ(Items().GetItemDescFromItemID("Tokens:100"), "100 Tokens");
    // An id without a name gives a fixed text instead of an exception, so it can be shown as it
    // is.
    EXPECT_EQ(Items().GetItemNameFromItemID("EC"), "Name not found");
    EXPECT_EQ(Items().GetItemDescFromItemID("CAT_999"), "Description not found");
}

}  // namespace
}  // namespace Purrlane

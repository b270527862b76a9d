/*
 * Writes saves of older versions to the data folder, loads them through the real managers and
 * checks what migration made of them. Load does the writing and loading and returns the resulting
 * world. The first test sweeps the versions to pin down where each step stops applying, and the
 * other two look closely at single steps.
 */
#include "customers/baskets/delivery_tracker_instances.h"
#include "game_support/game_test.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {
namespace {

class SaveMigrationTest : public GameTest {
protected:
    void SetUp() override { StartProject({.SaveLocally = true}); }

    // The members are raw JSON pasted in after the save information, so they need no leading comma
    // and must not be empty. The file has to be written first, and the state is initialised before
    // each load because one test loads many saves in turn.
    WorldInstance& Load(int version, const std::string& members) {
        Files::Write(
            _dataFolder.Path / "WorldInstance.json",
            Format(R"({{"SaveInformationInstance":{{"SaveVersion":{0},"IsNewSave":false}},{1}}})", version, members));
        Get<WorldManager>().InitialiseState();
        Get<PersistenceManager>().LoadGame({});
        return *Get<WorldManager>().WorldInstance;
    }
};

TEST_F(SaveMigrationTest, EveryVersionTakesTheStepsThatCameAfterIt) {
    // Version 34 is the current one, so its pass shows the save untouched: XP 5, level 12,
    // expansion 11 and all five visited items.
    for (int version = 21; version <= 34; ++version) {
        SCOPED_TRACE(version);
        WorldInstance& world = Load(version, R"("ShopItemInstanceDB":{"Items":[{}]},"TimedShopPackDB":{"Items":[{}]},
            "DeliveryInstanceDB":{"Items":[{}]},
            "InventoryInstance":{"SC":77,"XP":5,"Level":12,"expansionLevelCafe":11,"VisitedShelfItems":[0,0,1,2,3]})");
        const InventoryInstance& inventory = *world.InventoryInstance;
        EXPECT_EQ(world.SaveVersion(), 34);
        EXPECT_EQ(inventory.SC, 77);
        // The stored XP is 5. Version 21 ends with 200, versions 22 to 33 with 50, and 34 keeps
        // the 5.
        EXPECT_EQ(inventory.XP, version == 21 ? 200 : version < 34 ? 50 : 5);
        EXPECT_EQ(world.ShouldGiveWallCustomisations(), version <= 22);
        EXPECT_EQ(world.DeliveryInstanceDB->Items.empty(), version <= 24);
        EXPECT_EQ(world.ShopItemInstanceDB->Items.size() + world.TimedShopPackDB->Items.size(),
                  version <= 25 ? 0u : 2u);
        EXPECT_EQ(inventory.VisitedShelfItems.size(), version <= 27 ? 2u : 5u);
        EXPECT_EQ(world.SaveExistedBeforeBasketsCounted(), version <= 28);
        EXPECT_EQ(world.ShouldGiveCatLoungeCustomisations(), version <= 29);
        EXPECT_EQ(inventory.Level, version <= 29 ? 21 : 12);
        // Up to version 29 the size is worked out afresh from the old level, so level 12 gives 4
        // whatever was stored. Version 30 turns the stored 11 into 9, and later versions keep it.
        EXPECT_EQ(inventory.expansionLevelCafe, version <= 29 ? 4 : version == 30 ? 9 : 11);
        EXPECT_EQ(world.SaveExistedBeforeInterstitialsAdded(), version <= 31);
    }
    // Version 20 is below the range that is migrated: the file says IsNewSave is false, yet the
    // world counts as new.
    EXPECT_TRUE(Load(20, R"("InventoryInstance":{"SC":77})").IsNewSave());
}

TEST_F(SaveMigrationTest, TheOldLevelDecidesTheCafesSize) {
    // Each row holds the stored level, the migrated level and the café's size; a level 10 save,
    // for example, becomes level 17 with size 4.
    for (const auto [before, after, size] : {std::array{4, 4, 1}, {5, 5, 3}, {10, 17, 4}, {40, 56, 9}}) {
        const auto inventory = Load(29, Format(R"("InventoryInstance":{{"Level":{0}}})", before)).InventoryInstance;
        EXPECT_EQ(inventory->Level, after);
        EXPECT_EQ(inventory->expansionLevelCafe, size);
    }
}

TEST_F(SaveMigrationTest, BasketsMoveToTheTrackers) {
    // The delivery in slot 2 becomes an earned one at index 1, and its opening state becomes a
    // running timer. The two free deliveries add no earned basket; they leave only the later of
    // their times, 900. The repeated ID "A" is folded into one pool entry with quantity 2.
    WorldInstance& world = Load(24, R"("InventoryInstance":{"NumDeliveries":6,"BurntInDeliveryIDs":["A","B","A"]},
        "DeliveryInstanceDB":{"Items":[{"DeliverySlot":2,"IsOpening":true},
            {"IsFreeDelivery":true,"DeliveryOpenStartTimeProxy":900},
            {"IsFreeDelivery":true,"DeliveryOpenStartTimeProxy":500}]})");
    EarnedDeliveryTrackerInstance& earned = *world.EarnedDeliveryTrackerInstance;
    ASSERT_EQ(earned.EarnedDeliveries.Items.size(), 1u);
    EXPECT_EQ(earned.EarnedDeliveries.Items[0]->SlotIndex, 1);
    EXPECT_TRUE(earned.EarnedDeliveries.Items[0]->TimerIsCountingDown);
    EXPECT_EQ(earned.NumDeliveries, 6);
    EXPECT_EQ(ToJsonText(earned.BurntInDeliveryPool),
              R"([{"DeliveryID":"A","PoolQuantity":2},{"DeliveryID":"B","PoolQuantity":1}])");
    EXPECT_EQ(world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime.Ticks(), 900);
}

}  // namespace
}  // namespace Purrlane

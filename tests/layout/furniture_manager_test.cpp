/*
 * Checks the furniture service against a real world and its tables, covering the listing, stock,
 * recycling, clearing a room, free seats, the furnishing of a new save and ids the table does not
 * know. A test sets up levels, rows or placed pieces, calls the service, and then reads back the
 * state it shares with the rest of the game: the world's list of pieces, the storage records, the
 * tokens and the obstacle grid. Saved instances and the pieces on screen are separate objects, so
 * several tests hold on to an instance and ask whether its piece is still there.
 */
#include "layout/furniture/furniture_manager.h"

#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "foundation/data/data_manager.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/new_game_furniture_data.h"
#include "layout/furniture_fixture.h"
#include "layout/rooms/environment_customisation_instance.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FurnitureManagerTest : public FurnitureFixture {
protected:
    // Reduces the listing to its ids in the order the service returns them, so ElementsAre checks
    // the sorting as well as the membership. Without types nothing is filtered out by type.
    static std::vector<std::string> ListedIDs(std::optional<std::vector<FurnitureType>> types = std::nullopt) {
        std::vector<std::string> ids;
        for (const auto& storage : Furniture().GetValidFurnitureForCustomisation(std::move(types))) {
            ids.push_back(storage->ItemID);
        }
        return ids;
    }
    // Writes the level straight into the inventory, past the XP rules, then raises the XP event
    // with a gain of 0 so that its listeners hear that something has changed.
    static void SetLevel(int level) {
        World().GetInventory()->Level = level;
        World().GetInventory()->XP = 0;
        Wallet().OnPlayerGainedXP.Raise(0);
    }
    /// A kind of its own, copied from a real one, with the listing's fields set.
    static std::shared_ptr<FurnitureInfoData> Kind(const std::string& id, FurnitureObtainMethod method, int level,
                                                   int displayOrder, FurnitureType type = FurnitureType::Normal) {
        // Row hands out a copy, so the real FURN_002 stays as it was. Fields not set below keep
        // that row's values.
        auto row = Row("FURN_002");
        row->ID = id;
        row->ObtainMethod = method;
        row->LevelUnlocked = level;
        row->DisplayOrder = displayOrder;
        row->FurnitureType = type;
        return row;
    }
};

// The listing is sorted by display order, and equals keep their order in the table: LEVEL_3 and
// RUG both have 2, and LEVEL_3 comes first because its row does.
TEST_F(FurnitureManagerTest, TheListingFollowsTheLevelTheWayAKindIsObtainedAndTheStock) {
    // A table of seven kinds of our own, in display order, with two of them sharing a slot.
    Get<DataManager>().FurnitureDB.Items = {
        Kind("LEVEL_3", FurnitureObtainMethod::Standard, 3, 2),
        Kind("LEVEL_4", FurnitureObtainMethod::Standard, 4, 3),
        Kind("LEVEL_5", FurnitureObtainMethod::Standard, 5, 4),
        Kind("SHOP", FurnitureObtainMethod::ShopRotation, 1, 5),
        Kind("EVENT", FurnitureObtainMethod::Event, 1, 1),
        Kind("LOUNGE", FurnitureObtainMethod::Lounge, 1, 6),
        Kind("NEVER", FurnitureObtainMethod::None, 1, 2),
        Kind("RUG", FurnitureObtainMethod::Standard, 1, 2, FurnitureType::Rug),
    };
    // The three LEVEL kinds, RUG and LOUNGE make the five records. SHOP, EVENT and NEVER have none
    // until stock is given.
    Furniture().CheckForNewFurniture();
    // Only the kinds on sale and the lounge's get a record before they are first owned.
    EXPECT_EQ(World().WorldInstance->FurnitureStorageDB->Items.size(), 5u);

    // LEVEL_3 is just one level away here and still hidden, since the look-ahead begins at level
    // 3. LOUNGE has a record but no stock, so it is not listed either.
    SetLevel(2);
    EXPECT_THAT(ListedIDs(), ElementsAre("RUG"));
    SetLevel(3);
    // The look-ahead is a single level: at level 3 a kind of level 4 shows and one of level 5 does
    // not.
    EXPECT_THAT(ListedIDs(), ElementsAre("LEVEL_3", "RUG", "LEVEL_4")) << "from level 3 the next level shows, locked";

    // Stock lists anything that is obtained at all, whatever the level.
    for (const char* id : {"LEVEL_5", "SHOP", "EVENT", "LOUNGE", "NEVER"}) Furniture().GiveFurniture(id, 1);
    // NEVER was given one as well, yet stays out, because a kind with the obtain method None is
    // not listed even when it is in stock.
    EXPECT_THAT(ListedIDs(), ElementsAre("EVENT", "LEVEL_3", "RUG", "LEVEL_4", "LEVEL_5", "SHOP", "LOUNGE"));
    // With false this makes a real piece, not a preview, and so uses up the one SHOP in storage.
    // LEVEL_3 also has no stock but stays listed, as its level alone earns it a place.
    Furniture().CreateFurnitureInWorldFromID("SHOP", false);
    EXPECT_THAT(ListedIDs(), ElementsAre("EVENT", "LEVEL_3", "RUG", "LEVEL_4", "LEVEL_5", "LOUNGE"))
        << "a rotation kind with none left in storage goes";

    // One standing kind stands for all three; any other type for itself.
    EXPECT_THAT(ListedIDs(std::vector{FurnitureType::FloorObject}),
                ElementsAre("EVENT", "LEVEL_3", "LEVEL_4", "LEVEL_5", "LOUNGE"));
    EXPECT_THAT(ListedIDs(std::vector{FurnitureType::Rug}), ElementsAre("RUG"));
}

TEST_F(FurnitureManagerTest, PuttingAwayStoresOneAndRecyclingPaysHalfTheCostRoundedDown) {
    // The butter pouffe costs 25.
    ASSERT_EQ(Row("FURN_004")->Cost, 25);
    // Half of 25 is 12.5, and the fraction is dropped.
    EXPECT_EQ(Furniture().GetRecycleCostForFurniture("FURN_004"), 12);
    const auto stored = Place("FURN_004", CellAt(3, 2));
    const auto recycled = Place("FURN_004", CellAt(8, 2));
    ASSERT_EQ(World().GetAllFurnitureInWorld().size(), 2u);
    EXPECT_TRUE(IsObstacle(CellAt(8, 2)));
    const std::int64_t before = Tokens();

    // The argument decides where the piece goes: false returns it to storage, true sells it for
    // the recycle price.
    PieceOf(stored)->RemoveFurniture(false);
    PieceOf(recycled)->RemoveFurniture(true);
    // Lets a frame pass, so that the removed pieces are gone before their references are read
    // below.
    Frames();
    EXPECT_EQ(Tokens(), before + 12);
    // Place took both pouffes out of storage, so the count would be 2 if recycling also returned
    // its piece and 0 if putting away did not.
    EXPECT_EQ(Stored("FURN_004"), 1) << "the recycled one is gone for good";
    EXPECT_THAT(World().GetAllFurnitureInWorld(), IsEmpty());
    EXPECT_FALSE(IsObstacle(CellAt(8, 2))) << "a piece that leaves the world leaves no obstacle behind";
    // The test still holds the saved instance; what has gone is the piece on screen, and the
    // instance's reference to it now reads as empty.
    EXPECT_FALSE(PieceOf(stored));
}

TEST_F(FurnitureManagerTest, ClearingTheRoomStoresOnlyThePiecesOfTheMapOnScreenAndARefusalKeepsThemAll) {
    const auto sofa = Place("FURN_003", CellAt(4, 2));
    const auto rug = Place("FURN_011", CellAt(9, 2));
    // The café begins at x = 1, so x = -8 falls in the lounge, which is not the map on screen.
    const auto lounge = Place("FURN_001", {-8, -1});

    // Nothing is removed when the question opens; the clearing waits for the answer.
    Furniture().ShowRemoveAllFurnitureModal();
    Answer(false);
    EXPECT_EQ(World().GetAllFurnitureInWorld().size(), 3u);

    Furniture().ShowRemoveAllFurnitureModal();
    Answer(true);
    // This compares pointers, so the lounge chair must be the very instance placed above, not one
    // stored and made again.
    EXPECT_THAT(World().GetAllFurnitureInWorld(), ElementsAre(lounge));
    EXPECT_EQ(Stored("FURN_003"), 1);
    EXPECT_EQ(Stored("FURN_011"), 1);
    // Together with the list above, this shows the lounge chair was left alone and not also
    // counted into storage.
    EXPECT_EQ(Stored("FURN_001"), 0);
    EXPECT_FALSE(IsObstacle(CellAt(4, 2)));
}

TEST_F(FurnitureManagerTest, FreeSeatsAndPostsAreThoseOfTheMapOnScreenThatNobodyUses) {
    // The scratching post has two spots, mirrored; the whisker chair one seat.
    const auto tower = Place("FURN_008", CellAt(3, 2));
    const auto chair = Place("FURN_001", CellAt(8, 2));
    Place("FURN_001", {-8, -1});
    const auto posts = Furniture().UnoccupiedFurnitureInteractionPoints(FurnitureInteractionType::CatScratch);
    ASSERT_EQ(posts.size(), 2u);
    const auto row = Row("FURN_008");
    // The row holds one offset. The first spot uses it as it is, and the second negates X and
    // keeps Y, so an offset of (a, b) gives (a, b) and (-a, b).
    EXPECT_EQ(posts[0]->GetNode().LocalPosition(), Vec2(row->InteractionPointOffsetX, row->InteractionPointOffsetY));
    EXPECT_EQ(posts[1]->GetNode().LocalPosition(), Vec2(-row->InteractionPointOffsetX, row->InteractionPointOffsetY));
    EXPECT_EQ(posts[0]->FurnitureBehaviour, PieceOf(tower));

    // Several interaction types can be asked for in one call, and the points for all of them come
    // back in one list.
    const auto seats = Furniture().UnoccupiedFurnitureInteractionPoints(
        std::vector{FurnitureInteractionType::CustomerSit, FurnitureInteractionType::CustomerSit_Short});
    ASSERT_EQ(seats.size(), 1u) << "the lounge's chair is not offered while the café shows";
    EXPECT_EQ(seats[0]->GetNode().LocalPosition(), Vec2(0, -0.48f));
    seats[0]->Occupied = true;
    EXPECT_THAT(Furniture().UnoccupiedFurnitureInteractionPoints(FurnitureInteractionType::CustomerSit_Short),
                IsEmpty());
}

TEST_F(FurnitureManagerTest, ANewSaveIsFurnishedFromItsTableAndAnOldOneGainsOnlyTheLoungesPieces) {
    const auto& rows = Get<DataManager>().NewGameFurnitureDB.Items;
    // Both expected counts are worked out from the table itself, so adding or moving a row there
    // does not break the test.
    const auto placed = std::ranges::count_if(rows, [](const auto& row) { return row->IsPlaced; });
    // The map is decided from the row's X alone, with 0 passed for Y.
    const auto inLounge = std::ranges::count_if(rows, [](const auto& row) {
        return row->IsPlaced && MapContextManager::GetMapIDForPosition(row->PositionX, 0) == MapID::Lounge;
    });
    // A copy: the second half starts a new world.
    const EnvironmentCustomisationInstance ids = *World().WorldInstance->EnvironmentCustomisationInstance;

    // The second argument limits the furnishing to the lounge. With false the café's pieces are
    // placed too, and the room's own floor and wall each get a spare in storage.
    Furniture().GiveNewGameFurniture(false, false);
    EXPECT_EQ(std::ssize(World().GetAllFurnitureInWorld()), placed);
    EXPECT_EQ(Stored(ids.FloorID), 1);
    EXPECT_EQ(Stored(ids.WallID), 1);
    for (const auto& furniture : World().GetAllFurnitureInWorld()) {
        ASSERT_TRUE(PieceOf(furniture)) << furniture->ItemID;
        EXPECT_EQ(PieceOf(furniture)->GetNode().Position(), Vec2(furniture->PositionX, furniture->PositionY));
        // The space after the id keeps a longer id that merely begins the same way from matching.
        EXPECT_THAT(PieceOf(furniture)->GetNode().Name, HasSubstr(furniture->ItemID + " "));
        EXPECT_FALSE(PieceOf(furniture)->GetNode().GetComponent<BoxCollider>()->IsEnabled())
            << "outside furniture mode nobody can touch it";
    }

    // A save from before the lounge: its pieces, and a floor and a wall, but nothing more for the café.
    World().InitialiseState();
    // With true the rows placed in the café are passed over, so the count must equal inLounge and
    // not placed.
    Furniture().GiveNewGameFurniture(false, true);
    Furniture().GiveCatLoungeWallAndFloor();
    EXPECT_EQ(std::ssize(World().GetAllFurnitureInWorld()), inLounge);
    for (const auto& furniture : World().GetAllFurnitureInWorld()) EXPECT_EQ(furniture->GetMapID(), MapID::Lounge);
    EXPECT_EQ(Stored(ids.CatLoungeFloorID), 1);
    EXPECT_EQ(Stored(ids.CatLoungeWallID), 1);
    // The same id had a stock of 1 in the first half, so 0 shows that this call gave the café
    // nothing.
    EXPECT_EQ(Stored(ids.FloorID), 0);
    Furniture().GiveCatLoungeWallAndFloor();
    EXPECT_EQ(Stored(ids.CatLoungeFloorID), 1) << "one is enough";
}

TEST_F(FurnitureManagerTest, AKindMissingFromTheTableIsLeftOutButKeptInTheSave) {
    auto gone = std::make_shared<FurnitureInstance>();
    gone->ItemID = "FURN_999";
    gone->InstanceID = "kept";
    gone->PositionX = 3;
    gone->IsInWorld = gone->IsPlaced = true;
    // The instance goes straight into the world's list, because the service could not make a piece
    // from an id that has no row.
    World().AddFurnitureToWorld(gone);
    auto stock = std::make_shared<FurnitureStorageInstance>();
    stock->ItemID = "FURN_999";
    stock->Quantity = 2;
    World().WorldInstance->FurnitureStorageDB->AddInstance(stock);
    const auto kept = Place("FURN_001", CellAt(4, 2));

    // Loading, entering the mode, listing, resetting a drag and leaving the mode all run over the
    // unknown id, and each has to get past it.
    Furniture().CreateLoadedFurnitureInstancesInWorld();
    Furniture().SetFurnitureModeActive(true);
    EXPECT_THAT(ListedIDs(), testing::Not(testing::Contains("FURN_999")));
    EXPECT_FALSE(gone->Behaviour);
    // Both saved instances are still listed, the unknown one included, though only FURN_001 has a
    // piece on screen.
    EXPECT_EQ(World().GetAllFurnitureInWorld().size(), 2u);
    Furniture().ResetDraggingFurniture();
    Furniture().SetFurnitureModeActive(false);
    const std::vector<std::string> warnings = Logged(LogType::Warning);
    // Exactly two lines may name the id over the whole run above, so the later steps must not warn
    // again each time they meet it.
    EXPECT_EQ(
        std::ranges::count_if(warnings, [](const std::string& line) { return line.find("FURN_999") != line.npos; }), 2);
    const std::string saved = World().WorldInstance->ToJson();
    EXPECT_THAT(saved, HasSubstr(R"("InstanceID":"kept")"));
    EXPECT_EQ(stock->Quantity, 2);
}

TEST_F(FurnitureManagerTest, AnItemCodeForFurnitureFillsItsStock) {
    ItemInfoInstance code(ItemType::Furniture, "FURN_012", 3);
    EXPECT_TRUE(Scene<ItemManager>().GiveItem(code, false));
    EXPECT_EQ(Stored("FURN_012"), 3);
    // The answer follows the stock: FURN_012 has just been given three, and FURN_013 none.
    EXPECT_TRUE(Furniture().CanCreateFurnitureFromID("FURN_012"));
    EXPECT_FALSE(Furniture().CanCreateFurnitureFromID("FURN_013"));
    // An id without a row gives false and a warning, so a caller cannot tell it from a known kind
    // that is no plushie by the result alone.
    EXPECT_FALSE(Furniture().IsFurniturePlushbyID("FURN_999"));
    EXPECT_THAT(Logged(LogType::Warning), Contains(HasSubstr("IsFurniturePlushbyID: id not found: FURN_999")));
}

}  // namespace
}  // namespace Purrlane

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"
#include "foundation/data/data_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_bounds.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/new_game_furniture_data.h"
#include "layout/rooms/check_room_layout.h"
#include "layout/rooms/expansion_area_data.h"
#include "layout/rooms/expansion_definitions.h"
#include "layout/rooms/expansion_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The café's scene, as a new player finds it once its cover has lifted.
class RoomLayoutTest : public GameTest {
protected:
    RoomLayoutTest() {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        SignInLocally();
        EXPECT_TRUE(OpenCafe());
    }

    static MapBoundsManager& MapBounds() { return Cafe<MapBoundsManager>(); }
    static NavigationManager& Navigation() { return Cafe<NavigationManager>(); }

    void SwitchTo(MapID map) {
        Cafe<MapContextManager>().RequestContextSwitch(map);
        EXPECT_TRUE(RunUntil([] { return !Cafe<LoadingScreenUI>().IsShowing; }, 10));
    }

    /// Every area of the shown map, and every rule area, lie inside its grid's blocked ring of cells.
    static void ExpectTheGridHoldsTheFullestRoom() {
        NavigationGrid& grid = *MapBounds().GetCurrentNavigationGrid();
        const float cell = grid.CellSize;
        const Rect inner{grid.GetCellOrigin() + Vec2(cell),
                         grid.GetCellOrigin() + Vec2(grid.GridSizeX - 1.0f, grid.GridSizeY - 1.0f) * cell};
        std::vector<Rect> rooms;
        for (const auto& area : MapBounds().GetCurrentExpansionDefinitions()->Areas()) {
            rooms.push_back(area->GetExpansionAreaRect());
        }
        for (const auto& rule :
             MapBounds().GetCurrentFurnitureBounds()->GetNode().GetComponentsInChildren<FurnitureRuleArea>()) {
            rooms.push_back(rule->Bounds());
        }
        ASSERT_FALSE(rooms.empty());
        for (const Rect& room : rooms) {
            const Vec2 slack(1e-3f);
            EXPECT_TRUE(inner.Contains(room.Min + slack) && inner.Contains(room.Max - slack))
                << room.Min.x << "," << room.Min.y << " .. " << room.Max.x << "," << room.Max.y;
        }
    }

    /// Each placed piece of a new game stands on open floor that allows it, clear of those placed before it.
    static void ExpectTheNewGameFurnitureFits(MapID map) {
        const DataManager& data = Get<DataManager>();
        const NavigationGrid& grid = *MapBounds().GetCurrentNavigationGrid();
        const float cell = grid.CellSize;
        // The start-up has furnished the room already: lift the pieces, and lay them down again one by one.
        for (const auto& furniture : Get<WorldManager>().GetAllFurnitureInWorld()) {
            if (const auto piece = furniture->Behaviour.As<FurnitureBehaviour>())
                piece->RefreshFurnitureNavigation(false);
        }
        int placed = 0;
        for (const auto& row : data.NewGameFurnitureDB.Items) {
            if (!row->IsPlaced || row->MapID != map) continue;
            const auto piece = data.FurnitureDB.GetByID(row->ItemID);
            ASSERT_TRUE(piece) << row->ItemID;
            const Vec2 position{row->PositionX, row->PositionY};
            const Vec2 footprint = Vec2(piece->GridSizeX, piece->GridSizeY) * cell + Vec2(0.1f);
            const Rect box = Rect::FromCenter(position, footprint);
            // Its footprint covers whole cells.
            const Vec2 corner = (position - footprint / 2.0f + Vec2(0.05f) - grid.GetCellOrigin()) / cell;
            EXPECT_LT(glm::distance(corner, glm::round(corner)), 1e-3f) << row->InstanceID << " is off the grid";
            EXPECT_TRUE(Navigation().AreBoundCellsWithinUnlockedExpansionBounds(box, false))
                << row->InstanceID << " stands outside the open area";
            EXPECT_TRUE(Navigation().AreBoundsClearForObstacle(box, {}, piece->FurnitureType))
                << row->InstanceID << " stands where its kind may not, or on another piece";
            if (piece->FurnitureType != FurnitureType::Rug) Navigation().SetObstacleForBounds(box, true);
            ++placed;
        }
        EXPECT_GT(placed, 0);
    }
};

TEST_F(RoomLayoutTest, BothMapsHaveAGridLargerThanTheirFullestRoomAndFurnitureThatFits) {
    ExpectTheGridHoldsTheFullestRoom();
    ExpectTheNewGameFurnitureFits(MapID::Cafe);
    SwitchTo(MapID::Lounge);
    ExpectTheGridHoldsTheFullestRoom();
    ExpectTheNewGameFurnitureFits(MapID::Lounge);
}

TEST_F(RoomLayoutTest, TheWaitingAreaHoldsItsCustomersAndRoomForAnother) {
    const WorldBounds& waiting = Cafe<WaitingAreaBounds>();
    const Rect area = waiting.Bounds();
    // Three customers a quarter of the width apart from the left, moved 0.2 right, scattered 0.2 up or down.
    for (int i = 1; i <= 3; ++i) {
        const float x = area.Min.x + area.Width() * 0.25f * static_cast<float>(i) + 0.2f;
        EXPECT_TRUE(waiting.IsPointInBounds({x, area.Center().y + 0.2f}) &&
                    waiting.IsPointInBounds({x, area.Center().y - 0.2f}))
            << "customer " << i;
    }
    // Two waiting customers hold 1.5 by 1 each, and leave a free cell for the third to come in.
    for (const Vec2& spot : waiting.GetLeftHorizontalDistributedPoints(2, 0.2f, 0.2f)) {
        Navigation().SetCellsReservedInBounds(Rect::FromCenter(spot, {1.5f, 1}), true);
    }
    EXPECT_TRUE(Navigation().DoesFreePointInWaitingAreaBoundsExist());
    // And it stands on the café's open floor, by the door, where no furniture is allowed.
    EXPECT_TRUE(Cafe<ExpansionManager>().UnlockedAreaContains(area.Center()));
    EXPECT_LT(std::abs(area.Center().x - Navigation().GetDoorPosition().x), area.Width() / 2);
    EXPECT_TRUE(MapBounds().GetCurrentFurnitureBounds()->GetIsMarkedRow(area.Center()));
}

TEST_F(RoomLayoutTest, WaitingCustomersStandClearOfTheNewCafesFurniture) {
    // Three customers in line, each as wide as a customer (0.8) and scattered as far as they may be, stand on open
    // floor; the last may reach the counter at the end of the line, but not stand in it.
    const DataManager& data = Get<DataManager>();
    const float cell = MapBounds().GetCurrentNavigationGrid()->CellSize;
    for (const float scatter : {-0.2f, 0.2f}) {
        const auto spots = Cafe<WaitingAreaBounds>().GetLeftHorizontalDistributedPoints(3, 0, 0.2f);
        ASSERT_EQ(spots.size(), 3u);
        for (const Vec2& spot : spots) {
            const Rect body = Rect::FromCenter(spot + Vec2(0, scatter), {0.8f - 1e-3f, 0.2f});
            for (const auto& row : data.NewGameFurnitureDB.Items) {
                if (!row->IsPlaced || row->MapID != MapID::Cafe) continue;
                const auto piece = data.FurnitureDB.GetByID(row->ItemID);
                ASSERT_TRUE(piece) << row->ItemID;
                if (piece->FurnitureType == FurnitureType::Rug) continue;
                const Rect footprint =
                    Rect::FromCenter({row->PositionX, row->PositionY}, Vec2(piece->GridSizeX, piece->GridSizeY) * cell);
                EXPECT_FALSE(body.Overlaps(footprint))
                    << "a customer at " << spot.x << " stands on " << row->InstanceID;
            }
        }
    }
}

using RoomLayoutCheck = EngineTest;

TEST_F(RoomLayoutCheck, FindsEveryRowWhoseAreaIsNotLaidOut) {
    DataManager data;
    const auto row = [](std::string id, MapID map) {
        auto area = std::make_shared<ExpansionAreaData>();
        area->ID = std::move(id);
        area->MapID = map;
        return area;
    };
    data.ExpansionAreaDB.SetItems({row("0", MapID::Cafe), row("1", MapID::Cafe), row("10", MapID::Lounge)});
    SceneFiles::Define("RoomLayoutCheck", R"({"roots": [
        {"name": "CafeAreas", "components": {"ExpansionDefinitions": {}}, "children": [
          {"name": "First", "components": {"ExpansionArea": {"ID": "0"}}}]},
        {"name": "LoungeAreas", "components": {"ExpansionDefinitions": {"MapContext": "Lounge"}}, "children": [
          {"name": "Wrong", "components": {"ExpansionArea": {"ID": "1"}}}]}
    ]})");
    const auto roots =
        SceneBuilder::Build("RoomLayoutCheck", *SceneFiles::Get("RoomLayoutCheck"), Scenes::Persistent(), nullptr);
    EXPECT_THAT(
        CheckRoomLayout(data, roots),
        ElementsAre("ExpansionAreaData, row \"1\": the Cafe has no area \"1\" in its ExpansionDefinitions",
                    "ExpansionAreaData, row \"10\": the Lounge has no area \"10\" in its ExpansionDefinitions"));
    for (const Ref<Node>& root : roots) SceneBuilder::Discard(*root);
}

}  // namespace
}  // namespace Purrlane

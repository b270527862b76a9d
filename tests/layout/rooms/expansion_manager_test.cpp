#include "layout/rooms/expansion_manager.h"

#include "engine/core/archive.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "game_support/economy_test.h"
#include "game_support/maps_installer.h"
#include "layout/rooms/expansion_area_data.h"
#include "layout/rooms/expansion_definitions.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/world_boundary_behaviour.h"

namespace Purrlane {
namespace {

/// Binds what the café scene has under the expansions: the economy of the test, the map switch's listeners, the
/// start-up and the camera.
class ExpansionTestInstaller : public Installer {
public:
    static inline Ref<InventoryManager> Inventory;
    static inline Ref<StatisticsManager> Statistics;

    void Fields(Archive& archive) override {
        archive("startableManager", _startableManager);
        archive("camera", _camera);
        archive("cover", _cover);
    }
    void InstallBindings(Container& container) override {
        container.BindInstance(Inventory);
        container.BindInstance(Statistics);
        container.BindInstance(_cover);
        container.Bind<MapContextManager>();
        container.Bind<MapContextSwitchableManager>();
        container.BindInstance(_startableManager);
        container.BindInstance(_camera);
    }

private:
    Ref<StartableManager> _startableManager;
    Ref<Camera> _camera;
    Ref<LoadingScreenUI> _cover;
};
REGISTER_COMPONENT(ExpansionTestInstaller);

/// A café whose areas A (x 0 to 10) and B (10 to 16) open first, then C (16 to 18) and D (-4 to 0) at one player
/// level, with a camera 8 wide; and a lounge of one area at x -50 to -44.
constexpr std::string_view Maps = R"({"roots": [
    {"name": "Maps", "components": {"ExpansionTestInstaller": {"startableManager": ".", "camera": "MainCamera", "cover": "LoadingScreen"}, "StartableManager": {}, "MapsInstaller": {"cafeGrid": "CafeGrid", "loungeGrid": "LoungeGrid",
        "cafeWorld": "CafeWorld", "loungeWorld": "LoungeWorld", "waitingArea": "WaitingArea", "cafeCamera": "CafeCamera",
        "loungeCamera": "LoungeCamera", "cafeFurniture": "CafeRules", "loungeFurniture": "LoungeRules",
        "cafeAreas": "CafeAreas", "loungeAreas": "LoungeAreas"}}},
    {"name": "MainCamera", "components": {"Camera": {}}},
    {"name": "CafeCamera", "position": [1, 0], "size": [8, 10], "components": {"CameraBounds": {}}},
    {"name": "LoungeCamera", "position": [-47, 0], "size": [4, 10], "components": {"CameraBounds": {"MapContext": "Lounge"}}},
    {"name": "CafeWorld", "position": [0, -1], "size": [4, 3], "components": {"WorldBounds": {}}},
    {"name": "LoungeWorld", "position": [-47, -1], "size": [2, 3], "components": {"WorldBounds": {}}},
    {"name": "WaitingArea", "position": [1, 0], "size": [1, 1], "components": {"WaitingAreaBounds": {}}},
    {"name": "CafeGrid", "position": [-5, -3], "pivot": [0, 0], "size": [24.2, 6.2], "components": {"NavigationGrid": {}}},
    {"name": "LoungeGrid", "position": [-51, -3], "pivot": [0, 0], "size": [8.2, 6.2], "components": {"NavigationGrid": {}}},
    {"name": "CafeRules", "components": {"FurnitureBounds": {}}}, {"name": "LoungeRules", "components": {"FurnitureBounds": {}}},
    {"name": "CafeAreas", "components": {"ExpansionDefinitions": {}}, "children": [
      {"name": "A", "position": [5, 0], "size": [10, 4], "components": {"ExpansionArea": {"ID": "A"}}},
      {"name": "B", "position": [13, -0.5], "size": [6, 3], "components": {"ExpansionArea": {"ID": "B"}}},
      {"name": "C", "position": [17, 0], "size": [2, 4], "components": {"ExpansionArea": {"ID": "C"}}},
      {"name": "D", "position": [-2, 0], "size": [4, 4], "components": {"ExpansionArea": {"ID": "D"}}}]},
    {"name": "LoungeAreas", "components": {"ExpansionDefinitions": {"MapContext": "Lounge"}}, "children": [
      {"name": "Lounge", "position": [-47, 0], "size": [6, 4], "components": {"ExpansionArea": {"ID": "10"}}}]},
    {"name": "LeftWall", "components": {"WorldBoundaryBehaviour": {"IsLeftWall": true}}},
    {"name": "RightWall", "components": {"WorldBoundaryBehaviour": {}}},
    {"name": "LoungeRightWall", "components": {"WorldBoundaryBehaviour": {"MapID": "Lounge"}}},
    {"name": "LoadingScreen", "template": "LoadingScreen", "components": {"LoadingScreenUI": {"ShowOnStart": false}}}
]})";

std::shared_ptr<ExpansionAreaData> Row(std::string id, MapID map, int expansionLevel, int levelRequired,
                                       int customers) {
    auto row = std::make_shared<ExpansionAreaData>();
    row->ID = std::move(id);
    row->MapID = map;
    row->ExpansionLevel = expansionLevel;
    row->LevelRequired = levelRequired;
    row->MaxCustomers = customers;
    return row;
}

class ExpansionManagerTest : public EconomyTest {
protected:
    ExpansionManagerTest() {
        // "Ghost" has no area in the scene; C and D open at the same player level.
        Get<DataManager>().ExpansionAreaDB.SetItems(
            {Row("A", MapID::Cafe, 1, 1, 3), Row("Ghost", MapID::Cafe, 1, 1, 9), Row("B", MapID::Cafe, 2, 3, 4),
             Row("C", MapID::Cafe, 3, 6, 5), Row("D", MapID::Cafe, 4, 6, 6), Row("10", MapID::Lounge, 1, 9, 0)});
        ExpansionTestInstaller::Inventory = &Inventory();
        ExpansionTestInstaller::Statistics = &Statistics();
        LoadScene(Maps, "Cafe");
        // The cover only comes up for a switch of maps.
        NodeAt("LoadingScreen").SetActive(false);
        Expansions().UpdateBoundsFromUnlockedAreas();
        Expansions().OnUpdateWorldArea.Subscribe(
            &_owner, [this](const Rect& area, MapID map) { _announced.emplace_back(area, map); });
    }

    static Container& Scene() { return Scenes::Find("Cafe")->GetContainer(); }
    static ExpansionManager& Expansions() { return *Scene().Resolve<ExpansionManager>(); }
    static Rect Area(std::string_view path) { return NodeAt(path).GetComponent<WorldBounds>()->Bounds(); }
    static Node& Lock() { return NodeAt("ExpansionLock"); }
    static bool IsLockShown() { return NodeAt("ExpansionLock/LockRenderer/Canvas").IsActive(); }
    static std::string LockLabel() {
        return NodeAt("ExpansionLock/LockRenderer/Canvas/LevelText").GetComponent<Text>()->GetText();
    }

    /// The player reaches the level, as the inventory announces it once it has been raised.
    void LevelUpTo(int level) {
        Get<WorldManager>().WorldInstance->InventoryInstance->Level = level;
        Inventory().OnLatePlayerLevelUp.Raise(static_cast<float>(level));
    }

    std::vector<std::pair<Rect, MapID>> _announced;
};

TEST_F(ExpansionManagerTest, ANewCafeWalksItsFirstAreaAndKeepsTheCameraOfTheScene) {
    EXPECT_EQ(Expansions().TotalUnlockedArea(), (Rect{{0, -2}, {10, 2}}));
    EXPECT_EQ(Area("CafeWorld"), (Rect{{0, -2.5f}, {10, 0.5f}}));
    EXPECT_EQ(Area("CafeCamera"), (Rect{{-3, -5}, {5, 5}}));
    // No marker while the café has one expansion, though the next one is known.
    EXPECT_FALSE(IsLockShown());
    EXPECT_EQ(Expansions().GetNextUnlockLevel(), 3);
    EXPECT_TRUE(_announced.empty());
}

TEST_F(ExpansionManagerTest, ALevelUpWidensTheBoundsAndMovesTheMarker) {
    LevelUpTo(3);
    EXPECT_EQ(Expansions().GetNumberOfUnlockedExpansions(), 2);
    EXPECT_EQ(Expansions().TotalUnlockedArea(), (Rect{{0, -2}, {16, 2}}));
    EXPECT_EQ(Area("CafeWorld"), (Rect{{0, -2.5f}, {16, 0.5f}}));
    // The camera takes the margin too, half of it either side: 16.8 wide round x 8.
    EXPECT_FLOAT_EQ(Area("CafeCamera").Width(), 16.8f);
    EXPECT_FLOAT_EQ(Area("CafeCamera").Center().x, 8);
    EXPECT_EQ(Area("CafeCamera").Height(), 10);
    // C and D both open at level 6: the marker stands over C, the first of them, and tells C's level.
    EXPECT_TRUE(IsLockShown());
    EXPECT_EQ(LockLabel(), "Level 6");
    EXPECT_EQ(Lock().Position(), Vec2(17.3f, 0));
    ASSERT_EQ(_announced.size(), 1u);
    EXPECT_EQ(_announced[0], std::pair(Rect{{0, -2}, {16, 2}}, MapID::Cafe));

    // A level-up that opens nothing still recomputes and announces the same area.
    LevelUpTo(4);
    ASSERT_EQ(_announced.size(), 2u);
    EXPECT_EQ(_announced[1].first, _announced[0].first);

    // A next area that the scene does not lay out gets no sign.
    std::string& areaC = NodeAt("CafeAreas/C").GetComponent<ExpansionArea>()->ID;
    areaC = "Elsewhere";
    Expansions().UpdateBoundsFromUnlockedAreas();
    EXPECT_FALSE(IsLockShown());
    areaC = "C";

    // Level 6 opens both, and with no further expansion the marker goes.
    LevelUpTo(6);
    EXPECT_EQ(Expansions().GetNumberOfUnlockedExpansions(), 4);
    EXPECT_EQ(Expansions().TotalUnlockedArea(), (Rect{{-4, -2}, {18, 2}}));
    EXPECT_EQ(Expansions().GetNextUnlockLevel(), -1);
    EXPECT_FALSE(IsLockShown());
}

TEST_F(ExpansionManagerTest, TheOpenAreaHoldsItsLeftAndLowerEdgesButNotItsRightAndUpperOnes) {
    EXPECT_TRUE(Expansions().UnlockedAreaContains({0, -2}));
    EXPECT_TRUE(Expansions().UnlockedAreaContains({9.99f, 1.99f}));
    EXPECT_FALSE(Expansions().UnlockedAreaContains({10, 0}));
    EXPECT_FALSE(Expansions().UnlockedAreaContains({5, 2}));
    EXPECT_FALSE(Expansions().UnlockedAreaContains({-0.01f, 0}));
}

TEST_F(ExpansionManagerTest, TheCustomersOfALevelAreThoseOfItsFirstCafeRow) {
    EXPECT_EQ(Expansions().GetMaxCustomersForNumUnlockedExpansions(1), 3);
    EXPECT_EQ(Expansions().GetMaxCustomersForNumUnlockedExpansions(4), 6);
    EXPECT_EQ(Expansions().GetMaxCustomersForNumUnlockedExpansions(5), -1);
}

TEST_F(ExpansionManagerTest, TheLoungeSizesItsCameraWhateverTheCafesLevel) {
    MapContextManager& maps = *Scene().Resolve<MapContextManager>();
    maps.RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([&maps] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    EXPECT_EQ(Expansions().TotalUnlockedArea(), (Rect{{-50, -2}, {-44, 2}}));
    EXPECT_EQ(Area("LoungeWorld"), (Rect{{-50, -2.5f}, {-44, 0.5f}}));
    EXPECT_NEAR(Area("LoungeCamera").Width(), 6.8f, 1e-5f);
    EXPECT_FLOAT_EQ(Area("LoungeCamera").Center().x, -47);
    // The lounge has no second expansion, so its marker is hidden.
    EXPECT_FALSE(IsLockShown());
    ASSERT_EQ(_announced.size(), 1u);
    EXPECT_EQ(_announced[0].second, MapID::Lounge);
}

TEST_F(ExpansionManagerTest, TheSideWallsStandOutsideTheViewThenOutsideTheGrownCafe) {
    Frames();
    Scene().Resolve<StartableManager>()->GameStarted();
    // One expansion: half the margin and half the view's width either side of the open area's centre.
    const float halfView = 5.0f * Camera::Main()->Aspect();
    EXPECT_FLOAT_EQ(NodeAt("RightWall").Position().x, 0.4f + halfView + 5);
    EXPECT_FLOAT_EQ(NodeAt("LeftWall").Position().x, -(0.4f + halfView + 5));
    LevelUpTo(3);
    EXPECT_FLOAT_EQ(NodeAt("LeftWall").Position().x, -0.8f);
    EXPECT_FLOAT_EQ(NodeAt("RightWall").Position().x, 16.8f);
    // The lounge's wall hears only of the lounge.
    EXPECT_EQ(NodeAt("LoungeRightWall").Position().x, 0);
}

}  // namespace
}  // namespace Purrlane

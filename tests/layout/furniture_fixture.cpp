/*
 * Builds a small room with two maps for furniture tests and gives them ways to act on it. One
 * installer binds the managers and factories that furniture needs, while MapsInstaller, in the
 * same scene, binds the maps' grids and bounds. The constructor starts the project offline with a
 * fixed clock, loads the room and brings its managers up step by step, so a test begins in a
 * running game. After that, Place puts pieces down directly, Tap and Drag feed pointer input,
 * Answer closes a dialogue, and the remaining helpers reach the data behind them.
 */
#include "layout/furniture_fixture.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/maps_installer.h"
#include "layout/furniture/furniture_card.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/currency/currency_feedback_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/widgets/price_tag.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

/// What the café scene binds round its furniture.
class FurnitureTestInstaller : public Installer {
public:
    // The keys pair with the entries under "FurnitureTestInstaller" in Room, whose values are node
    // names; "." is the root node itself, which also carries the StartableManager.
    void Fields(Archive& archive) override {
        archive("startableManager", _startableManager);
        archive("camera", _camera);
        archive("audio", _audio);
        archive("furnitureRoot", _furnitureRoot);
        archive("notes", _notes);
        archive("cover", _cover);
    }

    // The four objects that already exist in the scene are bound as instances. The managers after
    // them are bound by type, for the container to supply.
    void InstallBindings(Container& container) override {
        container.BindInstance(_startableManager);
        container.BindInstance(_camera);
        container.BindInstance(_audio);
        container.BindInstance(_cover);
        container.Bind<StatisticsManager>();
        container.Bind<InventoryManager>();
        container.Bind<ItemManager>();
        container.Bind<CurrencyFeedbackManager>();
        container.Bind<MapContextManager>();
        container.Bind<MapContextSwitchableManager>();
        container.Bind<AssetBundleManager>();
        container.Bind<ResourceManager>();
        container.Bind<InputBlocker::Factory>();
        container.Bind<InputBlockerController>();
        container.Bind<InputBlockerManager>();
        container.Bind<ModalDialogueController>();
        container.Bind<ModalDialogueManager>();
        container.Bind<ItemSelectionScrollViewManager>();
        container.Bind<FurnitureManager>();
        container.Bind<FurnitureModeUIController>();
        container.Bind<FurnitureCard::Factory>(FactorySetup{"FurnitureCard", "FurnitureCard", {}});
        // Pieces and price tags are set up with the room's furniture root, and floaty text with
        // the notes canvas; cards, interactions and shadows are given no node.
        container.Bind<FurnitureBehaviour::Factory>(FactorySetup{"Furniture", "Furniture", _furnitureRoot});
        container.Bind<InteractiveFurnitureBehaviour::Factory>(
            FactorySetup{"InteractiveFurniture", "InteractiveFurniture", _furnitureRoot});
        container.Bind<FurnitureInteraction::Factory>(FactorySetup{"FurnitureInteraction", "FurnitureInteraction", {}});
        container.Bind<PriceTag::Factory>(FactorySetup{"PriceTag", "PriceTag", _furnitureRoot});
        container.Bind<FloatyTextBehaviour::Factory>(FactorySetup{"FloatyText", "FloatyText", _notes});
        container.Bind<BehaviourBase::ShadowFactory>(FactorySetup{"Shadow", "Shadow", {}});
    }

private:
    Ref<StartableManager> _startableManager;
    Ref<Camera> _camera;
    Ref<AudioManager> _audio;
    Ref<Node> _furnitureRoot;
    Ref<Node> _notes;
    Ref<LoadingScreenUI> _cover;
};
// Makes the class available to scene text under the name that Room uses in its components.
REGISTER_COMPONENT(FurnitureTestInstaller);

// The café lies at positive x and the lounge at negative x, and Place tells the maps apart by that
// sign. The café grid has its pivot in the corner: from (1, -2), with size 6.2 by 3.4, it reaches
// (7.2, 1.4). The area "First" is centred, so (4.1, -0.3) with the same size covers the same
// rectangle; moving one means moving the other.
constexpr std::string_view Room = R"({"components": {"StartableManager": {},
        "FurnitureTestInstaller": {"startableManager": ".", "camera": "Camera", "audio": "Audio", "furnitureRoot": "FurnitureRoot", "notes": "Notes", "cover": "LoadingScreen"},
        "MapsInstaller": {"cafeGrid": "CafeGrid", "loungeGrid": "LoungeGrid", "cafeWorld": "CafeWorld", "loungeWorld": "LoungeWorld",
                          "waitingArea": "WaitingArea", "cafeCamera": "CafeCamera", "loungeCamera": "LoungeCamera",
                          "cafeFurniture": "CafeRules", "loungeFurniture": "LoungeRules", "cafeAreas": "CafeAreas", "loungeAreas": "LoungeAreas"}},
    "children": [
    {"name": "Camera", "position": [4, 0], "components": {"Camera": {}}},
    {"name": "MapContextSeparator", "components": {"MapContextSeparator": {}}},
    {"name": "Palette", "template": "Palette"},
    {"name": "Audio", "components": {"AudioManager": {}}},
    {"name": "Notes", "components": {"Canvas": {"layer": "UIFrontEffects"}}},
    {"name": "CafeCamera", "position": [4, 0], "size": [8, 10], "components": {"CameraBounds": {}}},
    {"name": "LoungeCamera", "position": [-9, 0], "size": [8, 10], "components": {"CameraBounds": {"MapContext": "Lounge"}}},
    {"name": "CafeGrid", "position": [1, -2], "pivot": [0, 0], "size": [6.2, 3.4], "components": {"NavigationGrid": {"CellParent": "CafeCells"}},
     "children": [{"name": "CafeCells"}]},
    {"name": "CafeWorld", "position": [4.2, -0.8], "size": [5.2, 1.6], "components": {"WorldBounds": {}}},
    {"name": "WaitingArea", "position": [1.8, -1.2], "size": [0.4, 0.4], "components": {"WaitingAreaBounds": {}}},
    {"name": "LoungeGrid", "position": [-10, -2], "pivot": [0, 0], "size": [4.2, 3.4],
     "components": {"NavigationGrid": {"CellParent": "LoungeCells"}}, "children": [{"name": "LoungeCells"}]},
    {"name": "LoungeWorld", "position": [-8, -0.8], "size": [3.2, 1.6], "components": {"WorldBounds": {}}},
    {"name": "CafeRules", "components": {"FurnitureBounds": {}}, "children": [
      {"name": "Wall", "position": [4.1, 0.8], "size": [6, 0.8], "components": {"FurnitureRuleArea": {"Wall": true}}},
      {"name": "Floor", "position": [4.1, -0.8], "size": [6, 2.4],
       "components": {"FurnitureRuleArea": {"Normal": true, "Rug": true, "FloorObject": true, "Interactive": true}}}]},
    {"name": "LoungeRules", "components": {"FurnitureBounds": {}}, "children": [
      {"name": "Floor", "position": [-7.9, -0.8], "size": [4, 2.4],
       "components": {"FurnitureRuleArea": {"Normal": true, "Rug": true, "FloorObject": true, "Interactive": true}}}]},
    {"name": "CafeAreas", "components": {"ExpansionDefinitions": {}}, "children": [
      {"name": "First", "position": [4.1, -0.3], "size": [6.2, 3.4], "components": {"ExpansionArea": {"ID": "0"}}}]},
    {"name": "LoungeAreas", "components": {"ExpansionDefinitions": {"MapContext": "Lounge"}}, "children": [
      {"name": "Lounge", "position": [-7.9, -0.3], "size": [4.2, 3.4], "components": {"ExpansionArea": {"ID": "10"}}}]},
    {"name": "FurnitureRoot", "components": {"FurnitureRoot": {}}},
    {"name": "LoadingScreen", "template": "LoadingScreen", "components": {"LoadingScreenUI": {"ShowOnStart": false}}}
]})";

}  // namespace

FurnitureFixture::FurnitureFixture() {
    // Set before the project starts, so that start-up already runs as offline.
    _host.IsNetworkReachable = false;
    StartProject();
    // A fixed time keeps results that depend on the clock the same on every run.
    Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'700'000'000));
    World().InitialiseState();
    LoadScene(Room, "Cafe");
    // The cover only comes up for a switch of maps.
    NodeAt("LoadingScreen").SetActive(false);
    // The manifest routine is started before the atlas routine. The wait is for the atlases, whose
    // handle is kept; EXPECT is used since a constructor can't contain GoogleTest's ASSERT.
    _owner.StartRoutine(Scene<AssetBundleManager>().RegisterBundleManifestFromStreamingAssets());
    const RoutineHandle atlases = _owner.StartRoutine(Scene<ResourceManager>().CacheSpriteAtlases());
    EXPECT_TRUE(RunUntil([&] { return !atlases.IsRunning(); }));
    Scene<StatisticsManager>().SetupEventLists();
    // The unlocked areas update the bounds first and the navigation refreshes after them. The game
    // is declared started only after these steps, and the closing call lets frames run before the
    // test's own code.
    Scene<ExpansionManager>().UpdateBoundsFromUnlockedAreas();
    Scene<NavigationManager>().RefreshCurrentBounds();
    Scene<StartableManager>().GameStarted();
    Frames();
}

NavigationGrid& FurnitureFixture::CafeGrid() {
    return *NodeAt("CafeGrid").GetComponent<NavigationGrid>();
}

std::shared_ptr<FurnitureInfoData> FurnitureFixture::Row(const std::string& id) {
    // Returns a copy, so a test can change a value without touching the table until it hands the
    // copy to SetRow. The ID has to be in the table, as the row found is dereferenced.
    return std::make_shared<FurnitureInfoData>(*Get<DataManager>().FurnitureDB.GetByID(id));
}

void FurnitureFixture::SetRow(const std::shared_ptr<FurnitureInfoData>& row) {
    auto& rows = Get<DataManager>().FurnitureDB.Items;
    // Searches by ID through the shared pointers. On a match the entry is pointed at the new row,
    // so code that already holds the old row keeps its old values; without one the row is added at
    // the end.
    const auto same = std::ranges::find(rows, row->ID, &FurnitureInfoData::ID);
    if (same == rows.end()) {
        rows.push_back(row);
    } else {
        *same = row;
    }
}

std::int64_t FurnitureFixture::Tokens() {
    return Wallet().GetCurrency(Currency::Tokens);
}

int FurnitureFixture::Stored(const std::string& id) {
    return static_cast<int>(World().GetFurnitureQuantityStoredForID(id));
}

bool FurnitureFixture::IsObstacle(Vec2 point) {
    // The cell is dereferenced, so the point has to lie on the café's grid, from (1, -2) to (7.2,
    // 1.4) in Room; lounge points don't belong here.
    return CafeGrid().GetCellForPoint(point)->IsObstacle;
}

std::shared_ptr<FurnitureInstance> FurnitureFixture::Place(const std::string& id, Vec2 point) {
    Furniture().GiveFurniture(id, 1);
    auto furniture = Furniture().CreateFurnitureInWorldFromID(id, false);
    PieceOf(furniture)->JumpToPoint(point.x, point.y, false);
    // The grid is the café's: a piece in the lounge stands where it is put.
    const auto data = furniture->DataAs<FurnitureInfoData>();
    // The sign of x picks the map: a piece at (3, -1) is snapped to the café's grid by its size in
    // cells, while one at (-8, -1) stays exactly there.
    if (point.x > 0) PieceOf(furniture)->SnapToGrid->Snap(data->GridSizeX, data->GridSizeY);
    // Place involves no drag or confirmation by the player, so both flags are set by hand. They
    // are set before the frames run, so the piece's first updates at its new spot already see it
    // as placed.
    furniture->IsPlaced = furniture->HasPreDragPosition = true;
    Frames();
    return furniture;
}

void FurnitureFixture::Tap(Vec2 worldPoint) {
    // Converted once, so press and release share one screen point even if the camera moves in
    // between. The frames after each let the game see them as two separate events.
    const Vec2 screenPoint = Screen::FromWorld(worldPoint);
    Input::FeedPress(screenPoint);
    Frames();
    Input::FeedRelease(screenPoint);
    Frames();
}

void FurnitureFixture::Drag(const std::shared_ptr<FurnitureInstance>& furniture, Vec2 to) {
    // Read before the press, so the path stays fixed while the piece itself moves along it.
    const Vec2 from = PieceOf(furniture)->GetNode().Position();
    Input::FeedPress(Screen::FromWorld(from));
    Frames();
    constexpr int Steps = 6;
    for (int step = 1; step <= Steps; ++step) {
        // Six equal moves, a frame apart: from (2, -1) to (5, -1) they go 2.5, 3, 3.5 and so on up
        // to 5. The cast matters, as whole-number division would give 0 until the last step. Each
        // point is converted anew, so a camera that moves during the drag is allowed for.
        Input::FeedMove(Screen::FromWorld(from + (to - from) * (static_cast<float>(step) / Steps)));
        Frames();
    }
    Input::FeedRelease(Screen::FromWorld(to));
    Frames();
}

bool FurnitureFixture::IsDialogueShowing() {
    return Scene<ModalDialogueController>().IsShowing;
}

void FurnitureFixture::Answer(bool accepted) {
    auto& dialogues = Scene<ModalDialogueController>();
    // The dialogue has to be up and done with its opening animation before it is answered. If
    // either wait runs out, ASSERT leaves this helper alone and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return dialogues.IsShowing && !dialogues.IsAnimating(); }, 3));
    Scene<ModalDialogueManager>().CloseModalDialogue(accepted);
    ASSERT_TRUE(RunUntil([&] { return !dialogues.IsShowing; }, 3));
    Frames();
}

}  // namespace Purrlane

/*
 * Starts the game's services and prepares worlds for tests, up to an open café. A test with a save
 * of its own typically calls StartOffline, builds a world with ReturningWorld, AddCat and
 * PlaceFurniture, and passes it to OpenCafeOn. The world is plain data in memory until that call
 * writes it out, so later changes to it do not reach the file.
 */
#include "game_support/game_test.h"

#include "engine/core/files.h"
#include "engine/scene/scene_files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/user_records.h"
#include "shell/app/global_installer.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

// The scene is defined first because the project opens it by name. The options are copied into the
// lambda, so it does not depend on the caller's temporary, and the tables load last, through a
// service of the running project.
void GameTest::StartProject(const GameOptions& options) {
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([options](Container& container) { InstallProjectBindings(container, options); }, "Empty");
    Get<DataManager>().LoadDataBlobs();
}

void GameTest::SignInLocally() {
    auto account = std::make_shared<AccountInformationInstance>();
    account->GameUserData = std::make_shared<Lumaro::UserGame>();
    Get<PlayerAccountManager>().AccountInformation = account;
}

// False means the time ran out before the game had started and the loading cover had gone.
bool GameTest::OpenCafe(float maxSeconds) {
    Scenes::LoadNow("MainScene");
    return RunUntil([] { return Cafe<StartableManager>().IsGameStarted() && !Cafe<LoadingScreenUI>().IsShowing; },
                    maxSeconds);
}

void GameTest::StartOffline(const DateTime& now) {
    // Switched off before the project starts, so that the services never start with a network.
    _host.IsNetworkReachable = false;
    StartProject({.SaveLocally = true});
    Get<TimeManager>().SetServerTime(now);
}

WorldInstance GameTest::ReturningWorld(int playerLevel) {
    WorldInstance world;
    world.IsNewSave() = false;
    world.InventoryInstance->firstTimePlaying = false;
    world.InventoryInstance->Level = playerLevel;
    return world;
}

std::shared_ptr<CatInstance> GameTest::AddCat(WorldInstance& world, const std::string& id, int level) {
    auto cat = std::make_shared<CatInstance>();
    cat->ItemID = id;
    cat->Level = level;
    cat->IsInWorld = true;
    world.CatInstanceDB->AddInstance(cat);
    return cat;
}

// Looks the piece up in the loaded furniture table, so the project must have been started.
std::shared_ptr<FurnitureInstance> GameTest::PlaceFurniture(WorldInstance& world, const std::string& id, Vec2 position,
                                                            const std::string& instanceID) {
    auto piece = std::make_shared<FurnitureInstance>(Get<DataManager>().FurnitureDB.GetByID(id));
    // The default ID counts the pieces already in the world, named ones included: the first is
    // piece-0, the next piece-1.
    piece->InstanceID =
        instanceID.empty() ? "piece-" + std::to_string(world.FurnitureInstanceDB->Items.size()) : instanceID;
    piece->PositionX = position.x;
    piece->PositionY = position.y;
    piece->IsInWorld = piece->IsPlaced = true;
    world.FurnitureInstanceDB->AddInstance(piece);
    return piece;
}

bool GameTest::OpenCafeOn(WorldInstance& world, float maxSeconds) {
    // The file must be in place before the scene loads, as the café is opened on the saved world
    // and not on this object.
    Files::Write(_dataFolder.Path / "WorldInstance.json", world.ToJson());
    SignInLocally();
    return OpenCafe(maxSeconds);
}

}  // namespace Purrlane

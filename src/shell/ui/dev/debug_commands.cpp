/*
 * Binds named button commands to cheats and test triggers that act on the running game. The
 * handlers hold no game state of their own: they look up a row or a list where needed and pass the
 * work to the manager responsible. Some act at once, such as the currency gifts, while others only
 * set a flag or queue a guest for a manager to pick up later. Buttons that differ only in a guest
 * id or a minigame type come from two tables and share one handler per kind.
 */
#include "shell/ui/dev/debug_commands.h"

#include <cmath>
#include <vector>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/vips/vip_manager.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/unique_customer_data.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/list_extensions.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/key_chain_manager.h"
#include "platform/client/platform_server.h"
#include "progression/goals/goal_manager.h"
#include "services/achievements/achievements_manager.h"
#include "services/ads/video_player.h"
#include "services/notifications/push_notification_manager.h"
#include "services/rating/rate_prompt_manager.h"
#include "services/sharing/share_incentive_manager.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/mini_interaction_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DebugCommands);

namespace {

// Pairs a button's command with the guest it sends for, so that one handler can serve the whole
// row of buttons.
struct VIPButton {
    const char* command;
    const char* vipID;
};

// The ids are looked up in the guest table only when a button is pressed, so a wrong one shows up
// as a logged warning and not at start-up.
constexpr VIPButton VIPButtons[] = {
    {"IntroduceVIP001Handler", "VIP_001"}, {"IntroduceVIP002Handler", "VIP_002"}, {"IntroduceVIP003Handler", "VIP_003"},
    {"IntroduceVIP004Handler", "VIP_004"}, {"IntroduceVIP005Handler", "VIP_005"}, {"IntroduceVIP006Handler", "VIP_006"},
    {"IntroduceVIP007Handler", "VIP_007"}, {"IntroduceVIP008Handler", "VIP_008"}, {"IntroduceVIP009Handler", "VIP_009"},
    {"IntroduceVIP010Handler", "VIP_010"}, {"IntroduceVIP011Handler", "VIP_011"}, {"IntroduceVIP012Handler", "VIP_012"},
};

struct MinigameButton {
    const char* command;
    MinigameType type;
    // Chooses who plays: true hands over the cats in the current room, false a single paired
    // customer.
    bool forCats;
};

// The flag has to suit the type, because it alone decides which of the two start calls receives
// that type.
constexpr MinigameButton MinigameButtons[] = {
    {"TriggerBrushMinigameHandler", MinigameType::Brush, true},
    {"TriggerPawprintsMinigameHandler", MinigameType::CleanPawPrints, true},
    {"TriggerCatTreatMinigameHandler", MinigameType::GiveCatTreat, true},
    {"TriggerCatToyMinigame", MinigameType::CatToy, true},
    {"TriggerThrowCatTreatMinigame", MinigameType::ThrowCatTreat, true},
    {"TriggerDrinkMinigameHandler", MinigameType::Coffee, false},
    {"TriggerSaladMinigameHandler", MinigameType::MakeSalad, false},
    {"TriggerSundaeMinigameHandler", MinigameType::MakeSundae, false},
    {"TriggerSmoothieMinigameHandler", MinigameType::MakeSmoothie, false},
    {"TriggerWaffleMinigameHandler", MinigameType::MakeWaffles, false},
};

}  // namespace

// The texts here are the names by which buttons find their handlers, so renaming a method is
// harmless but changing a text cuts off the buttons that use it. A new guest or minigame button
// needs only a row in its table.
void DebugCommands::Actions(ActionList& actions) {
    actions("ResetGameButtonHandler", this, &DebugCommands::ResetGameButtonHandler);
    actions("SaveHandler", this, &DebugCommands::SaveHandler);
    actions("GiveXPButtonHandler", this, &DebugCommands::GiveXPButtonHandler);
    actions("GiveSCButtonHandler", this, &DebugCommands::GiveSCButtonHandler);
    actions("GiveHCButtonHandler", this, &DebugCommands::GiveHCButtonHandler);
    actions("GiveFCHandler", this, &DebugCommands::GiveFCHandler);
    actions("GiveHeartsHandler", this, &DebugCommands::GiveHeartsHandler);
    actions("GiveCatHearts", this, &DebugCommands::GiveCatHearts);
    actions("GiveItemsHandler", this, &DebugCommands::GiveItemsHandler);
    actions("GiveFurnitureButtonHandler", this, &DebugCommands::GiveFurnitureButtonHandler);
    actions("GiveAllCatsHandler", this, &DebugCommands::GiveAllCatsHandler);
    actions("LevelUpAllCats", this, &DebugCommands::LevelUpAllCats);
    actions("SkipTimeButtonHandler", this, &DebugCommands::SkipTimeButtonHandler);
    actions("StopMinigamesHandler", this, &DebugCommands::StopMinigamesHandler);
    actions("GoToCustomerViewerHandler", this, &DebugCommands::GoToCustomerViewerHandler);
    actions("IntroduceVIPCustomerHandler", this, &DebugCommands::IntroduceVIPCustomerHandler);
    for (const VIPButton& button : VIPButtons) {
        // The id is captured by value as a pointer. It stays valid after the loop because it
        // points to a string literal, which lives as long as the program.
        actions(button.command, this, [this, id = button.vipID] { IntroduceVIP(id); });
    }
    actions("ArriveUniqueCustomer", this, &DebugCommands::ArriveUniqueCustomer);
    actions("ArriveUniqueGuest", this, &DebugCommands::ArriveUniqueGuest);
    for (const MinigameButton& button : MinigameButtons) {
        if (button.forCats) {
            // The type is copied into the lambda, so the stored action does not depend on the
            // loop's variable.
            actions(button.command, this, [this, type = button.type] { TriggerCatMinigame(type); });
        } else {
            actions(button.command, this, [this, type = button.type] { TriggerCustomerMinigame(type); });
        }
    }
    actions("TriggerAdMinigameHandler", this, &DebugCommands::TriggerAdMinigameHandler);
    actions("StartMiniInteraction", this, &DebugCommands::StartMiniInteraction);
    actions("FreeDelivery", this, &DebugCommands::FreeDelivery);
    actions("ToggleIncentivisedShare", this, &DebugCommands::ToggleIncentivisedShare);
    actions("RateGameHandler", this, &DebugCommands::RateGameHandler);
    actions("RefreshDailyGoals", this, &DebugCommands::RefreshDailyGoals);
    actions("VideoAnalysis", this, &DebugCommands::VideoAnalysis);
    actions("TestAllNotifications", this, &DebugCommands::TestAllNotifications);
    actions("ViewAchievementsDashboard", this, &DebugCommands::ViewAchievementsDashboard);
    actions("ResetAchievements", this, &DebugCommands::ResetAchievements);
    actions("ForceOfflineMode", this, &DebugCommands::ForceOfflineMode);
    actions("ForceNullPointerException", this, &DebugCommands::ForceNullPointerException);
    actions("RunKeyChainTests", this, &DebugCommands::RunKeyChainTests);
    actions("CheckKeyChainUserID", this, &DebugCommands::CheckKeyChainUserID);
    actions("StoreKeyChainUserID", this, &DebugCommands::StoreKeyChainUserID);
    actions("DeleteKeyChainUserID", this, &DebugCommands::DeleteKeyChainUserID);
    actions("SwitchToCatLoungeScene", this, &DebugCommands::SwitchToCatLoungeScene);
    actions("SwitchBetweenLoungeAndCafe", this, &DebugCommands::SwitchBetweenLoungeAndCafe);
}

// Saving

void DebugCommands::ResetGameButtonHandler() {
    // The flag must be set before saving, so that the save is made with it in place. Nothing is
    // wiped here: the running game goes on as it was, and the reset is left to the next load.
    _worldManager->WorldInstance->ShouldResetStateOnLoad() = true;
    _persistenceManager->SaveGame();
}

void DebugCommands::SaveHandler() {
    _persistenceManager->SaveGame();
}

// Currencies and progress

void DebugCommands::GiveXPButtonHandler() {
    // Only whole levels count, so the gift grows with progress but not within a level: at 3.7 it
    // is three times `XPPerLevel`. Below level 1 it comes to 0.
    const auto wholeLevel = static_cast<std::int64_t>(std::floor(_inventoryManager->GetPlayerLevel()));
    _inventoryManager->ModifyCurrency(Currency::XP, XPPerLevel * wholeLevel);
}

void DebugCommands::GiveSCButtonHandler() {
    _inventoryManager->ModifyCurrency(Currency::SC, SCGift);
}

void DebugCommands::GiveHCButtonHandler() {
    _inventoryManager->ModifyCurrency(Currency::HC, HCGift);
}

// Builds the transaction itself, because the shorter call used by the other gifts takes only a
// currency and an amount and has no place for a time.
void DebugCommands::GiveFCHandler() {
    // Timed by the device's own clock rather than the game's, as a purchase from the store would be.
    _inventoryManager->ModifyCurrency(
        std::make_shared<TransactionInstance>(Currency::Tokens, TokensGift, DateTime::Now()));
}

// The two maps have different heart currencies. The lounge gets a fixed gift, while anywhere else
// the amount is whatever the inventory says is still needed.
void DebugCommands::GiveHeartsHandler() {
    if (_mapContextManager->CurrentMapContext() == MapID::Lounge) {
        _inventoryManager->ModifyCurrency(Currency::CatHearts, LoungeHeartsGift);
    } else {
        _inventoryManager->ModifyCurrency(Currency::Hearts, _inventoryManager->GetHeartsNeeded());
    }
}

// Adds to each cat's own total, unlike the lounge gift above, which goes through the inventory.
void DebugCommands::GiveCatHearts() {
    for (const auto& cat : _worldManager->GetAllCats()) cat->IncrementTotalHeartsEarned(CatHeartsPerCat);
}

// Takes every row of the upgrade item table, so items for cats and for stations are both included,
// and hands them over in one call instead of one change per item.
void DebugCommands::GiveItemsHandler() {
    std::vector<UpgradeItemProxy> items;
    for (const auto& row : _dataManager->UpgradeItemDB.Items) items.push_back({row->ID, ItemsGift});
    _inventoryManager->ModifyItems(items);
}

void DebugCommands::GiveFurnitureButtonHandler() {
    _furnitureManager->GiveAllFurniture();
}

void DebugCommands::GiveAllCatsHandler() {
    _catManager->GiveAllCats();
}

void DebugCommands::LevelUpAllCats() {
    // Straight into the records, with no level-up events: a cat not yet adopted (0) or at the top stays as it is.
    for (const auto& cat : _worldManager->GetAllCats()) {
        // With cats at level 0, level 3 and the maximum, only the second changes, to 4. Each press
        // adds a single level.
        if (cat->Level >= 1 && cat->Level < MaxCatLevel) ++cat->Level;
    }
}

void DebugCommands::SkipTimeButtonHandler() {
    _timeManager->CheatTime(TimeSpan::FromHours(CheatHours));
}

void DebugCommands::AddEventCurrencyHandler(std::int32_t amount) {
    _inventoryManager->ModifyCurrency(Currency::EventCurrency, amount);
}

// Guests and minigames

void DebugCommands::StopMinigamesHandler() {
    // Only ever set to true here, so pressing the button again does not undo it.
    _minigameManager->StopMinigames = true;
}

void DebugCommands::GoToCustomerViewerHandler() {
    Scenes::Load(CustomerViewerScene);
}

void DebugCommands::IntroduceVIPCustomerHandler() {
    // Leaves the choice of guest open, unlike `IntroduceVIP`, which queues a particular one.
    _vipManager->NextCustomerShouldBeVIP = true;
}

// Shared by all the buttons in `VIPButtons`. The row is checked before queueing, so an id that is
// not in the table leaves a warning and changes nothing.
void DebugCommands::IntroduceVIP(const std::string& vipID) {
    const auto row = _dataManager->VIPCustomerDB.GetByID(vipID);
    if (!row) {
        Log::Warning("There is no VIP {0} to send for", vipID);
        return;
    }
    _vipManager->QueueVIPArrival(row);
}

void DebugCommands::ArriveUniqueCustomer() {
    // Forces a unique customer without naming one; whatever was pending before is left alone.
    _customerManager->ForceUniqueCustomer = true;
}

void DebugCommands::ArriveUniqueGuest() {
    const auto row = _dataManager->UniqueCustomerDB.GetByID(UniqueGuestID);
    if (!row) {
        Log::Warning("There is no unique guest {0} to send for", UniqueGuestID);
        return;
    }
    // The guest is put in place before the flag is raised, so the flag is never up without its
    // guest. A missing row returns earlier and leaves both untouched.
    _customerManager->PendingUniqueCustomer = row;
    _customerManager->ForceUniqueCustomer = true;
}

void DebugCommands::TriggerCatMinigame(MinigameType type) {
    std::vector<std::shared_ptr<ItemInstance>> cats;
    // The cats are copied one by one because a vector of cat pointers does not convert to a vector
    // of item pointers, even though each pointer does.
    for (const auto& cat : _catManager->GetAllActiveCatsInCurrentRoom()) cats.push_back(cat);
    _minigameManager->StartCatMinigame(std::move(cats), type);
}

void DebugCommands::TriggerCustomerMinigame(MinigameType type) {
    // This is a copy of the list, so the filter below removes nobody from the world.
    auto customers = _worldManager->GetAllNonVIPCustomersInWorld();
    // Customers who have not been paired are dropped before the pick. Of five customers with two
    // paired, the random choice is between those two.
    std::erase_if(customers, [](const std::shared_ptr<CustomerInstance>& customer) { return !customer->HasPaired; });
    // When there is no one to pick, no minigame starts and nothing is logged.
    if (const auto customer = Quillmoor::ListExtensions::RandomItem(customers)) {
        _minigameManager->StartCustomerMinigame({customer}, type);
    }
}

void DebugCommands::TriggerAdMinigameHandler() {
    _minigameManager->StartOpenCompartmentsMinigame();
}

void DebugCommands::StartMiniInteraction() {
    _miniInteractionManager->TriggerNewMiniInteraction();
}

// The basket's row is looked up first, and without it no delivery is made.
void DebugCommands::FreeDelivery() {
    const auto row = _dataManager->DeliveryInfoDB.GetByID(FreeDeliveryID);
    if (!row) {
        Log::Warning("There is no basket {0} to give", FreeDeliveryID);
        return;
    }
    _deliveryManager->AddFreeDelivery(std::make_shared<DeliveryInstance>(row, 0));
}

// Maps

void DebugCommands::SwitchToCatLoungeScene() {
    Scenes::Load(CatLoungeScene);
}

void DebugCommands::SwitchBetweenLoungeAndCafe() {
    const bool inLounge = _mapContextManager->CurrentMapContext() == MapID::Lounge;
    // Any map other than the lounge leads to the lounge, so the button works as a two-way switch
    // only between these two.
    _mapContextManager->RequestContextSwitch(inLounge ? MapID::Cafe : MapID::Lounge);
}

// Outside services

void DebugCommands::ToggleIncentivisedShare() {
    _shareIncentiveManager->ToggleIncentivisedShareRewardActive();
}

void DebugCommands::RateGameHandler() {
    _ratePromptManager->DebugForceShowRatePrompt();
}

void DebugCommands::RefreshDailyGoals() {
    _goalManager->GetNewGoals(true);
}

void DebugCommands::VideoAnalysis() {
    _videoPlayer->ShowIntegrationAnalysisResults();
}

void DebugCommands::TestAllNotifications() {
    _pushNotificationManager->TestAllNotifications();
}

void DebugCommands::ViewAchievementsDashboard() {
    _achievementsManager->ViewAchievementsDashboard();
}

void DebugCommands::ResetAchievements() {
    _achievementsManager->ResetAchievements();
}

void DebugCommands::ForceOfflineMode() {
    // Works as a toggle on the server's present state. The log names the state being entered and
    // is written before the switch is made.
    if (_platformServer->IsOnline()) {
        Log::Info("OFFLINE!");
        _platformServer->GoOffline();
    } else {
        Log::Info("ONLINE!");
        _platformServer->GoOnline();
    }
}

void DebugCommands::ForceNullPointerException() {
    // A handle to nothing, used: the same fault as a scene reference that was never set.
    const Ref<Node> nothing;
    // Reading the name through the empty handle is the point of this command; the log call merely
    // makes use of the value.
    Log::Info("{0}", nothing->Name);
}

void DebugCommands::RunKeyChainTests() {
    Lumaro::KeyChainTests::RunKeyChainTests();
}

void DebugCommands::CheckKeyChainUserID() {
    // A missing id is printed as "null", so the log line appears either way.
    Log::Info("userID: {0}", _keyChainManager->GetUserID().value_or("null"));
}

void DebugCommands::StoreKeyChainUserID() {
    // Stores the id of the current account, which `CheckKeyChainUserID` can then read back and
    // `DeleteKeyChainUserID` can clear.
    _keyChainManager->StoreUserID(_playerAccountManager->AccountID());
}

void DebugCommands::DeleteKeyChainUserID() {
    _keyChainManager->ClearUserID();
}

}  // namespace Purrlane

/*
 * Connects the buttons under the developer menu's node to the commands of DebugCommands by name.
 * Start decides whether the menu shows at all and binds only when it does. BindButtons collects
 * the commands into a temporary list, translates each button's node name through the table in
 * CommandFor, and attaches the callback found under the resulting command name. A new button
 * therefore needs three things that agree: a node name, a table row and a command registered by
 * DebugCommands::Actions.
 */
#include "shell/ui/dev/dev_menu.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "shell/app/global_settings.h"
#include "shell/ui/dev/debug_commands.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(DevMenu);

namespace {

// A button's object name and the command that it calls.
constexpr std::pair<std::string_view, std::string_view> ButtonCommands[] = {
    {"ResetGameButton", "ResetGameButtonHandler"},
    {"ForceSave", "SaveHandler"},
    {"GiveXPButton", "GiveXPButtonHandler"},
    {"GiveSCButton", "GiveSCButtonHandler"},
    {"GiveHCButton", "GiveHCButtonHandler"},
    {"GiveFCButton", "GiveFCHandler"},
    {"GiveHearts", "GiveHeartsHandler"},
    {"GiveCatHearts", "GiveCatHearts"},
    {"GiveItems", "GiveItemsHandler"},
    {"GiveFurnitureButton", "GiveFurnitureButtonHandler"},
    {"GiveAllCatsButton", "GiveAllCatsHandler"},
    {"LevelUpAllCats", "LevelUpAllCats"},
    {"CheatTimeButton", "SkipTimeButtonHandler"},
    {"StopMinigames", "StopMinigamesHandler"},
    {"CustomerViewer", "GoToCustomerViewerHandler"},
    {"IntroduceVIPCustomer", "IntroduceVIPCustomerHandler"},
    {"IntroduceVIP001", "IntroduceVIP001Handler"},
    {"IntroduceVIP002", "IntroduceVIP002Handler"},
    {"IntroduceVIP003", "IntroduceVIP003Handler"},
    {"IntroduceVIP004", "IntroduceVIP004Handler"},
    {"IntroduceVIP005", "IntroduceVIP005Handler"},
    {"IntroduceVIP006", "IntroduceVIP006Handler"},
    {"IntroduceVIP007", "IntroduceVIP007Handler"},
    {"IntroduceVIP008", "IntroduceVIP008Handler"},
    {"IntroduceVIP009", "IntroduceVIP009Handler"},
    {"IntroduceVIP010", "IntroduceVIP010Handler"},
    {"IntroduceVIP011", "IntroduceVIP011Handler"},
    {"IntroduceVIP012", "IntroduceVIP012Handler"},
    {"IntroduceUniqueCustomer", "ArriveUniqueCustomer"},
    {"IntroduceUniqueGuest", "ArriveUniqueGuest"},
    {"TriggerBrushMinigame", "TriggerBrushMinigameHandler"},
    {"TriggerPawprintsMinigame", "TriggerPawprintsMinigameHandler"},
    {"TriggerCatTreatMinigame", "TriggerCatTreatMinigameHandler"},
    {"TriggerCatToyMinigame", "TriggerCatToyMinigame"},
    {"TriggerThrowCatTreatMinigame", "TriggerThrowCatTreatMinigame"},
    {"TriggerDrinkMinigame", "TriggerDrinkMinigameHandler"},
    {"TriggerSaladMinigame", "TriggerSaladMinigameHandler"},
    {"TriggerSundaeMinigame", "TriggerSundaeMinigameHandler"},
    {"TriggerSmoothieMinigame", "TriggerSmoothieMinigameHandler"},
    {"TriggerWaffleMinigame", "TriggerWaffleMinigameHandler"},
    {"TriggerAdMinigame", "TriggerAdMinigameHandler"},
    {"StartMiniInteractionButton", "StartMiniInteraction"},
    {"Free Delivery", "FreeDelivery"},
    {"ToggleShareIncentive", "ToggleIncentivisedShare"},
    {"RatePrompt", "RateGameHandler"},
    {"RefreshDailyGoals", "RefreshDailyGoals"},
    {"VideoAnalysis", "VideoAnalysis"},
    {"TestNotifications", "TestAllNotifications"},
    {"ViewAchievementsDashButton", "ViewAchievementsDashboard"},
    {"ResetAchievementsButton", "ResetAchievements"},
    {"ForceOffline", "ForceOfflineMode"},
    {"ForceCrash", "ForceNullPointerException"},
    {"RunKeyChainTest", "RunKeyChainTests"},
    {"CheckKeyChainUserID", "CheckKeyChainUserID"},
    {"StoreKeyChainUserID", "StoreKeyChainUserID"},
    {"DeleteKeyChainUserID", "DeleteKeyChainUserID"},
};

}  // namespace

// Compares whole names, case and spaces included: "Free Delivery" gives "FreeDelivery", while
// "FreeDelivery" as a button name gives an empty view. The returned view points at a string
// literal, so it stays valid after the call.
std::string_view DevMenu::CommandFor(std::string_view buttonName) {
    for (const auto& [button, command] : ButtonCommands) {
        if (button == buttonName) return command;
    }
    return {};
}

void DevMenu::Start() {
    // Hiding comes first so that the early return below leaves the menu hidden and its buttons
    // unbound.
    GetNode().SetActive(false);
    if (!_globalSettings->DevMenuEnabled()) return;
    GetNode().SetActive(true);
    BindButtons();
}

void DevMenu::BindButtons() {
    // This list lives only until the function returns, and the pointers that commandOf hands out
    // point into it.
    ActionList commands;
    _debugCommands->Actions(commands);
    // Null covers two cases. A button without a table row is passed over silently, since the menu
    // may hold buttons that are no commands. A row whose command was never registered is logged,
    // because there the table and DebugCommands disagree.
    const auto commandOf = [&commands](const std::string& buttonName) -> const Callback<>* {
        const std::string_view command = CommandFor(buttonName);
        if (command.empty()) return nullptr;
        const Callback<>* found = commands.Actions.Find(std::string(command));
        if (!found) Log::Warning("The developer menu has no command {0} for {1}", command, buttonName);
        return found;
    };
    // The two button types have different subscription calls, so each gets its own pass with the
    // same lookup.
    for (const Ref<CustomButton>& button : GetNode().GetComponentsInChildren<CustomButton>()) {
        if (const Callback<>* command = commandOf(button->GetNode().Name)) button->AddListener(this, *command);
    }
    for (const Ref<Button>& button : GetNode().GetComponentsInChildren<Button>()) {
        if (const Callback<>* command = commandOf(button->GetNode().Name)) {
            // The callback is copied into the closure. Capturing the pointer instead would leave
            // it dangling once the local command list is destroyed, well before the first click.
            button->OnClick.Subscribe(this, [command = *command] { command(); });
        }
    }
}

}  // namespace Purrlane

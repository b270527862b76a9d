/*
 * Starts a chosen minigame straight from a button. Actions registers one command per minigame and
 * ties it to a MinigameType. The command then goes to TriggerCatMinigame or
 * TriggerCustomerMinigame, which gather the participants and pass them to the minigame manager, or
 * to TriggerAdMinigame, which needs none. The buttons sit under a child node named "Buttons" that
 * ToggleButtons folds in and out.
 */
#include "shell/ui/dev/dev_minigame_menu.h"

#include <vector>

#include "customers/visits/customer_instance.h"
#include "engine/scene/node.h"
#include "foundation/lib/list_extensions.h"
#include "minigames/framework/minigame_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DevMinigameMenu);

void DevMinigameMenu::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
    // The list starts folded, and a layout without that child is tolerated.
    if (const Ref<Node> buttons = GetNode().Find("Buttons")) buttons->SetActive(false);
}

void DevMinigameMenu::Actions(ActionList& actions) {
    actions("ToggleMinigameButtons", this, &DevMinigameMenu::ToggleButtons);
    // The outer lambda borrows the action list only while Actions runs; the stored inner one
    // copies the type, because it is called later.
    const auto cats = [this, &actions](const char* command, MinigameType type) {
        actions(command, this, [this, type] { TriggerCatMinigame(type); });
    };
    const auto customers = [this, &actions](const char* command, MinigameType type) {
        actions(command, this, [this, type] { TriggerCustomerMinigame(type); });
    };
    cats("TriggerBrushMinigameHandler", MinigameType::Brush);
    cats("TriggerPawprintsMinigameHandler", MinigameType::CleanPawPrints);
    cats("TriggerCatTreatMinigameHandler", MinigameType::GiveCatTreat);
    cats("TriggerCatToyMinigame", MinigameType::CatToy);
    cats("TriggerThrowCatTreatMinigame", MinigameType::ThrowCatTreat);
    customers("TriggerDrinkMinigameHandler", MinigameType::Coffee);
    customers("TriggerSaladMinigameHandler", MinigameType::MakeSalad);
    customers("TriggerSundaeMinigameHandler", MinigameType::MakeSundae);
    customers("TriggerSmoothieMinigameHandler", MinigameType::MakeSmoothie);
    customers("TriggerWaffleMinigameHandler", MinigameType::MakeWaffles);
    actions("TriggerAdMinigameHandler", this, &DevMinigameMenu::TriggerAdMinigame);
}

void DevMinigameMenu::ToggleButtons() {
    if (const Ref<Node> buttons = GetNode().Find("Buttons")) buttons->SetActive(!buttons->IsActive());
}

void DevMinigameMenu::TriggerCatMinigame(MinigameType type) {
    // A vector of cat pointers does not convert to a vector of item pointers, so each one is
    // converted singly.
    std::vector<std::shared_ptr<ItemInstance>> cats;
    for (const auto& cat : _catManager->GetAllActiveCatsInCurrentRoom()) cats.push_back(cat);
    _minigameManager->StartCatMinigame(std::move(cats), type);
}

void DevMinigameMenu::TriggerCustomerMinigame(MinigameType type) {
    auto customers = _worldManager->GetAllNonVIPCustomersInWorld();
    // Only customers with HasPaired set stay in the draw, and if the pick comes back empty no
    // minigame starts.
    std::erase_if(customers, [](const std::shared_ptr<CustomerInstance>& customer) { return !customer->HasPaired; });
    if (const auto customer = Quillmoor::ListExtensions::RandomItem(customers)) {
        _minigameManager->StartCustomerMinigame({customer}, type);
    }
}

void DevMinigameMenu::TriggerAdMinigame() {
    _minigameManager->StartOpenCompartmentsMinigame();
}

}  // namespace Purrlane

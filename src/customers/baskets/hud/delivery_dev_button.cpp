/*
 * Each tap adds a fixed number of hearts to the inventory, on a button that stays visible only
 * where the settings enable the developer menu.
 */
#include "customers/baskets/hud/delivery_dev_button.h"

#include "engine/scene/node.h"
#include "shell/app/global_settings.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DeliveryDevButton);

void DeliveryDevButton::Actions(ActionList& actions) {
    actions("GiveHearts", this, &DeliveryDevButton::GiveHearts);
}

void DeliveryDevButton::Start() {
    // Deactivates the whole node, not just this component.
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

void DeliveryDevButton::GiveHearts() {
    _inventoryManager->ModifyCurrency(Currency::Hearts, HeartsPerTap);
}

}  // namespace Purrlane

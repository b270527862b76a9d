#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;
class InventoryManager;

/// A developer's button in the café, there only with `--dev`: each tap gives hearts the ordinary way, so that the
/// bar fills and baskets are earned without serving anyone.
class DeliveryDevButton : public Component {
public:
    static constexpr int HeartsPerTap = 50;

    void Actions(ActionList& actions) override;
    void GiveHearts();

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
    Inject<InventoryManager> _inventoryManager;
};

}  // namespace Purrlane

#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class InventoryManager;
class SnapshotModeUIController;
class WorldManager;

/// The camera button of the HUD, which opens snapshot mode. It shows from player level 3.
class SnapshotModeButtonDisplay : public Component {
public:
    static constexpr float UnlockLevel = 3.0f;

    void Actions(ActionList& actions) override;
    void HandlePlayerLevelUp(float level);
    void OnClick();

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;

private:
    Ref<Node> _badge;
    Ref<Node> _snapshotIcon;

    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
};

}  // namespace Purrlane

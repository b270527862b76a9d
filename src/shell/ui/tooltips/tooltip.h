#pragma once

#include "engine/ui/canvas.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class InputBlockerManager;
class InventoryManager;
class ItemSelectionScrollViewManager;
class LocalizationManager;
class ResourceManager;
class WorldManager;

/// A small panel that pops up beside what the player tapped and says what it is. The kinds of tooltip fill and place
/// themselves, then pop in the same way.
class Tooltip : public UIBehaviour {
public:
    /// At that world position.
    virtual void ShowTooltip(Vec2 position);
    void DoShowTooltipEffect();
    /// Pops out and is hidden when it has gone.
    void DoHideTooltipEffect();
    /// Shown and not on its way out.
    bool IsOpen() const { return GetNode().IsActive() && !_isClosing; }

protected:
    // The café scene binds these; a tooltip of another scene does without.
    Inject<ResourceManager> _resourceManager{IfBound};
    Inject<InputBlockerManager> _inputBlockerManager{IfBound};
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager{IfBound};
    Inject<InventoryManager> _inventoryManager{IfBound};
    Inject<WorldManager> _worldManager;
    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;

private:
    bool _isClosing = false;
};

/// The full-screen backdrop behind an open tooltip: a tap on it closes them all. Each opening sorts it just below the
/// tooltip.
class CloseAllTooltipsContainer : public UIBehaviour {
public:
    Ref<Canvas> ParentCanvas;

private:
    void Awake() override { ParentCanvas = GetNode().GetComponentInParent<Canvas>(); }
};

}  // namespace Purrlane

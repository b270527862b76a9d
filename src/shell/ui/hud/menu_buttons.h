#pragma once

#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

class DeliveryRewardUIController;
class InventoryManager;
class ItemSelectionScrollViewManager;
class MenuManager;

/// Closes every window and card strip at once.
class CloseAllWindowsButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void CloseAllWindows();

private:
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
};

/// Says "Coming soon" where it is tapped, for what the café does not have yet.
class ComingSoonButton : public Component {
public:
    static constexpr float NoteSeconds = 2.5f;
    static constexpr float NoteRise = 100;

    void Actions(ActionList& actions) override;
    void ComingSoonTapped();

private:
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
};

/// Closes the rewards of an opened basket; a new player goes straight back to the café.
class RewardCloseButton : public Component {
public:
    static constexpr float BackToTheCafeBelowLevel = 3;

    void Actions(ActionList& actions) override;
    void CloseDeliveryRewardWindow();

private:
    Inject<InventoryManager> _inventoryManager;
    Inject<MenuManager> _menuManager;
    Inject<DeliveryRewardUIController> _deliveryRewardUIController;
};

/// The full-screen catcher behind the card strips: a tap beside a strip closes it.
class CloseAllWindowsContainer : public UIBehaviour {};

}  // namespace Purrlane

#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "shell/economy/item_type.h"

namespace Purrlane {

class WorldManager;

class FurnitureManager;

class AudioManager;
class BackButtonManager;
class CatInfoUIController;
class DeliveryMenuUIController;
class CatSelectionUIController;
class CloseAllWindowsContainer;
class CurrencyTooltipController;
class FurnitureModeUIController;
class HubUIController;
class ShopUIController;
class ICatAssignable;

/// Opens the two card strips (the cat picker and the furniture strip), holds the customer or station that the cat
/// picker serves, and closes every window at once.
class ItemSelectionScrollViewManager : public Object {
public:
    static constexpr const char* BackButtonTag = "InventorySelection";
    static constexpr int BackButtonPriority = 200;

    /// The back key while the cat picker shows: its target hears of it, or else the picker closes.
    bool HandleOnBackButton();
    bool IsItemSelectionScrollviewOpen() const { return IsFurnitureScrollViewOpen() || IsCatScrollViewOpen(); }
    bool IsFurnitureScrollViewOpen() const;
    bool IsCatScrollViewOpen() const;

    /// Stored furniture of that type, or cats for the present target; other kinds open nothing. Always true.
    bool OpenScrollView(ItemType itemType, FurnitureType furnitureType);
    /// The cat picker always; the furniture strip too when asked.
    void HideScrollView(bool closeFurnitureMode);
    void OpenCloseAllWindowsContainer();
    void CloseCloseAllWindowsContainer();
    void HideAllWindows();

    /// The old target's glow, selection and drop collider go off, the new one's on; none only clears.
    void SetTarget(Ref<ICatAssignable> target);
    Ref<ICatAssignable> GetTargetCatAssignable() const { return catAssignableBehaviour; }
    void DeselectAllCustomers();

    /// What the cat picker serves: a waiting customer or a station.
    Ref<ICatAssignable> catAssignableBehaviour;

private:
    void OnInjected() override;

    /// Rooms for developers have no cat picker.
    Inject<CatSelectionUIController> _catSelectionUIController{IfBound};
    Inject<AudioManager> _audioManager;
    Inject<WorldManager> _worldManager;
    Inject<CatInfoUIController> _catInfoUIController{IfBound};
    Inject<DeliveryMenuUIController> _deliveryMenuUIController{IfBound};
    /// The café's; other rooms have no furniture.
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// Rooms for developers have no furniture panel.
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
    Inject<BackButtonManager> _backButtonManager;
    /// The café scene's catcher behind the strips.
    Inject<CloseAllWindowsContainer> _closeAllWindowsContainer{IfBound};
    Inject<CurrencyTooltipController> _currencyTooltipController{IfBound};
    Inject<HubUIController> _hubUIController{IfBound};
    Inject<ShopUIController> _shopUIController{IfBound};
};

}  // namespace Purrlane

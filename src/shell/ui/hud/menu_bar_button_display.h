#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/icon_sprite_type.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

class CatInfoUIController;
class CatInventoryUIController;
class CatManager;
class CustomButton;
class DeliveryFeedbackUIController;
class DeliveryMenuUIController;
class FurnitureModeUIController;
class GoalManager;
class HubUIController;
class HUDUIController;
class InventoryManager;
class LuckyCatUIController;
class MenuManager;
class ResourceManager;
class ShopUIController;
class StationInfoUIController;
class StationInventoryUIController;
class StationManager;
class InventoryManager;
struct UpgradeItemData;
class UISceneController;
class WorldManager;
struct TransactionReceiptInstance;

/// A button of the menu bar: it opens and closes one screen through the menu manager, lights up while that screen
/// shows, and swaps its icon by having a cat's paw rub out the chalk.
class MenuBarButtonDisplayBase : public Component, public IGameStartable {
public:
    static constexpr float ChalkStepSeconds = 0.15f;
    static constexpr float PawUpY = -110;
    static constexpr float PawRestY = -175;
    static constexpr float RubDegrees = 15;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void GameStarted() override {}
    /// True exactly while the button's screen shows and is not on its way out.
    virtual void SetButtonHighlightStatus(bool highlighted);
    /// The paw comes up, rubs, and the icon changes between its fourth and fifth stroke.
    Routine DoEraseChalkAnimation(SpritePtr icon, IconSpriteType iconType);
    bool IsHighlighted() const { return _isHighlighted; }

    Ref<UISceneController> UISceneController;

protected:
    void Awake() override;
    void OnInjected() override;
    /// Shows the icon through the chalk animation, unless it is already there.
    void ChangeIcon(IconSpriteType icon);
    /// The icon for the button's state, plain or lit.
    virtual IconSpriteType CurrentIcon() const = 0;
    /// What the tap does; by default the menu manager opens or closes the screen.
    virtual void OnTapped();
    /// The moment a new icon goes on, for a button whose icons differ in size.
    virtual void OnIconShown(IconSpriteType icon) {}
    /// What the paw waits for before it comes up to rub; by default nothing.
    virtual Routine BeforeChalk() { co_return; }
    /// Lights the tab, or not, and leaves the icon to the button.
    void SetTabLit(bool lit);
    /// Puts the icon on at once, stopping a rub that is under way.
    void ShowIconAtOnce(IconSpriteType icon);
    /// Has the paw rub the icon in, even when it is the one that shows.
    void RubIconIn(IconSpriteType icon);
    void StopChalk();

    Inject<ResourceManager> _resourceManager;
    Inject<MenuManager> _menuManager;
    Ref<Node> _menuButtonDisplayContents;
    Ref<Node> _catPaw;
    Ref<Image> _buttonImage;
    Ref<ParticleSystem> _ps;

private:
    void Refresh();

    SpritePtr _tab;
    SpritePtr _litTab;
    Ref<Image> _tabImage;
    RoutineHandle _chalk;
    IconSpriteType _shownIcon{};
    bool _hasIcon = false;
    bool _isHighlighted = false;
};

/// Opens the basket rack; its chalk tells whether a basket has arrived, waits to be started or is on its way.
class DeliveryButtonDisplay : public MenuBarButtonDisplayBase {
public:
    void ShowDeliveryArrived();
    void ShowDeliveryStartOpening();
    void ShowDeliveryRunning();
    void ShowDeliveryQueueEmpty();

    /// A change of icon waits this long, and then for the basket-earned show to end, so that the paw rubs once the
    /// player can look at the button.
    static constexpr float FeedbackWaitSeconds = 0.1f;

protected:
    void OnInjected() override;
    IconSpriteType CurrentIcon() const override;
    Routine BeforeChalk() override;

private:
    void Show(IconSpriteType icon, bool hint);

    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<DeliveryMenuUIController> _deliveryMenuUIController{IfBound};
    Inject<DeliveryFeedbackUIController> _deliveryFeedbackUIController{IfBound};
    IconSpriteType _state = IconSpriteType::DeliveryQueueEmpty;
};

/// Opens the shop; a mark shows while a free basket or the club's daily reward waits there. While the shop is open
/// the icon is the way back, and a mark that comes or goes meanwhile shows only once the shop has closed.
class ShopButtonDisplay : public MenuBarButtonDisplayBase {
public:
    static constexpr Vec2 IconSize{76, 76};
    static constexpr Vec2 IconPosition{0, 8};
    static constexpr Vec2 HighlightedIconSize{84, 84};
    static constexpr Vec2 HighlightedIconPosition{0, 6};

    void SetButtonHighlightStatus(bool highlighted) override;
    void ShowDeliveryAttentionIcon(bool visible);
    /// Sends the paw down at once and stops the dust.
    void HurryPawAnimation();
    bool IsAttentionIconShown() const { return attention; }
    bool IsPressed() const { return pressed; }
    IconSpriteType Icon() const { return _currentIcon; }

protected:
    void OnInjected() override;
    void Start() override;
    IconSpriteType CurrentIcon() const override { return _currentIcon; }
    void OnIconShown(IconSpriteType icon) override;

private:
    Inject<ShopUIController> _shopUIController{IfBound};
    bool pressed = false;
    bool attention = false;
    IconSpriteType _currentIcon = IconSpriteType::ShopIconNormal;
};

/// Opens the cat album, or first closes a cat's details when they show.
class CatInventoryButtonDisplay : public MenuBarButtonDisplayBase {
public:
    /// The chalk shows an alert while some cat can be adopted or levelled up.
    void SetAlertStatus(bool alert);
    bool IsAlerting() const { return _alert; }

protected:
    void OnInjected() override;
    /// Shows from the first frame whether a cat is waiting, before any currency has changed.
    void Start() override;
    IconSpriteType CurrentIcon() const override;
    void OnTapped() override;

private:
    Inject<CatManager> _catManager{IfBound};
    Inject<CatInventoryUIController> _catInventoryUIController{IfBound};
    Inject<CatInfoUIController> _catInfoController{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    bool _alert = false;
};

/// Opens furniture mode; while it is open the icon is the way back.
class FurnitureInventoryButtonDisplay : public MenuBarButtonDisplayBase {
protected:
    void OnInjected() override;
    IconSpriteType CurrentIcon() const override;
    /// Ignored while the panel slides in or out.
    void OnTapped() override;
    void OnIconShown(IconSpriteType icon) override;

private:
    /// Rooms for developers have no furniture panel.
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
};

/// Opens the lucky cat, in the lounge. Its chalk alerts while the cat hearts pay for a draw, and the HUD's hint
/// circle pulses with it, unless the screen is already open.
class LuckyCatButtonDisplay : public MenuBarButtonDisplayBase {
public:
    static constexpr Vec2 IconSize{76, 76};
    static constexpr Vec2 IconPosition{0, 8};
    static constexpr Vec2 HighlightedIconSize{84, 84};
    static constexpr Vec2 HighlightedIconPosition{0, 6};

    void SetButtonAlertStatus(bool alert);
    void SetButtonHighlightStatus(bool highlighted) override;
    IconSpriteType Icon() const { return _currentIcon; }

protected:
    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;
    IconSpriteType CurrentIcon() const override { return _currentIcon; }
    void OnIconShown(IconSpriteType icon) override;

private:
    void HandleOnCurrencyModified(const std::shared_ptr<TransactionReceiptInstance>& receipt);
    bool CanAffordDraw() const;
    void SetNewIcon(IconSpriteType icon, bool rub = false);
    void ShowHint(bool shown);

    Inject<LuckyCatUIController> _luckyCatUIController{IfBound};
    Inject<InventoryManager> _inventoryManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    IconSpriteType _currentIcon = IconSpriteType::LuckyCatIconNormal;
};

/// Opens the list of the lounge's stations. Its chalk alerts, and the HUD's station hint pulses, while some station
/// can be unlocked or levelled up; while the list shows the icon is the way back and the hint rests.
class StationInventoryButtonDisplay : public MenuBarButtonDisplayBase {
public:
    static constexpr Vec2 IconSize{68, 60};
    static constexpr Vec2 IconPosition{0, -4};
    static constexpr Vec2 HighlightedIconSize{100, 100};
    static constexpr Vec2 HighlightedIconPosition{0, -7};

    void SetButtonAlertStatus(bool alert);
    void SetButtonHighlightStatus(bool highlighted) override;
    void HandleOnButtonClicked() { OnTapped(); }
    void HandleOnAnyStationHasUpgradeAvailable() { SetButtonAlertStatus(true); }
    void HandleOnAnyStationUpgraded();
    void HandleItemModified(const UpgradeItemData& item);
    IconSpriteType Icon() const { return CurrentIcon(); }
    bool IsAlerting() const { return _alert; }
    /// What the station hint should be: only an alert that is not behind the open list.
    static bool StationHintFor(bool alert, bool highlighted) { return alert && !highlighted; }

protected:
    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;
    IconSpriteType CurrentIcon() const override;
    void OnTapped() override;
    void OnIconShown(IconSpriteType icon) override;

private:
    void SetStationHint();

    Inject<StationManager> _stationManager{IfBound};
    Inject<InventoryManager> _inventoryManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<StationInventoryUIController> _stationInventoryUIController{IfBound};
    Inject<StationInfoUIController> _stationInfoUIController{IfBound};
    bool _alert = false;
};

/// Opens the hub of goals and news. From level 3 its chalk alerts while a goal waits to be collected, and until the
/// player first opens the board after the tutorial points at it.
class ToDoButtonDisplay : public MenuBarButtonDisplayBase {
public:
    static constexpr int FirstAlertLevel = 3;

    void SetButtonAlertStatus(bool alert, bool forced);
    void SetButtonHighlightStatus(bool highlighted) override;
    IconSpriteType Icon() const { return _currentIcon; }

    /// Points the player at the goal board until it is opened.
    bool FirstTimeClicked = false;

protected:
    void OnInjected() override;
    void OnEnable() override;
    IconSpriteType CurrentIcon() const override { return _currentIcon; }
    void OnTapped() override;
    void OnIconShown(IconSpriteType icon) override;

private:
    /// Forced, or while the board is open, only the state changes; else the paw rubs the new icon in.
    void ChangeToDoIcon(IconSpriteType icon, bool forced);

    IconSpriteType _currentIcon = IconSpriteType::ToDoIconNormal;
    Inject<HubUIController> _hubUIController{IfBound};
    Inject<GoalManager> _goalManager{IfBound};
    Inject<WorldManager> _worldManager{IfBound};
};

}  // namespace Purrlane

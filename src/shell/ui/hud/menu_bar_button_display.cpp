/*
 * Drives the menu bar's buttons: a tap goes to the menu manager unless a button holds it back, and
 * each button's state becomes an icon, a lit or plain tab and, for some, a HUD hint. Injection has
 * to come before Awake, which finds the image, paw and dust and draws the first icon. Later icons
 * take one of three routes: ChangeIcon rubs in only a different icon, RubIconIn rubs even for the
 * same one, and ShowIconAtOnce skips the paw. All three record their target in _shownIcon. Buttons
 * either work out the icon from flags or keep it in _currentIcon, whose lit variants remember the
 * alert while a screen is open.
 */
#include "shell/ui/hud/menu_bar_button_display.h"

#include "customers/baskets/delivery_feedback_ui.h"
#include "customers/baskets/rack/delivery_menu_ui.h"

#include <map>

#include "engine/tween/tween.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_inventory_ui_controller.h"
#include "layout/lounge/station_manager.h"
#include "progression/goals/goal_manager.h"
#include "services/hub/hub_ui_controller.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/lucky_cat/lucky_cat_ui_controller.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

// Only the concrete buttons are registered; the base leaves CurrentIcon pure virtual and cannot be
// created.
REGISTER_COMPONENT(DeliveryButtonDisplay);
REGISTER_COMPONENT(ShopButtonDisplay);
REGISTER_COMPONENT(CatInventoryButtonDisplay);
REGISTER_COMPONENT(FurnitureInventoryButtonDisplay);
REGISTER_COMPONENT(LuckyCatButtonDisplay);
REGISTER_COMPONENT(StationInventoryButtonDisplay);
REGISTER_COMPONENT(ToDoButtonDisplay);

void MenuBarButtonDisplayBase::Fields(Archive& archive) {
    archive("tab", _tab);
    archive("litTab", _litTab);
}

void MenuBarButtonDisplayBase::Actions(ActionList& actions) {
    // The member pointer names a virtual method, so a click runs the override of the concrete
    // button, such as the one that first closes a cat's details.
    actions("MenuButtonClicked", this, &MenuBarButtonDisplayBase::OnTapped);
}

void MenuBarButtonDisplayBase::OnInjected() {
    _menuManager->AddButtonToManagedMenuBarButtons(this);
}

void MenuBarButtonDisplayBase::Awake() {
    _menuButtonDisplayContents =
        SceneObjectExtension::SearchForNamedChild(GetNode(), "MenuButtonDisplayContents", true);
    // Without the contents node the image, paw, dust and tab stay null. Later calls check for
    // that, so the button still answers taps but draws nothing.
    if (!_menuButtonDisplayContents) return;
    _catPaw = _menuButtonDisplayContents->Find("CatPaw");
    if (const Ref<Node> image = _menuButtonDisplayContents->Find("ButtonImage"))
        _buttonImage = image->GetComponent<Image>();
    if (const Ref<Node> dust = _menuButtonDisplayContents->Find("ParticleSystem")) {
        _ps = dust->GetComponent<ParticleSystem>();
    }
    _tabImage = GetNode().GetComponent<Image>();
    // Comes last because it needs the tab and button images just found. It also calls the concrete
    // button's CurrentIcon and the resource manager, so both must be ready by now. The first icon
    // goes on without the paw.
    Refresh();
}

void MenuBarButtonDisplayBase::OnTapped() {
    _menuManager->MenuButtonClicked(this);
}

void MenuBarButtonDisplayBase::SetButtonHighlightStatus(bool highlighted) {
    if (highlighted == _isHighlighted) return;
    // Set before Refresh, since CurrentIcon in several buttons reads this flag to choose between
    // the plain and the lit icon.
    _isHighlighted = highlighted;
    Refresh();
}

void MenuBarButtonDisplayBase::Refresh() {
    // The tab changes only when both sprites are assigned; with one missing it keeps the sprite it
    // has.
    if (_tabImage && _tab && _litTab) _tabImage->SetSprite(_isHighlighted ? _litTab : _tab);
    ChangeIcon(CurrentIcon());
}

void MenuBarButtonDisplayBase::SetTabLit(bool lit) {
    // Leaves out Refresh, which would send the icon through the chalk. Buttons that swap their
    // icon at once light the tab this way and then show the icon themselves.
    _isHighlighted = lit;
    if (_tabImage && _tab && _litTab) _tabImage->SetSprite(lit ? _litTab : _tab);
}

void MenuBarButtonDisplayBase::StopChalk() {
    // Both halves are needed: stopping the routine prevents further strokes, and killing the
    // tweens ends the stroke in progress as well as the last move down, which the routine does not
    // wait for.
    _chalk.Stop();
    if (_catPaw) Tween::KillAll(_catPaw);
}

void MenuBarButtonDisplayBase::ShowIconAtOnce(IconSpriteType icon) {
    StopChalk();
    if (!_buttonImage) return;
    _hasIcon = true;
    // Recording the icon makes a later ChangeIcon to the same one do nothing.
    _shownIcon = icon;
    _buttonImage->SetSprite(_resourceManager->GetSpriteFromEnum(icon));
    OnIconShown(icon);
}

void MenuBarButtonDisplayBase::RubIconIn(IconSpriteType icon) {
    // With no icon to rub out yet, no paw, or a button hidden in the hierarchy, there is nothing
    // to animate, so the icon goes straight on.
    if (!_hasIcon || !_catPaw || !GetNode().IsActiveInHierarchy()) return ShowIconAtOnce(icon);
    StopChalk();
    _shownIcon = icon;
    _chalk = StartRoutine(DoEraseChalkAnimation(_resourceManager->GetSpriteFromEnum(icon), icon));
}

void MenuBarButtonDisplayBase::ChangeIcon(IconSpriteType icon) {
    // _shownIcon is the target, not always what is on screen: it is set before the rub starts.
    // Asking again for the icon being rubbed in therefore leaves the animation alone instead of
    // restarting it.
    if (!_buttonImage || (_hasIcon && icon == _shownIcon)) return;
    SpritePtr sprite = _resourceManager->GetSpriteFromEnum(icon);
    // Reads the old value and sets the flag in one step, so only the first icon counts as first.
    const bool isFirst = !std::exchange(_hasIcon, true);
    _shownIcon = icon;
    if (isFirst || !_catPaw || !GetNode().IsActiveInHierarchy()) {
        _buttonImage->SetSprite(std::move(sprite));
        OnIconShown(icon);
        return;
    }
    // A second change rubs out from wherever the paw is: it ends on the newest icon.
    _chalk.Stop();
    Tween::KillAll(_catPaw);
    _chalk = StartRoutine(DoEraseChalkAnimation(std::move(sprite), icon));
}

// The sprite is taken by value so that it outlives the caller while the routine is suspended. Each
// step lasts 0.15 s, so the new icon appears about 0.6 s after BeforeChalk ends: one move up and
// three turns. Two more turns follow before the paw sinks.
Routine MenuBarButtonDisplayBase::DoEraseChalkAnimation(SpritePtr icon, IconSpriteType iconType) {
    co_await BeforeChalk();
    const Ref<Node> paw = _catPaw;
    co_await Tween::LocalMove(paw, {0, PawUpY}, ChalkStepSeconds);
    if (_ps) _ps->Play();
    co_await Tween::Rotate(paw, RubDegrees, ChalkStepSeconds);
    co_await Tween::Rotate(paw, -RubDegrees, ChalkStepSeconds);
    co_await Tween::Rotate(paw, RubDegrees, ChalkStepSeconds);
    if (_buttonImage) _buttonImage->SetSprite(std::move(icon));
    // Called together with the sprite change, so that a new size or position never applies to the
    // old picture during the rub.
    OnIconShown(iconType);
    co_await Tween::Rotate(paw, -RubDegrees, ChalkStepSeconds);
    co_await Tween::Rotate(paw, 0, ChalkStepSeconds);
    // Not awaited: the routine ends while the paw is still sinking, and only killing the paw's
    // tweens can stop this move.
    Tween::LocalMove(paw, {0, PawRestY}, ChalkStepSeconds);
    co_await NextFrame();
}

void DeliveryButtonDisplay::OnInjected() {
    // The base call puts the button on the menu manager's list; the lines after it fill this
    // button's own slot there and name the screen it stands for.
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->DeliveryButton = this;
    if (_deliveryMenuUIController) UISceneController = Ref<DeliveryMenuUIController>(_deliveryMenuUIController);
}

void DeliveryButtonDisplay::ShowDeliveryArrived() {
    Show(IconSpriteType::DeliveryReady, true);
}

void DeliveryButtonDisplay::ShowDeliveryStartOpening() {
    Show(IconSpriteType::DeliveryReady, true);
}

void DeliveryButtonDisplay::ShowDeliveryRunning() {
    Show(IconSpriteType::DeliveryStartOpening, false);
}

void DeliveryButtonDisplay::ShowDeliveryQueueEmpty() {
    Show(IconSpriteType::DeliveryQueueEmpty, false);
}

void DeliveryButtonDisplay::Show(IconSpriteType icon, bool hint) {
    // Keeps the plain icon even while the button is lit; CurrentIcon derives the lit one from it.
    // The state must be stored first, because the next line reads it back through CurrentIcon.
    _state = icon;
    ChangeIcon(CurrentIcon());
    if (_hudUIController) _hudUIController->ShowDeliveryHint(hint);
}

Routine DeliveryButtonDisplay::BeforeChalk() {
    // The target icon is already recorded during this wait. A further change of icon stops the
    // routine, and the wait begins again for the newer one.
    co_await Seconds(FeedbackWaitSeconds);
    while (_deliveryFeedbackUIController && _deliveryFeedbackUIController->IsAnimating()) co_await NextFrame();
}

IconSpriteType DeliveryButtonDisplay::CurrentIcon() const {
    using enum IconSpriteType;
    if (!IsHighlighted()) return _state;
    if (_state == DeliveryReady) return DeliveryQueueFullHighlighted;
    // Any state other than the two tested falls to the empty-queue icon.
    return _state == DeliveryStartOpening ? DeliveryStartOpeningHighlighted : DeliveryQueueEmptyHighlighted;
}

void ShopButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->ShopButton = this;
    if (_shopUIController) UISceneController = Ref<ShopUIController>(_shopUIController);
    _currentIcon = IconSpriteType::ShopIconNormal;
}

void ShopButtonDisplay::Start() {
    MenuBarButtonDisplayBase::Start();
    ShowIconAtOnce(_currentIcon);
}

void ShopButtonDisplay::SetButtonHighlightStatus(bool highlighted) {
    using enum IconSpriteType;
    // Compares with its own flag rather than the base's, so repeated calls with the same value
    // neither stop a rub nor redraw the icon.
    if (highlighted == pressed) return;
    pressed = highlighted;
    HurryPawAnimation();
    SetTabLit(highlighted);
    if (highlighted) {
        // Each icon maps to its lit twin, which keeps the alert. The second test cannot undo the
        // first, since neither result is a value the other looks for.
        if (_currentIcon == ShopIconAlert) _currentIcon = ShopIconAlertHighlighted;
        if (_currentIcon == ShopIconNormal) _currentIcon = ShopIconNormalHighlighted;
    } else {
        if (_currentIcon == ShopIconAlertHighlighted) _currentIcon = ShopIconAlert;
        if (_currentIcon == ShopIconNormalHighlighted) _currentIcon = ShopIconNormal;
    }
    // Here a mark that changed while the shop was open comes into view. If
    // ShopIconNormalHighlighted became ShopIconAlertHighlighted meanwhile, closing turns it into
    // ShopIconAlert and draws that.
    ShowIconAtOnce(_currentIcon);
}

// While the shop is open the icon is the way back: the mark only changes the state, and shows when the shop closes.
void ShopButtonDisplay::ShowDeliveryAttentionIcon(bool visible) {
    using enum IconSpriteType;
    // Only a real change gets through. RubIconIn does not compare icons, so without this test
    // every repeated call would start the paw again.
    if (visible == attention) return;
    attention = visible;
    switch (_currentIcon) {
        case ShopIconNormal:
            if (visible) _currentIcon = ShopIconAlert;
            return RubIconIn(_currentIcon);
        case ShopIconAlert:
            if (!visible) _currentIcon = ShopIconNormal;
            return RubIconIn(_currentIcon);
        case ShopIconNormalHighlighted:
            if (visible) _currentIcon = ShopIconAlertHighlighted;
            // No drawing here: the lit icon on screen stays, and only the state carries the mark
            // until the button is no longer lit.
            return;
        case ShopIconAlertHighlighted:
            if (!visible) _currentIcon = ShopIconNormalHighlighted;
            return;
        default: return;
    }
}

void ShopButtonDisplay::HurryPawAnimation() {
    // The rub has to end first, or its remaining strokes would go on moving the paw while it is
    // sent down.
    StopChalk();
    if (_catPaw) Tween::LocalMove(_catPaw, {0, PawRestY}, ChalkStepSeconds);
    if (_ps) _ps->Stop();
}

void ShopButtonDisplay::OnIconShown(IconSpriteType icon) {
    using enum IconSpriteType;
    if (!_buttonImage) return;
    const bool isLit = icon == ShopIconNormalHighlighted || icon == ShopIconAlertHighlighted;
    Node& image = _buttonImage->GetNode();
    image.SetSize(isLit ? HighlightedIconSize : IconSize);
    image.SetAnchoredPosition(isLit ? HighlightedIconPosition : IconPosition);
}

void CatInventoryButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->CatInventoryButton = this;
    if (_catInventoryUIController) UISceneController = Ref<CatInventoryUIController>(_catInventoryUIController);
    if (!_catManager) return;
    _catManager->OnCatUpgradeStatusChanged.Subscribe(this, [this](bool alert) { SetAlertStatus(alert); });
}

void CatInventoryButtonDisplay::Start() {
    MenuBarButtonDisplayBase::Start();
    // The event reports only later changes, so the state at the start has to be asked for.
    if (_catManager) SetAlertStatus(_catManager->CatsAreAvailableForUpgrade());
}

void CatInventoryButtonDisplay::SetAlertStatus(bool alert) {
    // Stored before ChangeIcon, since CurrentIcon reads it. An alert that arrives while the album
    // is open picks the lit alert icon and goes through the same paw animation.
    _alert = alert;
    if (_hudUIController) _hudUIController->ShowCatHint(alert);
    ChangeIcon(CurrentIcon());
}

void CatInventoryButtonDisplay::OnTapped() {
    // This tap is used up by closing the details and never reaches the menu manager, so the album
    // itself stays as it was. The next tap acts on the album.
    if (_catInfoController && _catInfoController->IsShowing) return _catInfoController->HideUI();
    MenuBarButtonDisplayBase::OnTapped();
}

IconSpriteType CatInventoryButtonDisplay::CurrentIcon() const {
    using enum IconSpriteType;
    if (IsHighlighted()) return _alert ? CatInventoryAlertHighlighted : CatInventoryNormalHighlighted;
    return _alert ? CatInventoryAlert : CatInventoryNormal;
}

void FurnitureInventoryButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->FurnitureButton = this;
    UISceneController = Ref<FurnitureModeUIController>(_furnitureModeUIController);
}

IconSpriteType FurnitureInventoryButtonDisplay::CurrentIcon() const {
    // There is no alert here, so the icon follows the highlight alone; the base's highlight change
    // rubs it in without an override.
    return IsHighlighted() ? IconSpriteType::BackIcon : IconSpriteType::FurnitureInventory;
}

void FurnitureInventoryButtonDisplay::OnTapped() {
    if (_furnitureModeUIController && _furnitureModeUIController->IsAnimating()) return;
    MenuBarButtonDisplayBase::OnTapped();
}

// The way back is a small arrow, drawn larger than the armchair so that both read the same.
void FurnitureInventoryButtonDisplay::OnIconShown(IconSpriteType icon) {
    struct Placement {
        Vec2 Size;
        float Y;
    };
    static const std::map<IconSpriteType, Placement> placements{
        {IconSpriteType::BackIcon, {{84, 84}, 6}},
        {IconSpriteType::FurnitureInventory, {{76, 72}, 8}},
    };
    const auto placement = placements.find(icon);
    // An icon without an entry keeps the present size and position.
    if (!_buttonImage || placement == placements.end()) return;
    Node& image = _buttonImage->GetNode();
    image.SetSize(placement->second.Size);
    // Only the height changes; the horizontal position set in the layout is kept.
    image.SetAnchoredPosition({image.AnchoredPosition().x, placement->second.Y});
}

void LuckyCatButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->LuckyCatButton = this;
    if (_luckyCatUIController) UISceneController = Ref<LuckyCatUIController>(_luckyCatUIController);
    _currentIcon = IconSpriteType::LuckyCatIconNormal;
}

void LuckyCatButtonDisplay::Start() {
    MenuBarButtonDisplayBase::Start();
    if (_inventoryManager) {
        _inventoryManager->OnCurrencyModified.Subscribe(this, &LuckyCatButtonDisplay::HandleOnCurrencyModified);
    }
    // Shown before the alert check, so that when a draw is already affordable the paw has a normal
    // icon to rub out.
    ShowIconAtOnce(_currentIcon);
    if (CanAffordDraw()) SetButtonAlertStatus(true);
}

void LuckyCatButtonDisplay::OnDestroy() {
    // The handler is bound to this button, so the subscription must not outlive it.
    if (_inventoryManager) _inventoryManager->OnCurrencyModified.Unsubscribe(this);
}

bool LuckyCatButtonDisplay::CanAffordDraw() const {
    return _inventoryManager &&
           _inventoryManager->CanAfford(Currency::CatHearts, _inventoryManager->GetCatHeartsNeededForNextRoll());
}

void LuckyCatButtonDisplay::HandleOnCurrencyModified(const std::shared_ptr<TransactionReceiptInstance>& receipt) {
    // Changes to other currencies have no bearing on the draw and leave both icon and hint alone.
    if (!receipt || !receipt->TransactionInstance || receipt->TransactionInstance->Currency != Currency::CatHearts)
        return;
    // Having exactly enough counts: if the next roll needs 100 cat hearts, a new value of 100
    // turns the alert on and 99 turns it off. The manager needs no null test, because this handler
    // is subscribed only when it is bound.
    SetButtonAlertStatus(receipt->NewValue >= _inventoryManager->GetCatHeartsNeededForNextRoll());
}

void LuckyCatButtonDisplay::ShowHint(bool shown) {
    if (_hudUIController) _hudUIController->ShowLuckyCatHint(shown);
}

void LuckyCatButtonDisplay::SetButtonAlertStatus(bool alert) {
    using enum IconSpriteType;
    if (alert) {
        // Only the two normal icons react. When the alert already shows, further gains of hearts
        // change nothing, so the paw does not rub again for each one.
        if (_currentIcon == LuckyCatIconNormal) {
            ShowHint(true);
            SetNewIcon(LuckyCatIconAlert, true);
        } else if (_currentIcon == LuckyCatIconNormalHighlighted) {
            // With the screen open the alert is kept in the icon state, but the hint stays off
            // until the screen closes.
            ShowHint(false);
            SetNewIcon(LuckyCatIconAlertHighlighted);
        }
        return;
    }
    ShowHint(false);
    if (_currentIcon == LuckyCatIconAlertHighlighted) SetNewIcon(LuckyCatIconNormalHighlighted);
    if (_currentIcon == LuckyCatIconAlert) SetNewIcon(LuckyCatIconNormal, true);
}

void LuckyCatButtonDisplay::SetButtonHighlightStatus(bool highlighted) {
    using enum IconSpriteType;
    if (highlighted == IsHighlighted()) return;
    // Also updates the flag tested above. The base's version is not called, since its Refresh
    // would bring in the chalk.
    SetTabLit(highlighted);
    if (highlighted) {
        ShowHint(false);
        if (_currentIcon == LuckyCatIconAlert) SetNewIcon(LuckyCatIconAlertHighlighted);
        if (_currentIcon == LuckyCatIconNormal) SetNewIcon(LuckyCatIconNormalHighlighted);
        return;
    }
    if (_currentIcon == LuckyCatIconAlertHighlighted) {
        // The hint returns only if the alert lasted. If a draw used up the hearts while the screen
        // was open, the state is already LuckyCatIconNormalHighlighted, and the other branch keeps
        // the hint off.
        ShowHint(true);
        SetNewIcon(LuckyCatIconAlert);
    } else if (_currentIcon == LuckyCatIconNormalHighlighted) {
        ShowHint(false);
        SetNewIcon(LuckyCatIconNormal);
    }
}

// The paw rubs in a change of alert; opening and closing the screen swaps the icon at once.
void LuckyCatButtonDisplay::SetNewIcon(IconSpriteType icon, bool rub) {
    _currentIcon = icon;
    rub ? RubIconIn(icon) : ShowIconAtOnce(icon);
}

void LuckyCatButtonDisplay::OnIconShown(IconSpriteType icon) {
    using enum IconSpriteType;
    if (!_buttonImage) return;
    const bool isLit = icon == LuckyCatIconNormalHighlighted || icon == LuckyCatIconAlertHighlighted;
    Node& image = _buttonImage->GetNode();
    image.SetSize(isLit ? HighlightedIconSize : IconSize);
    image.SetAnchoredPosition(isLit ? HighlightedIconPosition : IconPosition);
}

void StationInventoryButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->StationInventoryButton = this;
    if (_stationInventoryUIController)
        UISceneController = Ref<StationInventoryUIController>(_stationInventoryUIController);
}

void StationInventoryButtonDisplay::Start() {
    MenuBarButtonDisplayBase::Start();
    // Leaving here also skips the item subscription, so the handlers below can use the station
    // manager without testing it.
    if (!_stationManager) return;
    _stationManager->OnAnyStationHasUpgradeAvailable.Subscribe(this,
                                                               [this] { HandleOnAnyStationHasUpgradeAvailable(); });
    _stationManager->OnAnyStationUpgraded.Subscribe(this, [this] { HandleOnAnyStationUpgraded(); });
    if (_inventoryManager)
        _inventoryManager->OnItemModified.Subscribe(this, [this](const std::shared_ptr<UpgradeItemData>& item) {
            if (item) HandleItemModified(*item);
        });
    // Runs after subscribing and sets icon and hint from the present state, as the events tell
    // only of later changes.
    SetButtonAlertStatus(_stationManager->AnyStationHasUpgradeAvailable());
}

void StationInventoryButtonDisplay::OnDestroy() {
    if (_stationManager) {
        _stationManager->OnAnyStationHasUpgradeAvailable.Unsubscribe(this);
        _stationManager->OnAnyStationUpgraded.Unsubscribe(this);
    }
    if (_inventoryManager) _inventoryManager->OnItemModified.Unsubscribe(this);
}

void StationInventoryButtonDisplay::HandleOnAnyStationUpgraded() {
    // Asks again instead of clearing the alert: one station was upgraded, but another may still
    // have an upgrade waiting.
    SetButtonAlertStatus(_stationManager->AnyStationHasUpgradeAvailable());
}

void StationInventoryButtonDisplay::HandleItemModified(const UpgradeItemData& item) {
    // Filters by ID so that unrelated items do not cause a check of the stations. For station
    // items the answer is asked afresh, since the change may be a gain or a loss.
    if (!ItemManager::ItemIDIsForStationUpgradeItem(item.ID)) return;
    SetButtonAlertStatus(_stationManager->AnyStationHasUpgradeAvailable());
}

void StationInventoryButtonDisplay::SetButtonAlertStatus(bool alert) {
    // Both the hint and the icon are worked out from this flag, so it is set before either.
    _alert = alert;
    SetStationHint();
    ChangeIcon(CurrentIcon());
}

void StationInventoryButtonDisplay::SetButtonHighlightStatus(bool highlighted) {
    // Asked every tenth of a second; the hint's timer restarts only on a change.
    if (highlighted == IsHighlighted()) return;
    // Must run before the hint is set, because the hint reads the new highlight. With an alert,
    // opening the list turns the hint off and closing it turns the hint on again.
    MenuBarButtonDisplayBase::SetButtonHighlightStatus(highlighted);
    SetStationHint();
}

void StationInventoryButtonDisplay::SetStationHint() {
    if (_hudUIController) _hudUIController->ShowStationHint(StationHintFor(_alert, IsHighlighted()));
}

void StationInventoryButtonDisplay::OnTapped() {
    // As with the cat album, this tap only closes the open details and leaves the list as it is.
    if (_stationInfoUIController && _stationInfoUIController->IsShowing) return _stationInfoUIController->HideUI();
    MenuBarButtonDisplayBase::OnTapped();
}

IconSpriteType StationInventoryButtonDisplay::CurrentIcon() const {
    using enum IconSpriteType;
    if (IsHighlighted()) return _alert ? StationInventoryIconAlertHighlighted : StationInventoryIconNormalHighlighted;
    return _alert ? StationInventoryIconAlert : StationInventoryIconNormal;
}

void StationInventoryButtonDisplay::OnIconShown(IconSpriteType icon) {
    if (!_buttonImage) return;
    using enum IconSpriteType;
    const bool isLit = icon == StationInventoryIconNormalHighlighted || icon == StationInventoryIconAlertHighlighted;
    Node& image = _buttonImage->GetNode();
    // The lit icon is much larger, 100 by 100 against 68 by 60, so the size has to change in the
    // same moment as the sprite.
    image.SetSize(isLit ? HighlightedIconSize : IconSize);
    image.SetAnchoredPosition(isLit ? HighlightedIconPosition : IconPosition);
}

void ToDoButtonDisplay::OnInjected() {
    MenuBarButtonDisplayBase::OnInjected();
    _menuManager->HubButton = this;
    if (_hubUIController) UISceneController = Ref<HubUIController>(_hubUIController);
}

void ToDoButtonDisplay::OnEnable() {
    // Asks for the goals whenever the button is enabled, so changes made while it was disabled are
    // picked up.
    if (_goalManager) SetButtonAlertStatus(_goalManager->CheckGoalsReady(), false);
}

void ToDoButtonDisplay::SetButtonAlertStatus(bool alert, bool forced) {
    using enum IconSpriteType;
    if (!_worldManager || !_worldManager->WorldInstance) return;
    // Below level 3 nothing changes at all: an alert is neither raised nor cleared.
    if (_worldManager->WorldInstance->InventoryInstance->Level < FirstAlertLevel) return;
    // While FirstTimeClicked is set, a call with alert false still raises the alert, so having no
    // finished goals does not clear it.
    if (alert || FirstTimeClicked) {
        if (_currentIcon == ToDoIconNormalHighlighted || _currentIcon == ToDoIconAlertHighlighted) {
            // Lit icons change in state only; the picture is left alone until the highlight goes.
            _currentIcon = ToDoIconAlertHighlighted;
        } else {
            ChangeToDoIcon(ToDoIconAlert, forced);
        }
    } else if (_currentIcon == ToDoIconAlertHighlighted) {
        _currentIcon = ToDoIconNormalHighlighted;
    } else if (_currentIcon == ToDoIconAlert) {
        ChangeToDoIcon(ToDoIconNormal, forced);
    }
}

void ToDoButtonDisplay::ChangeToDoIcon(IconSpriteType icon, bool forced) {
    using enum IconSpriteType;
    // Read before _currentIcon is overwritten, as it concerns the icon the button had until now.
    const bool isLit = _currentIcon == ToDoIconNormalHighlighted || _currentIcon == ToDoIconAlertHighlighted;
    _currentIcon = icon;
    if (forced || isLit) return;
    // ChangeIcon compares with the icon last shown, so repeating the same alert does not set the
    // paw rubbing again.
    if (icon == ToDoIconNormal || icon == ToDoIconAlert) ChangeIcon(icon);
}

void ToDoButtonDisplay::SetButtonHighlightStatus(bool highlighted) {
    using enum IconSpriteType;
    if (highlighted) {
        // The state is mapped before the base call, whose Refresh reads it through CurrentIcon.
        // Repeated calls do no harm: an icon that is already lit matches neither test, and the
        // base ignores an unchanged highlight.
        if (_currentIcon == ToDoIconAlert) _currentIcon = ToDoIconAlertHighlighted;
        if (_currentIcon == ToDoIconNormal) _currentIcon = ToDoIconNormalHighlighted;
    } else {
        if (_currentIcon == ToDoIconAlertHighlighted) _currentIcon = ToDoIconAlert;
        if (_currentIcon == ToDoIconNormalHighlighted) _currentIcon = ToDoIconNormal;
    }
    MenuBarButtonDisplayBase::SetButtonHighlightStatus(highlighted);
}

void ToDoButtonDisplay::OnTapped() {
    // Taps are ignored while the hub animates, and FirstTimeClicked stays set as well.
    if (_hubUIController && _hubUIController->IsAnimating()) return;
    MenuBarButtonDisplayBase::OnTapped();
    // The paw hurries back down if it was rubbing.
    StopAllRoutines();
    if (_catPaw) Tween::LocalMove(_catPaw, {0, PawRestY}, ChalkStepSeconds);
    if (_ps) _ps->Stop();
    OnIconShown(_currentIcon);
    // The flag is cleared before the call is made; if it were still set, SetButtonAlertStatus
    // would raise the alert despite the false. Forced means only the state changes here, with no
    // new rub.
    if (std::exchange(FirstTimeClicked, false)) SetButtonAlertStatus(false, true);
}

// The way back is drawn larger than the clipboard, so that both read the same.
void ToDoButtonDisplay::OnIconShown(IconSpriteType icon) {
    using enum IconSpriteType;
    if (!_buttonImage) return;
    const bool isLit = icon == ToDoIconNormalHighlighted || icon == ToDoIconAlertHighlighted;
    Node& image = _buttonImage->GetNode();
    image.SetSize(isLit ? Vec2(84, 84) : Vec2(76, 76));
    // Keeps the horizontal position from the layout and sets only the height.
    image.SetAnchoredPosition({image.AnchoredPosition().x, isLit ? 6.0f : 8.0f});
}

}  // namespace Purrlane

#pragma once

#include <array>
#include <string>

#include "customers/baskets/rack/delivery_slot.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class TutorialUIController;
class AudioManager;
class DataManager;
class BackButtonManager;
class DeliveryManager;
class HappyHint;
class HUDUIController;
class PlushManager;
class StatisticsManager;
class VideoPlayer;
class WorldManager;

/// Opens and closes the basket rack, from the menu bar's basket button.
class DeliveryMenuUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfRack = "DeliveryMenuUI";

    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfRack;
    Inject<BackButtonManager> _backButtonManager;
    Inject<StatisticsManager> _statisticsManager;
    /// The panel's mark events carry the id of the goal on the tutorial card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

/// How the rack is laid out: four slots in two rows, or a member's six in three with the bottom bar.
struct DeliveryRackLayout {
    Vec2 Spacing;
    Vec2 MiddleBar;
    bool BottomBar;
    bool HotTip;
};

/// The rack of earned baskets: one card per slot, four for a player and six for a club member. It follows the
/// basket service's events and changes baskets only through it.
class DeliveryMenuUIBehaviour : public UIBehaviour {
public:
    static constexpr int MAX_NUM_NON_Plush_SLOTS = 4;
    static constexpr int MAX_NUM_SLOTS = 6;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr DeliveryRackLayout NonMemberLayout{{0, 215}, {0, -598}, false, true};
    static constexpr DeliveryRackLayout MemberLayout{{0, 110}, {0, -492}, true, false};
    /// The rack's height on the 720x1280 screen that both layouts were drawn for.
    static constexpr float DrawnRackHeight = 1080;

    ~DeliveryMenuUIBehaviour() override;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void HideMenu() override;
    void ShowMenu() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    void RefreshPanel() override;
    void UpdateDeliverySlots();

    Ref<DeliverySlot> SlotAt(int index) const { return _deliverySlots[index]; }
    Ref<DeliverySlotPlaceHolder> PlaceHolderAt(int index) const { return _deliverySlotPlaceHolders[index]; }
    Ref<DeliverySlotPlaceHolder> VideoBonus() const { return _currentVideoBonus; }
    Ref<HappyHint> Hint() const { return _happyHint; }

    float OnScreenPosition = 45;
    float OffScreenPosition = -1500;

protected:
    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveDeliverySlot(int index);
    void CreateDeliverySlot(const std::shared_ptr<DeliveryInstance>& basket);
    void CreatePlaceHolders();
    void TryShuffleDownExcessBaskets();
    void OrderSlots();
    void ApplyLayout(const DeliveryRackLayout& layout);
    void RequestVideoIfUseful();
    void HandleCardFlipped(DeliverySlot& flipped);
    void UpdateHappyHint();
    bool IsPlayerPlush() const;
    int SlotCount() const { return IsPlayerPlush() ? MAX_NUM_SLOTS : MAX_NUM_NON_Plush_SLOTS; }
    void CloseRack();

    std::array<Ref<DeliverySlot>, MAX_NUM_SLOTS> _deliverySlots;
    std::array<Ref<DeliverySlotPlaceHolder>, MAX_NUM_SLOTS> _deliverySlotPlaceHolders;
    Ref<DeliverySlotPlaceHolder> _currentVideoBonus;
    Ref<Text> _title;
    Ref<HappyHint> _happyHint;
    Ref<Node> _middleBar;
    Ref<Node> _bottomBar;
    Ref<Node> _slotHolder;

    Inject<AudioManager> _audioManager;
    Inject<DeliverySlot::Factory> _slotFactory;
    Inject<DeliverySlotPlaceHolder::Factory> _placeHolderFactory;
    Inject<DeliveryManager> _deliveryManager;
    /// A member's rack has six slots.
    Inject<PlushManager> _plushManager{IfBound};
    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<HUDUIController> _hudUIController;
};

}  // namespace Purrlane

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_menu_controller.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class SnapshotModeUIController;
class DeliveryManager;
class ShopManager;
class AnimatedProgressBar;
class CurrencyFeedbackManager;
class DeliveryFeedbackUIController;
class CurrencyTooltipTarget;
class DataManager;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class MapContextSwitchableManager;
class ModalDialogueManager;
class PlushManager;
class ResourceManager;
class WorldManager;
struct TransactionReceiptInstance;

/// The strip of counters at the top of the café: gems, fish coins, tokens, the hearts meter (the cat-hearts meter in
/// the lounge) and the player's level with its XP bar. Every change of the wallet counts its counter from what it
/// shows to the new balance, with a pop of the icon and a flash of the backing when it grows; a count-up that fills
/// the hearts bar brings the basket, and one that crosses levels brings a level-up card for each.
class StatusPanel : public UIBehaviour, public IMapContextSwitchable {
public:
    using Receipt = std::shared_ptr<TransactionReceiptInstance>;
    using currencyInitialFunction = std::function<void(std::int64_t delta, bool animate)>;
    using currencyUpdateFunction = std::function<void(const Receipt&)>;
    using currencyCompleteFunction = std::function<void(const Receipt&)>;

    static constexpr float ANIMATION_DURATION = 0.3f;

    void Fields(Archive& archive) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void HandleCurrencyModified(const Receipt& receipt);
    void HandleCurrencyFeedback(const Receipt& receipt);
    void HandleNewDeliveryFeedback();
    bool IsBasketRackFull() const;
    void UpdateHeartsCounter();
    void RefreshMapSpecificUI(MapID map);
    /// The café's hearts meter, or the lounge's cat hearts, while the cover is up.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override { RefreshMapSpecificUI(targetMapID); }
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    void ShowHeartIconHint();
    void StopHeartIconHint();
    void ShiftDown();
    void ShiftUp();

    /// The counter groups, which flying rewards head for. `Furniture` is the tokens.
    Ref<Node> HC() const { return _hc; }
    Ref<Node> SC() const { return _sc; }
    Ref<Node> Hearts() const { return _hearts; }
    Ref<Node> CatHearts() const { return _catHearts; }
    Ref<Node> Furniture() const { return _furniture; }
    Ref<Node> XP() const { return _xp; }

    /// What a counter shows now; absent before the panel has first been shown.
    std::optional<std::int64_t> ShownValue(Currency currency) const;

    Ref<Text> HeartsText;
    Ref<Text> FurnitureText;
    Ref<Image> TapHeartIconHintImage;
    /// The colour that a flashed backing returns to: cocoa.
    Color backingColor{0.3843f, 0.2235f, 0.1725f, 1};
    Vec2 OffscreenPosition;
    Vec2 OnscreenPosition;

private:
    /// One counter's running count-up, and the transactions that it has still to complete.
    struct CountUp {
        Tween Count;
        double EndsAt = 0;
        std::vector<Receipt> Pending;
    };

    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;
    void InitaliseIncrementers();
    void RefreshFields();
    void ChangeCurrency(const Receipt& receipt);
    void FireOnComplete(Currency currency);
    void PopAndFlash(Currency currency);
    void ShowCountedValue(Currency currency, const Receipt& receipt);
    void RecalculateHeartsCounter(const Receipt& receipt, bool allowWrap);
    void ShowCatHearts();
    void IntialXPBarSetup(std::int64_t delta, bool animate);
    void CompleteHeartsBar(const Receipt& receipt);
    void CompleteXPBar(const Receipt& receipt);
    void ShowLevelUpDialogue(int level);
    Routine Slide(Vec2 to);

    Ref<Text> _hcText, _scText, _catHeartsText, _levelText, _xpText;
    Ref<Image> _HeartsImage, _CatHeartsImage;
    /// What the meter counts toward, at its end: a basket in the café, a draw of the lucky cat in the lounge.
    Ref<Image> _basketImage, _luckyCatImage;
    Ref<CurrencyTooltipTarget> _HeartsToolTipTarget;
    Ref<Node> _hc, _sc, _hearts, _catHearts, _furniture, _xp;
    Ref<AnimatedProgressBar> _playerXPBar;
    std::map<Currency, std::int64_t> _currencyIncrementers;
    std::map<Currency, currencyInitialFunction> _currencyInitialFunctions;
    std::map<Currency, currencyUpdateFunction> _currencyUpdateFunctions;
    std::map<Currency, currencyCompleteFunction> _currencyCompleteFunctions;
    std::map<Currency, CountUp> _countUps;
    /// While a count-up completes: the levels that its later gains reached.
    int _levelsGainedSince = 0;
    Ref<Node> _rootRect;
    Tween s1, s2;

    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    /// A full rack makes the hearts meter read MAX; the rooms that try the panel out have no baskets.
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<CurrencyFeedbackManager> _currencyFeedbackManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ResourceManager> _resourceManager;
    // The basket-earned show of a filled hearts bar; rooms without baskets leave it out.
    Inject<DeliveryFeedbackUIController> _deliveryFeedbackUIController{IfBound};
    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    /// A member's rack holds more baskets, which moves the MAX of the hearts meter.
    Inject<PlushManager> _plushManager{IfBound};
    // Rooms without the two maps try the panel out without them.
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager{IfBound};
    Inject<MapContextManager> _mapContextManager{IfBound};
    /// Rooms for developers have no shop.
    Inject<ShopManager> _shopManager{IfBound};
};

/// The status panel is shown, hidden and moved only with the HUD, so this controller opens and closes nothing.
class StatusPanelController : public UIMenuController {
public:
    void HideMenu() override;
    void ShowMenu() override;
};

}  // namespace Purrlane

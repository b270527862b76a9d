#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shop/screens/popup/popup_pack_item_card.h"

namespace Engine {
class Text;
}

namespace Purrlane {

class AudioManager;
class CatInventoryCard;
class CustomButton;
class DataManager;
class InputBlockerManager;
class LocalizedText;
class PopupPackController;
class ShopManager;
class ShopUIController;
class TimeManager;
class WorldManager;
struct ShopEventArgs;
struct ShopPackData;
struct TimedShopPackInstance;

/// The pop-up of a timed offer: its title, the first thing in it shown large and the rest as small cards, the time
/// left, the store price beside the old one struck through, and a buy button. It closes itself within a second once
/// the offer has run out or been bought.
class PopupPackPanel : public UIBehaviour {
public:
    /// With more lines than this the other contents take the large container.
    static constexpr std::size_t SmallContainerLines = 4;
    static constexpr float CountdownSeconds = 1;
    static constexpr float SwooshSeconds = 0.3f;
    static constexpr float BlockerFadeSeconds = 0.2f;
    /// One slow turn of the rays behind the first item.
    static constexpr float SunburstTurnSeconds = 24;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void CleanUpBeforeHideUI() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void SetPackInfo(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);
    void BuyButtonClicked();
    void ClosePanel();
    /// The countdown's step, once a second.
    void UpdateCountdown();

    const std::shared_ptr<TimedShopPackInstance>& Offer() const { return _crtShopPackInstance; }
    /// The container that holds the other contents, or none for a pack of one line.
    Ref<Node> ItemContainer() const { return _crtNodeItemView; }

    float OnScreenScale = 1;
    float OffScreenScale = 0.85f;

private:
    void OnInjected() override;
    void Start() override;
    void Update() override;
    void ShowFirstContent();
    void ShowOtherContents();
    Routine ShowPricesWhenTheStoreIsReady(std::string sku);
    void ShowDescription(const ShopPackData& pack, const std::string& storePrice);
    void SetBuyButtonEnabled(bool enabled);

    Ref<Text> _txtPackTitle;
    Ref<LocalizedText> _localizedPackTitle;
    Ref<Text> _txtPackTitleSub;
    Ref<LocalizedText> _localizedPackTitleSub;
    Ref<Text> _txtDuration;
    Ref<CatInventoryCard> _item0CatCard;
    Ref<PopupPackItemCard> _item0Other;
    Ref<Node> _nodeItemViews3;
    Ref<Node> _nodeItemViews4;
    Ref<Text> _txtOldPrice;
    Ref<Node> _oldPriceStrike;
    Ref<Text> _txtPrice;
    Ref<CustomButton> _btnBuy;
    Ref<Node> _sunburst;
    std::shared_ptr<TimedShopPackInstance> _crtShopPackInstance;
    Ref<Node> _crtNodeItemView;
    float _timeSinceLastTextUpdate = 0;
    bool _isBlocking = false;
    RoutineHandle _prices;

    Inject<AudioManager> _audioManager;
    Inject<TimeManager> _timeManager;
    Inject<DataManager> _dataManager;
    Inject<ShopManager> _shopManager;
    Inject<PopupPackController> _popupPackController;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<PopupPackItemCard::Factory> _popupPackItemCardFactory;
    /// Rebuilt when the offer has run out; rooms for developers have no shop.
    Inject<ShopUIController> _shopUIController{IfBound};
};

}  // namespace Purrlane

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Engine {
class Graphic;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class CatInventoryCard;
class CustomButton;
class DataManager;
class DeliveryContentsInfo;
class FloatyTextBehaviour;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class ModalDialogueManager;
class ResourceManager;
class ShopCardInfoUIBehaviour;
class ShopCardUIController;
class ShopManager;
class SurveryOfferManager;
class WorldManager;
struct ShopEventArgs;
struct ShopItemInstance;
struct ShopPackData;

/// The large card of the buy overlay: the offer in full, with its price, what the player owns of it and the buy
/// button with its rules (a second tap for gems, the not-enough prompt, the survey wall). It follows every purchase
/// of the game while it exists, and closes the overlay once its offer can no longer be bought.
class ShopCardInfoPanel : public Component {
public:
    static constexpr const char* SHOP_PRICE_FREE = "SHOP_PRICE_FREE";
    static constexpr const char* TOOLTIP_TAP_CONFIRM = "TOOLTIP_TAP_CONFIRM";
    static constexpr const char* SHOP_BUY = "SHOP_BUY";
    static constexpr const char* SEE_SURVEYS = "SEE_SURVEYS";
    static constexpr const char* SurveyOfferID = "SurveyOfferVirirOzav";
    static constexpr float ConfirmationLife = 2.5f;
    static constexpr float ConfirmationRise = 100;
    static constexpr float DisabledButtonAlpha = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    /// A daily offer, or null; a daily offer built from a table row also takes that row.
    void SetShopPackInstance(std::shared_ptr<ShopItemInstance> offer);
    /// A table row by id; an empty id is ignored.
    void SetShopPackID(const std::string& id);
    /// Redraws from the daily offer when it holds a pack of its own, else from the row.
    void Refresh();
    void OnBuyButtonTapped();
    /// Whether the offer can still be bought: the buy button shows only then.
    bool IsAvailable() const;
    /// The wallet holds the price a member or a guest pays, cut to a whole number. A store pack cannot be asked.
    bool CanAfford(const ShopPackData& pack) const;
    bool IsConfirming() const { return static_cast<bool>(confirmationPrompt); }
    void Show();
    void Hide();

    /// Hooks for the purchase animation. Each is safe on a panel that is inactive or half torn down.
    void ShowItemImage(bool visible);
    void FadeItemImage(bool visible, float delay);
    void Pop();
    /// The point at the middle of the picture where a bought pack stands; empty once the overlay is gone.
    Ref<Node> ImageMiddle() const { return _itemImageMiddle; }
    /// Of the part that grows and shrinks.
    Vec2 SizeDelta() const;
    Vec2 Scale() const;
    /// Of the picture-and-quantity group.
    Vec2 ImageAnchoredPosition() const;
    Vec2 ImageSizeDelta() const;

    float AnimateInTime = 0.2f;
    float ItemImageFadeTime = 0.2f;

private:
    enum class PurchaseRuling { Buy, Confirming, NotEnough };

    void Awake() override;
    void OnInjected() override;

    /// The daily offer's pack, else the row.
    std::shared_ptr<ShopPackData> Pack() const;
    Ref<ShopCardInfoUIBehaviour> Overlay() const;
    void RefreshFromOffer(const ShopPackData& pack);
    void RefreshFromData(const ShopPackData& pack);
    void LayOutDescription(const ShopPackData& pack, bool fromDailyOffer);
    void ShowBasketSummary(const ShopPackData& pack);
    void RemoveBasketSummary();
    void SetBuyLabel(const std::string& key);
    void StopWaits();
    void ShowStorePrice(const std::string& sku);
    Routine WaitForStorePrice(std::string sku);
    void ShowDescription(const std::string& key, const std::string& storePrice);
    void ShowFreePrice();
    void ShowGamePrice(Currency currency, float price);
    void ShowCurrencyIcon(bool shown);
    void RefreshOldPrice(const ShopPackData& pack);
    Routine WaitForOldPrice(std::shared_ptr<ShopPackData> pack);
    void RefreshQuantity(const ShopPackData& pack);
    /// The pack's contents as items, built from its codes on first need.
    void EnsureContentList(const ShopPackData& pack) const;
    bool ShowsOwnedQuantity() const;
    void DecideOwnedGroup();
    std::int64_t OwnedQuantity() const;
    void RefreshOwned();
    bool MemberPriceApplies(const ShopPackData& pack) const;
    float MemberPrice(const ShopPackData& pack) const;
    void ShowBuyButtonIfAvailable();
    void SetBuyButtonResponds(bool responds);
    void HandlePurchaseComplete(const ShopEventArgs& args);
    PurchaseRuling ApplyPurchaseRules(const ShopPackData& pack);
    bool TapToConfirmIAPs() const;
    PurchaseRuling ConfirmSecondTap();
    void RemoveConfirmation();
    void StopSizing();
    std::vector<Ref<Graphic>> FadingGraphics() const;
    Routine Grow();
    Routine Shrink();
    void TakeLayoutOfCopy();
    void ShowCatOfPack(const std::shared_ptr<ShopPackData>& pack);
    void RestoreOrigin();
    Routine FadeImage(bool visible, float delay);

    Ref<CatInventoryCard> _item0CatCard;
    std::shared_ptr<ShopPackData> _shopPackData;
    Ref<Text> _title;
    Ref<LocalizedText> _localizedTitle;
    Ref<Text> _description;
    Ref<LocalizedText> _localizedDescription;
    Ref<Image> _image;
    Ref<Node> _imageAndQuantity;
    Ref<Text> _price;
    Ref<LocalizedText> _localizedPrice;
    Ref<Text> _oldPriceIAP;
    Ref<Image> _oldPriceStrikeThruImage;
    Ref<Image> _currency;
    Ref<Text> _quantity;
    Ref<Image> _background;
    Ref<Node> _currentPossession;
    Ref<Text> _currentPossessionText;
    Ref<Image> _currenPossessionQuantityBackground;
    Ref<Text> _currentPossessionQuantityText;
    Ref<CustomButton> _buyButton;
    Ref<Image> _buyButtonImage;
    Ref<Text> _buyButtonText;
    Ref<Image> _currencyImage;
    Ref<Text> _priceText;
    Ref<Node> _floatyTextSpawn;
    std::string _shopPackID;
    /// The description shown, to fill in the store's price once it has come.
    std::string _descriptionKey;
    std::shared_ptr<ShopItemInstance> _shopPackInstance;
    Ref<FloatyTextBehaviour> confirmationPrompt;
    Ref<Node> _sizeAndScaleTransform;
    Ref<Node> _itemImageMiddle;
    Ref<Engine::ParticleSystem> _popParticleSystem;
    Ref<CustomButton> _closeButton;
    Vec2 _originPosition{};
    Vec2 _originSizeDelta{};
    Vec2 _originScale{1, 1};
    Vec2 _imageOriginAnchoredPosition{};
    Vec2 _imageOriginSizeDelta{};
    Ref<DeliveryContentsInfo> _deliveryContentsInfo;
    RoutineHandle _storePriceWait, _oldPriceWait;
    /// The grow or the shrink now running.
    RoutineHandle _sizing;

    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ShopManager> _shopManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<AudioManager> _audioManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ItemManager> _itemManager;
    Inject<WorldManager> _worldManager;
    Inject<ShopCardUIController> _shopCardUIController;
    Inject<LocalizationManager> _localizationManager;
    Inject<SurveryOfferManager> _surveryOfferManager;
    Inject<Engine::Factory<DeliveryContentsInfo>> _deliveryContentsInfoFactory;
};

}  // namespace Purrlane

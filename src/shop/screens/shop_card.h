#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shop/offers/shop_pack_type.h"
#include "shop/screens/pack_content_item_ui.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class CatInventoryCard;
class CustomButton;
class DataManager;
class FurnitureManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class ManualContentFitter;
class PlushManager;
class PopupPackController;
class ResourceManager;
class ShopCardUIController;
class ShopManager;
class TimeManager;
class WorldManager;
struct ShopItemInstance;
struct ShopPackData;
struct TimedShopPackInstance;

/// One offer of the shop: its title, icon, quantity, price (in-game, store, member or free), an old price struck
/// through and a member badge. Cards hang from the shop's rows; the buy overlay makes a copy without the hanger and
/// morphs it into its panel and back.
class ShopCard : public Component {
public:
    class Factory;
    static constexpr const char* SHOP_PRICE_FREE = "SHOP_PRICE_FREE";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    /// Redraws everything from the offer.
    virtual void Refresh();
    /// Bound to the tappable regions in the template.
    virtual void OnTap();
    void ShowCard();
    void HideCard();
    void HideHangerAndReposition();
    /// The open morph, for the overlay's copy: ignored while either morph runs.
    void Inflate(std::function<void()> onComplete, float endX, float endY, Vec2 endCardSize, Vec2 endScale,
                 Vec2 endImageAnchoredPosition, Vec2 endImageSize);
    /// The close morph, back to what the open morph started from.
    void Deflate(std::function<void()> onComplete);
    void Clear();
    bool IsMorphing() const { return _inflating.IsRunning() || _deflating.IsRunning(); }

    /// The pack row, else the daily offer's pack.
    std::shared_ptr<Purrlane::ShopPackData> ShopPackData() const;
    ShopPackType PackType() const;
    TimeSpan OfferDuration() const;
    std::string ImagePath() const;
    SpritePtr PackSprite() const;
    SpritePtr PackContentSprite() const { return PackSprite(); }
    Vec2 ImagePosition() const;
    const std::string& ShopPackID() const { return _shopPackID; }
    const std::shared_ptr<Purrlane::ShopItemInstance>& ShopItemInstance() const { return _shopItemInstance; }
    bool Tappable() const { return _tappable; }
    void SetTappable(bool tappable);
    /// Whether the member price and badge apply.
    bool IsDiscounted() const;

    Ref<Node> Card;
    Ref<Node> Hanger;
    float TweenTime = 0.4f;
    AudioEvent InflateSFX = AudioEvent::SwooshIn;
    AudioEvent DeflateSFX = AudioEvent::SwooshOut;
    Ref<Image> ItemImage;
    Ref<Node> ImageAndQuantityTransform;
    /// What the row reserves for the card; measured by the factory.
    float LayoutWidth = 0;

protected:
    friend class Factory;
    void Awake() override;
    /// Finds the children; the timed card adds its own.
    virtual void OnCreated();
    void RefreshPrice(const Purrlane::ShopPackData& pack, bool fromDailyOffer);
    void RefreshOldPrice(std::shared_ptr<Purrlane::ShopPackData> pack);
    void RefreshQuantity(const Purrlane::ShopPackData& pack);
    void RefreshBadge(const Purrlane::ShopPackData& pack);
    bool BadgeShouldShow(const Purrlane::ShopPackData& pack) const;
    void DrawIcon(const Purrlane::ShopPackData& pack);
    void SetBackground(bool special);
    void FitPrice();
    void MeasureLayoutWidth();
    void LayOutPictureAndCount(const Purrlane::ShopPackData& pack, bool counted);
    void FadeGraphics(float alpha, float duration);
    void FadeBackgrounds(float alpha, float duration, bool fadingOut);
    Routine WaitForStorePrice(std::string sku);
    Routine WaitForOldPrice(std::shared_ptr<Purrlane::ShopPackData> pack);
    Routine FinishInflate(std::function<void()> onComplete);
    Routine FinishDeflate(std::function<void()> onComplete);
    std::shared_ptr<Purrlane::ShopPackData> PackToDraw() const;

    Ref<Text> _title;
    Ref<Text> _price;
    Ref<Text> _priceIAP;
    Ref<Text> _oldPriceIAP;
    Ref<Image> _oldPriceStrikeThruImage;
    Ref<LocalizedText> _localizedPrice;
    Ref<Image> _priceCurrencyImage;
    Ref<Text> _quantity;
    Ref<Text> _surveyCaption;
    std::vector<Ref<CustomButton>> _tappableRegions;
    Ref<Image> _normalBackground, _wideBackground, _specialBackground;
    Ref<ManualContentFitter> _priceStringContentFitter;
    Ref<ManualContentFitter> _priceTextContentFitter;
    std::shared_ptr<Purrlane::ShopItemInstance> _shopItemInstance;
    std::shared_ptr<Purrlane::ShopPackData> _shopPackData;
    Ref<LocalizedText> _localizedTitleText;
    std::string _shopPackID;
    Ref<Node> _discountBadge;
    Ref<Image> _discountBacking;
    Ref<Text> _discountText;

    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ShopManager> _shopManager;
    Inject<AudioManager> _audioManager;
    Inject<ItemManager> _itemManager;
    Inject<PlushManager> _plushManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<ShopCardUIController> _shopCardUIController{IfBound};
    Inject<LocalizationManager> _localizationManager;

    RoutineHandle _inflating, _deflating;
    RoutineHandle _storePriceWait, _oldPriceWait;
    Vec2 normalPosition{};
    Vec2 normalScale{1, 1};
    Vec2 normalSizeDelta{};
    Vec2 normalImageAnchoredPosition{};
    Vec2 normalImageSizeDelta{};
    bool _tappable = true;
    Ref<Node> _cardTransform;
    std::vector<Ref<Graphic>> _graphicsToFadeOut;
    bool _created = false;
};

/// The timed card of starter, tiered and event packs: the limited-offer banner, the pack's contents line by line,
/// a cat card when the first item is a cat, and the countdown of its timed record.
class ShopCardComplex : public ShopCard {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Refresh() override;
    void OnTap() override;

    /// The world's record of the offer; made, dated now in local time, when there is none yet.
    std::shared_ptr<Purrlane::TimedShopPackInstance> TimedShopPackInstance();
    /// When the offer ends.
    DateTime ExpiryTime();

protected:
    friend class Factory;
    void OnCreated() override;

    Ref<Node> _limitedOfferParent;
    Ref<Text> _countdownText, _countdownHeader;
    Ref<CatInventoryCard> _item0CatCard;
    Ref<Node> _contents;

    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<PopupPackController> _popupPackController{IfBound};
};

/// Makes the plain cards, and hands the timed packs to the timed factory.
class ShopCard::Factory : public Engine::Factory<ShopCard> {
public:
    using Engine::Factory<ShopCard>::Factory;

    Ref<ShopCard> Create(std::shared_ptr<Purrlane::ShopItemInstance> offer, bool showHanger, NodeRef parent = {});
    Ref<ShopCard> Create(const std::string& shopPackID, bool showHanger, NodeRef parent = {});
    static bool IsTimedPackType(ShopPackType type);

private:
    Inject<DataManager> _dataManager;
    Inject<ShopCardComplex::Factory> _complexFactory;
};

/// Makes the timed cards, with their content lines.
class ShopCardComplex::Factory : public Engine::Factory<ShopCardComplex> {
public:
    using Engine::Factory<ShopCardComplex>::Factory;

    Ref<ShopCardComplex> Create(std::shared_ptr<Purrlane::ShopPackData> pack, bool showHanger, NodeRef parent = {});

private:
    Inject<PackContentItemUI::Factory> _contentsFactory;
};

}  // namespace Purrlane

/*
 * Fills the large shop card from a daily offer or a table row, and runs its buy button. Both
 * setters end in Refresh, which picks one of two drawing paths and redraws the whole card. Texts
 * that need the store come later, through two waiting routines that a redraw stops before it
 * starts new ones. A tap passes the purchase rules on its way to the shop manager, whose events
 * then switch the button off and on again. Child nodes are looked up once in Awake, and most uses
 * check for null because a node may be absent.
 */
#include "shop/screens/buy/shop_card_info_panel.h"

#include <cmath>

#include "customers/baskets/rack/delivery_contents_info.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "services/ads/survery_offer_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/shop_card.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopCardInfoPanel);

namespace {

/// Packs whose description is their story: currency, timed and survey packs.
bool HasTallDescription(ShopPackType type, bool fromDailyOffer) {
    switch (type) {
        using enum ShopPackType;
        case VirirOzav:
        case Fish:
        case Tokens:
        case TieredIAP:
        case StarterPack:
        case Event: return true;
        // A survey pack is tall only when drawn from a table row; as a daily offer it gets the
        // short box.
        case SurveyOffer: return !fromDailyOffer;
        default: return false;
    }
}

// Height and position go in pairs, a tall text being 120 high at -58 and a short one 75 high at
// -116. LayOutDescription sets both together, so change them together.
constexpr float TallDescriptionHeight = 120;
constexpr float TallDescriptionY = -58;
constexpr float ShortDescriptionHeight = 75;
constexpr float ShortDescriptionY = -116;
constexpr Vec2 BasketSummaryPosition{0, -80};
constexpr Vec2 BasketSummarySize{460, 200};
constexpr const char* UnknownSurveyLabel = "ERROR: ID?";

using Quillmoor::AlphaExtensions::SetAlpha;

}  // namespace

void ShopCardInfoPanel::Fields(Archive& archive) {
    archive("item0CatCard", _item0CatCard);
    archive("AnimateInTime", AnimateInTime);
    archive("ItemImageFadeTime", ItemImageFadeTime);
    archive("closeButton", _closeButton);
}

void ShopCardInfoPanel::Actions(ActionList& actions) {
    actions("BuyTapped", this, &ShopCardInfoPanel::OnBuyButtonTapped);
}

// The event arguments go unread, so a purchase begun anywhere in the game switches this button
// off, and its failure or completion switches it on again. Each request therefore needs one of the
// other two events to follow it.
void ShopCardInfoPanel::OnInjected() {
    _shopManager->OnPurchaseRequest.Subscribe(this, [this](const ShopEventArgs&) { SetBuyButtonResponds(false); });
    _shopManager->OnPurchaseFailed.Subscribe(this, [this](const ShopEventArgs&) { SetBuyButtonResponds(true); });
    _shopManager->OnPurchaseComplete.Subscribe(this, &ShopCardInfoPanel::HandlePurchaseComplete);
}

void ShopCardInfoPanel::Awake() {
    Node& root = GetNode();
    // A path that is not found leaves the reference as it was, which is empty for a new panel.
    // Some paths are looked up twice because one node carries several of the wanted components.
    const auto find = [&root]<class T>(const char* path, Ref<T>& into) {
        if (const Ref<Node> node = root.FindInDepth(path)) into = node->GetComponent<T>();
    };
    const auto node = [&root](const char* path) { return root.FindInDepth(path); };
    find("Title", _title);
    find("Title", _localizedTitle);
    find("Description", _description);
    find("Description", _localizedDescription);
    find("ItemImage", _image);
    _imageAndQuantity = node("ImageAndQuantity");
    find("PriceText", _price);
    find("PriceText", _localizedPrice);
    find("OldPriceTextIAP", _oldPriceIAP);
    find("OldPriceStrikeOutImage", _oldPriceStrikeThruImage);
    find("CurrencyImage", _currency);
    find("QuantityText", _quantity);
    find("Background", _background);
    _currentPossession = node("CurrentPossession");
    find("CurrentPossessionText", _currentPossessionText);
    find("CurrentPossessionQuantityBackground", _currenPossessionQuantityBackground);
    find("CurrentPossessionQuantity", _currentPossessionQuantityText);
    find("BuyButton", _buyButton);
    find("BuyButton", _buyButtonImage);
    find("BuyText", _buyButtonText);
    _currencyImage = _currency;
    _priceText = _price;
    _floatyTextSpawn = node("FloatyTextSpawnPosition");
    _sizeAndScaleTransform = node("SizeAndScale");
    _itemImageMiddle = node("ItemImageMiddle");
    find("PopParticleSystem", _popParticleSystem);
    // The archived close button wins; the lookup by name only fills the gap when none was set.
    if (!_closeButton) find("FauxCloseButton", _closeButton);
}

// Null drops the offer but keeps the row and id set before, so the panel falls back to them. The
// id is not changed here, even when the offer brings a row.
void ShopCardInfoPanel::SetShopPackInstance(std::shared_ptr<ShopItemInstance> offer) {
    _shopPackInstance = std::move(offer);
    if (_shopPackInstance) _shopPackData = _shopPackInstance->DataAs<ShopPackData>();
    Refresh();
}

// An offer set earlier stays in place and still comes first in Pack. To show the row instead, the
// offer has to be set to null.
void ShopCardInfoPanel::SetShopPackID(const std::string& id) {
    if (id.empty()) return;
    _shopPackID = id;
    _shopPackData = _dataManager->ShopPackDB.GetByID(id);
    Refresh();
}

// Once an offer is set, its pack is returned as it is, even if null, with no second look at the
// row. Availability, ownership and buying all go through here, so they agree on the pack.
std::shared_ptr<ShopPackData> ShopCardInfoPanel::Pack() const {
    if (_shopPackInstance) return _shopPackInstance->ShopPackData();
    return _shopPackData;
}

// The row path needs both an id and a row. When neither path applies, nothing is redrawn and the
// card keeps what it showed before.
void ShopCardInfoPanel::Refresh() {
    if (_shopPackInstance && _shopPackInstance->IsConstructedData()) {
        RefreshFromOffer(*_shopPackInstance->ShopPackData());
    } else if (!_shopPackID.empty() && _shopPackData) {
        RefreshFromData(*_shopPackData);
    }
}

void ShopCardInfoPanel::RefreshFromOffer(const ShopPackData& pack) {
    if (_localizedTitle) _localizedTitle->SetKeyAndUpdate(pack.Title);
    // The "-" case must clear the key as well as the text. WaitForStorePrice redraws any
    // description whose key is not empty, and would otherwise bring the last pack's text back once
    // the price arrives.
    if (pack.Description != "-") {
        ShowDescription(pack.Description, {});
    } else {
        // Made from an item without a story of its own: the description stays quiet.
        _descriptionKey.clear();
        if (_description) _description->SetText("");
    }
    // Has to come before LayOutDescription, which makes a new summary for a basket pack. Without
    // it, each redraw would leave one more summary under the card.
    RemoveBasketSummary();
    SetBuyLabel(SHOP_BUY);
    LayOutDescription(pack, true);
    StopWaits();
    if (pack.PriceCurrency == Currency::RealCurrency) {
        ShowStorePrice(pack.SKU);
    } else if (pack.Price <= 0) {
        if (pack.PackType == ShopPackType::SurveyOffer) {
            if (_price) _price->SetText("");
            const bool known = pack.ID == SurveyOfferID;
            SetBuyLabel(known ? SEE_SURVEYS : "");
            // Must follow SetBuyLabel, which has just blanked the text because the key was empty.
            if (!known && _buyButtonText) _buyButtonText->SetText(UnknownSurveyLabel);
            // The button works only for the one known survey id, and then only while the survey
            // wall can be displayed. The alpha below follows the same flag, so a dead button also
            // looks dead at 0.5.
            const bool enabled = known && _surveryOfferManager->CanDisplaySurveyWall();
            if (_buyButton) _buyButton->SetInteractable(enabled);
            const float alpha = enabled ? 1 : DisabledButtonAlpha;
            SetAlpha(_buyButtonImage, alpha);
            SetAlpha(_buyButtonText, alpha);
        } else {
            ShowFreePrice();
        }
        ShowCurrencyIcon(false);
    } else {
        ShowGamePrice(pack.PriceCurrency, MemberPrice(pack));
        RefreshOldPrice(pack);
    }
    RefreshQuantity(pack);
    RefreshOwned();
    ShowBuyButtonIfAvailable();
}

// One `member` flag picks both the store SKU and the game price, so the two cannot come from
// different price levels within a redraw.
void ShopCardInfoPanel::RefreshFromData(const ShopPackData& pack) {
    Log::Info("Refresh from data");
    Log::Info("shopPack.PackType: {0}", EnumName(pack.PackType));
    if (_localizedTitle) _localizedTitle->SetKeyAndUpdate(pack.Title);
    ShowDescription(pack.Description, {});
    RemoveBasketSummary();
    LayOutDescription(pack, false);
    StopWaits();
    const bool member = MemberPriceApplies(pack);
    if (pack.PriceCurrency == Currency::RealCurrency) {
        ShowStorePrice(pack.GetSku(member));
    } else if (pack.GetPrice(member) <= 0) {
        ShowFreePrice();
        ShowCurrencyIcon(false);
    } else {
        ShowGamePrice(pack.PriceCurrency, pack.GetPrice(member));
    }
    RefreshOldPrice(pack);
    RefreshQuantity(pack);
    RefreshOwned();
    ShowBuyButtonIfAvailable();
    SetBuyLabel(SHOP_BUY);
}

// A basket pack hides the text and shows its contents in that place. SetActive is called for the
// other packs too, so that a panel reused after a basket gets its text back. Without a description
// node the basket summary is skipped as well.
void ShopCardInfoPanel::LayOutDescription(const ShopPackData& pack, bool fromDailyOffer) {
    if (!_description) return;
    Node& description = _description->GetNode();
    const bool tall = HasTallDescription(pack.PackType, fromDailyOffer);
    const float x = description.AnchoredPosition().x;
    description.SetSizeDelta({description.SizeDelta().x, tall ? TallDescriptionHeight : ShortDescriptionHeight});
    description.SetAnchoredPosition({x, tall ? TallDescriptionY : ShortDescriptionY});
    const bool basket = !tall && pack.PackType == ShopPackType::Delivery;
    description.SetActive(!basket);
    if (basket) ShowBasketSummary(pack);
}

void ShopCardInfoPanel::ShowBasketSummary(const ShopPackData& pack) {
    if (pack.Contents.empty() || !_sizeAndScaleTransform) return;
    // The delivery id is the second piece of the first content code: `A_7` splits into `A` and
    // `7`, and `7` goes to the summary. A code with no underscore gives one piece and shows
    // nothing, and pieces after the second are ignored.
    const std::vector<std::string> pieces = Strings::Split(pack.Contents.front(), '_');
    if (pieces.size() < 2) return;
    _deliveryContentsInfo = _deliveryContentsInfoFactory->CreateUnder(_sizeAndScaleTransform);
    // The summary is made to fill a basket card's back; here it takes a box of its own below the picture.
    Node& summary = _deliveryContentsInfo->GetNode();
    summary.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    summary.SetSizeDelta(BasketSummarySize);
    summary.SetLocalPosition(BasketSummaryPosition);
    _deliveryContentsInfo->SetTextColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    _deliveryContentsInfo->SetDeliverySlotFieldsForDeliveryID(pieces[1]);
}

void ShopCardInfoPanel::RemoveBasketSummary() {
    if (_deliveryContentsInfo) Destroy(_deliveryContentsInfo->GetNode());
    _deliveryContentsInfo = nullptr;
}

// Sets the key on the label component as well as the text, so that the two do not disagree. An
// empty key is not looked up; it just blanks the button.
void ShopCardInfoPanel::SetBuyLabel(const std::string& key) {
    if (!_buyButtonText) return;
    if (const Ref<LocalizedLabel> label = _buyButtonText->GetNode().GetComponent<LocalizedLabel>()) {
        label->Key = key;
    }
    _buyButtonText->SetText(key.empty() ? "" : _localizationManager->GetString(key));
}

// Both waits end by writing to texts that the next pack also uses. If they were left running, an
// answer for the previous pack could overwrite the new one's price.
void ShopCardInfoPanel::StopWaits() {
    _storePriceWait.Stop();
    _oldPriceWait.Stop();
}

// The price stays blank until the store answers, so the last pack's price is not seen against this
// one.
void ShopCardInfoPanel::ShowStorePrice(const std::string& sku) {
    if (_price) _price->SetText("");
    ShowCurrencyIcon(false);
    _storePriceWait = StartRoutine(WaitForStorePrice(sku));
}

// The SKU is taken by value because the routine outlives the call that started it. A reference
// could point to a string already gone when the wait ends.
Routine ShopCardInfoPanel::WaitForStorePrice(std::string sku) {
    co_await Until([this] { return _shopManager->PurchasingAvailable(); });
    const std::string price = _shopManager->GetLocalisedPriceStringForSKU(sku);
    if (_price) _price->SetText(price);
    // Second pass over the description: the redraw first showed it with an empty price, and now
    // the real one goes into its place.
    if (!_descriptionKey.empty()) ShowDescription(_descriptionKey, price);
}

void ShopCardInfoPanel::ShowDescription(const std::string& key, const std::string& storePrice) {
    // A description that names the price ({0}) names it as the button does: in the store's own words.
    _descriptionKey = key;
    if (_localizedDescription) _localizedDescription->FormatLabel({key, storePrice});
}

// Goes through the localized component where the price node has one, and looks up the words itself
// only where it has not.
void ShopCardInfoPanel::ShowFreePrice() {
    if (_localizedPrice) {
        _localizedPrice->SetKeyAndUpdate(SHOP_PRICE_FREE);
    } else if (_price) {
        _price->SetText(_localizationManager->GetString(SHOP_PRICE_FREE));
    }
}

void ShopCardInfoPanel::ShowGamePrice(Currency currency, float price) {
    // Written as the card writes it, so that the panel grown from a card shows the card's price.
    if (_price) _price->SetText(ToString(static_cast<double>(price), "n0"));
    if (!_currency) return;
    ShowCurrencyIcon(true);
    _resourceManager->GetCurrencySpriteIntoImage(currency, _currency);
}

void ShopCardInfoPanel::ShowCurrencyIcon(bool shown) {
    // Hidden as a node, so that the price row closes up round the price.
    if (_currency) _currency->GetNode().SetActive(shown);
}

void ShopCardInfoPanel::RefreshOldPrice(const ShopPackData& pack) {
    if (_oldPriceIAP) _oldPriceIAP->SetText("");
    // The routine needs a shared pointer to keep the pack alive across the wait, which the
    // reference passed in cannot do.
    const std::shared_ptr<ShopPackData> shown = Pack();
    if (!shown) return;
    _oldPriceWait = StartRoutine(WaitForOldPrice(shown));
}

// A missing old price and an empty one count the same. The text and its strike-through are shown
// or hidden together, so that no line is left crossing out nothing.
Routine ShopCardInfoPanel::WaitForOldPrice(std::shared_ptr<ShopPackData> pack) {
    co_await Until([this] { return _shopManager->PurchasingAvailable(); });
    const std::optional<std::string> old = _shopManager->GetLocalisedOldValueStringForShopPack(pack);
    const bool shown = old.has_value() && !old->empty();
    if (_oldPriceIAP) {
        _oldPriceIAP->SetText(shown ? *old : "");
        _oldPriceIAP->GetNode().SetActive(shown);
    }
    if (_oldPriceStrikeThruImage) _oldPriceStrikeThruImage->GetNode().SetActive(shown);
}

// The number appears only for a pack with a single entry of two or more: one entry of 5 shows 5,
// while one entry of 1, or two entries of 5, show nothing. The content list has to be built before
// it is counted.
void ShopCardInfoPanel::RefreshQuantity(const ShopPackData& pack) {
    if (!_quantity) return;
    EnsureContentList(pack);
    const bool single = pack.ContentList.size() == 1 && pack.ContentList.front()->Quantity >= 2;
    _quantity->SetText(single ? ToString(pack.ContentList.front()->Quantity, "n0") : "");
}

// Fills the list inside the pack itself, so everyone who shares that pack sees it and later calls
// return at once. The const_cast relies on the pack object not being const, which holds for the
// callers here, whose packs come from shared pointers to plain ShopPackData. If no items result,
// the next call tries again.
void ShopCardInfoPanel::EnsureContentList(const ShopPackData& pack) const {
    if (pack.ContentList.empty() && !pack.Contents.empty()) {
        auto& writable = const_cast<ShopPackData&>(pack);
        for (const ItemInfoInstance& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack.Contents)) {
            writable.ContentList.push_back(std::make_shared<ItemInfoInstance>(item));
        }
    }
}

bool ShopCardInfoPanel::ShowsOwnedQuantity() const {
    const std::shared_ptr<ShopPackData> pack = Pack();
    return pack && (pack->PackType == ShopPackType::Item || pack->PackType == ShopPackType::Customisation);
}

void ShopCardInfoPanel::DecideOwnedGroup() {
    if (_currentPossession) _currentPossession->SetActive(ShowsOwnedQuantity());
}

// Counts only the first item of the pack, whatever else it contains. Furniture and stored
// furniture are counted by id alone, other items by id and type. A missing pack or an empty list
// gives 0.
std::int64_t ShopCardInfoPanel::OwnedQuantity() const {
    const std::shared_ptr<ShopPackData> pack = Pack();
    if (!pack) return 0;
    EnsureContentList(*pack);
    if (pack->ContentList.empty()) return 0;
    const ItemInfoInstance& first = *pack->ContentList.front();
    if (first.ItemType == ItemType::Furniture || first.ItemType == ItemType::FurnitureStorage) {
        return _inventoryManager->GetFurnitureQuantityForID(first.ItemID);
    }
    return _inventoryManager->GetItemQuantity(first.ItemID, first.ItemType);
}

void ShopCardInfoPanel::RefreshOwned() {
    if (_currentPossessionQuantityText) {
        _currentPossessionQuantityText->SetText(ToString(OwnedQuantity(), "n0"));
    }
}

// A DiscountPrice of 0 means that there is no member price, so a member then pays what a guest
// pays.
bool ShopCardInfoPanel::MemberPriceApplies(const ShopPackData& pack) const {
    return pack.DiscountPrice > 0 && _shopManager->IsPlayerMember();
}

float ShopCardInfoPanel::MemberPrice(const ShopPackData& pack) const {
    return pack.GetPrice(MemberPriceApplies(pack));
}

// The answer depends on the pack's type, and types without a case can be bought without limit. It
// is asked again after each completed purchase, to decide whether the overlay closes.
bool ShopCardInfoPanel::IsAvailable() const {
    const std::shared_ptr<ShopPackData> pack = Pack();
    if (!pack) return false;
    switch (pack->PackType) {
        case ShopPackType::Event: {
            // No tracker means that no booster is running, so the pack can be bought.
            const std::shared_ptr<IGEventTrackerInstance> tracker = _worldManager->GetIGEventStatus();
            return !(tracker && tracker->EventBoosterActive);
        }
        case ShopPackType::StarterPack:
        case ShopPackType::TieredIAP: {
            const std::shared_ptr<TimedShopPackInstance> record =
                _shopManager->GetTimedShopPackInstanceForShopPack(*pack);
            // A missing record counts as unavailable, unlike the missing tracker above: these
            // packs are sold only while a timed record exists, and once per record.
            return record && record->AmountPurchased == 0;
        }
        case ShopPackType::Customisation: {
            // The once-only rule below applies to daily offers alone; a table row stays available.
            if (!_shopPackInstance) return true;
            EnsureContentList(*pack);
            if (pack->ContentList.empty()) return true;
            const auto furniture = _dataManager->FurnitureDB.GetByID(pack->ContentList.front()->ItemID);
            const bool roomPiece = furniture && (furniture->FurnitureType == FurnitureType::WorldFloor ||
                                                 furniture->FurnitureType == FurnitureType::WorldWall);
            // A floor or wall is sold once: with one owned, the offer is gone. Any other piece, or
            // an id not found in the furniture table, can be bought again however many are owned.
            return !roomPiece || OwnedQuantity() == 0;
        }
        default: return true;
    }
}

void ShopCardInfoPanel::ShowBuyButtonIfAvailable() {
    if (_buyButton) _buyButton->GetNode().SetActive(IsAvailable());
}

void ShopCardInfoPanel::SetBuyButtonResponds(bool responds) {
    if (_buyButton) _buyButton->SetInteractable(responds);
}

// Runs for every completed purchase, not just this card's, so availability is worked out afresh
// rather than taken from the event.
void ShopCardInfoPanel::HandlePurchaseComplete(const ShopEventArgs&) {
    if (Pack() && !IsAvailable()) {
        if (const Ref<ShopCardInfoUIBehaviour> overlay = _shopCardUIController->GetShopCardInfoUIBehaviour()) {
            overlay->CloseUIAndRefresh();
        }
    }
    // Checked after the overlay was told to close, since a panel that is no longer active needs no
    // redraw.
    if (IsActiveAndEnabled()) {
        ShowBuyButtonIfAvailable();
        RefreshOwned();
    }
    // Done even when the overlay closes, because the request had switched the button off and the
    // panel may be shown again with another offer.
    SetBuyButtonResponds(true);
}

// The buy button

void ShopCardInfoPanel::OnBuyButtonTapped() {
    _audioManager->PlaySFX(AudioEvent::BasicButtonClick);
    // Holding the pointer here keeps the pack alive through the calls below, even if one of them
    // gives the panel another offer.
    const std::shared_ptr<ShopPackData> pack = Pack();
    if (!pack) return;
    // A survey offer is not bought: the tap opens the survey wall and skips the purchase rules.
    // This needs a daily offer; a survey pack from a table row is handled like any other pack.
    if (_shopPackInstance && pack->PackType == ShopPackType::SurveyOffer) {
        if (pack->ID == SurveyOfferID) {
            _surveryOfferManager->DisplaySurveyWall();
        } else {
            Log::Info("ERROR OnBuyButtonTapped: ID not found: {0}", pack->ID);
        }
    } else if (ApplyPurchaseRules(*pack) == PurchaseRuling::Buy) {
        if (_shopPackInstance) {
            _shopManager->Purchase(_shopPackInstance, false);
        } else {
            _shopManager->Purchase(_shopPackID, false);
        }
    }
    // Redraws whatever the ruling was. Refresh does not touch the confirmation prompt, so the
    // prompt made by a first tap is still there for the second.
    Refresh();
}

// The order matters. Store packs are settled first, because the wallet says nothing about real
// money. Funds come before the second tap, so a player who is short gets the prompt to buy more
// rather than a request to confirm. Of the game currencies, only HC asks for that second tap.
ShopCardInfoPanel::PurchaseRuling ShopCardInfoPanel::ApplyPurchaseRules(const ShopPackData& pack) {
    if (pack.PriceCurrency == Currency::RealCurrency) {
        if (TapToConfirmIAPs()) return ConfirmSecondTap();
        RemoveConfirmation();
        return PurchaseRuling::Buy;
    }
    if (!CanAfford(pack)) {
        _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(pack.PriceCurrency);
        return PurchaseRuling::NotEnough;
    }
    if (pack.PriceCurrency == Currency::HC) return ConfirmSecondTap();
    RemoveConfirmation();
    return PurchaseRuling::Buy;
}

// With no config loaded the answer is false, and a store pack is bought on the first tap.
bool ShopCardInfoPanel::TapToConfirmIAPs() const {
    return _dataManager->MiscConfigData && _dataManager->MiscConfigData->TapToConfirmIAPs;
}

bool ShopCardInfoPanel::CanAfford(const ShopPackData& pack) const {
    // ApplyPurchaseRules settles store packs before it asks about funds, so this branch answers
    // other callers.
    if (pack.PriceCurrency == Currency::RealCurrency) {
        Log::Warning("Cannot check if IAP is affordable; instead, proceed with purchase and see if it is successful.");
        return true;
    }
    const float price = MemberPrice(pack);
    // The fraction is dropped, not rounded: a price of 4.9 is checked as 4.
    return _inventoryManager->CanAfford(pack.PriceCurrency, static_cast<std::int64_t>(std::trunc(price)));
}

// The prompt itself is the state. The first tap finds none, makes one and answers Confirming; a
// tap while it is there removes it and answers Buy; the tap after that starts over.
ShopCardInfoPanel::PurchaseRuling ShopCardInfoPanel::ConfirmSecondTap() {
    if (confirmationPrompt) {
        RemoveConfirmation();
        return PurchaseRuling::Buy;
    }
    // Without a spawn node the prompt rises from the panel's own position.
    const Vec2 at = _floatyTextSpawn ? _floatyTextSpawn->Position() : GetNode().Position();
    confirmationPrompt =
        _floatyTextFactory->Create(TOOLTIP_TAP_CONFIRM, at, ConfirmationLife, GetNode(), true, ConfirmationRise);
    return PurchaseRuling::Confirming;
}

void ShopCardInfoPanel::RemoveConfirmation() {
    if (confirmationPrompt) Destroy(confirmationPrompt->GetNode());
    // Cleared at once, so that IsConfirming turns false and the next tap asks again.
    confirmationPrompt = nullptr;
}

}  // namespace Purrlane

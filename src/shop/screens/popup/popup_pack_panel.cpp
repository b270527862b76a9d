/*
 * Fills the pop-up of one timed offer and keeps it up to date while it shows. SetPackInfo stores
 * the offer, writes title and contents at once and leaves the prices to a routine that waits for
 * the store. Update then steps a countdown that closes the panel once the offer is gone. The offer
 * instance is the shared state: the pack behind it is looked up through the controller by each
 * method that needs it. Purchase events of the shop manager, not the click itself, switch the buy
 * button off and on.
 */
#include "shop/screens/popup/popup_pack_panel.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localized_text.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "shop/screens/popup/popup_pack_item_card.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(PopupPackPanel);

// Each node, label and card read here may be missing from a scene: the methods below test it
// before use, and a new one needs the same test.
void PopupPackPanel::Fields(Archive& archive) {
    archive("txtPackTitle", _txtPackTitle);
    archive("txtPackTitleSub", _txtPackTitleSub);
    archive("txtDuration", _txtDuration);
    archive("item0CatCard", _item0CatCard);
    archive("item0Other", _item0Other);
    archive("nodeItemViews3", _nodeItemViews3);
    archive("nodeItemViews4", _nodeItemViews4);
    archive("txtOldPrice", _txtOldPrice);
    archive("oldPriceStrike", _oldPriceStrike);
    archive("txtPrice", _txtPrice);
    archive("btnBuy", _btnBuy);
    archive("sunburst", _sunburst);
    archive("OnScreenScale", OnScreenScale);
    archive("OffScreenScale", OffScreenScale);
}

void PopupPackPanel::Actions(ActionList& actions) {
    actions("Buy", this, &PopupPackPanel::BuyButtonClicked);
    actions("Close", this, &PopupPackPanel::ClosePanel);
}

void PopupPackPanel::OnInjected() {
    // Every purchase of the game holds the button, this pack's or another's, until it has gone through or failed.
    _shopManager->OnPurchaseRequest.Subscribe(this, [this](const ShopEventArgs&) { SetBuyButtonEnabled(false); });
    _shopManager->OnPurchaseComplete.Subscribe(this, [this](const ShopEventArgs&) { SetBuyButtonEnabled(true); });
    _shopManager->OnPurchaseFailed.Subscribe(this, [this](const ShopEventArgs&) { SetBuyButtonEnabled(true); });
    // The localised text sits on the same node as its label. It is looked up once here, so
    // SetPackInfo has titles to fill only after injection.
    if (_txtPackTitle) _localizedPackTitle = _txtPackTitle->GetNode().GetComponent<LocalizedText>();
    if (_txtPackTitleSub) _localizedPackTitleSub = _txtPackTitleSub->GetNode().GetComponent<LocalizedText>();
}

void PopupPackPanel::Start() {
    // A tap beside the panel closes it.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, [this] { TriggerOnRequestCloseUI(); }}, true);
    // Remembers that a layer was added, so that CleanUpBeforeHideUI takes away exactly one.
    _isBlocking = true;
    if (_sunburst) Tween::Rotate(_sunburst, -360, SunburstTurnSeconds).Ease(Ease::Linear).Loops(Tween::Forever);
}

void PopupPackPanel::CleanUpBeforeHideUI() {
    // Clears the flag while reading it: a second call, or one before Start has run, returns here
    // and removes no layer.
    if (!std::exchange(_isBlocking, false)) return;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

// Grows the panel from OffScreenScale to OnScreenScale, by default 0.85 to 1 in 0.3 seconds. The
// routine waits a single frame, so it ends while the tween is still running.
Routine PopupPackPanel::AnimateIn(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    GetNode().SetScale(OffScreenScale);
    Tween::Scale(GetNode(), OnScreenScale, SwooshSeconds).Ease(Ease::OutQuad);
    co_await NextFrame();
}

Routine PopupPackPanel::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    Tween::Scale(GetNode(), OffScreenScale, SwooshSeconds).Ease(Ease::InQuad);
    // Unlike AnimateIn this waits for the whole tween, so the routine does not end before the
    // panel has finished shrinking.
    co_await Seconds(SwooshSeconds);
}

// The instance must not be null, as it is dereferenced at once. It is stored before anything else
// because ShowFirstContent, ShowOtherContents and the price routine read it from the member. When
// the controller knows no pack for it, the labels stay as they were, but the countdown still runs
// on the new offer.
void PopupPackPanel::SetPackInfo(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    _crtShopPackInstance = std::move(instance);
    _timeSinceLastTextUpdate = 0;
    const auto pack = _popupPackController->PackOf(*_crtShopPackInstance);
    if (!pack) return;
    const std::string sku = pack->GetSku(ifDiscount);
    if (_localizedPackTitle) _localizedPackTitle->SetKeyAndUpdate(pack->Title);
    // Written twice for each offer: now with an empty price, and again by the price routine once
    // the store has given one.
    ShowDescription(*pack, {});
    if (_txtDuration) _txtDuration->SetText({});
    ShowFirstContent();
    ShowOtherContents();
    SetBuyButtonEnabled(true);
    _prices = StartRoutine(ShowPricesWhenTheStoreIsReady(sku));
}

// The first content has two possible views, and at most one is switched on. A cat whose ID is not
// in the table shows neither: the card goes off for want of a row, the other view because the type
// is still a cat. A pack without contents leaves both untouched.
void PopupPackPanel::ShowFirstContent() {
    const auto pack = _popupPackController->PackOf(*_crtShopPackInstance);
    if (pack->ContentList.empty()) return;
    const ItemInfoInstance& first = *pack->ContentList.front();
    const auto cat = first.ItemType == ItemType::Cats ? _dataManager->CatsDB.GetByID(first.ItemID) : nullptr;
    if (_item0CatCard) {
        _item0CatCard->GetNode().SetActive(cat != nullptr);
        if (cat) _item0CatCard->DirectShowCard(cat);
    }
    if (_item0Other) {
        _item0Other->GetNode().SetActive(first.ItemType != ItemType::Cats);
        if (first.ItemType != ItemType::Cats) _item0Other->SetData(first);
    }
}

// The line count includes the first content, which is shown elsewhere. One line needs no
// container, four lines put three cards in the small container, and five put four in the large
// one. Both containers are emptied first, since the offer before may have used the other one.
void PopupPackPanel::ShowOtherContents() {
    const auto pack = _popupPackController->PackOf(*_crtShopPackInstance);
    const std::size_t lines = pack->ContentList.size();
    for (const Ref<Node>& container : {_nodeItemViews3, _nodeItemViews4}) {
        if (!container) continue;
        for (const Ref<Node>& card : container->Children()) {
            card->SetActive(false);
            Engine::Destroy(card);
        }
        container->SetActive(false);
    }
    // Reset before the early return, so that ItemContainer gives none for a pack of one line.
    _crtNodeItemView = {};
    if (lines <= 1) return;
    _crtNodeItemView = lines > SmallContainerLines ? _nodeItemViews4 : _nodeItemViews3;
    if (!_crtNodeItemView) return;
    _crtNodeItemView->SetActive(true);
    for (std::size_t i = 1; i < lines; ++i) _popupPackItemCardFactory->Create(*pack->ContentList[i], _crtNodeItemView);
}

// The SKU is taken by value because the routine outlives the call that starts it: a reference to
// SetPackInfo's local string would dangle after the first wait.
Routine PopupPackPanel::ShowPricesWhenTheStoreIsReady(std::string sku) {
    // Until the store has started the labels keep what the scene says.
    while (!_shopManager->PurchasingAvailable()) co_await NextFrame();
    const auto pack = _popupPackController->PackOf(*_crtShopPackInstance);
    const std::optional<std::string> oldPrice = _shopManager->GetLocalisedOldValueStringForShopPack(pack);
    if (_txtOldPrice) {
        _txtOldPrice->GetNode().SetActive(oldPrice.has_value());
        _txtOldPrice->SetText(oldPrice.value_or(""));
    }
    // Without an old price the label and its strike go together, so no line is left crossing out
    // nothing.
    if (_oldPriceStrike) _oldPriceStrike->SetActive(oldPrice.has_value());
    const std::string price = _shopManager->GetLocalisedPriceStringForSKU(sku);
    if (_txtPrice) _txtPrice->SetText(price);
    if (pack) ShowDescription(*pack, price);
}

void PopupPackPanel::ShowDescription(const ShopPackData& pack, const std::string& storePrice) {
    // A description that names the price ({0}) names it as the button does: in the store's own words.
    if (_localizedPackTitleSub) _localizedPackTitleSub->FormatLabel({pack.Description, storePrice});
}

void PopupPackPanel::Update() {
    if (!_crtShopPackInstance) return;
    _timeSinceLastTextUpdate += Time::Delta();
    if (_timeSinceLastTextUpdate < CountdownSeconds) return;
    // Starts again from zero and drops the overshoot. The steps may come slightly late, but no
    // error builds up in the label, as its text is asked of the controller each time.
    _timeSinceLastTextUpdate = 0;
    UpdateCountdown();
}

// Needs an offer: Update checks for one, this method does not.
void PopupPackPanel::UpdateCountdown() {
    if (!_popupPackController->IsStillOffered(*_crtShopPackInstance)) {
        // Asked again a second later should the screen still be on its way in.
        if (_shopUIController) _shopUIController->Rebuild();
        return ClosePanel();
    }
    if (_txtDuration) _txtDuration->SetText(_popupPackController->CountdownText(*_crtShopPackInstance));
}

void PopupPackPanel::BuyButtonClicked() {
    if (!_crtShopPackInstance) return;
    // Bought elsewhere a moment ago, or a booster that is running: the countdown's next step closes the panel.
    if (!_popupPackController->IsStillOffered(*_crtShopPackInstance)) return;
    _shopManager->Purchase(_crtShopPackInstance->ShopPackID, false);
}

void PopupPackPanel::ClosePanel() {
    _popupPackController->HideUI();
}

void PopupPackPanel::SetBuyButtonEnabled(bool enabled) {
    if (_btnBuy) _btnBuy->SetInteractable(enabled);
}

}  // namespace Purrlane

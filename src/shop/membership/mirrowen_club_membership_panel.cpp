/*
 * Draws the membership panel from the plush manager's state and passes purchases to the shop
 * manager. Awake finds the nodes, Start draws the first view and blocks input, and later
 * membership events redraw through RefreshPanel, which picks one of three views. The two offer
 * views share a routine that fills in the prices once the shop can sell. Hiding the panel lifts
 * the input block and, when the club's cat was missing earlier but is owned now, starts that cat's
 * welcome.
 */
#include "shop/membership/mirrowen_club_membership_panel.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/membership/mirrowen_club_member_controller.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(MirrowenClubMembershipPanel);

namespace {

// Accepts an empty reference, so the views can switch nodes that the layout does not have.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void MirrowenClubMembershipPanel::Fields(Archive& archive) {
    archive("onScreenScale", OnScreenScale);
    archive("offScreenScale", OffScreenScale);
    archive("catCard", _item0CatCard);
}

void MirrowenClubMembershipPanel::Actions(ActionList& actions) {
    actions("BuyNewSubscription", this, &MirrowenClubMembershipPanel::BuyNewSubscriptionButtonClicked);
    actions("RenewSubscription", this, &MirrowenClubMembershipPanel::RenewSubscriptionButtonClicked);
    actions("Close", this, &MirrowenClubMembershipPanel::ClosePanel);
}

void MirrowenClubMembershipPanel::OnInjected() {
    _plushManager->OnPlushDayTickOver.Subscribe(this, [this](std::int32_t) { RefreshPanel(); });
    _plushManager->OnPlushStatusChanged.Subscribe(this, [this](PlushState) { RefreshPanel(); });
    // Both buttons are off from a purchase request until it completes or fails, so a second tap
    // cannot start another purchase meanwhile. The event's arguments are ignored: the handlers
    // react whichever pack it concerns.
    _shopManager->OnPurchaseRequest.Subscribe(this,
                                              [this](const ShopEventArgs&) { SetPurchaseButtonsInteractable(false); });
    _shopManager->OnPurchaseComplete.Subscribe(this,
                                               [this](const ShopEventArgs&) { SetPurchaseButtonsInteractable(true); });
    _shopManager->OnPurchaseFailed.Subscribe(this,
                                             [this](const ShopEventArgs&) { SetPurchaseButtonsInteractable(true); });
}

// The handlers capture this panel, so they must be gone from the managers' events before it is; a
// later event would otherwise call into a destroyed object.
void MirrowenClubMembershipPanel::OnDestroy() {
    _plushManager->OnPlushDayTickOver.Unsubscribe(this);
    _plushManager->OnPlushStatusChanged.Unsubscribe(this);
    _shopManager->OnPurchaseRequest.Unsubscribe(this);
    _shopManager->OnPurchaseComplete.Unsubscribe(this);
    _shopManager->OnPurchaseFailed.Unsubscribe(this);
}

void MirrowenClubMembershipPanel::Awake() {
    _container = GetNode().FindInDepth("Container");
    // Without the container the references below stay empty, and the views skip what they cannot
    // find.
    if (!_container) return;
    _buttons = _container->Find("Buttons");
    _buyButton = ComponentAt<CustomButton>(_container, "Buttons/BuySubscription");
    _renewButton = ComponentAt<CustomButton>(_container, "Buttons/Renew");
    const Ref<Node> instant = _container->FindInDepth("InstantCurrencyRoot");
    const Ref<Node> daily = _container->FindInDepth("DailyCurrencyRoot");
    for (int perk = 0; perk < Perks; ++perk) {
        // Node names count from 1: perk 0 is looked up at "Icons/Perk1/Icon" and
        // "Icons/Perk1/Value", under both the instant and the daily root.
        const std::string name = Format("Icons/Perk{0}/", perk + 1);
        _instantImages[perk] = ComponentAt<Image>(instant, name + "Icon");
        _instantTexts[perk] = ComponentAt<Text>(instant, name + "Value");
        _dailyImages[perk] = ComponentAt<Image>(daily, name + "Icon");
        _dailyTexts[perk] = ComponentAt<Text>(daily, name + "Value");
    }
    _catPreview = _container->FindInDepth("CatPreview");
    _membershipPrice = _container->Find("MembershipPrice");
    _priceWords = ComponentAt<Text>(_container, "MembershipPrice/Words");
    _price = ComponentAt<Text>(_container, "MembershipPrice/PriceLayout/Price");
    // The old price is held twice, as a node to show or hide and as the text on that same node.
    // The strike-through is its child, so it disappears with it.
    _oldPrice = _container->Find("MembershipPrice/PriceLayout/OldPrice");
    _oldPriceText = ComponentAt<Text>(_container, "MembershipPrice/PriceLayout/OldPrice");
    _strikeThrough = _container->Find("MembershipPrice/PriceLayout/OldPrice/StrikeThrough");
    _daysLeft = _container->Find("DaysLeft");
    _daysLeftWords = ComponentAt<Text>(_container, "DaysLeft/Words");
    _days = ComponentAt<Text>(_container, "DaysLeft/Days");
    _plushLabel = _container->Find("PlushLabel");
    _title = ComponentAt<LocalizedText>(_container, "Title");
    _description = ComponentAt<LocalizedText>(_container, "Description");
}

void MirrowenClubMembershipPanel::Start() {
    RefreshPanel();
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, [this] { TriggerOnRequestCloseUI(); }}, true);
    // Remembers that the layer exists, so that CleanUpBeforeHideUI removes it once, and not at all
    // if Start never ran.
    _isBlocking = true;
}

// Can run at any time while the panel lives, from Start or from a membership event, so each view
// sets every node that another view may have changed.
void MirrowenClubMembershipPanel::RefreshPanel() {
    switch (_plushManager->GetCurrentPlushState()) {
        case PlushState::Member: ShowMemberView(); break;
        case PlushState::NonMember: ShowNonMemberView(); break;
        case PlushState::AwaitingRenewal: ShowRenewalView(); break;
    }
    ShowPerks(_plushManager->InstantRewards, _instantImages, _instantTexts);
    ShowPerks(_plushManager->DailyRewards, _dailyImages, _dailyTexts);
    // The localised string is a pattern that takes the number of days, here 30.
    if (_priceWords) _priceWords->SetText(Format(_localizationManager->GetString("DAY_MEMBERSHIP"), MembershipDays));
}

void MirrowenClubMembershipPanel::ShowPerks(const std::vector<ItemInfoInstance>& rewards,
                                            const std::array<Ref<Image>, Perks>& images,
                                            const std::array<Ref<Text>, Perks>& texts) {
    // Stops at the shorter of the two lists: two rewards fill slots 0 and 1 and leave slot 2
    // untouched, and a fourth reward is not shown.
    for (std::size_t perk = 0; perk < rewards.size() && perk < Perks; ++perk) {
        if (images[perk]) _resourceManager->GetCurrencySpriteIntoImage(rewards[perk].Currency, images[perk]);
        if (texts[perk]) texts[perk]->SetText(ToString(rewards[perk].Quantity, "n0"));
    }
}

void MirrowenClubMembershipPanel::ShowNonMemberView() {
    _view = View::NonMember;
    SetAvailableCat(_plushManager->RewardCatID);
    if (_title) _title->SetKeyAndUpdate("MIRROWEN_CLUB_MEMBERSHIP");
    if (_description) _description->SetKeyAndUpdate("MEMBER_NO_DESCRIPTION");
    ShowOffer(false);
    Show(_plushLabel, true);
}

void MirrowenClubMembershipPanel::ShowRenewalView() {
    _view = View::Renewal;
    SetAvailableCat(_plushManager->RewardCatID);
    if (_title) _title->SetKeyAndUpdate("Plush_RENEW_TITLE");
    if (_description) _description->SetKeyAndUpdate("Plush_RENEW_DESCRIPTION");
    ShowOffer(true);
    Show(_plushLabel, false);
}

// The price and its button; a member price comes with the normal one struck through.
void MirrowenClubMembershipPanel::ShowOffer(bool memberPrice) {
    Show(_daysLeft, false);
    Show(_membershipPrice, true);
    Show(_buttons, true);
    // The prices arrive later, or never if the pack is not found, so the texts are emptied first;
    // an earlier view's price would otherwise stand under the new offer.
    if (_price) _price->SetText("");
    if (_oldPriceText) _oldPriceText->SetText("");
    Show(_oldPrice, memberPrice);
    // Exactly one of the two buttons is shown: buy at the normal price, renew at the member price.
    if (_buyButton) _buyButton->GetNode().SetActive(!memberPrice);
    if (_renewButton) _renewButton->GetNode().SetActive(memberPrice);
    // Stays hidden until there is an old price to strike through.
    Show(_strikeThrough, false);
    // A redraw can come while the last fill is still waiting for the shop. Without this stop both
    // would go on, and the older one could write the price of the other view.
    _priceFill.Stop();
    _priceFill = StartRoutine(FillPricesWhenPurchasingAvailable(memberPrice));
}

Routine MirrowenClubMembershipPanel::FillPricesWhenPurchasingAvailable(bool memberPrice) {
    co_await Until([this] { return _shopManager->PurchasingAvailable(); });
    const auto pack = _dataManager->ShopPackDB.GetByID(PurchasePlushShopPackID);
    // An unknown pack leaves the price texts empty.
    if (!pack) co_return;
    const std::string normal = _shopManager->GetLocalisedPriceStringForSKU(pack->SKU);
    // If the normal price reads 10 and the discounted one 6, a renewal shows 6 with 10 struck
    // through beside it, while a new member sees just 10.
    if (_price) _price->SetText(memberPrice ? _shopManager->GetLocalisedPriceStringForSKU(pack->DiscountSKU) : normal);
    if (!memberPrice) co_return;
    if (_oldPriceText) _oldPriceText->SetText(normal);
    // An empty price string gets no line drawn over it.
    Show(_strikeThrough, !normal.empty());
}

void MirrowenClubMembershipPanel::ShowMemberView() {
    _view = View::Member;
    const std::int32_t days = _plushManager->GetPortionalDaysOfMembershipRemaining();
    // This may show the preview, so the hide must come after it. What the call leaves behind in
    // this view is the _showPlushCat mark for a cat not yet owned.
    SetAvailableCat(_plushManager->RewardCatID);
    Show(_catPreview, false);
    if (_title) _title->SetKeyAndUpdate("MIRROWEN_CLUB_MEMBERSHIP");
    if (_description) _description->SetKeyAndUpdate("Plush_CURRENT_MEMBER_DESCRIPTION");
    Show(_daysLeft, true);
    if (_days) _days->SetText(ToString(days));
    // Only exactly 1 takes the singular; 0 takes the plural, as 2 does.
    if (_daysLeftWords) _daysLeftWords->SetText(_localizationManager->GetString(days == 1 ? "DAY_LEFT" : "DAYS_LEFT"));
    Show(_membershipPrice, false);
    Show(_buttons, false);
    Show(_plushLabel, false);
}

// Previews the cat if its row exists and the player lacks it. It sets _showPlushCat but does not
// clear it: when a purchase unlocks the cat and the panel redraws, the early return keeps the
// mark, and CleanUpBeforeHideUI can still tell that the cat is new.
void MirrowenClubMembershipPanel::SetAvailableCat(const std::string& catID) {
    Show(_catPreview, false);
    const auto row = _dataManager->CatsDB.GetByID(catID);
    if (!row || _worldManager->HasPlayerUnlockedCat(catID)) return;
    Show(_catPreview, true);
    if (_item0CatCard) _item0CatCard->DirectShowCard(row);
    _showPlushCat = true;
}

void MirrowenClubMembershipPanel::SetPurchaseButtonsInteractable(bool interactable) {
    if (_buyButton) _buyButton->SetInteractable(interactable);
    if (_renewButton) _renewButton->SetInteractable(interactable);
}

void MirrowenClubMembershipPanel::BuyNewSubscriptionButtonClicked() {
    // The flag picks the price: false matches the offer drawn by ShowOffer(false), true the member
    // price of the renewal view.
    _shopManager->Purchase(PurchasePlushShopPackID, false);
}

// The pack's member product, at the member price.
void MirrowenClubMembershipPanel::RenewSubscriptionButtonClicked() {
    _shopManager->Purchase(PurchasePlushShopPackID, true);
}

void MirrowenClubMembershipPanel::ClosePanel() {
    _controller->HideUI();
}

void MirrowenClubMembershipPanel::CleanUpBeforeHideUI() {
    UIBehaviour::CleanUpBeforeHideUI();
    if (_isBlocking) {
        _isBlocking = false;
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
    }
    // The membership pack gave the club's cat: it is welcomed with its own show once the panel has gone.
    const std::string catID = _plushManager->RewardCatID;
    // Both halves are needed. The mark says the cat was missing when a view was drawn, the unlock
    // check that it is owned now. A player who had the cat all along never gets the mark, and one
    // who closes without buying fails the check.
    if (_showPlushCat && _worldManager->HasPlayerUnlockedCat(catID)) {
        if (const auto row = _dataManager->CatsDB.GetByID(catID))
            _catManager->UnlockCatAndDoFeedback(std::make_shared<CatInstance>(row));
    }
    // Reset after every hide, so the same cat is not welcomed again the next time.
    _showPlushCat = false;
}

Routine MirrowenClubMembershipPanel::AnimateIn(Ref<UIMenuController>) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    // Set before the first step of the tween, so the panel grows from 0.85 to 1 with the default
    // scales, over 0.3 seconds.
    GetNode().SetScale(OffScreenScale);
    co_await Tween::Scale(GetNode(), OnScreenScale, ScaleSeconds).Ease(Ease::OutQuad);
}

Routine MirrowenClubMembershipPanel::AnimateOut(Ref<UIMenuController>) {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    co_await Tween::Scale(GetNode(), OffScreenScale, ScaleSeconds).Ease(Ease::InQuad);
    // Comes after the awaited tween; hiding the menu earlier would cut off the shrinking.
    HideMenu();
}

}  // namespace Purrlane

/*
 * Runs the opening and closing of the buy overlay. AnimateIn hides the tapped card, puts a copy in
 * its place and lets copy and panel grow together; AnimateOut shrinks both, after which the copy
 * is destroyed and the tapped card shown again. The card's morph callbacks clear _animating, and
 * the two routines wait on that flag, so an opening and a closing cannot overlap. The close
 * action, the back key and a tap on the blocker all go through TriggerOnRequestCloseUI, which
 * refuses while a purchase animation is running.
 */
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"

#include "services/ads/survery_offer_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/screens/buy/shop_card_info_panel.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/shop_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopCardInfoUIBehaviour);

namespace {

/// The daily offer that stands for the survey wall.
bool IsTheSurveyOffer(const std::shared_ptr<ShopItemInstance>& offer) {
    // A missing offer or pack simply counts as not being the survey; otherwise both type and ID
    // have to match.
    const auto pack = offer ? offer->ShopPackData() : nullptr;
    return pack && pack->PackType == ShopPackType::SurveyOffer && pack->ID == SurveryOfferManager::SURVEY_SHOP_ID;
}

}  // namespace

void ShopCardInfoUIBehaviour::Fields(Archive& archive) {
    archive("panel", ShopCardInfoPanel);
}

void ShopCardInfoUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &ShopCardInfoUIBehaviour::TriggerOnRequestCloseUI);
}

void ShopCardInfoUIBehaviour::OnInjected() {
    // Registered once, at injection, and not per opening, which is why HandleOnBackButton has to
    // test _isShown itself.
    _backButtonManager->AddBackButtonAction(
        ShopCardUIController::SceneNameOfOverlay, this, [this] { return HandleOnBackButton(); },
        ShopCardUIController::OverlayBackPriority);
}

void ShopCardInfoUIBehaviour::Awake() {
    // Searches the children only when Fields has not supplied a panel.
    if (!ShopCardInfoPanel) ShopCardInfoPanel = GetNode().GetComponentInChildren<Purrlane::ShopCardInfoPanel>();
}

// Returns true for an open overlay even if the close request is refused because a purchase is
// still animating.
bool ShopCardInfoUIBehaviour::HandleOnBackButton() {
    if (!_isShown) return false;
    TriggerOnRequestCloseUI();
    return true;
}

Routine ShopCardInfoUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    if (_animating) co_return;
    // The overlay keeps its own reference, as OnCloseMorphEnded needs the card to show it again.
    StaticCard = _shopCardUIController->StaticCard;
    if (!StaticCard || !ShopCardInfoPanel) co_return;
    GetNode().SetActive(true);
    IsActive = true;
    _isShown = true;
    StaticCard->HideCard();
    PutUpBlocker();
    MakeCopyOfTappedCard();
    if (!AnimatingCard) co_return;

    _animating = true;
    const Ref<Purrlane::ShopCardInfoPanel> panel = ShopCardInfoPanel;
    // The panel's layout has to be read before Show, because Grow moves the panel onto the tapped
    // card and the copy would then have nowhere to grow to.
    const Vec2 end = panel->GetNode().Position();
    AnimatingCard->Inflate([this] { _animating = false; }, end.x, end.y, panel->SizeDelta(), panel->Scale(),
                           panel->ImageAnchoredPosition(), panel->ImageSizeDelta());
    panel->SetShopPackInstance(StaticCard->ShopItemInstance());
    panel->SetShopPackID(StaticCard->ShopPackID());
    panel->Show();
    if (IsTheSurveyOffer(StaticCard->ShopItemInstance())) _surveryOfferManager->QueuryForNewPlacementObject();
    co_await Until([this] { return !_animating; });
}

void ShopCardInfoUIBehaviour::MakeCopyOfTappedCard() {
    const ShopCard& tapped = *StaticCard;
    // A card with an offer instance is copied from that; one without is copied from its pack ID.
    AnimatingCard = tapped.ShopItemInstance() ? _shopCardFactory->Create(tapped.ShopItemInstance(), false, GetNode())
                                              : _shopCardFactory->Create(tapped.ShopPackID(), false, GetNode());
    if (!AnimatingCard) return;
    Node& copy = AnimatingCard->GetNode();
    // Behind the panel, which fades in over it.
    copy.SetAsFirstSibling();
    if (tapped.Card) copy.SetPosition(tapped.Card->Position());
    // The shop's rows may be scaled; the copy starts exactly as big as the card it stands in for.
    const Vec2 parentScale = GetNode().WorldScale();
    const Vec2 tappedScale = tapped.GetNode().WorldScale();
    // Dividing by the overlay's world scale turns the tapped card's world scale into a local one.
    // A card at 0.9 under an overlay at 1.5 gives 0.6, and 0.6 times 1.5 is 0.9 again.
    copy.SetScale({tappedScale.x / parentScale.x, tappedScale.y / parentScale.y});
}

Routine ShopCardInfoUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    if (!AnimatingCard || _animating) co_return;
    // Cleared at the start of the shrink, so the back key no longer asks to close an overlay that
    // is already closing.
    _isShown = false;
    AnimatingCard->Deflate([this] { OnCloseMorphEnded(); });
    if (ShopCardInfoPanel) ShopCardInfoPanel->Hide();
    _animating = true;
    co_await Until([this] { return !_animating; });
    IsActive = false;
}

// The copy goes and the real card returns in the same step, so the shop never shows a gap or two
// cards. The blocker is usually down by now, and RemoveBlocker then does nothing.
void ShopCardInfoUIBehaviour::OnCloseMorphEnded() {
    _animating = false;
    if (AnimatingCard) Destroy(AnimatingCard->GetNode());
    AnimatingCard = nullptr;
    RemoveBlocker();
    if (StaticCard) StaticCard->ShowCard();
}

void ShopCardInfoUIBehaviour::TriggerOnRequestCloseUI() {
    // The bought pack is still opening on the panel; the player closes the overlay once it has.
    if (_shopUIController->PurchaseAnimationRunning) return;
    RemoveBlocker();
    UIBehaviour::TriggerOnRequestCloseUI();
}

void ShopCardInfoUIBehaviour::CloseUIAndRefresh() {
    RemoveBlocker();
    // Owned by the controller, since this content is unloaded before the shop is rebuilt.
    const Ref<ShopUIController> shop = _shopUIController;
    _shopCardUIController->HideUI({&*_shopCardUIController, [shop] {
                                       if (shop) shop->Rebuild();
                                   }});
}

// _isBlocking pairs one created layer with one removal, however many closing paths call
// RemoveBlocker. A tap on the layer asks to close the overlay.
void ShopCardInfoUIBehaviour::PutUpBlocker() {
    if (_isBlocking) return;
    _isBlocking = true;
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, [this] { TriggerOnRequestCloseUI(); }}, true);
}

void ShopCardInfoUIBehaviour::RemoveBlocker() {
    if (!_isBlocking) return;
    _isBlocking = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

}  // namespace Purrlane

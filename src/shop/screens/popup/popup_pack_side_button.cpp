/*
 * Runs the HUD button of one timed offer from its creation to its removal. Create fills the button
 * before placing it, Start registers it for ticks, and Tick refreshes the timer about once a
 * second. It leaves in one of two ways: quietly when the shop no longer holds the instance, or
 * through Destroy, which reloads the shop, when the offer is held but has ended. Both set the same
 * flag, so neither happens twice.
 */
#include "shop/screens/popup/popup_pack_side_button.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/resources/resource_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/popup/popup_pack_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(PopupPackSideButton);

Ref<PopupPackSideButton> PopupPackSideButton::Factory::Create(std::shared_ptr<TimedShopPackInstance> instance,
                                                              bool ifDiscount, Ref<Node> parent) {
    const Ref<PopupPackSideButton> button = Engine::Factory<PopupPackSideButton>::Create();
    button->SetInstanceData(std::move(instance), ifDiscount);
    button->GetNode().SetParent(parent, Keep::World);
    // Set after the parent, because keeping the world transform while changing parents can alter
    // the local scale.
    button->GetNode().SetScale(1);
    return button;
}

void PopupPackSideButton::Fields(Archive& archive) {
    archive("button", _button);
    archive("txtTimer", _txtTimer);
    archive("imgIcon", _imgIcon);
}

void PopupPackSideButton::Actions(ActionList& actions) {
    actions("Tap", this, &PopupPackSideButton::HandleTap);
}

void PopupPackSideButton::SetInstanceData(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    // The template's button stands outside the column's layout until it has an offer.
    if (const auto element = GetNode().GetComponent<LayoutElement>()) element->IsIgnored = false;
    _instance = std::move(instance);
    _ifDiscount = ifDiscount;
    // Without an offer or a controller the button keeps the template's picture and timer.
    if (!_instance || !_popupPackController) return;
    const auto pack = _popupPackController->PackOf(*_instance);
    if (!pack) return;
    if (_txtTimer) {
        // The timer's plate is the label's parent.
        Node& timer = _txtTimer->GetNode().Parent() ? *_txtTimer->GetNode().Parent() : _txtTimer->GetNode();
        // A pack with a duration of zero has no time limit to show, so the whole plate is hidden
        // and not just the text.
        timer.SetActive(pack->Duration > 0);
        _txtTimer->SetText(pack->Duration > 0 ? _popupPackController->CountdownText(*_instance) : "");
    }
    if (!_imgIcon) return;
    if (pack->PackType == ShopPackType::Event) {
        _imgIcon->SetSprite(_resourceManager->GetSpriteFromCurrency(Currency::EventCurrency));
    } else if (!pack->Contents.empty()) {
        // The picture is that of the first content, whose ID is the part before the colon: "abc:5"
        // gives "abc". With no colon, find returns npos and substr keeps the whole code.
        const std::string& code = pack->Contents.front();
        _resourceManager->GetSpriteForID(code.substr(0, code.find(':')), _imgIcon);
    }
}

void PopupPackSideButton::Start() {
    _startableManager->RegisterForTickUpdates(this);
}

void PopupPackSideButton::OnDestroy() {
    // Pairs with Start: the manager was given this component, so it must be told before the
    // component is gone.
    _startableManager->UnregisterForTickUpdates(this);
}

void PopupPackSideButton::HandleTap() {
    if (_instance && _popupPackController) _popupPackController->ShowPopupPack(_instance, _ifDiscount);
}

void PopupPackSideButton::Destroy() {
    // Set before the reload, so that a call coming back in during it returns here.
    if (std::exchange(_isGone, true)) return;
    if (_shopManager) _shopManager->ForceReloadShop();
    Engine::Destroy(GetNode());
}

void PopupPackSideButton::Tick() {
    if (!_instance || !_popupPackController || _isGone) return;
    _timeSinceLastTextUpdate += Time::Delta();
    if (_timeSinceLastTextUpdate < CountdownSeconds) return;
    _timeSinceLastTextUpdate = 0;
    // An offer that a reload has dropped goes quietly: another reload would drop the offers that it has just made.
    if (!_popupPackController->IsHeldByShop(*_instance)) {
        _isGone = true;
        return Engine::Destroy(GetNode());
    }
    if (!_popupPackController->IsStillOffered(*_instance)) return Destroy();
    if (_txtTimer) _txtTimer->SetText(_popupPackController->CountdownText(*_instance));
}

}  // namespace Purrlane

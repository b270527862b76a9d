/*
 * Runs three pieces of the event screen: a tooltip for one reward, a panel for events that double
 * a currency, and a strip about the booster pack. The tooltip and the double panel find most of
 * their parts by path, the strip receives its parts through Fields, and missing text or pictures
 * are skipped. Colours for the tooltip come from the set shared by RegularEventUIBehaviour, and
 * the running event's row comes from IGEventManager. The double panel never closes itself: it
 * raises OnRequestClosePanel, and its input block stays until CleanUpBeforeCloseUI is called.
 */
#include "progression/events/screen/event_panels.h"

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/regular_event_ui.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(EventRewardsTooltip);
REGISTER_COMPONENT(DoubleRewardEventPanel);
REGISTER_COMPONENT(EventBoosterPanel);

namespace {

// A path that leads nowhere gives an empty Ref instead of a failure, so code that uses the result
// has to test it first.
template <class T>
Ref<T> PartAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

// Painting an empty Ref does nothing, so SetColors can run whether or not all the parts were
// found.
void Paint(const Ref<Image>& image, Color colour) {
    if (image) image->SetColor(colour);
}

void Paint(const Ref<Text>& text, Color colour) {
    if (text) text->SetColor(colour);
}

}  // namespace

// The tooltip

void EventRewardsTooltip::Fields(Archive& archive) {
    archive("BGFill", _BGFill);
    archive("BGBorderBottom", _BGBorderBottom);
    archive("BGTop", _BGTop);
}

// The parts have to be found before the painting, since Paint passes over texts that are still
// empty.
void EventRewardsTooltip::Awake() {
    GetReferences();
    SetColors();
}

// The shared colours are static and can change while the tooltip is hidden, so it repaints each
// time it is enabled.
void EventRewardsTooltip::OnEnable() {
    SetColors();
}

// The three background images are not looked up here because they arrive through Fields. Calling
// this again just finds the same parts anew, which the two SetTo methods rely on.
void EventRewardsTooltip::GetReferences() {
    Node& root = GetNode();
    _basketView = root.Find("BasketView");
    _basketImage = PartAt<Image>(root, "BasketView/BasketImage");
    _contains = PartAt<Text>(root, "BasketView/Contains");
    _fishValue = PartAt<Text>(root, "BasketView/Fish/FishValue");
    _itemsValue = PartAt<Text>(root, "BasketView/Items/ItemsValue");
    _itemView = root.Find("ItemView");
    _itemImage = PartAt<Image>(root, "ItemView/ItemImage");
    _description = PartAt<Text>(root, "ItemView/Description");
}

void EventRewardsTooltip::SetColors() {
    const EventColours& colours = RegularEventUIBehaviour::SharedColours;
    for (const Ref<Text>& text : {_contains, _fishValue, _itemsValue, _description}) Paint(text, colours.DescTextColor);
    Paint(_BGFill, colours.FillColor);
    Paint(_BGBorderBottom, colours.OuterBorderColor);
    Paint(_BGTop, colours.InnerBorderColor);
}

// The tooltip waits inactive until its first showing, so its parts may not have been found yet.
void EventRewardsTooltip::SetToBasketView(const std::string& rewardID) {
    if (!_basketView) GetReferences();
    if (_basketView) _basketView->SetActive(true);
    if (_itemView) _itemView->SetActive(false);
    // The basket is looked up by what follows the last underscore: "BASK_A_12" becomes "12". An ID
    // without an underscore is used whole.
    std::string id = rewardID;
    if (const auto underscore = id.rfind('_'); underscore != std::string::npos) id = id.substr(underscore + 1);
    const auto basket = _deliveryManager->GetInstantBasket(id, false);
    if (_fishValue) {
        _fishValue->SetText(Format("{0} {1}", DeliveryManager::GetAmountOfFishInDeliveryInstance(*basket),
                                   _localizationManager->GetString("FISH")));
    }
    if (_itemsValue) {
        _itemsValue->SetText(Format("{0} {1}", DeliveryManager::GetTotalItemsInDelivery(*basket),
                                    _localizationManager->GetString("ITEM_PLURAL")));
    }
    // A basket without an info row is drawn with the picture of rarity 0.
    const int rarity = basket->DeliveryInfoData ? basket->DeliveryInfoData->Rarity : 0;
    if (_basketImage && _resourceManager) {
        _basketImage->SetSprite(_resourceManager->GetFrontAndBackSpritesFromBasketRarity(rarity)[1]);
    }
}

// The mirror of SetToBasketView: one view is switched on and the other off, so the two are not
// shown together. The reward ID is used whole here, for both the picture and the description.
void EventRewardsTooltip::SetToItemView(const std::string& rewardID) {
    if (!_itemView) GetReferences();
    if (_itemView) _itemView->SetActive(true);
    if (_basketView) _basketView->SetActive(false);
    if (_itemImage && _resourceManager) {
        _itemImage->SetSprite(RegularEventUIBehaviour::RewardPicture(*_resourceManager, *_dataManager, rewardID));
    }
    if (_description) _description->SetText(_itemManager->GetItemDescFromItemID(rewardID));
}

// The double-reward panel

void DoubleRewardEventPanel::Fields(Archive& archive) {
    archive("OffScreenScale", OffScreenScale);
}

void DoubleRewardEventPanel::Actions(ActionList& actions) {
    actions("CloseEventPanel", this, &DoubleRewardEventPanel::HandleCloseEventPanel);
}

// Paired with the Unsubscribe in OnDestroy, without which the manager would keep a handler to a
// destroyed panel.
void DoubleRewardEventPanel::OnInjected() {
    _igEventManager->OnEventFinished.Subscribe(this, &DoubleRewardEventPanel::HandleEventFinished);
}

void DoubleRewardEventPanel::OnDestroy() {
    _igEventManager->OnEventFinished.Unsubscribe(this);
}

void DoubleRewardEventPanel::Awake() {
    GetReferences();
}

void DoubleRewardEventPanel::GetReferences() {
    Node& root = GetNode();
    _fakeCloseButton = root.Find("FakeCloseButton");
    _title = PartAt<Text>(root, "Container/Title");
    _localizedTitle = PartAt<LocalizedText>(root, "Container/Title");
    _subtitle = PartAt<Text>(root, "Container/Subtitle");
    _localizedSubtitle = PartAt<LocalizedText>(root, "Container/Subtitle");
    _description = PartAt<Text>(root, "Container/Description");
    _localizedDescription = PartAt<LocalizedText>(root, "Container/Description");
    _tokenImage = PartAt<Image>(root, "Container/ImageHolder/CurrencyImage1");
    _fishImage = PartAt<Image>(root, "Container/ImageHolder/CurrencyImage2");
}

void DoubleRewardEventPanel::Start() {
    FirstShow();
}

// Reached from both Start and AnimateIn, whichever comes first. The flag makes the later call do
// nothing; otherwise a second blocking layer would be added and the scale would jump back in the
// middle of the opening tween.
void DoubleRewardEventPanel::FirstShow() {
    if (_hasShown) return;
    _hasShown = true;
    RefreshPanel();
    // The layer's callback leads to the same close request as the close button. _isBlocking
    // records that the layer exists, so that the clean-up removes it once.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, [this] { InputBlockerHideHandler(); }}, true);
    _isBlocking = true;
    // Starts the panel at its small scale, so that AnimateIn has something to grow from: with the
    // default, from 0.85 to 1.
    GetNode().SetScale(OffScreenScale);
}

// Picks text keys and pictures from the type of the running event. With no active event, or a type
// that doubles nothing, it returns early and the panel keeps the texts and pictures it had.
void DoubleRewardEventPanel::RefreshPanel() {
    const auto& row = _igEventManager->ActiveIGEvent;
    if (!_igEventManager->EventIsActive || !row) return;
    struct Look {
        const char *Title, *Subtitle, *Description;
        bool Tokens, Fish;
    };
    // Starts with null keys, which never reach the labels, because each case that goes on fills in
    // the whole struct and the default returns.
    Look look{};
    switch (row->EventType) {
        case IGEventType::DoubleCurrencyEvent:
            look = {"EVENT_NAME_DOUBLE_CURRENCY", "EVENT_SUBTITLE_DOUBLE_CURRENCY", "EVENT_DECS_DOUBLE_CURRENCY", true,
                    true};
            break;
        case IGEventType::DoubleTokensEvent:
            look = {"EVENT_NAME_DOUBLE_TOKENS", "EVENT_SUBTITLE_DOUBLE_TOKENS", "EVENT_DESC_DOUBLE_TOKENS", true,
                    false};
            break;
        case IGEventType::DoubleFishEvent:
            look = {"EVENT_NAME_DOUBLE_FISH", "EVENT_SUBTITLE_DOUBLE_FISH", "EVENT_DESC_DOUBLE_FISH", false, true};
            break;
        default: return;
    }
    if (_localizedTitle) _localizedTitle->SetKeyAndUpdate(look.Title);
    if (_localizedSubtitle) _localizedSubtitle->SetKeyAndUpdate(look.Subtitle);
    if (_localizedDescription) _localizedDescription->SetKeyAndUpdate(look.Description);
    // The flags switch whole nodes, so a picture left on by an earlier refresh is also turned off.
    // A fish event, for example, hides the token picture and shows the fish.
    if (_tokenImage) _tokenImage->GetNode().SetActive(look.Tokens);
    if (_fishImage) _fishImage->GetNode().SetActive(look.Fish);
}

// FirstShow has to run before the tween, since it sets the starting scale and fills in the texts.
Routine DoubleRewardEventPanel::AnimateIn() {
    FirstShow();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    co_await Tween::Scale(GetNode(), OnScreenScale, TweenSeconds).Ease(Ease::OutQuad);
}

Routine DoubleRewardEventPanel::AnimateOut() {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    co_await Tween::Scale(GetNode(), OffScreenScale, TweenSeconds).Ease(Ease::InQuad);
}

// May be called more than once, or before the panel was ever shown: without a layer of its own it
// removes nothing.
void DoubleRewardEventPanel::CleanUpBeforeCloseUI() {
    if (!_isBlocking) return;
    _isBlocking = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

void DoubleRewardEventPanel::HandleCloseEventPanel() {
    RequestCloseUI();
}

void DoubleRewardEventPanel::InputBlockerHideHandler() {
    RequestCloseUI();
}

// The row is ignored, because the end of any event closes this panel.
void DoubleRewardEventPanel::HandleEventFinished(std::shared_ptr<IGEventData>) {
    RequestCloseUI();
}

// The meeting point of the close button, the input blocker and the end of the event. It only
// raises the event; the subscriber decides how the screen closes.
void DoubleRewardEventPanel::RequestCloseUI() {
    OnRequestClosePanel.Raise();
}

// The booster strip

void EventBoosterPanel::Fields(Archive& archive) {
    archive("BoostAvailableOnlyItems", BoostAvailableOnlyItems);
    archive("BoostActiveOnlyItems", BoostActiveOnlyItems);
    archive("BoostAvailableSize", BoostAvailableSize);
    archive("BoostActiveSize", BoostActiveSize);
    archive("EventCurrencyImage", EventCurrencyImage);
    archive("MainLabel", MainLabel);
    archive("SubLabel", SubLabel);
}

// The boost is stored as a fraction, so 0.25 gives "25". No percent sign is added here, and
// without the config row the text is that of zero.
std::string EventBoosterPanel::BoostPercentText() const {
    const float boost = _dataManager->MiscConfigData ? _dataManager->MiscConfigData->EventBoosterBoost : 0.0f;
    return ToString(boost * 100.0f, "n0");
}

// Each part list is switched as a whole, in opposite directions, so a node belonging to both modes
// should be in neither list: in both, it would end up following the active list, which is applied
// last.
void EventBoosterPanel::SetMode(bool active) {
    for (const Ref<Node>& part : BoostAvailableOnlyItems) {
        if (part) part->SetActive(!active);
    }
    for (const Ref<Node>& part : BoostActiveOnlyItems) {
        if (part) part->SetActive(active);
    }
    Node& strip = GetNode();
    // Only the width depends on the mode; the height is read back and kept.
    strip.SetSizeDelta({active ? BoostActiveSize : BoostAvailableSize, strip.SizeDelta().y});
    if (EventCurrencyImage)
        EventCurrencyImage->SetSprite(_resourceManager->GetSpriteFromCurrency(Currency::EventCurrency));
}

void EventBoosterPanel::SetToAvailableMode() {
    SetMode(false);
    if (MainLabel) MainLabel->SetKeyAndUpdate(EVENT_PACK_STATUS_AVAILABLE);
    // The first entry is the text key and the rest are its arguments: one here, but two in active
    // mode, which also names the currency.
    if (SubLabel) SubLabel->FormatLabel({EVENT_PACK_AVAILABLE_SHORT_DESCRIPTION, BoostPercentText()});
}

void EventBoosterPanel::SetToActiveMode() {
    SetMode(true);
    if (MainLabel) MainLabel->SetKeyAndUpdate(EVENT_PACK_STATUS_ACTIVE);
    const auto& row = _igEventManager->ActiveIGEvent;
    // Without a running event the currency name is left empty, so the label can still be set.
    const std::string plural = row ? row->EventCurrencyNamePlural : std::string();
    if (SubLabel) SubLabel->FormatLabel({EVENT_PACK_SHORT_DESCRIPTION, BoostPercentText(), plural});
}

}  // namespace Purrlane

// The reveal's summary cards, one for each reward of the basket, and the catcher that takes the player's swipes and
// taps over the reveal.
#include <utility>

#include "customers/baskets/reveal/delivery_reward_look.h"
#include "customers/baskets/reveal/delivery_reward_ui.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

using namespace RewardLook;

REGISTER_COMPONENT(DeliveryRewardCard);
REGISTER_COMPONENT(DeliveryRewardFastForwardButtron);

// The cat has to be stored before Setup runs, because Setup chooses what to display by which of
// the item and the cat is set.
Ref<DeliveryRewardCard> DeliveryRewardCard::Factory::Create(NodeRef parent, std::shared_ptr<CatInstance> cat,
                                                            int amount) {
    const Ref<DeliveryRewardCard> card = CreateUnder(parent);
    card->_amount = amount;
    card->_catInstance = std::move(cat);
    card->Setup();
    return card;
}

// Leaves both the item and the cat empty, which is how Setup knows to show a currency.
Ref<DeliveryRewardCard> DeliveryRewardCard::Factory::Create(NodeRef parent, Currency currency, int amount) {
    const Ref<DeliveryRewardCard> card = CreateUnder(parent);
    card->_amount = amount;
    card->_currency = currency;
    card->Setup();
    return card;
}

Ref<DeliveryRewardCard> DeliveryRewardCard::Factory::Create(NodeRef parent, std::shared_ptr<UpgradeItemData> item,
                                                            int amount) {
    const Ref<DeliveryRewardCard> card = CreateUnder(parent);
    card->_amount = amount;
    card->_item = std::move(item);
    card->Setup();
    return card;
}

void DeliveryRewardCard::Fields(Archive& archive) {
    archive("multiplierAnimateInTime", MultiplierAnimateInTime);
}

void DeliveryRewardCard::Awake() {
    FindParts();
}

// Part gives back an empty reference when its parent is empty, so a template without the badge or
// a holder just leaves the parts below it empty. That is why the display methods check a part
// before using it.
void DeliveryRewardCard::FindParts() {
    const NodeRef self = GetNode();
    _rewardIcon = Part<Image>(self, "RewardIcon");
    const Ref<Node> badge = Part(self, "NumberOfRewardsImage");
    _amountInner = Part<Image>(badge, "NumberOfRewardsInner");
    _numberOfRewardsText = Part<Text>(badge, "NumberOfRewardsText");
    _levelHolder = Part(self, "CatLevelImageBG");
    _levelText = Part<Text>(_levelHolder, "CatLevelText");
    _traitHolder = Part(self, "CatTraitImageBG");
    _traitImage = Part<Image>(_traitHolder, "CatTraitImage");
    _border = Part<Image>(self, "BG/Border");
    _name = LabelOf(Part<Text>(self, "NameImage/NameText"));
    // The same path is looked up twice: the node is what gets shown, scaled and shaken, the text
    // component is what gets written.
    _multiplierText = Part(self, "MultiplierText");
    _multiplierLabel = Part<Text>(self, "MultiplierText");
}

// Looks the parts up again, so the display below does not depend on Awake having run first. An
// item wins over a cat, and a currency is what remains when neither is set.
void DeliveryRewardCard::Setup() {
    FindParts();
    if (_item) {
        DisplayItem();
    } else if (_catInstance) {
        DisplayCat();
    } else {
        DisplayCurrency();
    }
    if (_numberOfRewardsText) _numberOfRewardsText->SetText(std::to_string(_amount));
    // The modifier stays hidden until ShowMultiple turns it on, after the summary has appeared.
    Show(_multiplierText, false);
    Show(Part(GetNode(), "CardsNeededBGImage"), false);
    Show(Part(GetNode(), "CardsNeededBarImage"), false);
    Show(Part(GetNode(), "CardsNeededText"), false);
}

void DeliveryRewardCard::SetFrame(Color colour) {
    if (_border) _border->SetColor(colour);
    if (_amountInner) _amountInner->SetColor(colour);
}

// If the cat's row is not found, the portrait and name stay as the template has them, the trait is
// hidden and the frame falls back to the common colour. The level comes from the cat itself, so it
// is written either way.
void DeliveryRewardCard::DisplayCat() {
    const auto row = _dataManager->CatsDB.GetByID(_catInstance->ItemID);
    if (row && _rewardIcon) _resourceManager->GetCatPortraitIntoImage(row->ResourceTag, _rewardIcon);
    if (row && _name) _name->SetKeyAndUpdate(row->Name);
    Show(_levelHolder, true);
    if (_levelText) _levelText->SetText(std::to_string(_catInstance->Level));
    Show(_traitHolder, row && !row->Traits.empty());
    if (row && !row->Traits.empty() && _traitImage)
        _resourceManager->GetSpriteFromCatTraitIntoImage(row->Traits.front(), _traitImage);
    SetFrame(RarityFrame(row ? row->Rarity : ItemRarity::Common));
}

void DeliveryRewardCard::DisplayItem() {
    // The reveal looks up a noted modifier by this kind, so it must match the one RecordMultiplier
    // was given for items.
    ItemType = Purrlane::ItemType::UpgradeItem;
    if (_rewardIcon) _rewardIcon->SetSprite(_resourceManager->GetSpriteFromUpgradeItemID(_item->ID));
    if (_name) _name->SetKeyAndUpdate(_item->Name);
    Show(_levelHolder, false);
    Show(_traitHolder, false);
    const Color frame = RarityFrame(_item->Rarity);
    SetFrame(frame);
    if (_multiplierLabel) _multiplierLabel->OutlineColor = frame;
}

void DeliveryRewardCard::DisplayCurrency() {
    Show(_levelHolder, false);
    Show(_traitHolder, false);
    SetFrame(ColourReference::GetColour(ColourEnum::BrownColourText));
    const auto kind = MultiplierKindOf(_currency);
    // HC has no kind in MultiplierKindOf, so it is tested on its own before the kind is used.
    if (_currency == Currency::HC) {
        ItemType = Purrlane::ItemType::HC;
    } else if (kind) {
        ItemType = *kind;
    } else {
        return;  // Another currency keeps the template's name and icon.
    }
    if (_rewardIcon) _rewardIcon->SetSprite(_resourceManager->GetSpriteFromCurrency(_currency));
    std::string name = LookOf(_currency).Name;
    // The event's own currency name replaces the general one, but only while an event is active
    // and its data is there to read.
    if (_currency == Currency::EventCurrency && _igEventManager && _igEventManager->EventIsActive &&
        _igEventManager->ActiveIGEvent) {
        name = _igEventManager->ActiveIGEvent->EventCurrencyName;
    }
    if (_name) _name->SetKeyAndUpdate(name);
}

// Multiples strictly between 1 and 2 read as a percentage gained: 1.25 gives (1.25 - 1) * 100, so
// "+25%". Everything else, 2 and above included, is written after an "x".
std::string DeliveryRewardCard::MultipleText(float multiple) {
    if (multiple > 1 && multiple < 2) return Format("+{0}%", ToString(Math::Round((multiple - 1) * 100), "n0"));
    return Format("x{0}", multiple);
}

void DeliveryRewardCard::ShowMultiple(float multiple) {
    if (!_multiplierText) return;
    _multiplierText->SetActive(true);
    if (_multiplierLabel) _multiplierLabel->SetText(MultipleText(multiple));
}

// Call ShowMultiple first, since it activates the text and writes it; this only grows it from
// nothing. The wait covers the growth alone, while the shake runs three times as long and may
// still be going when the next card starts.
Routine DeliveryRewardCard::AnimateMultiplier() {
    if (!_multiplierText) co_return;
    _multiplierText->SetScale(0);
    _audioManager->PlaySFX(AudioEvent::CollectHearts);
    Tween::Scale(_multiplierText, 1, MultiplierAnimateInTime).Ease(Ease::OutQuint);
    Tween::PunchRotation(_multiplierText, MultiplierPunchDegrees, 3 * MultiplierAnimateInTime, MultiplierPunchVibrato,
                         1);
    co_await Seconds(MultiplierAnimateInTime);
}

// The catcher

void DeliveryRewardFastForwardButtron::OnPointerDown(PointerEvent& event) {
    // Each press starts out as a possible tap, and any drag event after it turns it into a swipe.
    // The start position is kept so that OnDrag can report the distance from the press rather than
    // from the last event.
    _dragging = false;
    _startPosition = event.Position;
}

void DeliveryRewardFastForwardButtron::OnBeginDrag(PointerEvent& event) {
    _dragging = true;
}

void DeliveryRewardFastForwardButtron::OnDrag(PointerEvent& event) {
    _dragging = true;
    // Screen pixels from the lower left: a finger going up makes this negative.
    if (_deliveryRewardUIBehvaiour) _deliveryRewardUIBehvaiour->HandleDrag(_startPosition.y - event.Position.y);
}

void DeliveryRewardFastForwardButtron::OnEndDrag(PointerEvent& event) {}

void DeliveryRewardFastForwardButtron::OnPointerUp(PointerEvent& event) {
    // A distance of 0 tells the reveal that the finger has gone, which makes a basket that was
    // stretched but not opened spring back.
    if (_deliveryRewardUIBehvaiour) _deliveryRewardUIBehvaiour->HandleDrag(0);
}

void DeliveryRewardFastForwardButtron::OnPointerClick(PointerEvent& event) {
    FastForwardRewardCard();
}

void DeliveryRewardFastForwardButtron::FastForwardRewardCard() {
    // A click that arrives at the end of a swipe is dropped here, so that opening the basket does
    // not also count as a tap on a card.
    if (!_dragging && _deliveryRewardUIBehvaiour) _deliveryRewardUIBehvaiour->FastForward();
}

}  // namespace Purrlane

/*
 * Plays the reveal of an opened basket as one long routine, from AnimateIn to the buttons of the
 * summary. The routine waits for a swipe, shows the rewards one after another on a single reused
 * card, then fades in the summary cards made beforehand. Input arrives through HandleDrag and
 * FastForward, whose flags the waiting routines poll every frame. Modifiers noted while the
 * rewards are shown are kept by kind and put on the summary cards afterwards. A watched video
 * grants the rewards again and reruns the modifier animation with the combined multiple.
 */
#include "customers/baskets/reveal/delivery_reward_ui.h"

#include <algorithm>
#include <cmath>

#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/reveal/delivery_reward_look.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_buttons.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/widgets/text_effects.h"

namespace Purrlane {
namespace {

using namespace RewardLook;

constexpr float BasketDarkness = 0.15f;
// The basket stands dark for this long and then lights up over the next 1.5 seconds, 2.5 in all. A
// swipe is accepted throughout.
constexpr float BasketArrivalDelay = 1;
constexpr float BasketLightUpSeconds = 1.5f;
constexpr float ReleaseSpringSeconds = 1;
constexpr float FrontSquash = 1.25f;
constexpr float CardRiseSeconds = 0.5f;
constexpr float CardStartScale = 0.1f;
constexpr float CardShrinkSeconds = 0.25f;
constexpr float RevealMultiplierSeconds = 0.5f;
constexpr float SpecialEffectDelay = 0.25f;
constexpr float BannerSeconds = 0.25f;
constexpr float BannerHoldSeconds = 2;
constexpr float FadeSeconds = 0.5f;
/// How far the basket goes off to the left, in world units, to make room for the summary.
constexpr float BasketExit = 6;
// One full turn, which makes 360 / 24 = 15 degrees a second.
constexpr float LightSpinSeconds = 24;
constexpr Vec2 CatImageSize{100, 100};
constexpr Vec2 ItemImageSize{150, 150};
constexpr int ApplicableCatsShownBeforePlus = 3;
/// The "Wanted by" tag is as tall as the faces it shows: its label, a face and the gap below each, and its foot.
constexpr float ApplicableCatsLabelHeight = 40;
constexpr float ApplicableCatFaceHeight = 62;
constexpr float ApplicableCatsFootHeight = 12;
/// With the plus below the faces the tag keeps its drawn height.
constexpr float ApplicableCatsFullHeight = 250;

// Results that are not listed here fall back to the general error text in HandleVideoFinished.
const std::map<VideoResult, std::string> VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS = {
    {VideoResult::Interrupted, "VIDEO_INTERRUPTED_DESCRIPTION"},
    {VideoResult::Error, "VIDEO_ERROR_DESCRIPTION"},
};

/// "2x" for a whole multiple, else "+50%": how the big card shows a modifier.
std::string RevealMultiplierText(float multiplier) {
    // Only the fraction decides, not the size: 2 gives "2x", 1.5 gives "+50%" and 2.5 gives
    // "+150%". The summary card's MultipleText differs, using the percentage only below 2.
    if (multiplier == std::floor(multiplier)) return Format("{0}x", static_cast<int>(multiplier));
    return Format("+{0}%", ToString(Math::Round((multiplier - 1) * 100), "n0"));
}

}  // namespace

REGISTER_COMPONENT(DeliveryRewardUIBehaviour);

// The screen

DeliveryRewardUIBehaviour::~DeliveryRewardUIBehaviour() {
    // Ends the subscription made in Awake, so that a video finishing later does not call a screen
    // that is gone.
    if (_videoPlayer) _videoPlayer->OnFinish.Unsubscribe(this);
}

void DeliveryRewardUIBehaviour::Fields(Archive& archive) {
    archive("startingCardPosition", StartingAnimationCardPosition);
    archive("targetCardPosition", TargetAnimationCardPosition);
    archive("targetCardPositionTall", TargetAnimationCardPositionIPhoneX);
    archive("delayBetweenCards", MultiplierAnimationDelayBetweenCards);
    archive("rewardMultiplier", _rewardMultiplier);
}

void DeliveryRewardUIBehaviour::Actions(ActionList& actions) {
    // The multiple is read when the button is pressed, so a value loaded through Fields or set
    // later is the one used.
    actions("MultiplyRewards", this, [this] { ShowVideoWithRewardMultiplier(_rewardMultiplier); });
}

void DeliveryRewardUIBehaviour::Awake() {
    _videoPlayer->OnFinish.Subscribe(this, &DeliveryRewardUIBehaviour::HandleVideoFinished);
    Setup();
}

// Finds the template's parts by path. It runs in Awake, and again from AnimateIn or AnimateOut if
// the rewards root has not been found yet. A missing part leaves an empty reference, which the
// rest of the screen checks for before use.
void DeliveryRewardUIBehaviour::Setup() {
    const NodeRef self = GetNode();
    _rewardsRoot = Part(self, "Rewards");
    const Ref<Node> root = _rewardsRoot;
    _light = Part(root, "Light");
    _basket = Part(root, "Basket");
    _basketFront = Part<Image>(_basket, "BasketFront");
    _basketLid = Part(_basket, "BasketLid");
    _basketFull = Part<Image>(_basket, "BasketFull");
    _card = Part(_basket, "CardCanvas/AnimationCardHolder");
    _cardImage = Part<Image>(_card, "CatImage");
    _traitHolder = Part(_card, "TraitBG");
    _traitImage = Part<Image>(_traitHolder, "TraitImage");
    _levelHolder = Part(_card, "LevelImage");
    _levelImage = Part<Image>(_levelHolder, "Image");
    _amountOfCards = Part(_card, "AmountOfCardsImage");
    _amountRarity = Part<Image>(_amountOfCards, "AmountRarity");
    _amountOfCardsText = Part<Text>(_amountOfCards, "AmountOfCardsText");
    _border = Part<Image>(_card, "BG/Border");
    _description = LabelOf(Part<Text>(_card, "DescriptionText"));
    _cardName = LabelOf(Part<Text>(_card, "CatName/CatName"));
    _currencyHolder = Part(_card, "CurrencyHolder");
    _currencyText = Part<Text>(_currencyHolder, "ImageAndTextHolder/CurrencyText");
    _currencyImage = Part<Image>(_currencyHolder, "ImageAndTextHolder/CurrencyImage");
    _applicableCats = Part(_card, "ApplicableCatsHolder");
    _plusText = Part(_applicableCats, "CatBox/PlusText");
    // Cleared first because Setup can run more than once, and the faces would otherwise be listed
    // twice.
    _applicableCatImages.clear();
    if (const Ref<Node> cats = Part(_applicableCats, "CatBox/Cats")) {
        for (const Ref<Node>& child : cats->Children()) {
            if (const auto image = child->GetComponent<Image>()) _applicableCatImages.push_back(image);
        }
    }
    _multiplierText = Part(_card, "MultiplierText");
    _multiplierLabel = Part<Text>(_card, "MultiplierText");
    _close = Part(root, "Close");
    _tapToContinue = Part(root, "TapToContinue");
    _swipeUpToOpen = Part(root, "SwipeUpToOpen");
    _fade = Part<Image>(root, "Fade");
    // The template's own colour is the one RunFadeIn fades up to, so it has to be read before that
    // routine lowers the alpha.
    if (_fade) _fadeColour = _fade->GetColor();
    _specialEffect = Part(root, "SpecialEffect");
    _specialTextNode = Part(_specialEffect, "SpecialText");
    _specialText = LabelOf(Part<Text>(_specialTextNode, "Text"));
    _newParticles = Part<ParticleSystem>(_specialEffect, "NewCatParticles");
    _epicParticles = Part<ParticleSystem>(_specialEffect, "EpicCatParticles");
    _legendaryParticles = Part<ParticleSystem>(_specialEffect, "LegendaryCatParticles");
    _multiplierButtons = Part(root, "RewardMultiplierButtons");
    _multiplyRewardsText = Part<Text>(_multiplierButtons, "MultiplyRewardsButton/TextParent/MultiplyRewardsText");
    _content = Part(root, "Content");
    if (root) {
        // The catcher on the root has no other way to reach this screen in the code here: without
        // this link its swipes and taps are dropped.
        if (const auto catcher = root->GetComponent<DeliveryRewardFastForwardButtron>())
            catcher->SetDeliveryRewardUIBehaviour(Ref<DeliveryRewardUIBehaviour>(this));
    }
    _setupComplete = true;
}

// ActiveIGEvent is tested along with the flag, so callers may read the event's data once this
// returns true.
bool DeliveryRewardUIBehaviour::EventIsRunning() const {
    return _igEventManager && _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent;
}

Routine DeliveryRewardUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    // Keeps its own copy of the delivery, as the closing step at the end of the reveal still needs
    // its type long after the screen opened.
    _currentDelivery = std::make_shared<DeliveryEventArgs>(_deliveryRewardUIController->CurrentDeliveryEventArgs);
    if (!_rewardsRoot) Setup();
    Show(_rewardsRoot, true);
    // The name is taken when the screen opens, and the event currency's card uses this stored name
    // rather than asking the event again.
    if (EventIsRunning()) _eventCurrencyName = _igEventManager->ActiveIGEvent->EventCurrencyName;
    co_await FullRewardAnimationRun();
}

Routine DeliveryRewardUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    // Dropping the delivery and the summary cards leaves nothing of this basket for the next one,
    // whose cards are added to the same list.
    _currentDelivery = nullptr;
    DestroyCards();
    if (!_rewardsRoot) Setup();
    Show(_rewardsRoot, false);
    co_await NextFrame();
}

// The reveal

Routine DeliveryRewardUIBehaviour::FullRewardAnimationRun() {
    _audioManager->PlaySFX(AudioEvent::DeliveryOpenBasket);
    const auto sprites = _resourceManager->GetFrontAndBackSpritesFromBasketRarity(_deliveryManager->LastDeliveryRarity);
    if (_basketFront) _basketFront->SetSprite(sprites[0]);
    if (_basketFull) _basketFull->SetSprite(sprites[1]);

    // Modifiers are noted anew for each basket; old entries would otherwise appear on the new
    // summary, since RecordMultiplier never replaces an entry.
    _rewardItemsToMultipliers.clear();
    Show(_multiplierButtons, false);
    Show(_tapToContinue, false);
    Show(_basketLid, false);
    Show(_basketFront, false);
    Show(_basketFull, true);
    // Swipes are ignored while the parts are being reset, and _dragged is cleared so that
    // WaitForSwipe cannot return on the last basket's swipe.
    readyForDrag = false;
    _dragged = false;
    if (_specialTextNode) _specialTextNode->SetScale(0);
    Show(_fade, false);
    Show(_close, false);
    Show(_card, false);

    // Started without waiting for it, so the player can open the basket before it has finished
    // lighting up.
    StartRoutine(AnimateBasketToScreen());
    readyForDrag = true;
    co_await WaitForSwipe();

    // A copy: the list is the basket service's, and a doubling must grant exactly what was shown.
    const std::vector<DeliveryRewardBase> rewards = _deliveryManager->DeliveryRewardCards;
    // The summary cards are made now but stay inactive until every reward has been shown and the
    // fade is done.
    MakeSummaryCards(rewards);
    for (DeliveryRewardBase reward : rewards) {
        _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::ClickRewardInBasket);
        // The loop works on its own copy of the reward, so setting the amount to 0 makes the
        // branches below skip this currency without touching the list.
        if (reward.IsCurrency() && reward.Currency == Currency::EventCurrency && !EventIsRunning()) reward.Amount = 0;
        _audioManager->PlaySFX(AudioEvent::CollectItem);
        if (reward.IsCat()) {
            co_await StartRewardAnimationFromCatInstance(reward.CatInstance);
        } else if (reward.IsUpgradeItem()) {
            co_await StartRewardAnimationFromItemAndAmount(reward.CatUpgradeItem, reward.Amount, reward.AmountModifier);
        } else if (reward.Amount > 0) {
            co_await StartRewardAnimationFromCurrencyAndAmount(reward.Currency, reward.Amount, reward.AmountModifier);
        }
        _audioManager->PlaySFX(AudioEvent::SlideOutShort);
    }

    co_await RunFadeIn();
    for (const auto& card : _deliveryRewardCards) {
        if (card) card->GetNode().SetActive(true);
    }
    // Waits for the modifiers to play out before any offer, so the video button does not appear
    // over a running animation.
    co_await ShowMultiplier(_rewardItemsToMultipliers);

    // The offer is made for free deliveries alone, and only if a video is ready at this moment.
    // Otherwise the summary goes straight to its close button.
    if (_currentDelivery && _currentDelivery->DeliveryType == DeliveryType::Free && _videoPlayer->IsVideoAvailable) {
        if (_multiplyRewardsText)
            _multiplyRewardsText->SetText(
                Format(_localizationManager->GetString("VIDEO_BUTTON_REWARD"), _rewardMultiplier));
        Show(_multiplierButtons, true);
        // ShowMultiplier has just turned the close button on, so it has to be hidden again while
        // the offer stands.
        Show(_close, false);
        Show(_tapToContinue, false);
    } else {
        ShowTapToClose();
    }
}

Routine DeliveryRewardUIBehaviour::AnimateBasketToScreen() {
    // With no width the light cannot be seen until the tween below opens it, after the arrival
    // delay.
    if (_light) _light->SetScale({0, 1});
    if (_basketFull) {
        _basketFull->SetColor(Color(BasketDarkness, BasketDarkness, BasketDarkness, 1));
        _basketFull->GetNode().SetActive(true);
    }
    // RunFadeIn slides the basket and the effects off to the left, so their x has to be put back
    // for each new reveal. The height is kept from the template.
    if (_basket) _basket->SetLocalPosition({0, _basket->LocalPosition().y});
    if (_specialEffect) _specialEffect->SetLocalPosition({0, _specialEffect->LocalPosition().y});
    if (_light) {
        _light->SetRotation(0);
        Tween::Rotate(_light, -360, LightSpinSeconds).Ease(Ease::Linear).Loops(Tween::Forever);
    }
    co_await Seconds(BasketArrivalDelay);
    if (_light) Tween::Scale(_light, 1, BasketLightUpSeconds);
    if (_basketFull) Tween::Tint(_basketFull, Color::White(), BasketLightUpSeconds);
    co_await Seconds(BasketLightUpSeconds);
}

// Returns on the first frame that finds _dragged set by HandleDrag. The hint appears once
// HintDelaySeconds have passed, and the check that it is not yet active keeps its effect from
// restarting every frame.
Routine DeliveryRewardUIBehaviour::WaitForSwipe() {
    float timer = HintDelaySeconds;
    while (true) {
        timer -= Time::Delta();
        if (timer < 0 && _swipeUpToOpen && !_swipeUpToOpen->IsActive()) {
            _swipeUpToOpen->SetActive(true);
            if (const auto effect = _swipeUpToOpen->GetComponent<TextEffects>()) effect->RestartEffect();
        }
        if (_dragged) {
            Show(_swipeUpToOpen, false);
            co_return;
        }
        co_await NextFrame();
    }
}

// Works like WaitForSwipe, but on FastForwardCard. It does not clear the flag, and a flag already
// set by an earlier tap makes it return at once, before the hint can show. The shrink animation
// that follows does the clearing.
Routine DeliveryRewardUIBehaviour::WaitForTap() {
    float timer = HintDelaySeconds;
    while (true) {
        timer -= Time::Delta();
        if (timer < 0 && _tapToContinue && !_tapToContinue->IsActive()) {
            _tapToContinue->SetActive(true);
            if (const auto effect = _tapToContinue->GetComponent<TextEffects>()) effect->RestartEffect();
        }
        if (FastForwardCard) {
            Show(_tapToContinue, false);
            co_return;
        }
        co_await NextFrame();
    }
}

// Takes the distance from the press, negative for a finger moving up. Before the basket is open, a
// long pull opens it, a short one stretches it, and 0 or a downward drag lets it spring back. The
// call that crosses the threshold goes on to swap the pictures below; the other two return early.
void DeliveryRewardUIBehaviour::HandleDrag(float distance) {
    if (!readyForDrag) return;
    if (!_dragged) {
        if (distance < -SwipeToOpen) {
            _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::SwipeOpenBasket);
            _dragged = true;
        } else if (distance < 0) {
            if (_basketFull) {
                const Ref<Node> full = _basketFull->GetNode();
                // The stretch grows evenly with the pull: halfway to SwipeToOpen, the height is 1
                // plus half of SwipeStretch.
                full->SetScale({full->Scale().x, 1 + SwipeStretch * (-distance / SwipeToOpen)});
            }
            return;
        } else {
            if (_basketFull) {
                const Ref<Node> full = _basketFull->GetNode();
                // Running tweens on the basket are stopped first, so an earlier spring does not
                // pull against the new one.
                Tween::KillAll(full);
                Tween::ScaleY(full, 1, ReleaseSpringSeconds).Ease(Ease::OutElastic);
            }
            return;
        }
    }
    // Drag events keep coming after the basket has opened, and the release sends one more. The
    // front being active marks the swap as done, so it happens once per basket.
    if (!_basketFront || _basketFront->GetNode().IsActive()) return;
    if (_light) {
        // The player may open the basket before the light has grown, so its tweens are stopped and
        // it is set to full size. The spin then starts again from the current angle, without a
        // jump.
        Tween::KillAll(_light);
        _light->SetScale(1);
        Tween::Rotate(_light, _light->Rotation() - 360, LightSpinSeconds).Ease(Ease::Linear).Loops(Tween::Forever);
    }
    Show(_basketFull, false);
    Show(_basketLid, true);
    Show(_basketFront, true);
    const Ref<Node> front = _basketFront->GetNode();
    front->SetScale({1, FrontSquash});
    Tween::ScaleY(front, 1, ReleaseSpringSeconds).Ease(Ease::OutElastic);
    // The full basket is hidden by now but still stretched from the swipe; its height is restored
    // for the next reveal.
    if (_basketFull) _basketFull->GetNode().SetScale({_basketFull->GetNode().Scale().x, 1});
    // Taps made before the basket opened must not carry over to the cards.
    FastForwardCard = false;
}

// The summary closes by its own button or the back key only, so that a tap meant for the cards cannot close it.
void DeliveryRewardUIBehaviour::FastForward() {
    // Only sets the flag. During the count it ends the counting, in WaitForTap it lets the card
    // go, and on the summary nothing polls it.
    FastForwardCard = true;
}

// Cards

void DeliveryRewardUIBehaviour::MakeSummaryCards(const std::vector<DeliveryRewardBase>& rewards) {
    // Follows the same rules as the reveal loop, so that the summary matches what was shown:
    // currencies need an amount above 0, and the event currency needs a running event. A cat
    // counts as 1.
    auto& factory = *_deliveryRewardCardFactory;
    for (const DeliveryRewardBase& reward : rewards) {
        if (reward.IsCat()) {
            MakeNewRewardCard(factory.Create(_content, reward.CatInstance, 1));
        } else if (reward.IsUpgradeItem()) {
            MakeNewRewardCard(factory.Create(_content, reward.CatUpgradeItem, reward.Amount));
        } else if (reward.Amount > 0 && (reward.Currency != Currency::EventCurrency || EventIsRunning())) {
            MakeNewRewardCard(factory.Create(_content, reward.Currency, reward.Amount));
        }
    }
}

void DeliveryRewardUIBehaviour::MakeNewRewardCard(Ref<DeliveryRewardCard> card) {
    if (!card) return;
    card->GetNode().SetScale(1);
    card->GetNode().SetActive(false);
    _deliveryRewardCards.push_back(card);
}

void DeliveryRewardUIBehaviour::DestroyCards() {
    for (const auto& card : _deliveryRewardCards) {
        if (card) Destroy(card->GetNode());
    }
    _deliveryRewardCards.clear();
}

void DeliveryRewardUIBehaviour::SetCardFrame(Color colour) {
    if (_border) _border->SetColor(colour);
    if (_amountRarity) _amountRarity->SetColor(colour);
}

// The first modifier above 1 noted for a kind stays. If a basket holds two SC rewards with 1.5 and
// then 2, the summary uses 1.5 for both cards; the big card still shows each reward's own.
void DeliveryRewardUIBehaviour::RecordMultiplier(ItemType type, float modifier) {
    if (modifier > 1 && !_rewardItemsToMultipliers.contains(type)) _rewardItemsToMultipliers[type] = modifier;
}

Routine DeliveryRewardUIBehaviour::StartRewardAnimationFromCatInstance(std::shared_ptr<CatInstance> cat) {
    Show(_applicableCats, false);
    Show(_currencyHolder, false);
    const auto row = cat ? _dataManager->CatsDB.GetByID(cat->ItemID) : nullptr;
    if (_cardImage) {
        _cardImage->GetNode().SetSizeDelta(CatImageSize);
        if (row) _resourceManager->GetCatPortraitIntoImage(row->ResourceTag, _cardImage);
    }
    if (_cardName && row) _cardName->SetKeyAndUpdate(row->Name);
    SetCardFrame(RarityFrame(row ? row->Rarity : ItemRarity::Common));
    // A cat is revealed without a count or a modifier: the holder is off, and a multiplier of 1
    // skips that animation.
    co_await PerformRewardAnimation(1, 1, false, 1);
}

Routine DeliveryRewardUIBehaviour::StartRewardAnimationFromItemAndAmount(std::shared_ptr<UpgradeItemData> item,
                                                                         int amount, float modifier) {
    if (!item) co_return;
    ShowApplicableCats(*item);
    if (_cardImage) {
        _cardImage->GetNode().SetSizeDelta(ItemImageSize);
        _cardImage->SetSprite(_resourceManager->GetSpriteFromUpgradeItemID(item->ID));
    }
    if (_currencyImage) _currencyImage->SetSprite(_resourceManager->GetSpriteFromUpgradeItemID(item->ID));
    if (_cardName) _cardName->SetKeyAndUpdate(item->Name);
    if (_description) _description->SetKeyAndUpdate("REWARD_ITEM_DESCRIPTION");
    SetCardFrame(RarityFrame(item->Rarity));
    RecordMultiplier(ItemType::UpgradeItem, modifier);
    // The amount held is taken to include this reward already, so the count starts below it. With
    // 12 held and 3 in the basket, it runs from 9 to 12.
    const auto held = static_cast<int>(_worldManager->GetInventory()->GetItemAmount(item->ID));
    AddValue(static_cast<float>(held - amount));
    if (_currencyText) _currencyText->SetText(ToString(_initialItemAmount, "n0"));
    // Runs beside the card's own animation rather than before it, so the banner comes up while the
    // card is still rising.
    StartRoutine(CheckSpecialEffects(item));
    co_await PerformRewardAnimation(held, amount, true, modifier);
}

Routine DeliveryRewardUIBehaviour::StartRewardAnimationFromCurrencyAndAmount(Currency currency, int amount,
                                                                             float modifier) {
    Show(_applicableCats, false);
    const SpritePtr sprite = _resourceManager->GetSpriteFromCurrency(currency);
    if (_cardImage) {
        _cardImage->GetNode().SetSizeDelta(ItemImageSize);
        _cardImage->SetSprite(sprite);
    }
    if (_currencyImage) _currencyImage->SetSprite(sprite);
    const CurrencyLook look = LookOf(currency);
    if (_cardName) _cardName->SetKeyAndUpdate(currency == Currency::EventCurrency ? _eventCurrencyName : look.Name);
    if (_description) _description->SetKeyAndUpdate(look.Description);
    SetCardFrame(ColourReference::GetColour(ColourEnum::BrownColourText));
    if (const auto kind = MultiplierKindOf(currency)) RecordMultiplier(*kind, modifier);

    // The balance is asked for only for these currencies. For another one both the start and the
    // end of the count are 0, so nothing is counted, though the card still shows the amount won.
    const bool known = currency == Currency::HC || currency == Currency::SC || currency == Currency::Tokens ||
                       (currency == Currency::EventCurrency && EventIsRunning());
    const int balance = known ? static_cast<int>(_inventoryManager->GetCurrency(currency)) : 0;
    AddValue(static_cast<float>(known ? balance - amount : 0));
    if (_currencyText) _currencyText->SetText(ToString(_initialItemAmount, "n0"));
    co_await PerformRewardAnimation(balance, amount, true, modifier);
}

// Replaces the starting count instead of adding to it, rounding up. It must be called before
// PerformRewardAnimation with a holder, which counts on from this value.
void DeliveryRewardUIBehaviour::AddValue(float value) {
    _initialItemAmount = std::ceil(value);
}

void DeliveryRewardUIBehaviour::ShowApplicableCats(const UpgradeItemData& item) {
    auto cats = _catManager->GetAdoptedCatsThatRequireItem(item.ID);
    Show(_applicableCats, !cats.empty());
    if (cats.empty()) return;
    // Cats with the lowest required number come first and so get the faces; cats that tie keep the
    // manager's order.
    std::ranges::stable_sort(cats, {}, [this, &item](const std::shared_ptr<CatInstance>& cat) {
        return _catManager->GetNumberOfItemRequiredToUpgradeCat(*cat, item.ID);
    });
    for (std::size_t i = 0; i < _applicableCatImages.size(); ++i) {
        const auto& image = _applicableCatImages[i];
        const bool shown = i < cats.size();
        // Faces beyond the number of cats are switched off, since they may still show the cats of
        // an earlier item. Cats beyond the number of faces are left out.
        image->GetNode().SetActive(shown);
        if (!shown) continue;
        if (const auto row = _dataManager->CatsDB.GetByID(cats[i]->ItemID))
            _resourceManager->GetCatPortraitIntoImage(row->ResourceTag, image);
    }
    const bool more = static_cast<int>(cats.size()) > ApplicableCatsShownBeforePlus;
    Show(_plusText, more);
    const auto faces = static_cast<float>(std::min(cats.size(), _applicableCatImages.size()));
    // Without the plus the height follows the faces: one gives 40 + 62 + 12 = 114, three give 40 +
    // 186 + 12 = 238.
    const float height = more ? ApplicableCatsFullHeight
                              : ApplicableCatsLabelHeight + faces * ApplicableCatFaceHeight + ApplicableCatsFootHeight;
    if (_applicableCats) _applicableCats->SetSize({_applicableCats->Size().x, height});
}

// Takes one reward through the whole life of the big card: rise, count, modifier, wait for a tap,
// shrink. finalCount is the total to end on and reward the number on the badge; showHolder turns
// the count on. The caller has filled in picture, name and frame beforehand.
Routine DeliveryRewardUIBehaviour::PerformRewardAnimation(int finalCount, int reward, bool showHolder,
                                                          float multiplier) {
    if (!_card) co_return;
    // The same card serves every reward, so whatever the last one left showing is hidden before
    // the card rises again.
    Show(_multiplierText, false);
    if (_specialTextNode) _specialTextNode->SetScale(0);
    // A tap from here on, even during the rise, stays set: it skips the count and lets WaitForTap
    // return at once, so one tap moves the card on.
    FastForwardCard = false;
    Show(_amountOfCards, true);
    if (_amountOfCardsText) _amountOfCardsText->SetText(ToString(reward, "n0"));
    _card->SetScale(CardStartScale);
    Show(_levelHolder, false);
    Show(_levelImage, false);
    Show(_traitHolder, false);
    Show(_traitImage, false);
    if (_cardName) _cardName->GetNode().SetActive(true);
    _card->SetLocalPosition(StartingAnimationCardPosition);
    _card->SetActive(true);

    co_await AnimateRewardCardUpToMiddle();
    if (showHolder) {
        Show(_currencyHolder, true);
        // One a frame: sums in baskets are kept small so that the count is quick to watch.
        while (static_cast<float>(finalCount) > std::floor(_initialItemAmount) && !FastForwardCard) {
            co_await NextFrame();
            _initialItemAmount += 1;
            if (_currencyText) _currencyText->SetText(ToString(_initialItemAmount, "n0"));
        }
        // Writes the exact total even when a tap cut the count short.
        if (_currencyText) _currencyText->SetText(ToString(finalCount, "n0"));
    }
    if (multiplier > 1) {
        if (_multiplierLabel) _multiplierLabel->SetText(RevealMultiplierText(multiplier));
        co_await AnimateInRevealCardMultiplier();
    }
    co_await WaitForTap();
    co_await AnimateRewardCardShrinkAndDissapear();
    _card->SetActive(false);
    if (_cardImage && _cardImage->GetColor().A < 1) _cardImage->SetColor(_cardImage->GetColor().WithAlpha(1));
    // Switched back on for the next reward; a cat's reveal turns it off again for itself.
    Show(_currencyHolder, true);
}

Routine DeliveryRewardUIBehaviour::AnimateRewardCardUpToMiddle() {
    const Vec2 target =
        _deviceManager->IsTallScreen() ? TargetAnimationCardPositionIPhoneX : TargetAnimationCardPosition;
    Tween::LocalMove(_card, target, CardRiseSeconds).Ease(Ease::OutCirc);
    Tween::Scale(_card, 1, CardRiseSeconds).Ease(Ease::OutCirc);
    float elapsed = 0;
    // Time is counted by hand, and FastForwardCard is not looked at, so a tap does not shorten the
    // rise.
    while (elapsed < CardRiseSeconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

Routine DeliveryRewardUIBehaviour::AnimateInRevealCardMultiplier() {
    if (!_multiplierText) co_return;
    _multiplierText->SetActive(true);
    _multiplierText->SetScale(0);
    _audioManager->PlaySFX(AudioEvent::CollectHearts);
    Tween::Scale(_multiplierText, 1, RevealMultiplierSeconds).Ease(Ease::OutQuint);
    Tween::PunchRotation(_multiplierText, MultiplierPunchDegrees, 3 * RevealMultiplierSeconds, MultiplierPunchVibrato,
                         1);
    // Waits for the growth of half a second, while the shake goes on for 1.5 seconds, into the
    // wait for the tap.
    co_await Seconds(RevealMultiplierSeconds);
}

Routine DeliveryRewardUIBehaviour::AnimateRewardCardShrinkAndDissapear() {
    Tween::Scale(_card, 0, CardShrinkSeconds).Ease(Ease::InBack);
    float elapsed = 0;
    while (elapsed < CardShrinkSeconds) {
        // Cleared on every frame of the shrink, so that repeated taps are used up here and do not
        // skip the next card.
        FastForwardCard = false;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    FastForwardCard = false;
}

Routine DeliveryRewardUIBehaviour::CheckSpecialEffects(std::shared_ptr<UpgradeItemData> item) {
    co_await Seconds(SpecialEffectDelay);
    auto& discovered = _worldManager->GetInventory()->DiscoveredItemIDs;
    const char* key = nullptr;
    ColourEnum colour = ColourEnum::YellowAccentColour;
    Ref<ParticleSystem> effect;
    // Being new wins over rarity: an epic item found for the first time gets the "new" banner, and
    // the epic one from the next time on. Adding the ID here is what makes an item new only once.
    if (std::ranges::find(discovered, item->ID) == discovered.end()) {
        discovered.push_back(item->ID);
        key = "NEW_ITEM_NOTIFICATION";
        effect = _newParticles;
    } else if (item->Rarity == ItemRarity::Epic) {
        key = "EPIC_ITEM_NOTIFICATION";
        colour = ColourEnum::EpicRarity;
        effect = _epicParticles;
    } else if (item->Rarity == ItemRarity::Legendary) {
        key = "LEGENDARY_ITEM_NOTIFICATION";
        colour = ColourEnum::LegendaryRarity;
        effect = _legendaryParticles;
    }
    // Items already discovered that are neither epic nor legendary have no key and get no banner.
    // The discovery above is recorded even if the banner's node is missing.
    if (!key || !_specialTextNode) co_return;
    if (_specialText) _specialText->SetKeyAndUpdate(key);
    if (const auto pill = _specialTextNode->GetComponent<Image>()) pill->SetColor(ColourReference::GetColour(colour));
    _specialTextNode->SetActive(true);
    Tween::Scale(_specialTextNode, 1, BannerSeconds).Ease(Ease::OutBack);
    if (effect) effect->Play();
    // The hold includes the quarter second of growth, as the tween above is not waited for.
    co_await Seconds(BannerHoldSeconds);
    Tween::Scale(_specialTextNode, 0, BannerSeconds);
}

Routine DeliveryRewardUIBehaviour::RunFadeIn() {
    if (_fade) {
        _fade->GetNode().SetActive(true);
        _fade->SetColor(_fadeColour.WithAlpha(0));
        Tween::Tint(_fade, _fadeColour, FadeSeconds);
    }
    // The effects move by the same distance as the basket and so stay in place over it.
    // AnimateBasketToScreen undoes both moves for the next reveal.
    if (_basket) Tween::Move(_basket, _basket->Position() - Vec2{BasketExit, 0}, FadeSeconds);
    if (_specialEffect) Tween::Move(_specialEffect, _specialEffect->Position() - Vec2{BasketExit, 0}, FadeSeconds);
    co_await Seconds(FadeSeconds);
    // Hidden only after the slide is over, so the open basket is seen leaving.
    Show(_basketLid, false);
    Show(_basketFront, false);
}

// Modifiers and the doubling

Routine DeliveryRewardUIBehaviour::ShowMultiplier(std::map<ItemType, float> multipliers) {
    // Used at the end of the reveal. Cards whose kind has no noted modifier are passed over
    // without a pause; the others animate one at a time. The map is taken by value, so it stays
    // unchanged across the waits.
    Show(_multiplierButtons, false);
    co_await Seconds(0.2f);
    for (const auto& card : _deliveryRewardCards) {
        if (!card) continue;
        const auto found = multipliers.find(card->ItemType);
        if (found == multipliers.end()) continue;
        card->ShowMultiple(found->second);
        co_await card->AnimateMultiplier();
        co_await Seconds(MultiplierAnimationDelayBetweenCards);
    }
    ShowTapToClose();
}

Routine DeliveryRewardUIBehaviour::ShowMultiplier(float factor) {
    Show(_multiplierButtons, false);
    co_await Seconds(MULTIPLIER_PAYOUT_DELAY);
    for (const auto& card : _deliveryRewardCards) {
        if (!card) continue;
        float multiple = factor;
        // The basket's own modifier and the video's factor multiply: 1.5 noted for a kind and a
        // factor of 2 show as 3 on its card. Kinds without a modifier show the factor alone.
        if (const auto found = _rewardItemsToMultipliers.find(card->ItemType); found != _rewardItemsToMultipliers.end())
            multiple *= found->second;
        card->ShowMultiple(multiple);
        co_await card->AnimateMultiplier();
        co_await Seconds(MultiplierAnimationDelayBetweenCards);
    }
    ShowTapToClose();
}

// The summary waits for its Collect button: a tap elsewhere does nothing there, so the tap hint stays hidden.
void DeliveryRewardUIBehaviour::ShowTapToClose() {
    Show(_close, true);
    Show(_tapToContinue, false);
}

void DeliveryRewardUIBehaviour::ShowVideoWithRewardMultiplier(int multiplier) {
    if (_videoPlayer->IsWatchingVideo) return;
    // Kept for HandleVideoFinished, which needs the multiple once the video has ended. The check
    // above stops a second press from changing it during a video.
    _rewardMultiplier = multiplier;
    _videoPlayer->ShowVideo(VIDEO_TAG, AdPlacement::DOUBLE_BONUS_BASKET);
}

void DeliveryRewardUIBehaviour::HandleVideoFinished(const VideoEventArgs& args) {
    // The event is shared with other users of the player, so the tag picks out this screen's
    // video. A result that arrives after the screen has closed is ignored as well.
    if (args.Tag != VIDEO_TAG || !_setupComplete || !_rewardsRoot || !_rewardsRoot->IsActiveInHierarchy()) return;
    Log::Info("Video finished with result: {0}", args.Result);
    if (args.ShouldGiveReward) {
        MultiplyRewards(_rewardMultiplier);
        return;
    }
    // Without a reward the player gets an alert and the summary is left as it is, offer included.
    const auto key = VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.find(args.Result);
    _modalDialogueManager->CreateAlertDialogue(
        _localizationManager->GetString(VIDEO_ERROR_TITLE_LOCALISATION_KEY),
        _localizationManager->GetString(key != VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.end()
                                            ? key->second
                                            : std::string("VIDEO_ERROR_DESCRIPTION")),
        {});
}

void DeliveryRewardUIBehaviour::MultiplyRewards(int multiple) {
    // Starts at 1 because the basket's own contents count as the first share: a multiple of 2
    // gives each reward once more, 3 twice more, and 1 nothing.
    for (int i = 1; i < multiple; ++i) {
        for (DeliveryRewardBase& reward : _deliveryManager->DeliveryRewardCards) {
            _itemManager->GiveItem(reward.GiftItemInstance, false);
        }
    }
    // Started as a routine of its own, since this is reached from an event handler that cannot
    // wait. It hides the offer first and brings up the close button at the end.
    StartRoutine(ShowMultiplier(static_cast<float>(multiple)));
}

}  // namespace Purrlane

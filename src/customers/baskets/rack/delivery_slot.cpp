/*
 * Shows one basket as a two-sided card and turns taps on it into starting, hurrying or collecting.
 * The rack creates the card with its basket, then calls SetView to choose the visible parts and
 * RefreshSlotCard to fill in texts and pictures; Update keeps a running countdown current. The
 * basket is shared with the delivery service, and the card asks that service for every change of
 * its timing or ownership. One routine handle, _cardRoutine, serves both the turning and the
 * shaking, so starting either must stop the other. The second class here is the empty slot, which
 * can offer a video through a callback given by the rack.
 */
#include "customers/baskets/rack/delivery_slot.h"

#include <cmath>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/rack/delivery_contents_info.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {
namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

// One shake is three swings to each side and a last step back to upright, seven tween steps in
// all.
constexpr int ShakeSwings = 3;
constexpr int ShakePauseMin = 3;
constexpr int ShakePauseMax = 7;  // Exclusive: pauses of 3 to 6 whole seconds.
constexpr Vec2 ContentsPosition{0, 15};

// An absent parent gives an empty ref instead of a search, so lookups can be chained and a missing
// branch leaves all its parts empty.
Ref<Node> Part(NodeRef parent, std::string_view path) {
    return parent ? SearchForNamedChild(parent, path) : Ref<Node>();
}

template <class T>
Ref<T> Part(NodeRef parent, std::string_view path) {
    return parent ? SearchForNamedChild<T>(parent, path) : Ref<T>();
}

// Parts that weren't found are passed over, which lets the views below list every part without
// checking it.
void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(DeliverySlot);
REGISTER_COMPONENT(DeliverySlotPlaceHolder);

Ref<DeliverySlot> DeliverySlot::Factory::Create(NodeRef parent, std::shared_ptr<Purrlane::DeliveryInstance> basket) {
    const Ref<DeliverySlot> card = CreateUnder(parent);
    // The basket is set only after CreateUnder returns, so code that runs during creation still
    // finds DeliveryInstance null.
    card->DeliveryInstance = std::move(basket);
    return card;
}

DeliverySlot::~DeliverySlot() {
    // The video player may outlive the card, and its event would then call into a destroyed
    // object. The check covers a card that has no player.
    if (_videoPlayer) _videoPlayer->OnFinish.Unsubscribe(this);
}

void DeliverySlot::Fields(Archive& archive) {
    archive("timerColour", TimerColour);
    archive("normalColour", NormalColour);
}

void DeliverySlot::Actions(ActionList& actions) {
    actions("TapDeliveryButton", this, &DeliverySlot::HandleInput);
    actions("TapVideoHurryButton", this, &DeliverySlot::HandleHurryVideoInput);
    actions("TapDeliveryCollectButton", this, &DeliverySlot::CollectDelivery);
    actions("TapDeliveryInfoButton", this, &DeliverySlot::ToggleMoreInfo);
}

void DeliverySlot::OnInjected() {
    _videoPlayer->OnFinish.Subscribe(this, &DeliverySlot::HandleVideoFinished);
}

void DeliverySlot::Awake() {
    FindParts();
}

void DeliverySlot::FindParts() {
    // Parents are looked up before their children, because each search below starts from a part
    // already found.
    const Ref<Node> available = Part(GetNode(), "DeliveryAvailable");
    _arrivesIn = Part(available, "ArrivesIn");
    _countingTimer = Part<Text>(available, "DeliveryCountingTimer");
    _root = Part(available, "DeliveryRoot");
    _deliveryImage = Part(_root, "DeliveryImage");
    _rope = Part(_root, "RopeForCard");
    _front = Part(_root, "DeliveryInfo");
    _back = Part(_root, "MoreInfo");
    // The duration, the tap-to-start line and the arrived basket belong to the front, so that a turned card shows its
    // contents, its start button or its price with nothing over them.
    _deliveryTimer = Part(_front, "DeliveryTimer");
    // The text has the same name as its parent node, so it is sought beneath that node rather than
    // from the front.
    _deliveryTimerText = Part<Text>(_deliveryTimer, "DeliveryTimer");
    _tapToConfirm = Part(_front, "TapToConfirm");
    _basketArrived = Part<Image>(_front, "BasketArrived");
    _basketShakeParticles = _basketArrived ? Part<ParticleSystem>(_basketArrived->GetNode(), "BasketShakeParticles")
                                           : Ref<ParticleSystem>();
    _tapToCollect = Part(_front, "TapToCollect");
    _rarityText = Part<Text>(_front, "BasketDescription");
    // The label that translates the description sits on the same node as its text, and is fetched
    // only if that text was found.
    _rarityLabel = _rarityText ? _rarityText->GetNode().GetComponent<LocalizedText>() : Ref<LocalizedText>();
    _basket = Part<Image>(_front, "Basket");
    _onItsWay = Part(_front, "OnItsWayText");
    _hurryButton = Part(_front, "HurryRow/HurryButton");
    _hurryCost = Part<Text>(_hurryButton, "CostHC");
    _videoHurryButton = Part(_front, "HurryRow/VideoHurryButton");
    _videoHurryTime = Part<Text>(_videoHurryButton, "TimeText");
    _videoHurryWatch = Part<Text>(_videoHurryButton, "WatchText");
    _startButton = Part(_back, "StartDeliveryButton");
    _openEarly = Part(_back, "OpenEarlyDeliveryButton");
    _openEarlyCost = Part<Text>(_openEarly, "LayoutHolder/CostHolder/Cost");
    // HandleVideoFinished ignores results until this is set, as the subscription is made
    // separately, in OnInjected.
    _setupComplete = true;
}

std::string DeliverySlot::Tutorial() const {
    return TutorialGoalID(_tutorialUIController);
}

bool DeliverySlot::IsShowingBack() const {
    return _back && _back->IsActive();
}

// Input

void DeliverySlot::HandleInput() {
    if (!DeliveryInstance) return;
    if (IsShowingBack()) {
        // Only a waiting basket starts, and only while no other counts down: a tap on the back of a counting or an
        // arrived basket must not set its clock going again.
        const bool waiting = !DeliveryInstance->TimerIsCountingDown && !DeliveryInstance->IsOpenable;
        bool anotherCounts = false;
        for (const auto& basket : _deliveryManager->EarnedDeliveries()) {
            anotherCounts = anotherCounts || (basket != DeliveryInstance && basket->TimerIsCountingDown);
        }
        if (waiting && !anotherCounts) StartDeliveryCountdown();
    } else if (DeliveryInstance->IsOpenable) {
        CollectDelivery();
    } else if (DeliveryInstance->TimerIsCountingDown) {
        TryToHurryDelivery();
    } else {
        // This swap is immediate; the animated turn belongs to the info button.
        SwapSides(true);
    }
}

void DeliverySlot::StartDeliveryCountdown() {
    _statisticsManager->TrySendMarkEvent(Tutorial(), TrackedEvent::StartBasket);
    _deliveryManager->BeginEarnedDeliveryCountdown(DeliveryInstance);
    // Asked after the countdown has begun, since it is this basket that may have made a video
    // useful. Requesting now gives the video time to load.
    if (_deliveryManager->IsVideoHurryableDeliveryRunning()) _videoPlayer->RequestVideo();
}

void DeliverySlot::CollectDelivery() {
    if (!DeliveryInstance) {
        Log::Info("DeliveryInstance is null!!");
        return;
    }
    // Repeats the state check because the collect button calls this directly, without passing
    // through HandleInput.
    if (!DeliveryInstance->IsOpenable || DeliveryInstance->TimerIsCountingDown) return;
    // The card lets go of its basket before claiming it. A second tap then finds null and stops
    // above, and a rack refreshed by the claim no longer matches this card to a basket.
    const auto basket = std::exchange(DeliveryInstance, nullptr);
    _deliveryManager->ClaimEarnedDelivery(basket);
    _statisticsManager->TrySendMarkEvent(Tutorial(), TrackedEvent::ClickedReadyBasket);
}

// The price follows the time left, rounded up, and is never below 1. If one HC is worth 10
// minutes, 605 seconds are 10.08 minutes and cost 2, 600 seconds cost 1, and so do the last 5.
int DeliverySlot::HurryPrice() const {
    if (!DeliveryInstance) return 1;
    const float minutes =
        static_cast<float>(_deliveryManager->GetTotalSecondsRemainingForDelivery(*DeliveryInstance)) / 60;
    const int price =
        static_cast<int>(std::ceil(minutes / static_cast<float>(_dataManager->MiscConfigData->HurryValueInMinsOf1HC)));
    return std::max(price, 1);
}

// Unlike HurryPrice this uses the row's full duration, because the basket hasn't started, and it
// has no minimum. At 10 minutes for each HC, a Time of 3600 seconds costs 6. Without a row it is
// 0.
int DeliverySlot::OpenEarlyPrice() const {
    const auto row = DeliveryInstance ? DeliveryInstance->DeliveryInfoData : nullptr;
    if (!row) return 0;
    const float minutes = static_cast<float>(row->Time) / 60;
    return static_cast<int>(
        std::ceil(minutes / static_cast<float>(_dataManager->MiscConfigData->HurryValueInMinsOf1HC)));
}

// Spending takes two taps. The first only arms the card, shows the confirmation text and starts
// the wait that disarms it; the second does the paying.
void DeliverySlot::TryToHurryDelivery() {
    if (!hurryConfirm) {
        hurryConfirm = true;
        if (_hurryButton) {
            const Vec2 at = _hurryButton->Position() + Vec2{0, HurryConfirmRaise};
            _hurryConfirmFloatyText =
                _floatyTextFactory->Create("TOOLTIP_TAP_CONFIRM", at, HurryConfirmSeconds, {}, true, HurryConfirmFloat);
        }
        StartRoutine(WaitToRevertHurryStatus(HurryConfirmSeconds));
        return;
    }
    hurryConfirm = false;
    if (_hurryConfirmFloatyText) Destroy(_hurryConfirmFloatyText->GetNode());
    // The price is worked out again at the confirming tap, so the player pays for the time left
    // now, which may be less than at the first tap.
    const int price = HurryPrice();
    if (_inventoryManager->GetCurrency(Currency::HC) < price) {
        // Too little currency opens the purchase prompt and ends here: nothing is taken and the
        // basket isn't sped up.
        _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(Currency::HC);
        return;
    }
    _inventoryManager->ModifyCurrency(Currency::HC, -price);
    _deliveryManager->SpeedUpDelivery(DeliveryInstance);
}

Routine DeliverySlot::WaitToRevertHurryStatus(float duration) {
    co_await Seconds(duration);
    hurryConfirm = false;
}

void DeliverySlot::HandleHurryVideoInput() {
    if (!_videoPlayer->IsVideoAvailable) return;
    // Every card hears the same finish event with the same tag, so this flag marks the one whose
    // basket the video was watched for.
    _selectedHurryBasket = true;
    _videoPlayer->ShowVideo(HURRY_BASKET_TAG, AdPlacement::HURRY_BASKET);
}

void DeliverySlot::HandleVideoFinished(const VideoEventArgs& args) {
    if (args.Tag != HURRY_BASKET_TAG || !_setupComplete || !_selectedHurryBasket) return;
    // Cleared before anything else is decided, so one video can't count twice, even if the basket
    // has gone in the meantime.
    _selectedHurryBasket = false;
    if (!DeliveryInstance) return;
    if (args.ShouldGiveReward) {
        // Set before the speed-up, so whatever that call triggers already sees the basket as
        // hurried. The video takes off a fixed span and doesn't necessarily finish the countdown.
        DeliveryInstance->HasBeenHurried = true;
        _deliveryManager->SpeedUpDelivery(DeliveryInstance, DeliveryManager::VideoHurrySpan);
        return;
    }
    // No reward was due, so another video is requested for the next try and the player is told why
    // this one failed.
    _videoPlayer->RequestVideo();
    ShowVideoError(static_cast<int>(args.Result));
}

void DeliverySlot::ShowVideoError(int result) {
    const auto key = DeliveryManager::VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.find(static_cast<VideoResult>(result));
    // A result without an entry in the table still raises the dialogue, with the title and an
    // empty description.
    const std::string description = key != DeliveryManager::VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.end()
                                        ? _localizationManager->GetString(key->second)
                                        : std::string();
    _modalDialogueManager->CreateAlertDialogue(_localizationManager->GetString(VIDEO_ERROR_TITLE_LOCALISATION_KEY),
                                               description, {});
}

// Turning

void DeliverySlot::ToggleMoreInfo() {
    // Turning the card disarms a pending hurry, so a later tap on the front asks for confirmation
    // again.
    hurryConfirm = false;
    // Raised before this card turns, so the rack can send the others back to their fronts at the
    // same time.
    OnCardActivelyFlipped.Raise(*this);
    _cardRoutine.Stop();
    _cardRoutine = StartRoutine(FlipCard(!IsShowingBack()));
}

// Raises no event, unlike ToggleMoreInfo. The rack calls this while handling that event, and
// raising it again would send the cards round in a circle.
void DeliverySlot::ShowFront() {
    if (!IsShowingBack()) return;
    _cardRoutine.Stop();
    _cardRoutine = StartRoutine(FlipCard(false));
}

void DeliverySlot::SwapSides(bool back) {
    Show(_back, back);
    Show(_front, !back);
}

Routine DeliverySlot::FlipCard(bool flipToInfo) {
    if (_deliveryImage) Tween::KillAll(_deliveryImage);
    // A request for the front while the front is already showing needs no animation.
    const bool turns = flipToInfo || IsShowingBack();
    // With no root to turn, or with the card hidden, the right side is simply put in place, so the
    // state is correct when the card is next seen.
    if (!turns || !_root || !GetNode().IsActiveInHierarchy()) {
        SwapSides(flipToInfo);
        co_return;
    }
    if (flipToInfo) _statisticsManager->TrySendMarkEvent(Tutorial(), TrackedEvent::FlipBasket);
    // The sides are swapped at -90 degrees, when the card is edge-on and the change can't be seen.
    // The second half then brings it back to 0.
    co_await Tween::Turn(_root, -90, FlipSeconds).Ease(Ease::InQuad);
    SwapSides(flipToInfo);
    co_await Tween::Turn(_root, 0, FlipSeconds).Ease(Ease::OutQuad);
}

// Arrived

Routine DeliverySlot::ShakeBasket() {
    if (!_basketArrived) co_return;
    const Ref<Node> image = _basketArrived->GetNode();
    // Has no end of its own: it runs until _cardRoutine is stopped or replaced.
    while (true) {
        // No sparkles over the reveal of the basket just collected.
        if (_basketShakeParticles && !_deliveryRewardUIController->RewardsShowing()) _basketShakeParticles->Play();
        for (int swing = 0; swing < ShakeSwings; ++swing) {
            co_await Tween::Rotate(image, ShakeDegrees, ShakeStepSeconds).Ease(Ease::InOutQuad);
            co_await Tween::Rotate(image, -ShakeDegrees, ShakeStepSeconds).Ease(Ease::InOutQuad);
        }
        co_await Tween::Rotate(image, 0, ShakeStepSeconds);
        co_await Seconds(static_cast<float>(Random::Range(ShakePauseMin, ShakePauseMax)));
    }
}

// Views

void DeliverySlot::SetView(DeliverySlotView view) {
    _view = view;
    switch (view) {
        case DeliverySlotView::Default: SetToDefaultView(); break;
        case DeliverySlotView::CountingDown: SetToCountingDownView(); break;
        case DeliverySlotView::Openable: SetToOpenableView(); break;
        case DeliverySlotView::InstantOpen: SetToInstantOpenView(); break;
    }
}

// The waiting basket while no other counts down: its full duration and the prompt are on the front
// and the start button on the back.
void DeliverySlot::SetToDefaultView() {
    Show(_basketArrived, false);
    Show(_basket, true);
    Show(_rope, true);
    Show(_deliveryTimer, true);
    if (_deliveryTimerText) _deliveryTimerText->SetColor(TimerColour);
    Show(_tapToConfirm, true);
    Show(_tapToCollect, false);
    Show(_arrivesIn, false);
    Show(_hurryButton, false);
    Show(_onItsWay, false);
    Show(_videoHurryButton, false);
    Show(_rarityText, true);
    Show(_startButton, true);
    Show(_openEarly, false);
    ShowFront();
    if (_deliveryTimerText && DeliveryInstance) {
        _deliveryTimerText->SetText(_deliveryManager->GetTotalTimeForDelivery(*DeliveryInstance));
    }
}

void DeliverySlot::SetToCountingDownView() {
    const bool hurryLevel = _inventoryManager->GetPlayerLevel() >= HURRY_LEVEL_REQ;
    Show(_basketArrived, false);
    Show(_basket, true);
    Show(_rope, true);
    Show(_deliveryTimer, false);
    if (_deliveryTimerText) _deliveryTimerText->SetColor(TimerColour);
    Show(_tapToConfirm, false);
    Show(_tapToCollect, false);
    Show(_arrivesIn, true);
    Show(_countingTimer, true);
    // Exactly one of these two is asked for: the hurry button from the required level up, or the
    // plain text below it.
    Show(_hurryButton, hurryLevel);
    Show(_onItsWay, !hurryLevel);
    Show(_rarityText, false);
    Show(_startButton, false);
    Show(_openEarly, false);
    // A countdown is started from the back of the card, so the card has to turn round to show it.
    ShowFront();
    // Three conditions must hold: the player's level, a loaded video and a running basket that a
    // video can hurry. The level here is a different threshold from the one for the paid button.
    const bool videoHurry = _inventoryManager->GetPlayerLevel() >=
                                static_cast<float>(_dataManager->MiscConfigData->VideoBasketLevelRequirement) &&
                            _videoPlayer->IsVideoAvailable && _deliveryManager->IsVideoHurryableDeliveryRunning();
    ShowVideoHurry(videoHurry);
}

void DeliverySlot::ShowVideoHurry(bool show) {
    Show(_videoHurryButton, show);
    // The paid button moves aside to make room for the video button, and back to its own place
    // when that one is hidden, so this runs before the early return.
    if (_hurryButton) _hurryButton->SetLocalPosition(show ? HurryButtonBeside : HurryButtonAlone);
    if (!show || !DeliveryInstance) return;
    // When little enough time is left for the video to finish the basket, the button says that it
    // opens it; otherwise it shows the minutes taken off, as "-30".
    const bool opensIt = _deliveryManager->IsDeliveryUnderHurryTime(*DeliveryInstance);
    if (_videoHurryTime) {
        _videoHurryTime->SetText(
            opensIt ? _localizationManager->GetString(VIDEO_HURRY_OPEN_LOCALISATION_KEY)
                    : Format(_localizationManager->GetString(VIDEO_HURRY_MINUTES_LOCALISATION_KEY), "-30"));
    }
    if (_videoHurryWatch)
        _videoHurryWatch->SetText(_localizationManager->GetString(VIDEO_HURRY_WATCH_LOCALISATION_KEY));
}

void DeliverySlot::SetToOpenableView() {
    Show(_basketArrived, true);
    Show(_basket, false);
    Show(_rope, false);
    Show(_deliveryTimer, false);
    Show(_tapToConfirm, false);
    Show(_tapToCollect, true);
    Show(_arrivesIn, false);
    Show(_countingTimer, false);
    Show(_hurryButton, false);
    Show(_onItsWay, false);
    Show(_videoHurryButton, false);
    Show(_rarityText, false);
    Show(_startButton, false);
    Show(_openEarly, false);
    // Swaps at once instead of calling ShowFront, whose turn would occupy the routine that the
    // shaking needs.
    SwapSides(false);
    // A flip cut short may have left the card at an angle, so it is set straight before the
    // shaking starts.
    if (_root) _root->SetTurn(0);
    _cardRoutine.Stop();
    _cardRoutine = StartRoutine(ShakeBasket());
}

// The waiting basket while another counts down. It has no start button, and the early-opening part
// appears only from the hurry level. The other views return the card to its front; this one
// doesn't, so a turned card stays turned when the rack is updated.
void DeliverySlot::SetToInstantOpenView() {
    const bool hurryLevel = _inventoryManager->GetPlayerLevel() >= HURRY_LEVEL_REQ;
    Show(_basketArrived, false);
    Show(_basket, true);
    Show(_rope, true);
    Show(_deliveryTimer, true);
    if (_deliveryTimerText) _deliveryTimerText->SetColor(NormalColour);
    Show(_tapToConfirm, false);
    Show(_tapToCollect, false);
    Show(_arrivesIn, false);
    Show(_countingTimer, false);
    Show(_hurryButton, false);
    Show(_onItsWay, false);
    Show(_videoHurryButton, false);
    Show(_rarityText, true);
    Show(_startButton, false);
    Show(_openEarly, hurryLevel);
    if (_openEarlyCost) _openEarlyCost->SetText(ToString(OpenEarlyPrice(), "n0"));
}

void DeliverySlot::RefreshSlotCard() {
    if (!DeliveryInstance) return;
    if (DeliveryInstance->TimerIsCountingDown) {
        if (_deliveryTimerText) {
            _deliveryTimerText->SetText(_deliveryManager->GetReadableTimeRemainingStringForDelivery(*DeliveryInstance));
        }
    } else if (!DeliveryInstance->IsOpenable && _deliveryTimerText) {
        _deliveryTimerText->SetText(_deliveryManager->GetTotalTimeForDelivery(*DeliveryInstance));
    }
    // The contents panel is built on the first refresh and kept; later refreshes only fill it
    // again.
    if (!_contentsInfo && _back) {
        _contentsInfo = _contentsInfoFactory->CreateUnder(_back);
        _contentsInfo->GetNode().SetAnchoredPosition(ContentsPosition);
        _contentsInfo->SetTextColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    }
    if (_contentsInfo) _contentsInfo->SetDeliverySlotFieldsForDeliveryID(DeliveryInstance->DeliveryID);
    // A basket without a data row is treated as rarity 0, so it still gets a picture and a label.
    const int rarity = DeliveryInstance->DeliveryInfoData ? DeliveryInstance->DeliveryInfoData->Rarity : 0;
    const SpritePtr sprite = _resourceManager->GetFrontAndBackSpritesFromBasketRarity(rarity)[1];
    if (_basket) _basket->SetSprite(sprite);
    if (_basketArrived) _basketArrived->SetSprite(sprite);
    if (_rarityLabel) _rarityLabel->SetKeyAndUpdate(ResourceManager::GetLocalizationKeyFromBasketRarity(rarity));
}

void DeliverySlot::Update() {
    // The null check here protects RunDeliveryTimer, which uses the basket without testing it; a
    // collected card has none.
    if (DeliveryInstance && DeliveryInstance->TimerIsCountingDown) RunDeliveryTimer();
}

void DeliverySlot::RunDeliveryTimer() {
    const std::string left = _deliveryManager->GetReadableTimeRemainingStringForDelivery(*DeliveryInstance);
    if (_countingTimer) _countingTimer->SetText(left);
    if (_deliveryManager->GetTotalSecondsRemainingForDelivery(*DeliveryInstance) <= HurryHiddenAtSeconds) {
        Show(_hurryButton, false);
        Show(_onItsWay, false);
    } else if (_hurryCost) {
        _hurryCost->SetText(ToString(HurryPrice(), "n0"));
    }
}

// The empty slot

Ref<DeliverySlotPlaceHolder> DeliverySlotPlaceHolder::Factory::Create(NodeRef parent, int slotNumber) {
    const Ref<DeliverySlotPlaceHolder> holder = CreateUnder(parent);
    // The number counts from 1: the rack passes its index plus one.
    holder->slot = slotNumber;
    return holder;
}

void DeliverySlotPlaceHolder::Fields(Archive& archive) {
    archive("videoBonus", _videoBonus);
}

void DeliverySlotPlaceHolder::Actions(ActionList& actions) {
    actions("OnWatchButton", this, &DeliverySlotPlaceHolder::OnWatchButton);
}

void DeliverySlotPlaceHolder::Awake() {
    // A new holder starts without the offer; the rack switches it on once its own conditions are
    // met.
    SetVideoBonusActive(false);
}

void DeliverySlotPlaceHolder::SetVideoBonusActive(bool active) {
    // The flag is kept even when the holder has no bonus node to show.
    VideoBonusActive = active;
    if (_videoBonus) _videoBonus->SetActive(active);
}

void DeliverySlotPlaceHolder::OnWatchButton() {
    Log::Info("Watch button tap!");
    // The rack clears the callback when it withdraws the offer, and a tap then does nothing more
    // than log.
    if (_watchButtonCallback) _watchButtonCallback();
}

}  // namespace Purrlane

// The lucky cat's screen beside its draw: the counters of the station items, the boost cards behind their curtains,
// and the icon of the next lounge piece.
#include <algorithm>

#include "engine/core/format.h"
#include "engine/tween/ease.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "layout/lounge/cat_lounge_intro_dialogue.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/lounge_reward_ui.h"
#include "layout/lounge/lounge_set_furniture_manager.h"
#include "layout/lounge/station_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/lucky_cat/boosts/lucky_cat_boost_card.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"
#include "shop/lucky_cat/lucky_cat_ui.h"

namespace Purrlane {
namespace {

// The order matters: InitialiseCounters pairs index i here with _counters[i], so the first counter
// shows Common and the fifth Legendary.
constexpr std::array<ItemRarity, 5> CounterRarities{ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare,
                                                    ItemRarity::Epic, ItemRarity::Legendary};

// Opening the boost curtains.
constexpr float CurtainWaitSeconds = 0.3f;
constexpr float CurtainFlareScale = 1.2f;
constexpr float CurtainFlareSeconds = 0.2f;
constexpr float CurtainOpenX = 800;
constexpr float CurtainOpenSeconds = 1;
constexpr float CurtainSettleSeconds = 0.25f;

// The spin of a lounge piece that can be claimed.
constexpr float RewardIconSpinDegrees = -720;
// Two whole turns in 2.5 seconds, or 288 degrees a second. A whole number of turns ends at the
// angle it began with, so the endless loop has no visible jump.
constexpr float RewardIconSpinSeconds = 2.5f;

}  // namespace

// Counters

void LuckyCatUIBehaviour::InitialiseCounters() {
    // Cleared first, so that a repeated call rebuilds the map from the current counters.
    _itemCounterObjects.clear();
    for (std::size_t i = 0; i < CounterRarities.size(); ++i) {
        const ItemRarity rarity = CounterRarities[i];
        const Ref<LuckyCatItemCountObject>& counter = _counters[i];
        // Stored even when the slot is empty; readers go through CounterFor and test the result,
        // so an empty slot and an unknown rarity look the same to them.
        _itemCounterObjects[rarity] = counter;
        if (!counter) continue;
        // A rarity without a station item keeps its counter in the map, but the counter is not
        // initialised.
        const auto id = CatStationUpgradeData::ItemsForRarities.find(rarity);
        if (id == CatStationUpgradeData::ItemsForRarities.end()) continue;
        counter->InitaliseElements(rarity, id->second, *_resourceManager, *_inventoryManager);
    }
}

void LuckyCatUIBehaviour::RefreshUpgradeItemCountWithRarity(ItemRarity rarity) {
    if (const Ref<LuckyCatItemCountObject> counter = CounterFor(rarity)) counter->RefreshElements();
}

Ref<LuckyCatItemCountObject> LuckyCatUIBehaviour::CounterFor(ItemRarity rarity) const {
    const auto counter = _itemCounterObjects.find(rarity);
    return counter == _itemCounterObjects.end() ? Ref<LuckyCatItemCountObject>() : counter->second;
}

// Boost cards and their curtains

bool LuckyCatUIBehaviour::BoostsUnlocked() const {
    return _stationManager && _stationManager->AreBoostsUnlocked();
}

// Reads as false while there is no world or no boosts tracker, which keeps the curtains up in
// UpdateBoostCards.
bool LuckyCatUIBehaviour::BoostsIntroduced() const {
    const auto& world = _worldManager->WorldInstance;
    return world && world->BoostsTrackerInstance && world->BoostsTrackerInstance->HasIntroducedBoosts;
}

bool LuckyCatUIBehaviour::AreCurtainsShown() const {
    return BoostCurtainsHolder && BoostCurtainsHolder->IsActive();
}

void LuckyCatUIBehaviour::UpdateBoostCards() {
    const float panelWidth = _luckyCatBoostCardPanel ? _luckyCatBoostCardPanel->Size().x : DEFAULT_CARD_PANEL_WIDTH;
    const float cardHeight = _luckyCatBoostCards[0] ? _luckyCatBoostCards[0]->GetNode().Size().y : 0;
    // One scale serves all the cards and is measured on the first. The tighter fit wins: a panel
    // at half the default width gives 0.5, a card 1.25 times the default height gives 0.8, and the
    // cards get 0.5. A missing first card or a zero height gives 1, which also avoids the division
    // by zero.
    const float scale =
        cardHeight > 0 ? std::min(panelWidth / DEFAULT_CARD_PANEL_WIDTH, DEFAULT_CARD_PANEL_HEIGHT / cardHeight) : 1.0f;
    for (std::size_t i = 0; i < _luckyCatBoostCards.size(); ++i) {
        const Ref<LuckyCatBoostCard>& card = _luckyCatBoostCards[i];
        if (!card) continue;
        card->RefreshCardDetails(LIST_OF_BOOST_ID[i], Ref<LuckyCatUIBehaviour>(this));
        card->GetNode().SetScale(scale);
    }
    // The curtains are down only when boosts are both unlocked and introduced. While the opening
    // sequence plays, a refresh leaves the holder to the sequence's last callback.
    if (BoostCurtainsHolder && !_curtainSequence.IsPlaying())
        BoostCurtainsHolder->SetActive(!BoostsUnlocked() || !BoostsIntroduced());
    if (_boostsLockedText && _stationManager) {
        _boostsLockedText->FormatLabel({"LUCKY_CAT_BOOSTS_LOCKED", _stationManager->FirstStationName(),
                                        std::to_string(StationManager::BoostsUnlockStationLevel)});
    }
}

void LuckyCatUIBehaviour::UnflipBoostCards() {
    for (const Ref<LuckyCatBoostCard>& card : _luckyCatBoostCards) {
        if (card) card->FlipCard(false);
    }
}

// Opens the curtains only between the unlock and the introduction. The end of OpenCurtains sets
// HasIntroducedBoosts, after which this does nothing.
void LuckyCatUIBehaviour::CheckCurtains() {
    if (BoostsUnlocked() && !BoostsIntroduced()) OpenCurtains();
}

void LuckyCatUIBehaviour::OpenCurtains() {
    Sequence sequence(this);
    // Input to the HUD is blocked from the first moment of the sequence; the last callback takes
    // the layer away again, so the two must stay paired.
    sequence.InsertCallback(
        0, [this] { _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUD, false, false, {}, false); });
    if (BoostCurtainLeft) {
        // The stretch and the slide start together at 0.3 seconds: the stretch is done at 0.5, the
        // slide at 1.3. The left curtain goes to scale -1.2 and x -800, mirroring the right one at
        // 1.2 and 800.
        sequence.Insert(CurtainWaitSeconds, Tween::ScaleX(BoostCurtainLeft, -CurtainFlareScale, CurtainFlareSeconds));
        sequence.Insert(CurtainWaitSeconds,
                        Tween::LocalMoveX(BoostCurtainLeft, -CurtainOpenX, CurtainOpenSeconds).Ease(Ease::InSine));
    }
    if (BoostCurtainRight) {
        sequence.Insert(CurtainWaitSeconds, Tween::ScaleX(BoostCurtainRight, CurtainFlareScale, CurtainFlareSeconds));
        sequence.Insert(CurtainWaitSeconds,
                        Tween::LocalMoveX(BoostCurtainRight, CurtainOpenX, CurtainOpenSeconds).Ease(Ease::InSine));
    }
    // Runs at 0.3 + 1 + 0.25 = 1.55 seconds, a quarter of a second after the curtains stop.
    // Anything that lengthens the slide must go through these constants, or the holder would
    // vanish in mid-movement.
    sequence.InsertCallback(CurtainWaitSeconds + CurtainOpenSeconds + CurtainSettleSeconds, [this] {
        if (BoostCurtainsHolder) BoostCurtainsHolder->SetActive(false);
        // From here on BoostsIntroduced is true, so the next UpdateBoostCards keeps the holder
        // hidden instead of bringing the curtains back.
        if (const auto& world = _worldManager->WorldInstance; world && world->BoostsTrackerInstance)
            world->BoostsTrackerInstance->HasIntroducedBoosts = true;
        _modalDialogueController->AddModalDialogueToQueue(std::make_shared<CatLoungeIntroDialogueBase>(
            "BOOST_INTRO_TITLE", "", false, ModalDialogueType::CatLoungeIntro, OnDialogueDismissedHandler{},
            "BOOST_INTRO_DESCRIPTION1", "BOOST_INTRO_DESCRIPTION2", "BOOST_INTRO_DESCRIPTION3"));
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUD, BlockerReleaseSeconds);
    });
    // Kept so that UpdateBoostCards can tell that the opening is still playing.
    _curtainSequence = sequence;
}

// The lounge reward icon

void LuckyCatUIBehaviour::SetupLoungeRewardIcon() {
    // The spin loops forever, so the old one is stopped before any early return; otherwise it
    // would go on after the piece was claimed, or run beside a new one.
    _rewardIconSpin.Kill();
    if (!_loungeRewardIcon) return;
    const bool available =
        _loungeSetFurnitureManager && _loungeSetFurnitureManager->IsMoreLoungeBonusFurnitureAvailable();
    _loungeRewardIcon->SetActive(available);
    if (!available) return;
    const int pulls = _inventoryManager->GetCurrentLoungeSetFurniturePulls();
    const int required = _loungeSetFurnitureManager->GetRollsRequiredForCurrentTarget();
    // Without a separate image the whole icon turns, its text included if that sits below it.
    const Ref<Node> spinner = _loungeRewardIconImage ? Ref<Node>(_loungeRewardIconImage->GetNode()) : _loungeRewardIcon;
    // With 10 pulls required, 7 pulls show "7/10" without a spin, while 10 or more show the claim
    // text and start the spin.
    if (pulls >= required) {
        if (_loungeRewardIconText) _loungeRewardIconText->SetText(_localizationManager->GetString("CLAIM"));
        spinner->SetRotation(0);
        // The start value is a constant 0 and not the node's present angle, which matches the
        // rotation set just above. The linear ease keeps the speed even from one loop to the next.
        _rewardIconSpin = Tween::To(
                              spinner.Get(), [] { return 0.0f; },
                              [spinner](float degrees) {
                                  if (spinner) spinner->SetRotation(degrees);
                              },
                              RewardIconSpinDegrees, RewardIconSpinSeconds)
                              .Ease(Ease::Linear)
                              .Loops(Tween::Forever);
    } else if (_loungeRewardIconText) {
        _loungeRewardIconText->SetText(Format("{0}/{1}", pulls, required));
    }
}

void LuckyCatUIBehaviour::OnLoungeRewardIconTapped() {
    if (_loungeRewardUIController) _loungeRewardUIController->ShowUI();
}

}  // namespace Purrlane

/*
 * Takes one compartment of the chest from setup to payout. The chest calls SetupCompartment, which
 * turns an item code into a reward with its icon and starts the rattling. A tap spends one of the
 * chest's openings and starts the opening routine, which moves the lid, grants the reward and then
 * raises the chest's event so that the chest can react. `_opened` ends the rattling and blocks
 * further taps.
 */
#include "minigames/games/mg_compartment.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/games/minigame_open_compartments.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_manager.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MGCompartment);

namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

constexpr float LidPopSeconds = 0.5f;
constexpr float LidFlipDelay = 1;
constexpr float LidFlipSeconds = 1;
constexpr float LidHideDelay = 1;
constexpr int ShakeVibrato = 10;

}  // namespace

void MGCompartment::Awake() {
    _winningsIcon = SearchForNamedChild<Image>(GetNode(), "WinningsIcon");
    _lid = SearchForNamedChild(GetNode(), "Lid");
}

void MGCompartment::SetupCompartment(std::string itemCode, Ref<MinigameOpenCompartments> chest, int rewardIndex,
                                     int index, int uiIndex, bool special) {
    _fullRewardString = std::move(itemCode);
    _minigameOpenCompartmentsContainer = chest;
    _rewardIndex = rewardIndex;
    _index = index;
    UIIndex = uiIndex;
    Special = special;
    // Left-hand compartments throw their lids to the left, right-hand ones to the right.
    _lidEndPosition = {index == 1 || index == 3 ? 2.0f : -2.0f, 0.5f};
    const auto items = _itemManager->CreateGiftItemInstanceList(_fullRewardString);
    if (items && !items->empty()) {
        // Only the first item of the list is kept. If the list is missing or empty, RewardInstance
        // stays null and GrantReward pays nothing.
        RewardInstance = std::make_shared<ItemInfoInstance>(items->front());
        if (_winningsIcon) _resourceManager->GetSpriteForGiftItemInstanceIntoImage(*RewardInstance, _winningsIcon);
    } else {
        Log::Warning("The chest's prize {0} names no item", _fullRewardString);
    }
    StartRoutine(RunRattle());
}

Routine MGCompartment::RunRattle() {
    while (!_opened) {
        co_await Seconds(static_cast<float>(Random::Range(3, 6)));
        // The tap may have come during the wait, and an opened compartment should not shake once
        // more.
        if (_opened) co_return;
        co_await Tween::ShakePosition(GetNode(), Vec2(ShakeStrength), ShakeDuration, ShakeVibrato);
    }
}

void MGCompartment::OnTapStart(PointerEvent&) {
    if (_opened || !_minigameOpenCompartmentsContainer) return;
    // The chest starts with one opening and gains more through AllowAnotherOpening; with none
    // left, a tap does nothing.
    if (_minigameOpenCompartmentsContainer->CanOpenCompartment <= 0) return;
    _audioManager->PlaySFX(AudioEvent::MinigameSuccess);
    // Spent at once, while the lid is still moving, so that a quick tap on another compartment
    // cannot use the same opening.
    --_minigameOpenCompartmentsContainer->CanOpenCompartment;
    OpenCompartment();
}

void MGCompartment::OpenCompartment() {
    // Set before the routine starts, so that a second tap is refused during the lid's animation as
    // well.
    _opened = true;
    StartRoutine(RunOpen());
}

Routine MGCompartment::RunOpen() {
    if (_lid) Tween::Move(_lid, _lid->Position() + _lidRaisePosition, LidPopSeconds).Ease(Ease::OutBack);
    co_await Seconds(LidFlipDelay);
    if (_lid) {
        // The pop takes 0.5 s and the wait 1 s, so this offset is added to the raised position: a
        // lid that began at (0, 0) ends at (2, 1.5) or (-2, 1.5).
        Tween::Move(_lid, _lid->Position() + _lidEndPosition, LidFlipSeconds).Ease(Ease::OutBack);
    }
    // Comes before the event, because the chest answers the event of the last compartment by
    // triggering its close.
    GrantReward();
    if (_minigameOpenCompartmentsContainer) _minigameOpenCompartmentsContainer->OnCompartmentOpened.Raise(UIIndex);
    // As long as the flip itself, so the lid disappears when its flight ends.
    co_await Seconds(LidHideDelay);
    if (_lid) _lid->SetActive(false);
}

void MGCompartment::GrantReward() {
    if (!RewardInstance) return;
    const Vec2 at = _winningsIcon ? _winningsIcon->GetNode().Position() : GetNode().Position();
    ItemInfoInstance& reward = *RewardInstance;
    // Furniture and upgrade items are given through the item manager, with a collectible created
    // besides. Currencies go to the collectible manager alone.
    switch (reward.ItemType) {
        case ItemType::Furniture:
            _collectibleManager->CreateCustomCollectible(_resourceManager->GetSpriteFromFurnitureID(reward.ItemID), at,
                                                         reward.Quantity);
            _itemManager->GiveItem(reward, true);
            break;
        case ItemType::UpgradeItem: {
            _itemManager->GiveItem(reward, true);
            // The sprite may arrive after this method has returned, so the callback holds its own
            // copies of the values instead of the `reward` reference, and checks that the manager
            // still exists.
            const Ref<CollectibleManager> collectibles = _collectibleManager.ToRef();
            const std::string id = reward.ItemID;
            const int quantity = reward.Quantity;
            _resourceManager->GetSpriteForInfoItemInstanceAsync(
                reward, {this, [collectibles, id, quantity, at](SpritePtr icon) {
                             if (collectibles)
                                 collectibles->CreateRewardCollectible(id, std::move(icon), at, quantity, true);
                         }});
            break;
        }
        case ItemType::GenericCurrency:
        case ItemType::HC:
        case ItemType::SC:
        case ItemType::FC:
            Log::Info("The chest gives {0} of {1}", reward.Quantity, EnumName(reward.Currency));
            _collectibleManager->CreateCollectible(reward.Currency, reward.Quantity, at, true);
            break;
        default: break;
    }
    if (_winningsIcon) _winningsIcon->GetNode().SetActive(false);
}

}  // namespace Purrlane

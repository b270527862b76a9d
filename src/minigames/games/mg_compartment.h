/*
 * Declares a tappable compartment that holds one prize under a small lid. The chest sets it up
 * with an item code and three indexes; until then it has no chest to ask, and taps are ignored.
 * After that, taps drive it, and it reports each opening through the chest's event.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class AudioManager;
class CollectibleManager;
class ItemManager;
class MinigameOpenCompartments;
class ResourceManager;
struct ItemInfoInstance;

/// One compartment of the reward chest: it rattles now and then until tapped, then its little lid flips away and its
/// prize flies to the counters.
class MGCompartment : public InteractableBehaviour {
public:
    static constexpr float ShakeDuration = 0.5f;
    static constexpr float ShakeStrength = 6;

    // `rewardIndex` is the place in the filling's reward list, `index` the place among the chest's
    // compartments, which decides the lid's direction, and `uiIndex` the number sent with the
    // opened event.
    void SetupCompartment(std::string itemCode, Ref<MinigameOpenCompartments> chest, int rewardIndex, int index,
                          int uiIndex, bool special);
    void OnTapStart(PointerEvent& event) override;
    // Neither checks nor spends an opening; OnTapStart does both before it calls this.
    void OpenCompartment();

    bool IsOpened() const { return _opened; }
    int RewardIndex() const { return _rewardIndex; }
    const std::string& RewardCode() const { return _fullRewardString; }

    int UIIndex = 0;
    bool Special = false;
    // Null before setup, and also after it when the code yields no item.
    std::shared_ptr<ItemInfoInstance> RewardInstance;

private:
    void Awake() override;
    Routine RunRattle();
    Routine RunOpen();
    void GrantReward();

    Inject<CollectibleManager> _collectibleManager;
    Inject<ItemManager> _itemManager;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Ref<MinigameOpenCompartments> _minigameOpenCompartmentsContainer;
    Ref<Image> _winningsIcon;
    Ref<Node> _lid;
    bool _opened = false;
    int _index = 0;
    int _rewardIndex = 0;
    std::string _fullRewardString;
    // Both are offsets added to the lid's current position, not places to move to.
    Vec2 _lidRaisePosition{0, 1};
    Vec2 _lidEndPosition{-2, 0.5f};
};

}  // namespace Purrlane

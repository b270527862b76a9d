#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CustomButton;
class DataManager;
class IGEventManager;
class LocalizationManager;
class ResourceManager;
struct DeliveryInstance;

/// One tier's row on the event screen: the reward's name and, once the tier is reached and not yet claimed, a claim
/// button. It takes the event's colours from the panel.
class RewardItem : public Component {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    /// Names the reward: a piece of furniture or a cat by its row, a basket by its size.
    void SetupWithReward(const std::shared_ptr<DeliveryInstance>& basket);
    void MarkClaimable();
    void MarkClaimed();
    void MarkUnclaimable();
    void UpdateColors();
    void ClaimClick();
    void SetMinimumHeight(float height);

    bool IsClaimButtonShown() const;
    const Ref<Text>& Label() const { return _rewardDescription; }

    int RewardIndex = 0;
    Color ClaimedTextColor;
    /// The row, and whether the player is in a second or later ladder.
    Event<RewardItem&, bool> OnClaimButtonClicked;

private:
    void Awake() override;
    void SetLabelColour(Color colour);

    Ref<Text> _rewardDescription;
    Ref<Image> _bg;
    Ref<Node> _claimButton;
    Ref<Image> _buttonBacking;
    Ref<Text> _buttonText;
    Ref<Image> _BottomMargin;
    Ref<Image> _ButtonImageMiddle;
    Ref<Image> _ButtonImageFront;
    Color _defaultTextColor;

    Inject<IGEventManager> _igEventManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
};

/// Makes reward rows from the template "RewardItem".
class RewardItem::Factory : public Engine::Factory<RewardItem> {
public:
    using Engine::Factory<RewardItem>::Factory;
    Ref<RewardItem> Create(Ref<Node> parent);
};

/// A tile at the top of the event screen for one of the ladder's big prizes, a piece of furniture or a cat; a tick
/// covers it once it is won.
class HighlightedReward : public Component {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Initialize();
    void SetRewardEarned(bool earned);
    void UpdateColor();
    void SetPicture(SpritePtr sprite);

    bool IsEarnedShown() const;

private:
    Ref<Image> _rewardImage;
    Ref<Node> _overlay;
    Ref<Image> _tick;
    Ref<Image> _BackingImage;
};

/// Makes highlighted tiles from the template "HighlightedReward".
class HighlightedReward::Factory : public Engine::Factory<HighlightedReward> {
public:
    using Engine::Factory<HighlightedReward>::Factory;
    Ref<HighlightedReward> Create(Ref<Node> parent);
};

}  // namespace Purrlane

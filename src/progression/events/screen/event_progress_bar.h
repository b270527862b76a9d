#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class IGEventManager;
class ResourceManager;

/// One tier on the event screen's bar: a sliver of the bar that fills as the tier's currency comes in, and the
/// tier's picture, which opens a tooltip on the reward. The first and the last tier wear pieces of their own.
class Milestone : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void Setup(const std::string& rewardID, int index, Color barColour);
    void Initialize();
    void SetAsFirstMilestone();
    void SetAsLastMilestone();
    void Fill();
    /// 1 or more fills it; below, the fill shows that much and the highlight hides.
    void SetFillAmount(float amount);
    void UpdateColors();
    void ImageClicked();
    void SetRewardSprite(SpritePtr sprite);
    /// Kept across `UpdateColors`: a claimed tier's picture is faded.
    void SetRewardAlpha(float alpha);

    float FillAmount() const { return _fill ? _fill->FillAmount() : 0; }
    float RewardAlpha() const { return _rewardAlpha; }
    bool IsHighlightShown() const { return _highlight && _highlight->GetNode().IsActive(); }

    std::string RewardString;
    int RewardIndex = 0;
    Event<Milestone&> OnMilestoneClicked;

    SpritePtr FirstSliverSpriteFront;
    SpritePtr FirstSliverSpriteBack;
    SpritePtr FirstSliverSpriteBackBorder;
    SpritePtr LastRewardSprite;
    SpritePtr LastRewardSpriteFront;
    SpritePtr LastRewardSpriteBorder;

    static constexpr float FirstSliverY = 18.5f;
    static constexpr Vec2 FirstFillSize{57, 80};
    static constexpr Vec2 LastRewardSize{100, 100};
    static constexpr Vec2 LastRewardPosition{0, -15};
    static constexpr float LastRewardFrame = 10;

private:
    void FindParts();

    Ref<Node> _sliver;
    Ref<Image> _fill;
    Ref<Image> _backing;
    Ref<Image> _backingBorder;
    Ref<Node> _rewardImageRoot;
    Ref<Image> _imageFront;
    Ref<Image> _imageBacking;
    Ref<Image> _imageBackingBorder;
    Ref<Image> _highlight;
    float _rewardAlpha = 1;
};

/// The event screen's vertical bar: one milestone for each tier of the ladder, filled up to the currency collected.
class EventProgressBar : public Component {
public:
    void Refresh(const std::vector<std::string>& rewardIDs);
    void UpdateColors();
    void UpdateMilestoneImage(Milestone& milestone);

    std::vector<Ref<Milestone>> Milestones;
    Event<Milestone&> OnChildMilestoneClicked;

private:
    void OnInjected() override;
    void Awake() override;
    void ClearMilestones();

    Ref<Milestone> _milestoneSample;
    SpritePtr _basketSprite;
    SpritePtr _itemSprite;
    Color _barColour;

    Inject<IGEventManager> _igEventManager;
    Inject<ResourceManager> _resourceManager;
};

}  // namespace Purrlane

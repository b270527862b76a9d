/*
 * Builds the event screen's bar by cloning a sample milestone once per reward, then fills each
 * clone according to the player's progress. Refresh drives it all: it clears the old clones, sets
 * up new ones, restyles the two ends, applies fill and fading, and paints last. Each clone has to
 * go through Setup before anything else, as that is where it finds its parts. Clicks travel from a
 * milestone's picture through its own event to OnChildMilestoneClicked on the bar.
 */
#include "progression/events/screen/event_progress_bar.h"

#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/regular_event_ui.h"

namespace Purrlane {

REGISTER_COMPONENT(Milestone);
REGISTER_COMPONENT(EventProgressBar);

namespace {

// Searches at any depth below the root, and gives an empty Ref when the root or the named node is
// missing.
Ref<Image> ImageAt(const Ref<Node>& root, std::string_view name) {
    if (!root) return {};
    const Ref<Node> node = root->FindInDepth(name);
    return node ? node->GetComponent<Image>() : Ref<Image>();
}

void Paint(const Ref<Image>& image, Color colour) {
    if (image) image->SetColor(colour);
}

// Visibility is decided by the node alone: the image component is enabled even when hiding, so
// reactivating the node is enough to bring it back.
void Show(const Ref<Image>& image, bool shown) {
    if (!image) return;
    image->GetNode().SetActive(shown);
    image->SetEnabled(true);
}

/// Stretches the image over its parent, reaching `frame` units beyond it on every side.
void FrameAround(const Ref<Image>& image, float frame) {
    if (!image) return;
    Node& node = image->GetNode();
    // With the anchors on the parent's corners, the offsets count from its edges. A frame of 10
    // around a parent of 100 by 100 gives 120 by 120.
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets(Rect{{-frame, -frame}, {frame, frame}});
}

}  // namespace

// A milestone

void Milestone::Fields(Archive& archive) {
    archive("FirstSliverSpriteFront", FirstSliverSpriteFront);
    archive("FirstSliverSpriteBack", FirstSliverSpriteBack);
    archive("FirstSliverSpriteBackBorder", FirstSliverSpriteBackBorder);
    archive("LastRewardSprite", LastRewardSprite);
    archive("LastRewardSpriteFront", LastRewardSpriteFront);
    archive("LastRewardSpriteBorder", LastRewardSpriteBorder);
}

void Milestone::Actions(ActionList& actions) {
    actions("ImageClicked", this, &Milestone::ImageClicked);
}

void Milestone::FindParts() {
    Node& root = GetNode();
    _sliver = root.Find("Sliver");
    _fill = ImageAt(_sliver, "Fill");
    _backing = ImageAt(_sliver, "Backing");
    _backingBorder = ImageAt(_sliver, "BackingBorder");
    _rewardImageRoot = root.Find("RewardImage");
    _imageFront = ImageAt(_rewardImageRoot, "ImageFront");
    _imageBacking = ImageAt(_rewardImageRoot, "ImageBacking");
    _imageBackingBorder = ImageAt(_rewardImageRoot, "ImageBackingBorder");
    _highlight = ImageAt(_rewardImageRoot, "Highlight");
}

// Turns a fresh clone into the tier at this index. FindParts comes first because the steps after
// it skip empty Refs and would otherwise change nothing.
void Milestone::Setup(const std::string& rewardID, int index, Color barColour) {
    FindParts();
    RewardString = rewardID;
    RewardIndex = index;
    // Switches on every part, the highlight included; SetFillAmount hides the highlight again on
    // tiers that are not full.
    for (const Ref<Image>& part :
         {_fill, _backing, _backingBorder, _imageFront, _imageBacking, _imageBackingBorder, _highlight}) {
        Show(part, true);
    }
    // A starting colour only: UpdateColors repaints both parts from the shared colours at the end
    // of Refresh.
    Paint(_fill, barColour);
    Paint(_highlight, barColour);
    GetNode().SetScale(1.0f);
}

void Milestone::Initialize() {
    // The picture's button wires itself to `ImageClicked` through the scene's action.
}

// Restyles only the sliver of the bar, while SetAsLastMilestone restyles only the reward picture.
// A ladder with a single tier can therefore take both looks without one undoing the other. A
// sprite that isn't set leaves the sample's own in place.
void Milestone::SetAsFirstMilestone() {
    if (_fill && FirstSliverSpriteFront) _fill->SetSprite(FirstSliverSpriteFront);
    if (_backing && FirstSliverSpriteBack) _backing->SetSprite(FirstSliverSpriteBack);
    if (_backingBorder && FirstSliverSpriteBackBorder) _backingBorder->SetSprite(FirstSliverSpriteBackBorder);
    // Moves the sliver vertically only; its x stays as the sample has it.
    if (_sliver) _sliver->SetAnchoredPosition({_sliver->AnchoredPosition().x, FirstSliverY});
    for (const Ref<Image>& part : {_fill, _backing, _backingBorder}) {
        if (part) part->KeepsAspect = true;
    }
    if (_fill) _fill->GetNode().SetSize(FirstFillSize);
}

void Milestone::SetAsLastMilestone() {
    if (_imageBacking && LastRewardSprite) _imageBacking->SetSprite(LastRewardSprite);
    if (_highlight && LastRewardSpriteFront) _highlight->SetSprite(LastRewardSpriteFront);
    if (_imageBackingBorder && LastRewardSpriteBorder) _imageBackingBorder->SetSprite(LastRewardSpriteBorder);
    if (_rewardImageRoot) {
        _rewardImageRoot->SetSize(LastRewardSize);
        _rewardImageRoot->SetAnchoredPosition(LastRewardPosition);
    }
    // The backing, border and highlight reach 10 units past their parent on each side, so they
    // show as a rim around the picture.
    for (const Ref<Image>& part : {_imageBacking, _imageBackingBorder, _highlight}) FrameAround(part, LastRewardFrame);
}

void Milestone::Fill() {
    if (_fill) _fill->SetFillAmount(1);
    if (_highlight) _highlight->GetNode().SetActive(true);
}

// Full tiers go through Fill, so the fill and the highlight agree: 1.2 shows a full sliver with
// its highlight, 0.4 a partial one without.
void Milestone::SetFillAmount(float amount) {
    if (amount >= 1) {
        Fill();
        return;
    }
    if (_fill) _fill->SetFillAmount(amount);
    if (_highlight) _highlight->GetNode().SetActive(false);
}

void Milestone::UpdateColors() {
    const EventColours& colours = RegularEventUIBehaviour::SharedColours;
    Paint(_backing, colours.ProgressBackingColor);
    Paint(_imageBacking, colours.ProgressBackingColor);
    Paint(_backingBorder, colours.ProgressBorderColor);
    Paint(_imageBackingBorder, colours.ProgressBorderColor);
    Paint(_fill, colours.ProgressFillColor);
    Paint(_highlight, colours.ProgressFillColor);
    // The alpha comes from _rewardAlpha and not from the shared colour, so repainting doesn't undo
    // the fading of a claimed reward.
    Paint(_imageFront, colours.ProgressBarRewardImageColor.WithAlpha(_rewardAlpha));
}

void Milestone::ImageClicked() {
    OnMilestoneClicked.Raise(*this);
}

// A null sprite is ignored, which keeps the picture the milestone already has.
void Milestone::SetRewardSprite(SpritePtr sprite) {
    if (_imageFront && sprite) _imageFront->SetSprite(std::move(sprite));
}

// Stores the alpha for later repaints and also applies it at once to the current colour.
void Milestone::SetRewardAlpha(float alpha) {
    _rewardAlpha = alpha;
    if (_imageFront) _imageFront->SetColor(_imageFront->GetColor().WithAlpha(alpha));
}

// The bar

void EventProgressBar::OnInjected() {
    _basketSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::DeliveryQueueEmpty);
    _itemSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::FurnitureIcon);
}

// The first child with a Milestone serves as the template. It is hidden and never joins
// Milestones, so ClearMilestones leaves it alone and every Refresh can clone it again.
void EventProgressBar::Awake() {
    for (const Ref<Node>& child : GetNode().Children()) {
        if (const Ref<Milestone> milestone = child->GetComponent<Milestone>()) {
            _milestoneSample = milestone;
            break;
        }
    }
    if (_milestoneSample) _milestoneSample->GetNode().SetActive(false);
}

// The bar's handler is taken off each milestone before its node is destroyed, and the list is
// emptied so that no Ref to a destroyed one remains.
void EventProgressBar::ClearMilestones() {
    for (const Ref<Milestone>& milestone : Milestones) {
        if (!milestone) continue;
        milestone->OnMilestoneClicked.Unsubscribe(this);
        Destroy(milestone->GetNode());
    }
    Milestones.clear();
}

void EventProgressBar::Refresh(const std::vector<std::string>& rewardIDs) {
    const auto& row = _igEventManager->ActiveIGEvent;
    // Returns before clearing, so without a running event or a sample the existing milestones stay
    // as they are.
    if (!row || !_milestoneSample) return;
    _barColour = row->ProgressFillColor;
    const int currentTier = _igEventManager->GetCurrentRewardTier();
    ClearMilestones();

    for (int i = 0; i < static_cast<int>(rewardIDs.size()); ++i) {
        const std::string& id = rewardIDs[static_cast<std::size_t>(i)];
        const Ref<Node> copy = _milestoneSample->GetNode().Clone(GetNode());
        copy->Name = "Milestone" + std::to_string(i + 1);
        // The sample is inactive, so its clone has to be switched on.
        copy->SetActive(true);
        const Ref<Milestone> milestone = copy->GetComponent<Milestone>();
        milestone->Setup(id, i, _barColour);
        milestone->Initialize();
        UpdateMilestoneImage(*milestone);
        milestone->OnMilestoneClicked.Subscribe(this,
                                                [this](Milestone& clicked) { OnChildMilestoneClicked.Raise(clicked); });
        Milestones.push_back(milestone);
    }
    // With no rewards there is no first or last milestone, and front and back on an empty vector
    // would be undefined.
    if (Milestones.empty()) return;
    Milestones.front()->SetAsFirstMilestone();
    Milestones.back()->SetAsLastMilestone();

    for (const Ref<Milestone>& milestone : Milestones) {
        const int i = milestone->RewardIndex;
        // Tiers the player can receive are full, and faded to 0.3 once claimed. Of the rest, only
        // the current tier shows partial progress. With tiers 0 and 1 reached, tier 2 current and
        // progress 0.4, the fills are 1, 1, 0.4 and then 0.
        if (_igEventManager->CanPlayerReceiveReward(i)) {
            milestone->Fill();
            milestone->SetRewardAlpha(_igEventManager->HasPlayerClaimedReward(i) ? 0.3f : 1.0f);
        } else {
            milestone->SetRewardAlpha(1.0f);
            milestone->SetFillAmount(i == currentTier ? _igEventManager->GetCurrentTierProgress() : 0.0f);
        }
    }
    // Comes last so that the shared colours replace the ones from Setup, using the alphas set in
    // the loop above.
    UpdateColors();
}

void EventProgressBar::UpdateColors() {
    for (const Ref<Milestone>& milestone : Milestones) {
        if (milestone) milestone->UpdateColors();
    }
}

// The kind of reward is read from the ID: "FURN" is tested first and so wins if both words occur.
// An ID with neither keeps the sample's picture.
void EventProgressBar::UpdateMilestoneImage(Milestone& milestone) {
    const std::string& id = milestone.RewardString;
    if (id.find("FURN") != std::string::npos) {
        milestone.SetRewardSprite(_itemSprite);
    } else if (id.find("BASK") != std::string::npos) {
        milestone.SetRewardSprite(_basketSprite);
    }
}

}  // namespace Purrlane

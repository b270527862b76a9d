/*
 * Shows a level-up request on a sign that slides in with its pole, swings to rest and later slides
 * out. GetReferences finds the nodes by path, and SetModalDialogueFields then fills them from the
 * request, so the references must be in place first. AnimateIn starts the bulb blinks and
 * AnimateOut ends them, sharing a list of running sequences. Those blinks loop without end, so
 * whatever starts them must also see that they are stopped. Most parts of the card may be absent,
 * in which case the steps that need them are skipped.
 */
#include "progression/events/level_up_modal.h"

#include <cmath>

#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "shell/app/audio_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(LevelUpModalPanel);

namespace {

// These are the resting heights of sign and pole. They stay the same during the slide, which
// changes only the horizontal position.
constexpr float SignHeight = 490;
constexpr float PoleHeight = 480;
constexpr float SlideSeconds = 0.5f;
constexpr float FirstSwingSeconds = 0.4f;
constexpr float SwingSeconds = 0.3f;
constexpr float OutSwingSeconds = 0.25f;
// Used twice: as the pause between the slide and the big swing, and as the wait before the card is
// hidden on the way out. For the second use it must not be shorter than SlideSeconds, or the card
// would vanish in mid-slide.
constexpr float SettleSeconds = 0.5f;

// One blink of a bulb.
constexpr float BlinkIn = 0.1f;
constexpr float BlinkHold = 0.2f;
constexpr float BlinkOut = 0.3f;
constexpr float BlinkRest = 0.1f;
// Comes to 0.7 seconds. LightbulbDelay spreads the bulbs over this length, so a step added to the
// blink sequence must be added here too.
constexpr float BlinkPeriod = BlinkIn + BlinkHold + BlinkOut + BlinkRest;
constexpr float BlinkAlpha = 0.8f;
/// Bulbs k and k + 3.2 light together, so five runs of bulbs chase one another round the sign.
constexpr float BlinkSpread = 3.2f;
constexpr float FirstBlink = 0.3f;

// Returns an empty reference when the root, the node or the component is missing, so callers can
// chain lookups and test only the result.
template <class T>
Ref<T> ComponentAt(Ref<Node> root, std::string_view path) {
    if (!root) return {};
    const Ref<Node> node = root->Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

// Passes an empty title and false for canDeny, so the panel hides its deny button for requests
// built this way.
LevelUpModalBase::LevelUpModalBase(std::string level, std::string description, SpritePtr rewardSprite1,
                                   std::string rewardDescription1, SpritePtr rewardSprite2,
                                   std::string rewardDescription2, SpritePtr rewardSprite3,
                                   std::string rewardDescription3, SpritePtr nextRewardSprite1,
                                   std::string nextRewardDescription1, SpritePtr nextRewardSprite2,
                                   std::string nextRewardDescription2, SpritePtr nextRewardSprite3,
                                   std::string nextRewardDescription3, ModalDialogueType modalType,
                                   OnDialogueDismissedHandler onDialogueDismissed)
    : ModalDialogueBase("", std::move(description), false, modalType, std::move(onDialogueDismissed),
                        DefaultAnimationDuration),
      Level(std::move(level)),
      RewardSprite1(std::move(rewardSprite1)),
      RewardDescription1(std::move(rewardDescription1)),
      RewardSprite2(std::move(rewardSprite2)),
      RewardDescription2(std::move(rewardDescription2)),
      RewardSprite3(std::move(rewardSprite3)),
      RewardDescription3(std::move(rewardDescription3)),
      NextRewardSprite1(std::move(nextRewardSprite1)),
      NextRewardDescription1(std::move(nextRewardDescription1)),
      NextRewardSprite2(std::move(nextRewardSprite2)),
      NextRewardDescription2(std::move(nextRewardDescription2)),
      NextRewardSprite3(std::move(nextRewardSprite3)),
      NextRewardDescription3(std::move(nextRewardDescription3)) {}

// Leaves the level, the rewards and the next rewards empty. The panel then shows the level word
// without a number, disables the reward pictures and hides the next-level area.
LevelUpModalBase::LevelUpModalBase(std::string title, std::string description, bool canDeny,
                                   ModalDialogueType modalType, OnDialogueDismissedHandler onDialogueDismissed)
    : ModalDialogueBase(std::move(title), std::move(description), canDeny, modalType, std::move(onDialogueDismissed),
                        DefaultAnimationDuration) {}

// The keys tie these three values to stored data, so a renamed key no longer matches data written
// under the old one.
void LevelUpModalPanel::Fields(Archive& archive) {
    ModalDialoguePanel::Fields(archive);
    archive("OffScreenPosition", OffScreenPosition);
    archive("OnScreenPosition", OnScreenPosition);
    archive("RotationCap", RotationCap);
}

// The pole is looked up beside the container, not inside it, which is why the two are moved by
// separate tweens. A missing container leaves the reward boxes, the level text and the bulbs
// empty.
void LevelUpModalPanel::GetReferences() {
    ModalDialoguePanel::GetReferences();
    _container = GetNode().Find("Container");
    _levelPole = GetNode().Find("Pole");
    _level = ComponentAt<Text>(_container, "Level");
    if (_level) _localizedLevel = _level->GetNode().GetComponent<LocalizedText>();
    constexpr std::array boxes{"Box", "Box2", "Box3"};
    // Both rows use the same three box names under different parents, so index 1 means Boxes/Box2
    // for this level and NextRewardBoxes/NextLevelBoxes/Box2 for the next.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string box = std::string("Boxes/") + boxes[i];
        _rewards[i] = {ComponentAt<Text>(_container, box + "/ItemName"),
                       ComponentAt<Image>(_container, box + "/ItemImage")};
        const std::string next = std::string("NextRewardBoxes/NextLevelBoxes/") + boxes[i];
        _nextRewards[i] = {ComponentAt<Text>(_container, next + "/ItemName"),
                           ComponentAt<Image>(_container, next + "/ItemImage")};
    }
    _nextRewardArea = _container ? _container->Find("NextRewardBoxes") : Ref<Node>();
    _nextRewardTitle = _container ? _container->Find("NextRewardBoxes/NextLevelRewardsTitle") : Ref<Node>();
    // Cleared first so that a second call doesn't list each bulb twice.
    _lightbulbGlows.clear();
    for (int bulb = 1; bulb <= BulbCount && _container; ++bulb) {
        // Nodes are numbered from 1 and inactive ones count too. A missing glow is skipped and
        // closes the gap, so a bulb's place in the list, not the number in its name, sets its
        // delay.
        const Ref<Node> glow = _container->FindInDepth("Glow" + std::to_string(bulb), Include::Inactive);
        if (glow) _lightbulbGlows.push_back(glow->GetComponent<Image>());
    }
}

// Enables the text again each time because the branch for a last level disables it, and a panel
// may be filled more than once. A reward without a picture has its image disabled but keeps its
// text.
void LevelUpModalPanel::ShowReward(const RewardBox& box, const SpritePtr& sprite, const std::string& description) {
    if (box.Description) {
        box.Description->SetEnabled(true);
        box.Description->SetText(description);
    }
    if (box.Sprite) {
        box.Sprite->SetEnabled(sprite != nullptr);
        box.Sprite->SetSprite(sprite);
    }
}

void LevelUpModalPanel::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    // A request of another type gets only the base panel's treatment, and the level-up parts stay
    // as they were.
    const auto* levelUp = dynamic_cast<const LevelUpModalBase*>(&modalDialogue);
    if (!levelUp) return;
    if (_level) _level->SetText(_localizationManager->GetString("LEVEL") + " " + levelUp->Level);
    ShowReward(_rewards[0], levelUp->RewardSprite1, levelUp->RewardDescription1);
    ShowReward(_rewards[1], levelUp->RewardSprite2, levelUp->RewardDescription2);
    ShowReward(_rewards[2], levelUp->RewardSprite3, levelUp->RewardDescription3);
    // The last level has no next one: the whole area goes, its empty boxes too, not only what they show.
    const bool hasNext = levelUp->NextRewardSprite1 != nullptr;
    // The first next reward's picture alone decides this, so a request with a next level must fill
    // slot 1 before slots 2 and 3.
    if (_nextRewardArea) _nextRewardArea->SetActive(hasNext);
    if (_nextRewardTitle) _nextRewardTitle->SetActive(hasNext);
    if (hasNext) {
        ShowReward(_nextRewards[0], levelUp->NextRewardSprite1, levelUp->NextRewardDescription1);
        ShowReward(_nextRewards[1], levelUp->NextRewardSprite2, levelUp->NextRewardDescription2);
        ShowReward(_nextRewards[2], levelUp->NextRewardSprite3, levelUp->NextRewardDescription3);
    } else {
        for (const RewardBox& box : _nextRewards) {
            if (box.Description) box.Description->SetEnabled(false);
            if (box.Sprite) box.Sprite->SetEnabled(false);
        }
    }
    if (_denyButton) _denyButton->SetActive(levelUp->CanDeny);
}

// Sign and pole get the same horizontal position, so that equal slide times keep them together.
void LevelUpModalPanel::PlaceOffScreen() {
    if (_container) _container->SetAnchoredPosition({OffScreenPosition, SignHeight});
    if (_levelPole) _levelPole->SetAnchoredPosition({OffScreenPosition, PoleHeight});
}

// Takes about 2.6 seconds: 0.5 of slide, 0.5 of pause, 0.4 for the big swing and four swings of
// 0.3. IsAnimating stays true until the last one ends.
Routine LevelUpModalPanel::AnimateIn() {
    IsAnimating = true;
    GetNode().SetScale(OnScreenScale);
    if (_audioManager) {
        _audioManager->PlaySFX(AudioEvent::LevelUp);
        _audioManager->PlaySFX(SoundEventIn);
    }
    // Must come before the slide is built, so that the move starts from the side even if the card
    // was left on screen.
    PlaceOffScreen();
    if (!_container || !_levelPole) {
        IsAnimating = false;
        co_return;
    }
    // Runs outside the sequence, tilting the sign while it slides. It is over after 0.4 seconds
    // and the sequence first turns the sign at 1.0, so the two don't pull against each other. With
    // a cap of 15 the sign then goes to 15, -5, 2.5, about -1.7 and 0.
    Tween::Rotate(_container, -RotationCap, FirstSwingSeconds).Ease(Ease::OutQuad);
    // The sign swings past its rest each way, a little less each time, and settles with a small overshoot.
    const Sequence swing = Sequence(this)
                               .Append(Tween::AnchorMove(_container, {OnScreenPosition, SignHeight}, SlideSeconds))
                               .Join(Tween::AnchorMove(_levelPole, {OnScreenPosition, PoleHeight}, SlideSeconds))
                               .AppendInterval(SettleSeconds)
                               .Append(Tween::Rotate(_container, RotationCap, FirstSwingSeconds).Ease(Ease::OutQuad))
                               .Append(Tween::Rotate(_container, -RotationCap / 3, SwingSeconds).Ease(Ease::InOutQuad))
                               .Append(Tween::Rotate(_container, RotationCap / 6, SwingSeconds).Ease(Ease::InOutQuad))
                               .Append(Tween::Rotate(_container, -RotationCap / 9, SwingSeconds).Ease(Ease::InOutQuad))
                               .Append(Tween::Rotate(_container, 0, SwingSeconds).Ease(Ease::OutBack));
    // Started before the wait, so the bulbs already blink while the sign slides and swings.
    StartLightbulbSeqeunce();
    co_await swing;
    IsAnimating = false;
}

// The slide and the tilt run side by side and nothing awaits them directly; the fixed wait below
// covers both.
Routine LevelUpModalPanel::AnimateOut(Ref<ModalDialogueController> modalDialogueController) {
    IsAnimating = true;
    if (_audioManager) _audioManager->PlaySFX(SoundEventOut);
    if (_container && _levelPole) {
        Tween::AnchorMove(_container, {OffScreenPosition, SignHeight}, SlideSeconds);
        Tween::AnchorMove(_levelPole, {OffScreenPosition, PoleHeight}, SlideSeconds);
        Tween::Rotate(_container, RotationCap, OutSwingSeconds).Ease(Ease::OutQuad);
    }
    co_await Seconds(SettleSeconds);
    // The blinks are ended before the node is switched off, since they would otherwise loop on
    // behind a hidden card.
    StopLightbulbSeqeunce();
    GetNode().SetActive(false);
    IsAnimating = false;
}

float LevelUpModalPanel::LightbulbDelay(int index) {
    return std::fmod(static_cast<float>(index), BlinkSpread) * (BlinkPeriod / BlinkSpread) + FirstBlink;
}

// Stops earlier blinks first, so that a repeated start doesn't leave two sequences fading the same
// glow.
void LevelUpModalPanel::StartLightbulbSeqeunce() {
    StopLightbulbSeqeunce();
    for (std::size_t k = 0; k < _lightbulbGlows.size(); ++k) {
        const Ref<Image> glow = _lightbulbGlows[k];
        // The list can hold empty entries, for glow nodes that have no image.
        if (!glow) continue;
        // The first fade waits for the bulb's delay, so without this the glow would show its old
        // alpha until then.
        glow->SetColor(glow->GetColor().WithAlpha(0));
        const Sequence blink = Sequence(this)
                                   .Append(Tween::Fade(glow, BlinkAlpha, BlinkIn))
                                   .AppendInterval(BlinkHold)
                                   .Append(Tween::Fade(glow, 0, BlinkOut))
                                   .AppendInterval(BlinkRest);
        // The handle is kept because a sequence that loops for ever can only be ended through it.
        _activeSequences.push_back(blink.Loops(Tween::Forever).Delay(LightbulbDelay(static_cast<int>(k))));
    }
}

// Clearing the list drops the killed handles, so a second call finds nothing to do.
void LevelUpModalPanel::StopLightbulbSeqeunce() {
    for (const Tween& sequence : _activeSequences) sequence.Kill();
    _activeSequences.clear();
}

}  // namespace Purrlane

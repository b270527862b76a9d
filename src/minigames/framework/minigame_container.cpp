/*
 * Runs the window around one minigame from building to teardown. A Setup call picks a template
 * name from the host's type, builds the game under the mask and hands it its host; AnimateIn
 * starts the game once the window has grown, and Update copies its progress to the circle and
 * decides on the guidance line. A win plays one timed sequence that pays the tokens midway and
 * asks for closing at its end. The reward chest adds a panel whose button plays a video or spends
 * gems, and both ways report through OnVideoButtonPressed.
 */
#include "minigames/framework/minigame_container.h"

#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_type.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/framework/minigame_factories.h"
#include "minigames/framework/minigame_initiator.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/games/mg_compartment.h"
#include "minigames/games/minigame_open_compartments.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/transaction_instance.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/currency/currency_feedback_manager.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameContainer);

namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

constexpr float ContentEntryScale = 0.1f;
constexpr float TitleFadeSeconds = 0.1f;
constexpr float SuccessLabelStartScale = 5;
// The largest tilt to either side: the label is turned by a random amount between -3 and 3.
constexpr float SuccessLabelTilt = 3;
constexpr float SuccessOvershoot = 1.05f;
constexpr float BlockerFadeSeconds = 0.2f;
constexpr float NeedGemsRise = 100;
constexpr float NeedGemsLife = 2.5f;
constexpr float NeedGemsAbove = 0.5f;

/// Which game the window builds for a host's type; empty for a type that has no game of its kind.
std::string CustomerGameFor(MinigameType type) {
    // The name goes to the factory as it stands. A new type needs a case here, because the empty
    // default makes BuildMinigame close the window again.
    switch (type) {
        case MinigameType::Coffee: return "MinigameMakeCoffee";
        case MinigameType::MakeSalad: return "MinigameMakeSalad";
        case MinigameType::MakeSundae: return "MinigameMakeSundae";
        case MinigameType::MakeSmoothie: return "MinigameMakeSmoothie";
        case MinigameType::MakeWaffles: return "MinigameMakeWaffles";
        default: return {};
    }
}

std::string CatGameFor(MinigameType type) {
    // Covers cat hosts alone: Coffee, for instance, falls to the default here, so asking for it
    // with a cat builds no game.
    switch (type) {
        case MinigameType::Brush: return "MinigameBrushCat";
        case MinigameType::GiveCatTreat: return "MinigameGiveCatTreat";
        case MinigameType::CatToy: return "MinigameCatToy";
        case MinigameType::ThrowCatTreat: return "MinigameThrowCatTreat";
        default: return {};
    }
}

}  // namespace

void MinigameContainer::Fields(Archive& archive) {
    UIBehaviour::Fields(archive);
}

void MinigameContainer::Actions(ActionList& actions) {
    actions("VideoButtonClicked", this, [this] { VideoButtonClicked(); });
    actions("CloseButtonClicked", this, [this] { CloseButtonClicked(); });
}

void MinigameContainer::OnInjected() {
    // Empty handlers from the start, so that raising either is always safe.
    OnVideoButtonPressed.Subscribe(this, [] {});
    OnCloseButtonPressed.Subscribe(this, [] {});
}

void MinigameContainer::Awake() {
    // The lookup has to come first: until it has run, the two references below are empty and
    // nothing would be hidden.
    FindParts();
    if (_softGuidanceText) _softGuidanceText->SetActive(false);
    if (_videoMinigameExtraUI) _videoMinigameExtraUI->SetActive(false);
}

// Fills the references by node name, so renaming a node in the layout leaves its reference empty.
// The code below tests the labels, images and buttons before use and goes on without them, while a
// missing Mask stops any game from being built.
void MinigameContainer::FindParts() {
    const NodeRef root = GetNode();
    _content = SearchForNamedChild(root, "Content");
    // AnimateIn and AnimateOut scale _content without testing it, so the root takes its place when
    // there is no such child.
    if (!_content) _content = Ref<Node>(root);
    _mask = SearchForNamedChild(root, "Mask", true);
    _floorImage = _mask ? SearchForNamedChild<Image>(_mask, "Image") : Ref<Image>();
    _titleText = SearchForNamedChild(root, "TitleText", true);
    _titleLabel = _titleText ? _titleText->GetComponentInChildren<Text>(Include::Inactive) : Ref<Text>();
    _softGuidanceText = SearchForNamedChild(root, "SoftGuidanceText", true);
    _softGuidanceLabel =
        _softGuidanceText ? _softGuidanceText->GetComponentInChildren<LocalizedText>(Include::Inactive) : nullptr;
    _successText = SearchForNamedChild(root, "SuccessText", true);
    _successLabel = _successText ? _successText->GetComponentInChildren<LocalizedText>(Include::Inactive) : nullptr;
    _particleEffect1 = SearchForNamedChild<ParticleSystem>(root, "ParticleEffect1", true);
    _particleEffect2 = SearchForNamedChild<ParticleSystem>(root, "ParticleEffect2", true);
    _progressCircleFill = SearchForNamedChild<Image>(root, "ProgressCircleFill", true);
    _progressCircleFillBacking = SearchForNamedChild<Image>(root, "ProgressCircleFillBacking", true);
    _progressCircleFillGlowEdges = SearchForNamedChild<Image>(root, "ProgressCircleFillGlowEdges", true);
    _progressCircleFillGlow = SearchForNamedChild<Image>(root, "ProgressCircleFillGlow", true);
    _inputBlocker = SearchForNamedChild(root, "InputBlocker", true);

    _videoMinigameExtraUI = SearchForNamedChild(root, "VideoMinigameExtraUI", true);
    // Without the panel the three reward lists stay empty, so SetupExtraUIRewards and
    // DimCollectedReward find each slot out of range and change nothing.
    if (!_videoMinigameExtraUI) return;
    const NodeRef panel = _videoMinigameExtraUI;
    _watchVideoButton = SearchForNamedChild(panel, "VideoButtonHolder", true);
    if (_watchVideoButton) {
        _extraRewardText = SearchForNamedChild<LocalizedText>(_watchVideoButton, "VideoButtonText", true);
        if (const Ref<Node> look = SearchForNamedChild(_watchVideoButton, "VideoAndPlayImage", true)) {
            _videoButtonIcon = SearchForNamedChild<Image>(look, "Image");
            _videoButtonText = SearchForNamedChild<Text>(look, "Text");
            // The layout's own colour is kept because SetHCOnButton may paint the price red and
            // needs this one to go back to.
            if (_videoButtonText) _videoButtonTextColour = _videoButtonText->GetColor();
        }
    }
    _closeMGButton = SearchForNamedChild(panel, "ContinueButtonHolder", true);
    if (const Ref<Node> rewards = SearchForNamedChild(panel, "Rewards", true)) {
        // Each slot adds one entry to all three lists, even when a lookup finds nothing, so an
        // index means the same slot in each of them. A compartment's UIIndex is therefore the
        // position of its slot among the children of Rewards.
        for (const Ref<Node>& slot : rewards->Children()) {
            _rewardIcons.push_back(SearchForNamedChild<Image>(slot, "Icon"));
            _rewardStars.push_back(SearchForNamedChild<Image>(slot, "BG"));
            _rewardAmounts.push_back(SearchForNamedChild<Text>(slot, "RewardAmount"));
        }
    }
}

// Building

void MinigameContainer::SetupCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type) {
    // The panel belongs to the chest, so any other customer game hides it, even when a game is
    // already active and nothing new is built.
    if (type != MinigameType::OpenCompartments) HideVideoMGExtraUI();
    // A game already in the window stays: a second Setup call builds nothing and leaves the first
    // host in place.
    if (!_activeMinigame) BuildCustomerMinigame(std::move(customer), type);
}

void MinigameContainer::SetupCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type) {
    if (!_activeMinigame) BuildCatMinigame(std::move(cat), type);
}

void MinigameContainer::SetupMinigameWithInitiator(std::shared_ptr<MinigameInitiatorInstance> initiator) {
    if (!_activeMinigame) BuildInitiatorMinigame(std::move(initiator));
}

// Creates the game under the mask and puts it at the mask's origin with scale 1. An empty name, a
// missing mask or a factory that returns nothing leaves _activeMinigame empty, so callers must
// test it before they hand over a host.
void MinigameContainer::BuildMinigame(const std::string& game) {
    _activeMinigame = game.empty() || !_mask ? Ref<MinigameBase>() : _games->Create(game, _mask);
    if (!_activeMinigame) {
        // A window with nothing in it would hold the café behind its blocker: close it again at once.
        Log::Warning("The minigame window could not build {0}", game.empty() ? EnumName(_minigameType) : game);
        _minigameManager->DestroyMinigame(false);
        return;
    }
    Node& node = _activeMinigame->GetNode();
    node.SetLocalPosition({0, 0});
    node.SetScale(1);
}

void MinigameContainer::BuildCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type) {
    // Stored before the build, because BuildMinigame names this type in its warning when there is
    // no template name to report.
    _minigameType = type;
    BuildMinigame(CustomerGameFor(type));
    if (!_activeMinigame) return;
    _activeMinigame->CustomerRecord = customer;
    // A record without a body still reaches the game, with an empty Customer beside it, so a game
    // has to allow for having one and not the other.
    const Ref<CustomerBehaviour> body =
        customer && customer->Behaviour ? customer->Behaviour.As<CustomerBehaviour>() : Ref<CustomerBehaviour>();
    _activeMinigame->Customer = body ? body->CustomerMind() : Ref<CustomerAI>();
}

void MinigameContainer::BuildCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type) {
    _minigameType = type;
    BuildMinigame(CatGameFor(type));
    if (!_activeMinigame) return;
    _activeMinigame->CatRecord = cat;
    const Ref<CatBehaviour> body = cat && cat->Behaviour ? cat->Behaviour.As<CatBehaviour>() : Ref<CatBehaviour>();
    _activeMinigame->Cat = body ? body->CatMind() : Ref<CatAI>();
}

// Chooses between the chest and the cleaning games. A null initiator counts as OpenCompartments;
// CleanPawPrints becomes the coffee game when the cleaning type is CoffeeSpill; any other type
// gives an empty name, and the window closes again.
void MinigameContainer::BuildInitiatorMinigame(std::shared_ptr<MinigameInitiatorInstance> initiator) {
    _minigameType = initiator ? initiator->MinigameType : MinigameType::OpenCompartments;
    if (_minigameType == MinigameType::OpenCompartments) {
        BuildMinigame("MinigameOpenCompartments");
        // The chest is given no cat, so CatRecord and Cat keep their empty defaults.
        return;
    }
    const bool spill = initiator && initiator->CleaningMGType == CleaningMGType::CoffeeSpill;
    BuildMinigame(_minigameType == MinigameType::CleanPawPrints
                      ? (spill ? "MinigameCleanCoffee" : "MinigameCleanPawPrints")
                      : std::string());
    if (!_activeMinigame || !initiator) return;
    // The cast gives null when the initiator refers to something other than a cat; the game then
    // runs with neither a record nor a Cat.
    const auto cat = std::dynamic_pointer_cast<CatInstance>(initiator->ReferenceInstance);
    _activeMinigame->CatRecord = cat;
    const Ref<CatBehaviour> body = cat && cat->Behaviour ? cat->Behaviour.As<CatBehaviour>() : Ref<CatBehaviour>();
    _activeMinigame->Cat = body ? body->CatMind() : Ref<CatAI>();
}

// The way in and out

Routine MinigameContainer::AnimateIn(Ref<UIMenuController>) {
    IsActive = true;
    // The blocker is up from before the entry until BeginMinigame has run, which covers the half
    // second in which the game exists but has not started.
    if (_inputBlocker) _inputBlocker->SetActive(true);
    if (_progressCircleFillGlowEdges) _progressCircleFillGlowEdges->GetNode().SetActive(false);
    if (_progressCircleFillGlow) _progressCircleFillGlow->GetNode().SetActive(false);
    if (_floorImage) {
        const MapID map = _mapContextManager->CurrentMapContext();
        _resourceManager->GetEnvironmentSpriteIntoImage(
            _worldManager->GetCustomisationID(FurnitureType::WorldFloor, map), _floorImage);
    }
    // Only the alpha is cleared here; the text itself is known after the entry.
    if (_titleLabel) _titleLabel->SetColor(_titleLabel->GetColor().WithAlpha(0));
    if (_successText) _successText->SetActive(false);
    _content->SetScale(ContentEntryScale);
    _soundManager->PlaySFX(AudioEvent::SwooshIn);
    co_await Sequence(this).Append(Tween::Scale(_content, 1, EntryDuration).Ease(Ease::OutBack)).Ease(Ease::InOutSine);
    // Tested after the wait and not before it, because the build may have failed and left the
    // window empty.
    if (_activeMinigame) {
        _activeMinigame->BeginMinigame();
        if (_titleLabel) {
            // Read after BeginMinigame, because a game can fill TitleText there; injection leaves
            // it empty.
            _titleLabel->SetText(_activeMinigame->TitleText);
            // This fade is not awaited, so the blocker below is lifted while the title is still
            // coming in.
            Tween::Fade(_titleLabel, 1, TitleFadeSeconds);
        }
    }
    if (_inputBlocker) _inputBlocker->SetActive(false);
}

void MinigameContainer::CleanUpBeforeHideUI() {
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

Routine MinigameContainer::AnimateOut(Ref<UIMenuController>) {
    if (_softGuidanceText) _softGuidanceText->SetActive(false);
    _soundManager->PlaySFX(AudioEvent::SwooshOut);
    // The game lives through the shrink and is destroyed only after this wait; otherwise it would
    // vanish from a window that is still on screen.
    co_await Sequence(this).Append(Tween::Scale(_content, 0, EntryDuration).Ease(Ease::InBack)).Ease(Ease::InOutSine);
    _content->SetActive(false);
    IsActive = false;
    // A video that finishes after this point must not call back into a window that has closed.
    _videoPlayer->OnFinish.Unsubscribe(this);
    if (_activeMinigame) Destroy(Ref<Node>(_activeMinigame->GetNode()));
    // With the reference cleared, Update returns at once and a late UpdateSoftGuidanceText no
    // longer writes to the destroyed game.
    _activeMinigame = nullptr;
}

// Every frame: the guidance line and the progress circle

void MinigameContainer::Update() {
    if (!_activeMinigame) return;
    // Until a first minigame has been completed the line is shown all the time, whatever the
    // progress. After that it takes more than 5 seconds without a step and an unfinished game: 6
    // seconds at 0.4 shows it, 6 seconds at 1 does not.
    const bool show = _worldManager->GetNumMinigamesCompleted() == 0 ||
                      (_activeMinigame->GetSecondsSinceLastProgress() > TimeUntilShowSoftGuidence &&
                       _activeMinigame->CurrentProgress < 1);
    if (_softGuidanceText) {
        // Acts only on a change, so the key is set once per appearance and not in every frame. A
        // key that changes while the line is visible reaches the label through
        // UpdateSoftGuidanceText.
        if (show && !_softGuidanceText->IsActive()) {
            if (_softGuidanceLabel) _softGuidanceLabel->SetKeyAndUpdate(_activeMinigame->SoftGuidenceText);
            _softGuidanceText->SetActive(true);
        } else if (!show && _softGuidanceText->IsActive()) {
            _softGuidanceText->SetActive(false);
        }
    }
    if (_progressCircleFill) _progressCircleFill->SetFillAmount(_activeMinigame->CurrentProgress);
    // The backing takes the remainder: at a progress of 0.25 the fill gets 0.25 and the backing
    // 0.75.
    if (_progressCircleFillBacking) _progressCircleFillBacking->SetFillAmount(1 - _activeMinigame->CurrentProgress);
}

bool MinigameContainer::IsSoftGuidanceShown() const {
    return _softGuidanceText && _softGuidanceText->IsActive();
}

void MinigameContainer::SetTitleTextActive(bool active) {
    if (_titleText) _titleText->SetActive(active);
}

void MinigameContainer::UpdateSoftGuidanceText(const std::string& key) {
    // The key goes to two places: the game keeps it for the next time Update shows the line, and
    // the label takes it for a line that is already visible.
    if (_activeMinigame) _activeMinigame->SoftGuidenceText = key;
    if (_softGuidanceLabel) _softGuidanceLabel->SetKeyAndUpdate(key);
}

// The win

void MinigameContainer::SuccessEffectAndGiveRewardAndHide() {
    if (_isSuccessPlaying) return;
    // Set before the routine starts, so a second call during the win neither restarts the sequence
    // nor pays the tokens twice.
    _isSuccessPlaying = true;
    StartRoutine(PlaySuccess());
}

Routine MinigameContainer::PlaySuccess() {
    // Update then draws a full circle and, unless no minigame has been completed yet, takes the
    // guidance line down.
    if (_activeMinigame) _activeMinigame->CurrentProgress = 1;
    if (_successText) {
        _successText->SetScale(SuccessLabelStartScale);
        _successText->SetRotation(Random::Range(-SuccessLabelTilt, SuccessLabelTilt));
    }
    if (_successLabel) {
        // Choosing between a stored list and a temporary yields a temporary copy; binding it to a
        // const reference keeps it alive until the end of this block.
        const auto& keys = _activeMinigame ? _activeMinigame->MinigameSuccessText : std::vector<std::string>{};
        if (!keys.empty()) _successLabel->SetKeyAndUpdate(keys[Random::Range(0, static_cast<int>(keys.size()))]);
    }
    const Ref<Text> successText = _successLabel ? _successLabel->GetNode().GetComponent<Text>() : Ref<Text>();
    if (successText) successText->SetColor(successText->GetColor().WithAlpha(0));
    // AnimateIn switched the glows off. They come back at alpha 0, so nothing shows until their
    // own fades begin.
    for (const Ref<Image>& glow : {_progressCircleFillGlowEdges, _progressCircleFillGlow}) {
        if (!glow) continue;
        glow->GetNode().SetActive(true);
        glow->SetColor(glow->GetColor().WithAlpha(0));
    }
    // Append places a step after the earlier ones, and Join starts it together with the last one.
    // With every part present, the edges light up until 0.5 seconds, the glow rises until 0.7 and
    // fades until 1.1, the label grows until 1.6, the tokens come at 1.6, the label shrinks from
    // 2.1 to 2.6, and the end is at 3.1. A missing part adds no time, so the steps after it come
    // earlier.
    Sequence sequence(this);
    sequence = sequence.AppendCallback([this] { _soundManager->PlaySFX(AudioEvent::MinigameSuccess); });
    if (_progressCircleFillGlowEdges) sequence = sequence.Append(Tween::Fade(_progressCircleFillGlowEdges, 1, 0.5f));
    if (_titleLabel) sequence = sequence.Join(Tween::Fade(_titleLabel, 0, 0.5f));
    if (_progressCircleFillGlow)
        sequence = sequence.Append(Tween::Fade(_progressCircleFillGlow, 1, 0.2f).Ease(Ease::InSine));
    sequence = sequence.AppendCallback([this] {
        if (_particleEffect1) _particleEffect1->Play();
        if (_particleEffect2) _particleEffect2->Play();
    });
    if (_progressCircleFillGlow) {
        sequence = sequence.Append(Tween::Fade(_progressCircleFillGlow, 0, 0.4f).Ease(Ease::OutSine));
    }
    // The label becomes active only now, at its enlarged starting scale and with a clear text,
    // just before it shrinks into place. The title has faded out by then and is emptied.
    sequence = sequence.AppendCallback([this] {
        if (_successText) _successText->SetActive(true);
        if (_titleLabel) _titleLabel->SetText("");
    });
    if (_successText) {
        sequence = sequence.Append(Tween::Scale(_successText, 1, 0.5f).Ease(Ease::OutBack, SuccessOvershoot));
    }
    if (successText) sequence = sequence.Join(Tween::Fade(successText, 1, 0.5f));
    // The tokens are paid once the label has reached its normal size, while the window is still
    // open and the game still holds its reward.
    sequence = sequence.AppendCallback([this] { GiveTokenReward(); }).AppendInterval(0.5f);
    if (_successText) {
        sequence = sequence.Append(Tween::Scale(_successText, 0, 0.5f).Ease(Ease::InBack, SuccessOvershoot));
    }
    sequence = sequence.AppendInterval(0.5f);
    // Insert counts from the start of the sequence and not from the last step: this fade runs from
    // 1.5 to 3.0 seconds, beside the label, and is over before the full sequence ends at 3.1.
    if (_progressCircleFillGlowEdges)
        sequence = sequence.Insert(1.5f, Tween::Fade(_progressCircleFillGlowEdges, 0, 1.5f));
    co_await sequence;
    // Closing is asked for after the whole sequence, because AnimateOut destroys the game that
    // GiveTokenReward reads the amount from.
    TriggerOnRequestCloseUI();
}

void MinigameContainer::GiveTokenReward() {
    // The amount was read from the settings by BeginMinigame. It is 0 when the settings are empty
    // or no game is active, and then nothing is spawned.
    const int reward = _activeMinigame ? _activeMinigame->MinigameReward : 0;
    if (reward <= 0) return;
    // Taken from the camera, so the token appears in view wherever the map has been moved to, 0.28
    // below the middle.
    const Vec2 spawn = _mainCamera->GetNode().Position() + CollectibleOffset;
    const Ref<CollectibleBehaviour> token =
        _collectibleManager->CreateCollectible(Currency::Tokens, reward, spawn, true);
    if (!token) return;
    // Over the window, not behind it.
    for (const Ref<Renderer>& renderer : token->GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        renderer->SetSortingLayer("UIFrontEffects");
    }
}

// The reward chest's panel

void MinigameContainer::GiveMinigameAccessToContainer() {
    // The cast is empty for every other kind of game, and the call then does nothing. The chest
    // gets this reference so that it can work the panel itself.
    if (const Ref<MinigameOpenCompartments> chest = _activeMinigame.As<MinigameOpenCompartments>()) {
        chest->MinigameUIBehaviour = Ref<MinigameContainer>(this, Id());
    }
}

void MinigameContainer::SetupExtraUIRewards(const std::vector<Ref<MGCompartment>>& compartments) {
    for (const Ref<MGCompartment>& compartment : compartments) {
        // A negative UIIndex turns into a huge unsigned number, so the single range test below
        // rejects it together with indexes past the last slot.
        const auto slot = static_cast<std::size_t>(compartment->UIIndex);
        if (slot >= _rewardIcons.size() || !compartment->RewardInstance) continue;
        const Ref<Image> icon = _rewardIcons[slot];
        if (icon) {
            // The sprite may arrive after this loop has ended, so the callback holds its own copy
            // of the reference and tests it again on arrival.
            _resourceManager->GetSpriteForInfoItemInstanceAsync(*compartment->RewardInstance,
                                                                {this, [icon](SpritePtr sprite) {
                                                                     if (icon) icon->SetSprite(std::move(sprite));
                                                                 }});
        }
        if (const Ref<Text> amount = _rewardAmounts[slot]) {
            amount->SetText(std::to_string(compartment->RewardInstance->Quantity));
        }
        if (const Ref<Image> star = _rewardStars[slot]) {
            star->SetColor(ColourReference::GetColour(compartment->Special ? ColourEnum::ChestItemHighlight
                                                                           : ColourEnum::SecondLightColourText));
        }
    }
}

// Puts the panel back to its first state: video mode on, price 0, no offers counted and the icons
// at full alpha after earlier dimming. It has to run before ShowVideoButton, which reads the count
// to tell the first offer from later ones.
void MinigameContainer::ShowExtraUI() {
    // Asked for ahead of time, so that a video may be ready when ShowVideoButton looks for one;
    // nothing here waits for it.
    if (!_videoPlayer->IsVideoAvailable) _videoPlayer->RequestVideo();
    if (_videoMinigameExtraUI) _videoMinigameExtraUI->SetActive(true);
    _videoMode = true;
    _costOfVideoButton = 0;
    for (const Ref<Image>& icon : _rewardIcons) {
        if (icon) icon->SetColor(icon->GetColor().WithAlpha(1));
    }
    if (_videoButtonIcon) {
        _videoButtonIcon->SetSprite(_resourceManager->GetArrowSprite());
        _videoButtonIcon->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
        // The arrow is turned for the video look; SetHCOnButton sets the rotation back to 0 for
        // the gem icon.
        _videoButtonIcon->GetNode().SetRotation(90);
    }
    if (_videoButtonText) _videoButtonText->SetText(_localizationManager->GetString("AD_WATCH"));
    // Both buttons start hidden and come in separately, through ShowVideoButton and
    // ShowCloseButton.
    if (_closeMGButton) _closeMGButton->SetActive(false);
    if (_watchVideoButton) _watchVideoButton->SetActive(false);
    if (_extraRewardText) _extraRewardText->SetKeyAndUpdate("PLUS_ONE_REWARD");
    _compartmentsOpened = 0;
}

void MinigameContainer::HideVideoMGExtraUI() {
    if (_videoMinigameExtraUI) _videoMinigameExtraUI->SetActive(false);
}

void MinigameContainer::ShowCloseButton() {
    if (_closeMGButton) _closeMGButton->SetActive(true);
}

// Offers one more compartment. The first offer after ShowExtraUI is a video if one is available; a
// later offer, or a first one without a video, shows the gem price instead.
void MinigameContainer::ShowVideoButton(int cost) {
    if (_watchVideoButton) _watchVideoButton->SetActive(true);
    // Kept for a video offer too, because HandleVideoFinished falls back to this price when the
    // video brings no reward. SetHCOnButton reads it, so it must be stored before that call.
    _costOfVideoButton = cost;
    if (_compartmentsOpened == 0 && _videoPlayer->IsVideoAvailable) {
        // Dropped first, so that no earlier subscription of this window is left beside the new
        // one.
        _videoPlayer->OnFinish.Unsubscribe(this);
        _videoPlayer->OnFinish.Subscribe(this, &MinigameContainer::HandleVideoFinished);
    } else {
        SetHCOnButton();
    }
    // Counts offers made, not compartments opened: it rises before the player has pressed
    // anything. From 1 on, the button asks for gems.
    ++_compartmentsOpened;
}

void MinigameContainer::SetHCOnButton() {
    // This is what makes the next click spend gems instead of starting a video.
    _videoMode = false;
    if (_videoButtonText) {
        _videoButtonText->SetText(std::to_string(_costOfVideoButton));
        // The same limit as in VideoButtonClicked: at a price of 10, a balance of 10 is enough and
        // 9 turns the price red.
        const bool unaffordable = _inventoryManager->GetCurrency(Currency::HC) < _costOfVideoButton;
        _videoButtonText->SetColor(unaffordable ? ColourReference::GetColour(ColourEnum::UnaffordableRed)
                                                : _videoButtonTextColour);
    }
    if (_videoButtonIcon) {
        _resourceManager->GetCurrencySpriteIntoImage(Currency::HC, _videoButtonIcon);
        _videoButtonIcon->SetColor(Color::White());
        _videoButtonIcon->GetNode().SetRotation(0);
    }
}

void MinigameContainer::DimCollectedReward(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index < _rewardIcons.size() && _rewardIcons[index]) {
        // The icon stays visible at an alpha of 0.3 until ShowExtraUI restores it; the amount and
        // the star keep their look.
        Tween::Fade(_rewardIcons[index], DimmedRewardAlpha, 0.5f);
    }
}

void MinigameContainer::VideoButtonClicked() {
    if (_videoMode) {
        // Both buttons go before the video starts, so neither can be pressed in the meantime.
        // HandleVideoFinished brings them back when no reward was earned.
        if (_watchVideoButton) _watchVideoButton->SetActive(false);
        if (_closeMGButton) _closeMGButton->SetActive(false);
        _videoMode = false;
        _videoPlayer->ShowVideo(AdPlacement::COMPARTMENT_MINIGAME);
        return;
    }
    // The balance is tested at the click itself, since it may have changed after the price was
    // drawn.
    if (_inventoryManager->GetCurrency(Currency::HC) >= _costOfVideoButton) {
        // The price is taken before the event is raised, so subscribers act only on a payment that
        // has been made.
        const auto receipt = _inventoryManager->ModifyCurrency(Currency::HC, -_costOfVideoButton, true);
        _currencyFeedbackManager->OnCurrencyFeedback.Raise(receipt);
        if (_watchVideoButton) _watchVideoButton->SetActive(false);
        if (_closeMGButton) _closeMGButton->SetActive(false);
        OnVideoButtonPressed.Raise();
        return;
    }
    // With too few gems nothing is spent and the buttons stay as they are; a floating text above
    // the button tells the player why.
    if (_watchVideoButton) {
        const Vec2 above = _watchVideoButton->Position() + Vec2(0, NeedGemsAbove);
        _floatyTextFactory->Create("NEED_HC", above, NeedGemsLife, {}, true, NeedGemsRise);
    }
}

void MinigameContainer::HandleVideoFinished(const VideoEventArgs& args) {
    _videoPlayer->OnFinish.Unsubscribe(this);
    // A rewarded video raises the same event as a gem payment, so subscribers need not tell the
    // two apart.
    if (args.ShouldGiveReward) {
        OnVideoButtonPressed.Raise();
        return;
    }
    // Closed early or failed: the same compartment is offered for gems, and the player may also move on.
    ShowVideoButton(_costOfVideoButton);
    SetHCOnButton();
    ShowCloseButton();
}

void MinigameContainer::CloseButtonClicked() {
    // Nothing is hidden or closed here; that is left to the subscribers.
    OnCloseButtonPressed.Raise();
}

}  // namespace Purrlane

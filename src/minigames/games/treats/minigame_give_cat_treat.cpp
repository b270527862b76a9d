/*
 * Runs the give-treat game from setup to win. Start gathers the cats, boxes and skeletons from the
 * scene, gives each place its cat and deals the traits out to the boxes, then plays the intro.
 * Update shows and moves the carried treat while DraggingTreat is set; a release goes through
 * HandleMouseRelease and TryGiveTreatToCat to OnTreatDropped, whose handler waits out the cat's
 * reaction before it updates progress and looks for a win. A drop can only succeed if
 * CurrentlyActiveTreatBox is set by then. Cats and skeletons are paired by index, so the order of
 * the scene's nodes matters.
 */
#include "minigames/games/treats/minigame_give_cat_treat.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/games/treats/cat_treat_mg_cat.h"
#include "minigames/games/treats/treat_mg_treat_box.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameGiveCatTreat);

namespace {
// The index of the place kept for the cat that asked for the game. The guests take the places
// below it, 0 and 1, so the same number is also the count of guests to pick.
constexpr int ReferencePlace = 2;
constexpr const char* IdleAnimation = "Minigame_Treat_Idle";
constexpr const char* RunAnimation = "Run";

// The intro: the two guests run in from the sides while the boxes slide in from the left, below and the right.
constexpr float GuestStartX = 400;
constexpr float BoxStartX = 305;
constexpr float BoxStartY = -200;
constexpr float RunDelaySeconds = 0.15f;
constexpr float RunSeconds = 1;
constexpr float SettleSeconds = 0.3f;
constexpr float BoxSlideSeconds = 0.5f;
}  // namespace

Ref<MinigameGiveCatTreat> MinigameGiveCatTreat::Factory::Create(std::shared_ptr<CatInstance> cat) {
    const Ref<MinigameGiveCatTreat> game = Engine::Factory<MinigameGiveCatTreat>::Create();
    // The cat is assigned once the base factory has returned, so nothing that runs during creation
    // can read it. Start is the first step here that uses it.
    game->ReferenceInstance = std::move(cat);
    return game;
}

void MinigameGiveCatTreat::Fields(Archive& archive) {
    archive("skeletonRoot", _skeletonRoot);
    archive("treatOffset", DRAGGABLE_TREAT_OFFSET);
}

void MinigameGiveCatTreat::OnInjected() {
    MinigameBase::OnInjected();
    OnTreatDropped.Subscribe(this, &MinigameGiveCatTreat::HandleOnTreatDropped);
}

std::shared_ptr<CatInfoData> MinigameGiveCatTreat::ReferenceData() const {
    return ReferenceInstance ? ReferenceInstance->DataAs<CatInfoData>() : nullptr;
}

void MinigameGiveCatTreat::Start() {
    // The window hands its cat over as the host's record when it builds the game by name.
    if (!ReferenceInstance) ReferenceInstance = CatRecord;
    const auto data = ReferenceData();
    TitleText = Format(_localizationManager->GetString("MINIGAME_CAT_TREAT_TITLE"),
                       data ? _localizationManager->GetString(data->Name) : std::string());
    SoftGuidenceText = "MINIGAME_CAT_TREAT_EXPLANATION";
    for (const char* key :
         {"MINIGAME_CAT_TREAT_FEEDBACK_1", "MINIGAME_CAT_TREAT_FEEDBACK_2", "MINIGAME_CAT_TREAT_FEEDBACK_3"}) {
        MinigameSuccessText.emplace_back(key);
    }
    FindParts();
    // With too few places or no cats there is nothing to play, so the game closes as completed and
    // the player is not stuck in it.
    if (!DoCatInstanceSetup()) {
        CompletedTask();
        return;
    }
    StartRoutine(MinigameIntroSequence());
}

void MinigameGiveCatTreat::FindParts() {
    const Ref<Node> main = GetNode().FindInDepth("MainContainer");
    // The lists stay empty here, which makes DoCatInstanceSetup return false and so ends the game
    // in Start.
    if (!main) return;
    if (const Ref<Node> cats = main->Find("CatContainer")) {
        for (const Ref<Node>& place : cats->Children()) {
            if (const auto cat = place->GetComponent<CatTreatMGCat>()) _mgCats.push_back(cat);
        }
    }
    _treatsContainer = main->Find("TreatContainer");
    if (_treatsContainer) {
        for (const Ref<Node>& box : _treatsContainer->Children()) {
            if (const auto treatBox = box->GetComponent<TreatMGTreatBox>()) _treatBoxes.push_back(treatBox);
        }
    }
    if (const Ref<Node> treat = main->Find("DraggableTreat")) _treatImage = treat->GetComponent<Image>();
    const Ref<Node> skeletons = _skeletonRoot ? _skeletonRoot : main;
    // The order found here decides which rig shows which cat: rig 0 goes to place 0, and so on.
    // Moving skeleton nodes in the scene therefore swaps the pairs.
    _catSkeletons = skeletons->GetComponentsInChildren<Rig>(Include::Inactive);
}

// Fills the reference place first, then picks the guests so that the first traits differ where the
// player's cats allow it, because a box is matched to a cat by that trait alone.
bool MinigameGiveCatTreat::DoCatInstanceSetup() {
    if (_mgCats.size() <= ReferencePlace) return false;
    _mgCats[ReferencePlace]->Instance = ReferenceInstance;
    // This is a local copy, so erasing the picked cats below does not touch the world's own list.
    auto source = _worldManager->GetAllCats();
    if (source.empty()) return false;

    // A cat without data or traits counts as having the default trait, so two such cats are
    // treated as sharing one.
    const auto firstTrait = [](const std::shared_ptr<CatInstance>& cat) {
        const auto data = cat ? cat->DataAs<CatInfoData>() : nullptr;
        return data && !data->Traits.empty() ? data->Traits.front() : CatTrait{};
    };
    std::vector<CatTrait> usedTraits{firstTrait(ReferenceInstance)};
    for (int pick = 0; pick < ReferencePlace; ++pick) {
        std::shared_ptr<CatInstance> chosen;
        // The last cat is not erased, so a player with a single cat sees it in both guest places,
        // and the list never runs empty.
        if (source.size() == 1) {
            chosen = source.front();
        } else {
            std::vector<std::shared_ptr<CatInstance>> candidates;
            for (const auto& cat : source) {
                if (std::ranges::find(usedTraits, firstTrait(cat)) == usedTraits.end()) candidates.push_back(cat);
            }
            // When every cat left has a used trait, a repeat is accepted. Say the reference cat A
            // and cat B have trait 1 and C has trait 2: the first pick must be C, after which no
            // candidate is left and the second pick is drawn from A and B.
            chosen = ListExtensions::RandomItem(candidates.empty() ? source : candidates);
            usedTraits.push_back(firstTrait(chosen));
            std::erase(source, chosen);
        }
        _mgCats[pick]->Instance = chosen;
    }

    // Setup dresses each skeleton in its cat's coat, so every Instance above has to be assigned
    // first. A place without a rig gets an empty reference.
    for (std::size_t i = 0; i < _mgCats.size(); ++i) {
        _mgCats[i]->Setup(i < _catSkeletons.size() ? _catSkeletons[i] : Ref<Rig>());
    }
    ChooseBoxTraits();
    return true;
}

// Deals one cat's trait to each box in random order, so that a box's position does not give away
// its cat. Popping from a copy keeps a box from being dealt twice and leaves _treatBoxes in scene
// order for the intro.
void MinigameGiveCatTreat::ChooseBoxTraits() {
    std::vector<Ref<TreatMGTreatBox>> open = _treatBoxes;
    for (std::size_t i = 0; i < _treatBoxes.size() && i < _mgCats.size(); ++i) {
        const Ref<TreatMGTreatBox> box = ListExtensions::PopRandom(open);
        box->_resourceManager = _resourceManager;
        box->SetCatTrait(_mgCats[i]->DesiredTrait());
    }
}

Routine MinigameGiveCatTreat::MinigameIntroSequence() {
    if (_mgCats.size() < 3 || _treatBoxes.size() < 3) co_return;
    // Place 1 comes first because guests[0] enters from the left and guests[1] from the right.
    std::vector<Ref<Node>> guests{_mgCats[1]->GetNode(), _mgCats[0]->GetNode()};
    for (const int place : {1, 0}) {
        if (const auto rig = _mgCats[place]->CatSkeletonAnimation) rig->Play(RunAnimation, true);
    }
    // The resting positions must be read before anything is moved out below, since the tweens use
    // them as their targets.
    std::vector<Vec2> guestRest, boxRest;
    for (const Ref<Node>& guest : guests) guestRest.push_back(guest->AnchoredPosition());
    std::vector<Ref<Node>> boxes;
    for (const auto& box : _treatBoxes) {
        boxes.push_back(box->TreatContainer ? box->TreatContainer : Ref<Node>(box->GetNode()));
        boxRest.push_back(boxes.back()->AnchoredPosition());
    }

    guests[0]->SetAnchoredPosition({-GuestStartX, guestRest[0].y});
    guests[1]->SetAnchoredPosition({GuestStartX, guestRest[1].y});
    boxes[0]->SetAnchoredPosition({-BoxStartX, boxRest[0].y});
    boxes[1]->SetAnchoredPosition({boxRest[1].x, BoxStartY});
    boxes[2]->SetAnchoredPosition({BoxStartX, boxRest[2].y});

    Sequence intro = Sequence(this)
                         .AppendInterval(RunDelaySeconds)
                         .Append(Tween::AnchorMove(guests[0], guestRest[0], RunSeconds).Ease(Ease::InOutSine))
                         .Join(Tween::AnchorMove(guests[1], guestRest[1], RunSeconds).Ease(Ease::InOutSine))
                         .AppendCallback([this] {
                             for (const int place : {1, 0}) {
                                 if (const auto rig = _mgCats[place]->CatSkeletonAnimation) {
                                     rig->Play(IdleAnimation, true);
                                 }
                             }
                         })
                         .AppendInterval(SettleSeconds);
    // The slides are joined, not appended, so the boxes come in together instead of one after
    // another.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        intro = intro.Join(Tween::AnchorMove(boxes[i], boxRest[i], BoxSlideSeconds).Ease(Ease::InSine));
    }
    co_await intro;
}

void MinigameGiveCatTreat::Update() {
    // The release is handled before the treat is hidden, so the overlap test still finds it active
    // where it was last drawn. DraggingTreat is false afterwards, and the lines below hide the
    // treat in the same frame.
    if (Input::WentUp()) HandleMouseRelease();
    if (!_treatImage) return;
    Node& treat = _treatImage->GetNode();
    if (treat.IsActive() != DraggingTreat) treat.SetActive(DraggingTreat);
    if (DraggingTreat) treat.SetPosition(Input::Pointer().WorldPosition() + DRAGGABLE_TREAT_OFFSET);
}

void MinigameGiveCatTreat::HandleMouseRelease() {
    if (!DraggingTreat) return;
    DraggingTreat = false;

    Ref<CatTreatMGCat> target;
    for (const Ref<CatTreatMGCat>& cat : _mgCats) {
        if (!cat->Collider) continue;
        const auto overlaps = Physics::Overlap(*cat->Collider);
        const auto examined = std::min<std::size_t>(overlaps.size(), MaxOverlaps);
        for (std::size_t i = 0; i < examined; ++i) {
            // There is no early exit, so if the treat touches two cats, the later one in _mgCats
            // gets it.
            if (overlaps[i] && overlaps[i]->GetNode().Tag == TreatTag) target = cat;
        }
    }
    bool success = false;
    // A cat that is still reacting or has already eaten does not respond at all. The event is
    // raised even so, and also for a drop on no cat, so that the box learns the treat was not
    // accepted.
    if (target && !target->IsRunningFeedback && !target->Satisfied) success = TryGiveTreatToCat(target);
    OnTreatDropped.Raise(target, success);
}

bool MinigameGiveCatTreat::TryGiveTreatToCat(Ref<CatTreatMGCat> cat) {
    // Traits are compared, not boxes, so when two cats share a trait either of their boxes will
    // do.
    if (CurrentlyActiveTreatBox && CurrentlyActiveTreatBox->BoxTrait == cat->DesiredTrait()) {
        cat->Satisfied = true;
        cat->DoSuccessfulTreatFeedback();
        return true;
    }
    cat->DoUnsuccessfulTreatFeedback();
    return false;
}

int MinigameGiveCatTreat::GetNumSatisfiedCats() const {
    return static_cast<int>(std::ranges::count_if(_mgCats, [](const auto& cat) { return cat->Satisfied; }));
}

void MinigameGiveCatTreat::HandleOnTreatDropped(Ref<CatTreatMGCat> cat, bool success) {
    if (CurrentlyActiveTreatBox) CurrentlyActiveTreatBox->TreatGivenSuccessfully = success;
    if (!cat) return;
    // The count is taken when the delay ends, not at the drop, so the progress bar moves after the
    // reaction. Two fed cats out of three give 2 / 3, about 0.67; without the casts the division
    // would give 0.
    Tween::DelayedCall(this, CatTreatMGCat::SECOND_DELAY_BEFORE_FEEDBACK, [this, success] {
        CurrentProgress =
            static_cast<float>(GetNumSatisfiedCats()) / static_cast<float>(NUM_SATISFIED_CATS_REQUIRED_FOR_COMPLETION);
        if (success) CheckForWin();
    });
}

void MinigameGiveCatTreat::CheckForWin() {
    if (GetNumSatisfiedCats() == NUM_SATISFIED_CATS_REQUIRED_FOR_COMPLETION) CompletedTask();
}

void MinigameGiveCatTreat::CompletedTask() {
    _audioManager->PlaySFX(AudioEvent::CatNoise);
    ExitMinigame(true);
}

}  // namespace Purrlane

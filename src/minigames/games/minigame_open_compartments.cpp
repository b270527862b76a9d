/*
 * Deals a randomly drawn filling out to the compartments and steers the cycle of opening them.
 * RunStart hands out the prizes, connects the window's buttons and lifts the lid. Each opened
 * compartment raises an event that lowers the lid and offers the next opening; the video button
 * grants that opening and lifts the lid again, and the last compartment triggers the close.
 * CanOpenCompartment is shared: this class adds to it and the compartments spend it.
 */
#include "minigames/games/minigame_open_compartments.h"

#include <numeric>

#include "engine/core/random.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/framework/minigame_container.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/games/mg_compartment.h"
#include "services/ads/video_player.h"
#include "shell/app/statistics_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameOpenCompartments);

namespace {

using Quillmoor::ListExtensions::PopRandom;
using Quillmoor::SceneObjectExtension::SearchForNamedChild;

constexpr float LidRiseSeconds = 0.1f;
constexpr float LidAwayDelay = 1;
constexpr float LidSlideSeconds = 0.75f;
constexpr float LidBackDelay = 2.2f;
constexpr float LidDropDelay = 1.1f;

}  // namespace

void MinigameOpenCompartments::OnInjected() {
    MinigameBase::OnInjected();
    OnCompartmentOpened.Subscribe(this, &MinigameOpenCompartments::HandleCompartmentOpened);
    _compartments = GetNode().GetComponentsInChildren<MGCompartment>(Include::Inactive);
    Lid = SearchForNamedChild(GetNode(), "Lid");
    if (const Ref<Node> holder = SearchForNamedChild(GetNode(), "ChestHolder", true)) {
        // Compartments have nodes named "Lid" too, which the search from the root could find, so
        // the lid inside the holder takes precedence.
        Lid = SearchForNamedChild(holder, "Lid");
        _ps = SearchForNamedChild<ParticleSystem>(holder, "DustParticles");
    }
    // Lid moves are measured from this resting place, so it has to be read before the first one.
    if (Lid) _lidStartingPos = Lid->LocalPosition();
    TitleText = _localizationManager->GetString(TitleKey);
    SoftGuidenceText = "MINIGAME_COMPARTMENT_EXPLANATION_1";
}

void MinigameOpenCompartments::Start() {
    StartRoutine(RunStart());
}

Routine MinigameOpenCompartments::RunStart() {
    _compartmentData = _dataManager->CompartmentMinigameDataDB.GetRandomItem();
    // Positions in the reward list and slots in the window are shuffled separately. Each list has
    // four numbers, enough for four compartments. If the positions come out as 2, 0, 3, 1, the
    // first compartment gets the third reward.
    std::vector<int> positions{0, 1, 2, 3};
    std::vector<int> slots{0, 1, 2, 3};
    for (std::size_t index = 0; index < _compartments.size(); ++index) {
        const int position = PopRandom(positions);
        const int slot = PopRandom(slots);
        // Special counts from 1, so a value of 3 marks position 2, and 0 matches no position.
        const bool special = _compartmentData && position + 1 == _compartmentData->Special;
        // The bound keeps a filling with fewer rewards than compartments from being read past its
        // end.
        const std::string code = _compartmentData && position < static_cast<int>(_compartmentData->Rewards.size())
                                     ? _compartmentData->Rewards[static_cast<std::size_t>(position)]
                                     : std::string();
        _compartments[index]->SetupCompartment(code, Ref<MinigameOpenCompartments>(this, Id()), position,
                                               static_cast<int>(index), slot, special);
    }
    // The window hands itself over once the game is built, before this first frame.
    if (MinigameUIBehaviour) {
        MinigameUIBehaviour->OnVideoButtonPressed.Subscribe(this, &MinigameOpenCompartments::HandleVideoButtonPressed);
        MinigameUIBehaviour->OnCloseButtonPressed.Subscribe(this, &MinigameOpenCompartments::HandleCloseButtonPressed);
        // Has to follow the loop above, which gives the compartments their prizes and slots.
        MinigameUIBehaviour->SetupExtraUIRewards(_compartments);
        MinigameUIBehaviour->ShowExtraUI();
    }
    co_await Seconds(LidLiftDelay);
    MoveLid(true);
}

void MinigameOpenCompartments::BeginMinigame() {
    MinigameBase::BeginMinigame();
    // The chest pays its prizes, never tokens.
    MinigameReward = 0;
}

void MinigameOpenCompartments::MoveLid(bool away) {
    // Only one lid routine may run. If the video button is pressed while the lid still waits to
    // come back, that return is dropped and cannot cover the chest later.
    currentSequence.Stop();
    currentSequence = StartRoutine(away ? RunLidAway() : RunLidBack());
}

Routine MinigameOpenCompartments::RunLidAway() {
    if (!Lid) co_return;
    // An interrupted move may have left tweens on the lid, which would pull against the new ones.
    Tween::KillAll(Lid);
    Tween::LocalMoveY(Lid, _lidStartingPos.y + LidRise, LidRiseSeconds);
    if (_ps) _ps->Play();
    co_await Seconds(LidAwayDelay);
    // The lid may have been destroyed during the wait, so it is checked again.
    if (!Lid) co_return;
    co_await Tween::LocalMove(Lid, _lidStartingPos + LidAwayOffset, LidSlideSeconds);
    SoftGuidenceText = "MINIGAME_COMPARTMENT_EXPLANATION_1";
    _minigameController->UpdateSoftGuidanceText(SoftGuidenceText);
}

Routine MinigameOpenCompartments::RunLidBack() {
    // Leaves time for the opened compartment, which hides its own small lid 1 s after raising the
    // event, well within these 2.2 s.
    co_await Seconds(LidBackDelay);
    if (!Lid) co_return;
    Tween::KillAll(Lid);
    Tween::LocalMove(Lid, {_lidStartingPos.x, _lidStartingPos.y + LidRise}, LidSlideSeconds).Ease(Ease::OutCubic);
    // The slide takes 0.75 s, so after 1.1 s the lid hangs 20 units above its resting place and
    // only has to drop.
    co_await Seconds(LidDropDelay);
    if (!Lid) co_return;
    co_await Tween::LocalMoveY(Lid, _lidStartingPos.y, LidRiseSeconds);
    if (_ps) _ps->Play();
}

void MinigameOpenCompartments::HandleCompartmentOpened(int uiIndex) {
    ++_compartmentsOpened;
    MoveLid(false);
    if (MinigameUIBehaviour) MinigameUIBehaviour->DimCollectedReward(uiIndex);
    // The first of four compartments gives 1 / 4 = 0.25. The lower limit of 1 avoids a division by
    // zero.
    CurrentProgress =
        static_cast<float>(_compartmentsOpened) / static_cast<float>(std::max<std::size_t>(1, _compartments.size()));
    NoteProgress();
    _statsManager->SendEvent(TrackedEvent::OpenAdCompartment);
    const auto cost = [this](std::size_t index) {
        return _compartmentData && index < _compartmentData->ButtonCost.size() ? _compartmentData->ButtonCost[index]
                                                                               : 0;
    };
    // Once all are open there is no further compartment to offer, so the method returns before it
    // sets up the buttons.
    if (_compartmentsOpened >= static_cast<int>(_compartments.size())) {
        _minigameController->TriggerOnCloseButtonPressed();
        return;
    }
    if (!MinigameUIBehaviour) return;
    MinigameUIBehaviour->ShowCloseButton();
    if (_compartmentsOpened == 1) {
        // Only the guidance after the first opening depends on whether a video is available.
        const bool video = _videoPlayer->IsVideoAvailable;
        SoftGuidenceText = video ? "MINIGAME_COMPARTMENT_EXPLANATION_2" : "MINIGAME_COMPARTMENT_EXPLANATION_3";
    } else {
        SoftGuidenceText = "MINIGAME_COMPARTMENT_EXPLANATION_3";
    }
    _minigameController->UpdateSoftGuidanceText(SoftGuidenceText);
    // ButtonCost begins with the second compartment: after one opening, index 0 holds the next
    // price, and after two, index 1. A list that is too short gives 0.
    MinigameUIBehaviour->ShowVideoButton(cost(static_cast<std::size_t>(_compartmentsOpened - 1)));
}

void MinigameOpenCompartments::HandleVideoButtonPressed() {
    // Granted before the lid lifts, so that the compartments accept a tap as soon as they can be
    // reached.
    AllowAnotherOpening();
    MoveLid(true);
    SoftGuidenceText = "MINIGAME_COMPARTMENT_EXPLANATION_1";
    _minigameController->UpdateSoftGuidanceText(SoftGuidenceText);
}

void MinigameOpenCompartments::HandleCloseButtonPressed() {
    _minigameController->HideVideoMGExtraUI();
    ExitMinigame(false);
}

void MinigameOpenCompartments::ExitMinigame(bool) {
    // False is passed on whatever the caller asked for, as each prize is paid when its compartment
    // opens.
    MinigameBase::ExitMinigame(false);
}

}  // namespace Purrlane

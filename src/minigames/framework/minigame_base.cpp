/*
 * Gives a minigame its starting texts, its reward and the clock that tells how long the player has
 * gone without a step forward. The clock is stamped on injection and again by NoteProgress, while
 * the end of the game is passed on to the scheduler.
 */
#include "minigames/framework/minigame_base.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_manager.h"

namespace Purrlane {

namespace {

const std::vector<std::string> GenericSuccessKeys = {
    "MINIGAME_GENERIC_FEEDBACK_1", "MINIGAME_GENERIC_FEEDBACK_2", "MINIGAME_GENERIC_FEEDBACK_3",
    "MINIGAME_GENERIC_FEEDBACK_4", "MINIGAME_GENERIC_FEEDBACK_5", "MINIGAME_GENERIC_FEEDBACK_6",
};

}  // namespace

void MinigameBase::OnInjected() {
    Window = GetNode().Find("Window");
    MinigameSuccessText = GenericSuccessKeys;
    _timeSinceLastProgress = _timeManager->GetTime();
    SoftGuidenceText.clear();
    TitleText.clear();
}

void MinigameBase::ExitMinigame(bool giveReward) {
    if (_minigameManager->IsMinigameActive) _minigameManager->DestroyMinigame(giveReward);
}

void MinigameBase::BeginMinigame() {
    _minigameController->SetTitleTextActive(true);
    // An empty settings table gives a reward of 0, and the window then spawns no token.
    const auto settings = _dataManager->MiscConfigDB.Items.empty() ? nullptr : _dataManager->MiscConfigDB.Items.front();
    MinigameReward = settings ? settings->KittenCurrencyRewardMinigame : 0;
}

double MinigameBase::GetSecondsSinceLastProgress() const {
    // The window compares this with 5: exactly 5 seconds is not enough yet, 5.1 is.
    return (_timeManager->GetTime() - _timeSinceLastProgress).TotalSeconds();
}

void MinigameBase::NoteProgress() {
    _timeSinceLastProgress = _timeManager->GetTime();
}

}  // namespace Purrlane

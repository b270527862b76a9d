/*
 * Carries the rate prompt from an adoption to its outcome. An adoption that reaches a new
 * milestone stores it and raises a flag; the next time all menus close, the flag is lowered and
 * the Start dialogue opens. Its answer leads to the Like or the Dislike dialogue, and accepting
 * that one sets the mark in the inventory that later checks respect.
 */
#include "services/rating/rate_prompt_manager.h"

#include <algorithm>

#include "engine/os/application.h"
#include "services/help/zendesk_manager.h"
#include "shell/app/global_settings.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

void RatePromptManager::OnInjected() {
    _menuManager->AllMenusClosed.Subscribe(this, &RatePromptManager::HandleAllMenusClosed);
    _catManager->OnNewCatAdoptedHandler.Subscribe(this, &RatePromptManager::CheckToShowRatePrompt);
}

void RatePromptManager::CheckToShowRatePrompt() {
    const int adoptedCats = static_cast<int>(_catManager->GetAllAdoptedCats().size());
    if (ShouldShowRatePrompt(adoptedCats)) ShowRatePrompt(adoptedCats);
}

bool RatePromptManager::ShouldShowRatePrompt(int adoptedCats) const {
    if (_inventoryManager->HasAcceptedRatePrompt() || _globalSettings->DisableRateGamePopup) return false;
    // The stored progress is the last milestone used: with 8 stored, another check at 8 cats is
    // refused, while one at 14 passes.
    return IsCatAmountMiletone(adoptedCats) && adoptedCats != _inventoryManager->GetRatePromptProgress();
}

// The milestone counts as used from now on, even if the game is left before the menus close.
void RatePromptManager::ShowRatePrompt(int milestone) {
    _inventoryManager->SetRatePromptProgress(milestone);
    shouldShowPromptWhenMenusClosed = true;
}

bool RatePromptManager::IsCatAmountMiletone(int adoptedCats) const {
    // The match is exact, so 8 is a milestone and 9 is not.
    return std::ranges::find(_catMilestones, adoptedCats) != _catMilestones.end();
}

void RatePromptManager::HandleAllMenusClosed() {
    // Reading and lowering the flag in one step, before a dialogue opens, lets one milestone start
    // the sequence only once. Menus closing at other times end here.
    if (!std::exchange(shouldShowPromptWhenMenusClosed, false)) return;
    BeginRatePromptSequence();
}

void RatePromptManager::BeginRatePromptSequence() {
    _modalDialogueManager->CreateRatePromptDialogue(RatePromptDialogStage::Start,
                                                    {this, &RatePromptManager::HandleStartDismissed});
}

// Neither the stored milestone nor the flag is touched, so a prompt already waiting for the menus
// still comes.
void RatePromptManager::DebugForceShowRatePrompt() {
    BeginRatePromptSequence();
}

void RatePromptManager::HandleStartDismissed(bool accepted) {
    if (accepted) {
        _modalDialogueManager->CreateRatePromptDialogue(RatePromptDialogStage::Like,
                                                        {this, &RatePromptManager::HandleLikeDismissed});
    } else {
        _modalDialogueManager->CreateRatePromptDialogue(RatePromptDialogStage::Dislike,
                                                        {this, &RatePromptManager::HandleDislikeDismissed});
    }
}

void RatePromptManager::HandleLikeDismissed(bool accepted) {
    // Declining leaves the mark unset, so a later milestone can ask again.
    if (!accepted) return;
    _inventoryManager->SetHasAcceptedRatePrompt();
    Application::OpenUrl(*_serverUrl + StorePagePath);
}

void RatePromptManager::HandleDislikeDismissed(bool accepted) {
    if (!accepted) return;
    _inventoryManager->SetHasAcceptedRatePrompt();
    _zendeskManager->ManualStart();
}

}  // namespace Purrlane

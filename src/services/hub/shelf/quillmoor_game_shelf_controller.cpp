/*
 * Keeps at most one shelf entry open and ties three things to it: the info panel, a layer that
 * blocks the hub, and the entry's grown outline. A tap arrives through ShowGame, while the
 * blocker's callback, the back button and HideMenu all lead to HideGame, which takes the three
 * down again. SetShelfOnline decides whether ShowMenu may do anything at all.
 */
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"

#include "engine/core/log.h"
#include "progression/goals/board/goal_ui_controller.h"
#include "services/hub/shelf/quillmoor_game_info_ui_behaviour.h"
#include "services/hub/shelf/quillmoor_game_shelf.h"
#include "services/hub/shelf/shelf_game.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

void QuillmoorGameShelfController::OnInjected() {
    InitialiseBackButton(*_backButtons, "Shelf", BackButtonPriority);
}

void QuillmoorGameShelfController::SetReferences(Ref<QuillmoorGameInfoUIBehaviour> infoPanel,
                                                 Ref<QuillmoorGameShelf> shelf, Ref<GoalUIController> goalController) {
    _infoPanel = infoPanel;
    _shelf = shelf;
    _goalController = goalController;
    _openGame = {};
    _isBlocking = false;
    SetUIBehaviour(shelf);
}

void QuillmoorGameShelfController::ShowGame(Ref<ShelfGame> game) {
    _audioManager->PlaySFX(AudioEvent::BasicButtonClick);
    // The tap on the open entry ends here, before a new outline is set.
    if (_openGame && _openGame == game) {
        HideGame();
        if (_shelf) _shelf->DeselectAllGames();
        return;
    }
    // Deselecting comes before the new outline, so that on a switch from one entry to another only
    // the new one stays grown. HideGame is not called then, and the blocker stays up.
    if (_shelf) _shelf->DeselectAllGames();
    // One blocker for as long as some entry is open, however often the player switches between them.
    if (!_isBlocking) {
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true, {this, [this] { HideGame(); }},
                                                  true);
        _isBlocking = true;
    }
    if (_infoPanel) {
        _infoPanel->ShowMenu();
        _infoPanel->SetGame(game->Type());
    }
    _openGame = game;
    game->SetOutlineActive(true);
}

void QuillmoorGameShelfController::HideGame() {
    if (_shelf) _shelf->ResetIncentivisedGamefVisited();
    Log::Info("Hide game");
    if (_infoPanel) _infoPanel->HideMenu();
    // Only the blocker that this controller laid: another screen's must stay.
    if (std::exchange(_isBlocking, false)) {
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
    }
    if (_goalController) _goalController->SetGoalsVisible(true);
    if (_shelf) _shelf->DeselectAllGames();
    _openGame = {};
}

bool QuillmoorGameShelfController::HandleOnBackButton() {
    // Answers true only when an entry was open and has now been closed.
    if (!_openGame) return false;
    HideGame();
    return true;
}

void QuillmoorGameShelfController::SetShelfOnline(bool online) {
    // Stored before ShowMenu is called below, which returns at once while the flag is false.
    _isOnline = online;
    if (!online) return HideMenu();
    if (_goalController && _goalController->IsShowing) ShowMenu();
}

void QuillmoorGameShelfController::ShowMenu() {
    if (!_isOnline) return;
    UIMenuController::ShowMenu();
}

void QuillmoorGameShelfController::HideMenu() {
    // HideGame also removes the blocker, which hiding the panel alone would leave over the hub.
    if (_openGame) HideGame();
    if (_infoPanel) _infoPanel->HideMenu();
    UIMenuController::HideMenu();
}

}  // namespace Purrlane

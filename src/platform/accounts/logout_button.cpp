/*
 * Logs the tap first, then leaves all further work to GameManager::SaveFromLogout.
 */
#include "platform/accounts/logout_button.h"

#include "engine/core/log.h"
#include "shell/app/game_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(LogoutButton);

void LogoutButton::OnTapLogout() {
    Log::Info("AttemptToSaveGame");
    _gameManager->SaveFromLogout();
}

}  // namespace Purrlane

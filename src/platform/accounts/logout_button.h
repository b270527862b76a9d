#pragma once

#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GameManager;

/// The settings window's logout button: the café is saved before the account goes, so that a later recovery finds
/// the player's progress.
class LogoutButton : public Component {
public:
    void OnTapLogout();

private:
    Inject<GameManager> _gameManager;
};

}  // namespace Purrlane

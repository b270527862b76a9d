#pragma once

#include "engine/scene/scene.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class MinigameFactories;

/// Binds, in the minigame window's scene, the factory of every game the window can build, and the factories of the
/// pieces that the games make inside themselves.
class MinigameUIInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
    /// One line per game: `games.Add<MinigameBrushCat>()`, the game's template being named after its class.
    static void AddGames(MinigameFactories& games);
};

}  // namespace Purrlane

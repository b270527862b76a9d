/*
 * Builds the registry of minigame factories for the window's container and binds the factory of
 * the one piece that a game makes inside itself. The maker constructs the registry and runs it
 * through AddGames before returning it, so whoever asks for it gets it already filled. A new game
 * needs its header included here and its line in AddGames; a new inner piece needs a binding of
 * its own beside the treat platform's.
 */
#include "minigames/framework/minigame_ui_installer.h"

#include "minigames/framework/minigame_factories.h"
#include "minigames/games/cats/minigame_brush_cat.h"
#include "minigames/games/cats/minigame_cat_toy.h"
#include "minigames/games/cleaning/minigame_clean_hairball.h"
#include "minigames/games/cleaning/minigame_clean_paw_prints.h"
#include "minigames/games/minigame_open_compartments.h"
#include "minigames/games/orders/minigame_make_coffee.h"
#include "minigames/games/orders/minigame_make_salad.h"
#include "minigames/games/orders/minigame_make_smoothie.h"
#include "minigames/games/orders/minigame_make_sundae.h"
#include "minigames/games/orders/minigame_make_waffles.h"
#include "minigames/games/treats/minigame_give_cat_treat.h"
#include "minigames/games/treats/minigame_throw_cat_treat.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameUIInstaller);

void MinigameUIInstaller::InstallBindings(Container& container) {
    container.BindMade<MinigameFactories>([] {
        auto games = Container::Construct<MinigameFactories>();
        AddGames(*games);
        return games;
    });
    // The pieces that a game makes inside itself, one line each:
    // container.Bind<Piece::Factory>(FactorySetup{"Piece", "Piece", {}});
    container.Bind<ThrowableTreatPlatform::Factory>(
        FactorySetup{"ThrowableTreatPlatform", "ThrowableTreatPlatform", {}});
}

// Entries go by game class, not by MinigameType: there are thirteen of them for twelve types, so
// the two lists cannot be matched line by line.
void MinigameUIInstaller::AddGames(MinigameFactories& games) {
    games.Add<MinigameOpenCompartments>();
    games.Add<MinigameBrushCat>();
    games.Add<MinigameCatToy>();
    games.Add<MinigameCleanPawPrints>();
    games.Add<MinigameCleanCoffee>();
    games.Add<MinigameCleanHairball>();
    games.Add<MinigameMakeCoffee>();
    games.Add<MinigameMakeSalad>();
    games.Add<MinigameMakeSundae>();
    games.Add<MinigameMakeSmoothie>();
    games.Add<MinigameMakeWaffles>();
    games.Add<MinigameGiveCatTreat>();
    games.Add<MinigameThrowCatTreat>();
}

}  // namespace Purrlane

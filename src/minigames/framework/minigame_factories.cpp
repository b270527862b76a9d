/*
 * Looks up a game's template by class name, instantiates it under the parent and returns the
 * minigame component found on it.
 */
#include "minigames/framework/minigame_factories.h"

#include "engine/core/log.h"
#include "minigames/framework/minigame_base.h"

namespace Purrlane {

Ref<MinigameBase> MinigameFactories::Create(const std::string& game, Ref<Node> parent) {
    const auto found = _templates.find(game);
    if (found == _templates.end()) {
        Log::Warning("The minigame window has no factory for {0}", game);
        return {};
    }
    const Ref<Node> node = Instantiate(found->second, *_container, parent, game);
    // The game may sit on a child node, and an inactive one still counts.
    const Ref<MinigameBase> product = node->GetComponentInChildren<MinigameBase>(Include::Inactive);
    if (!product) Log::Warning("{0} has no minigame on it", game);
    return product;
}

}  // namespace Purrlane

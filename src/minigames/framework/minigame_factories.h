#pragma once

#include <map>
#include <string>

#include "engine/core/container.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class MinigameBase;

/// The window's game factories, one per game, each making its game from the template named after its class. The
/// window's installer adds them (`games.Add<MinigameBrushCat>()`), and the window asks for a game by its class name.
class MinigameFactories : public Object {
public:
    template <class Game>
    void Add() {
        std::string name(TypeName<Game>());
        name.erase(0, name.rfind(':') + 1);
        _templates[name] = name;
    }

    bool Has(const std::string& game) const { return _templates.contains(game); }
    /// A new game under the parent; none, with a warning, when its factory is not bound.
    Ref<MinigameBase> Create(const std::string& game, Ref<Node> parent);

private:
    Inject<Container> _container;
    std::map<std::string, std::string> _templates;
};

}  // namespace Purrlane

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_base.h"

namespace Purrlane {

struct CustomerInstance;

/// A stand-in game with a line of text and one button that wins it, for a type that has no game of its own yet. The
/// window never builds it: no factory of the window makes it.
class MinigameGeneric : public MinigameBase {
public:
    class Factory : public Engine::Factory<MinigameGeneric> {
    public:
        using Engine::Factory<MinigameGeneric>::Factory;
        Ref<MinigameGeneric> Create(const std::string& gameText, std::shared_ptr<CustomerInstance> customer);
    };

    void Actions(ActionList& actions) override;
    void SetGameText(const std::string& text);

protected:
    void OnInjected() override;

private:
    std::vector<Ref<Text>> _labels;
};

}  // namespace Purrlane

/*
 * Builds a simple game from a customer and a line of text, and ends it with a reward through
 * MinigameManager when its Win action runs.
 */
#include "minigames/framework/minigame_generic.h"

#include "minigames/framework/minigame_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameGeneric);

Ref<MinigameGeneric> MinigameGeneric::Factory::Create(const std::string& gameText,
                                                      std::shared_ptr<CustomerInstance> customer) {
    const Ref<MinigameGeneric> game = Engine::Factory<MinigameGeneric>::Create();
    game->CustomerRecord = std::move(customer);
    game->SetGameText(gameText);
    return game;
}

void MinigameGeneric::OnInjected() {
    MinigameBase::OnInjected();
    _labels = GetNode().GetComponentsInChildren<Text>(Include::Inactive);
}

void MinigameGeneric::Actions(ActionList& actions) {
    // Its one button wins the game.
    actions("Win", this, [this] { _minigameManager->DestroyMinigame(true); });
}

// Changes only labels whose node is named "MinigameText". The labels are gathered in OnInjected,
// so text set before that reaches none.
void MinigameGeneric::SetGameText(const std::string& text) {
    for (const Ref<Text>& label : _labels) {
        if (label && label->GetNode().Name == "MinigameText") label->SetText(text);
    }
}

}  // namespace Purrlane

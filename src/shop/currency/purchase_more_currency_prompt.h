#pragma once

#include "shell/economy/currency.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {

class LocalizationManager;
class MenuManager;
class PurchaseMoreCurrencyBase;

/// The not-enough-currency dialogue: names the currency that is short, and on a yes opens the shop at the section
/// that sells it.
class PurchaseMoreCurrencyPrompt : public ModalDialoguePanel {
public:
    static constexpr float PromptAnimationSpeed = 7;

    PurchaseMoreCurrencyPrompt() { AnimationSpeed = PromptAnimationSpeed; }

    void GetReferences() override;
    void SetModalDialogueFields(ModalDialogueBase& modalDialogue) override;

private:
    void HandleDialogueDismissed(bool accepted);

    Currency _currency = Currency::HC;
    bool _isAnswered = false;
    Inject<LocalizationManager> _localizationManager;
    /// Rooms for developers have no menus, and so no shop to send the player to.
    Inject<MenuManager> _menuManager{IfBound};
};

}  // namespace Purrlane

#pragma once

#include "shell/economy/currency.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

/// The request for the not-enough-currency dialogue: which currency the player is short of.
class PurchaseMoreCurrencyBase : public ModalDialogueBase {
public:
    PurchaseMoreCurrencyBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                             OnDialogueDismissedHandler onDialogueDismissed, Purrlane::Currency currency)
        : ModalDialogueBase(std::move(title), std::move(description), canDeny, modalType,
                            std::move(onDialogueDismissed), DefaultAnimationDuration, ""),
          Currency(currency) {}

    Purrlane::Currency Currency;
};

}  // namespace Purrlane

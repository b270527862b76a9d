#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

struct CustomerInstance;

/// The request for a customer's bio: who it is about and the texts prepared for it. A VIP's bio carries its
/// paragraph keys as well.
class CustomerBioBase : public ModalDialogueBase {
public:
    CustomerBioBase(std::shared_ptr<Purrlane::CustomerInstance> customer, std::string name, std::string ethnicity,
                    std::string age, std::string occupation, ModalDialogueType type,
                    OnDialogueDismissedHandler onDialogueDismissed, float animationDuration)
        : CustomerBioBase(std::move(customer), std::move(name), std::move(ethnicity), std::move(age),
                          std::move(occupation), {}, type, std::move(onDialogueDismissed), animationDuration) {}
    CustomerBioBase(std::shared_ptr<Purrlane::CustomerInstance> customer, std::string name, std::string ethnicity,
                    std::string age, std::string occupation, std::vector<std::string> vipDescriptions,
                    ModalDialogueType type, OnDialogueDismissedHandler onDialogueDismissed, float animationDuration)
        : ModalDialogueBase(false, type, std::move(onDialogueDismissed), animationDuration),
          CustomerInstance(std::move(customer)),
          Name(std::move(name)),
          Ethnicity(std::move(ethnicity)),
          Age(std::move(age)),
          Occupation(std::move(occupation)),
          VIPDescriptions(std::move(vipDescriptions)) {}
    CustomerBioBase(std::string title, std::string description, bool canDeny, ModalDialogueType type,
                    OnDialogueDismissedHandler onDialogueDismissed, float animationDuration)
        : ModalDialogueBase(std::move(title), std::move(description), canDeny, type, std::move(onDialogueDismissed),
                            animationDuration, "") {}

    std::shared_ptr<Purrlane::CustomerInstance> CustomerInstance;
    std::string Name;
    std::string Ethnicity;
    /// Decimal text; 0 for a guest whose age is not told.
    std::string Age;
    /// The occupation's key.
    std::string Occupation;
    std::vector<std::string> VIPDescriptions;
};

}  // namespace Purrlane

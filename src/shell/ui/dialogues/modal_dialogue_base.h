#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The kinds of dialogue; each has a panel of its own in the dialogue layer.
NAMED_ENUM(ModalDialogueType, Notification, Error, LevelUp, CustomerBio, VIPCustomerBio, ErrorViewer, GoalHelp,
           FirstTimeNotification, RatePrompt, SnapshotShare, PurchaseMoreCurrencyPrompt, CatLoungeIntro, TutorialRecap,
           EraseDataExplanation, EraseDataConfirm, EraseDataDone);
NAMED_ENUM(RatePromptDialogStage, Start, Like, Dislike);

/// Hears the player's answer: true for the confirm button, false for deny, back or close.
using OnDialogueDismissedHandler = Callback<bool>;

/// A dialogue that has been asked for. Its texts are localisation keys or ready texts.
class ModalDialogueBase {
public:
    static constexpr float DefaultAnimationDuration = 0.2f;

    ModalDialogueBase() = default;
    ModalDialogueBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                      OnDialogueDismissedHandler onDialogueDismissed, float animationDuration,
                      std::string description2 = "")
        : Title(std::move(title)),
          Description(std::move(description)),
          Description2(std::move(description2)),
          CanDeny(canDeny),
          ModalType(modalType),
          AnimationDuration(animationDuration) {
        AddDismissalHandler(std::move(onDialogueDismissed));
    }
    ModalDialogueBase(bool canDeny, ModalDialogueType modalType, OnDialogueDismissedHandler onDialogueDismissed,
                      float animationDuration)
        : ModalDialogueBase("", "", canDeny, modalType, std::move(onDialogueDismissed), animationDuration) {}
    ModalDialogueBase(ModalDialogueType modalType, OnDialogueDismissedHandler onDialogueDismissed)
        : ModalDialogueBase(false, modalType, std::move(onDialogueDismissed), DefaultAnimationDuration) {}
    virtual ~ModalDialogueBase() = default;

    void AddDismissalHandler(OnDialogueDismissedHandler handler) {
        if (handler) _onDialogueDismissed.push_back(std::move(handler));
    }
    bool HasDismissalHandler() const { return !_onDialogueDismissed.empty(); }
    /// Tells every handler the answer, in the order in which they were added.
    void OnDialogueDismissed(bool accepted) const {
        for (const OnDialogueDismissedHandler& handler : std::vector(_onDialogueDismissed)) handler(accepted);
    }

    std::string Title;
    std::string Description;
    std::string Description2;
    bool CanDeny = false;
    ModalDialogueType ModalType = ModalDialogueType::Notification;
    /// How long the dimming behind the dialogue takes to go when it closes.
    float AnimationDuration = DefaultAnimationDuration;
    /// What the dialogue asks about, in the world, such as the piece of furniture whose purchase it confirms: the
    /// panel moves up or down so as not to hide it.
    std::optional<Rect> KeepInView;
    /// A picture of what it asks about, shown between its text and its buttons by a panel that has a place for one.
    SpritePtr Picture;

private:
    std::vector<OnDialogueDismissedHandler> _onDialogueDismissed;
};

/// The welcome of a new café, with a text above and below its picture.
class FirstTimePlayingDialogueBase : public ModalDialogueBase {
public:
    FirstTimePlayingDialogueBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                                 OnDialogueDismissedHandler onDialogueDismissed, std::string topDescription,
                                 std::string bottomDescription)
        : ModalDialogueBase(std::move(title), std::move(description), canDeny, modalType,
                            std::move(onDialogueDismissed), DefaultAnimationDuration),
          TopDescription(std::move(topDescription)),
          BottomDescription(std::move(bottomDescription)) {}

    std::string TopDescription;
    std::string BottomDescription;
};

/// The dialogues of erasing the player's data.
class EraseDataExplanationDialogueBase : public ModalDialogueBase {
public:
    using ModalDialogueBase::ModalDialogueBase;
};

class EraseDataConfirmDialogueBase : public ModalDialogueBase {
public:
    EraseDataConfirmDialogueBase(std::string title, std::string description, bool canDeny, ModalDialogueType modalType,
                                 OnDialogueDismissedHandler onDialogueDismissed, std::string description1)
        : ModalDialogueBase(std::move(title), std::move(description), canDeny, modalType,
                            std::move(onDialogueDismissed), DefaultAnimationDuration),
          Description1(std::move(description1)) {}

    std::string Description1;
};

class EraseDataDoneDialogueBase : public ModalDialogueBase {
public:
    using ModalDialogueBase::ModalDialogueBase;
};

}  // namespace Purrlane

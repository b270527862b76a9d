#pragma once

#include <deque>
#include <memory>

#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class InputBlockerManager;
class ModalDialogueContainer;
class ModalDialoguePanel;

/// The dialogue layer: it shows the queued dialogues one at a time, in the order they came, each on the panel of its
/// kind, and tells each request its answer exactly once. The layer's scene is loaded afresh for every dialogue.
class ModalDialogueController : public UISceneController {
public:
    static constexpr int BackPriority = 400;
    static constexpr const char* DialogueSceneName = "ModalDialogueUI";

    void AddModalDialogueToQueue(std::shared_ptr<ModalDialogueBase> modalDialogue);
    void ShowNextModalDialogue();
    /// Closes the dialogue that is showing, unless it is on its way in or out.
    void TriggerCloseOfCurrentDialogue(bool accepted);
    void TriggerCloseOfCurrentDialogue() { TriggerCloseOfCurrentDialogue(false); }
    bool HandleBackButton();

    template <class T>
    bool IsShowingDialogueOfType() const {
        return IsShowing && dynamic_cast<const T*>(CurrentModalBase.get());
    }
    template <class T>
    bool ContainsOrIsShowingDialogueOfType() const {
        if (IsShowingDialogueOfType<T>()) return true;
        for (const auto& queued : _modalDialogueQueue) {
            if (dynamic_cast<const T*>(queued.get())) return true;
        }
        return false;
    }
    bool ContainsOrIsShowingDialogueOfType(ModalDialogueType type) const;
    std::size_t QueuedCount() const { return _modalDialogueQueue.size(); }

    /// The last dialogue shown, kept after it has closed; `IsShowing` tells.
    std::shared_ptr<ModalDialogueBase> CurrentModalBase;
    Ref<ModalDialoguePanel> CurrentModalPanel;

private:
    void OnInjected() override;
    void OnFinishedLoading();
    void CloseCurrentlyShownModalDialogue(bool accepted);
    /// Whether a card for the level that this level-up request announces is queued or showing.
    bool ContainsOrIsShowingLevelUpFor(const ModalDialogueBase& levelUp) const;
    void SetButtonsUnblocked(bool isUnblocked);

    Ref<ModalDialogueContainer> _modalDialogueContainer;
    std::deque<std::shared_ptr<ModalDialogueBase>> _modalDialogueQueue;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<BackButtonManager> _backButtonManager;
    bool _isClosing = false;
};

}  // namespace Purrlane

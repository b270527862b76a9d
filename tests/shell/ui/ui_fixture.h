#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_files.h"
#include "game_support/game_test.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

/// A screen for the tests: "TestScreenUI", which stays loaded when `keptLoaded` is given to the fixture.
class TestScreenController : public UISceneController {
public:
    static inline bool KeepsLoaded = false;

private:
    void OnInjected() override;
    Inject<BackButtonManager> _backButtonManager;
};

/// The game's project services and a café-like scene that binds the interface's managers.
class UiFixture : public GameTest {
protected:
    explicit UiFixture(bool keepScreenLoaded = false);
    ~UiFixture() override { TestScreenController::KeepsLoaded = false; }

    template <class T>
    static T& Scene() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    static BackButtonManager& Back() { return Get<BackButtonManager>(); }
    static InputBlockerManager& Blockers() { return Scene<InputBlockerManager>(); }
    static ModalDialogueController& Dialogues() { return Scene<ModalDialogueController>(); }
    static TestScreenController& TestScreen() { return Scene<TestScreenController>(); }

    /// Presses and releases at the middle of the node, as a finger would.
    void Tap(Node& node);
    void Tap(Vec2 worldPoint);
};

}  // namespace Purrlane

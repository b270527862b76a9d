#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/app/audio_manager.h"
#include "shell/app/error_handler_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

class BackButtonManager;
class IRewardedVideoService;
class InputBlockerManager;
class LocalizationManager;
class ModalDialogueController;
class ModalDialogueManager;
class UiDevScene;

/// Binds what the room of interface samples needs, as the café scene will.
class UiDevInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<StartableManager> _startableManager;
    Ref<AudioManager> _audio;
    Ref<LoadingScreenUI> _loadingScreen;
    Ref<UiDevScene> _room;
    Ref<ErrorHandlerManager> _errorHandler;
};

/// The developer's screen: a window that pops up over a dimmed room and closes by its button, its cross, the back
/// key or a tap beside it.
class DevScreenUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;

private:
    void AskAQuestion();

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<UiDevScene> _room;
    bool _hasBlocker = false;
};

class DevScreenUIController : public UISceneController {
private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
};

/// A room of interface samples for the developer and the playtests: its buttons queue dialogues, open a screen,
/// raise blockers and bring the loading cover back. It starts like the café does, behind the cover.
class UiDevScene : public Component, public IGameStartable {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void GameStarted() override;
    /// A question whose answers the room counts, so that each can be seen to come once.
    void AskAQuestion();

private:
    void PlayTestVideo();
    void Start() override;
    void Update() override;
    Routine LiftTheCover();
    Routine NapTheButtons();
    Routine ShowTheCoverAwhile();
    void Say(const std::string& key);
    bool CountTheBack();
    void HearAnswer(bool accepted);
    void ShowAnswers();

    Inject<StartableManager> _startableManager;
    Inject<AudioManager> _audioManager;
    Inject<LoadingScreenUI> _loadingScreen;
    Inject<BackButtonManager> _backButtonManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<DevScreenUIController> _screenController;
    Inject<LocalizationManager> _localizationManager;
    Inject<IRewardedVideoService> _videoService;
    bool _videoStarted = false;
    Ref<Text> _status;
    Ref<Text> _answers;
    int _backsWithNothingOpen = 0;
    int _yes = 0;
    int _no = 0;
};

}  // namespace Purrlane

#pragma once

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class HUDUIController;
class InputBlockerManager;
class MenuManager;
class ModalDialogueController;
class NewsManager;
class PopupPackController;
class TutorialUIController;

/// Opens and closes the hub, the screen of news and goals behind the to-do button. It opens by itself when a story
/// has been published since the player last saw one, after whatever else the start put up.
class HubUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfHub = "HubUI";
    static constexpr float BlockerFadeSeconds = 0.2f;
    /// The news opens by itself once the café has been clear of other windows this long.
    static constexpr float ClearSeconds = 0.5f;
    /// How long the news waits at most for the store to start and bring the day's offer.
    static constexpr float OffersWaitSeconds = 8;

    /// The base hide, then one HUD-and-world blocker layer goes.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// The base show; the tutorial's card steps aside until the hub has gone again, as its shelf stands where the
    /// card does.
    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HandleOnNewNewsStoryFound(DateTime date);

private:
    void OnInjected() override;
    Routine ShowWhenClear();

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<BackButtonManager> _backButtonManager;
    Inject<NewsManager> _newsManager;
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    Inject<ModalDialogueController> _modalDialogueController{IfBound};
    Inject<PopupPackController> _popupPackController{IfBound};
    RoutineHandle _showWhenClear;
    /// New news waits for the café to be clear; any showing of the hub meanwhile has shown it.
    bool _newsWaiting = false;
    bool _tutorialCardAside = false;
};

}  // namespace Purrlane

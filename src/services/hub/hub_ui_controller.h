#pragma once

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class InputBlockerManager;
class NewsManager;
class TutorialUIController;

/// Opens and closes the hub, the screen of news and goals behind the to-do button. It opens by itself when a story
/// has been published since the player last saw one.
class HubUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfHub = "HubUI";
    static constexpr float BlockerFadeSeconds = 0.2f;

    /// The base hide, then one HUD-and-world blocker layer goes.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// The base show; the tutorial's card steps aside until the hub has gone again, as its shelf stands where the
    /// card does.
    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HandleOnNewNewsStoryFound(DateTime date);

private:
    void OnInjected() override;

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<BackButtonManager> _backButtonManager;
    Inject<NewsManager> _newsManager;
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    bool _tutorialCardAside = false;
};

}  // namespace Purrlane

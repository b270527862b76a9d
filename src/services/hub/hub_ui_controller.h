#pragma once

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class InputBlockerManager;
class NewsManager;

/// Opens and closes the hub, the screen of news and goals behind the to-do button. It opens by itself when a story
/// has been published since the player last saw one.
class HubUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfHub = "HubUI";
    static constexpr float BlockerFadeSeconds = 0.2f;

    /// The base hide, then one HUD-and-world blocker layer goes.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    void HandleOnNewNewsStoryFound(DateTime date);

private:
    void OnInjected() override;

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<BackButtonManager> _backButtonManager;
    Inject<NewsManager> _newsManager;
};

}  // namespace Purrlane

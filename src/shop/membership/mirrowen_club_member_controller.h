#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class PlushManager;

/// Opens and closes the club's membership panel. It opens by itself when a membership ends, so that the player sees
/// the renewal offer.
class MirrowenClubMemberController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "PlushInfoUI";

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
    Inject<PlushManager> _plushManager;
};

}  // namespace Purrlane

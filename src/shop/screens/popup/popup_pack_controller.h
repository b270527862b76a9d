#pragma once

#include <memory>
#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
struct TimedShopPackInstance;

/// Opens the pop-up of a timed offer over the café: the pack's contents, its countdown, its store price and a buy
/// button. The shop opens it once per offer; the offer's side button and its shop card open it again.
class PopupPackController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPopup = "PopupPackUI";

    void Initialise(BackButtonManager& backButtonManager);
    /// Shows the screen, loading it on first use, and fills it with the offer once it is up.
    void ShowPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);

    const std::shared_ptr<TimedShopPackInstance>& Instance() const { return _instance; }
    bool IfDiscount() const { return _ifDiscount; }

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfPopup;
    std::shared_ptr<TimedShopPackInstance> _instance;
    bool _ifDiscount = false;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane

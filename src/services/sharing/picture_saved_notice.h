#pragma once

#include <string>

#include "engine/core/routine.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class IShareSheet;
class ISocialShareService;
class LocalizationManager;

/// A note that drops in at the top of the screen to say where a copy of a shared picture went, and goes again.
class PictureSavedUIBehaviour : public UIBehaviour {
public:
    static constexpr float ShowSeconds = 4;

    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    /// Shows the folder and the file's name, and starts the time on the screen afresh.
    void Show(const std::string& path);
    /// The text shown, for those who check it.
    std::string Shown() const;

private:
    Routine HideLater();

    Inject<LocalizationManager> _localizationManager;
    RoutineHandle _hideLater;
};

/// On the desktop, sharing a picture keeps a copy of it on the computer; this tells the player where.
class PictureSavedUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfNotice = "PictureSavedUI";

private:
    void OnInjected() override;
    void HandleCopySaved(const std::string& path);

    Inject<IShareSheet> _shareSheet;
    Inject<ISocialShareService> _socialShareService;
};

}  // namespace Purrlane

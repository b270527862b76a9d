#pragma once

#include <deque>
#include <string>

#include "device/game_services.h"
#include "engine/core/routine.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AchievementsManager;
class AudioManager;
class DataManager;
class GlobalSettings;
class IGameServices;
class LocalizationManager;
class MenuManager;
class ModalDialogueController;
class PopupPackController;

/// A little banner that drops in at the top of the screen when an achievement is unlocked, with its badge and name,
/// and goes again. It takes no touches, so the café under it plays on.
class AchievementToastUIBehaviour : public UIBehaviour {
public:
    static constexpr float ShowSeconds = 3.5f;

    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    /// The row's id names the badge and the texts.
    void Show(const std::string& rowID);

private:
    Routine HideLater();

    Inject<LocalizationManager> _localizationManager;
    Inject<AudioManager> _audioManager;
    RoutineHandle _hideLater;
};

/// Shows a toast for each achievement that the desktop's local game service unlocks, one after the other, in the café
/// with no window open: a toast waits while a menu, a dialogue or an offer is up, as it would cover that window's
/// title, and one that is up when such a window opens goes and comes back after it.
/// What a sign-in's catching up unlocks was earned before and shows none.
class AchievementToastUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfToast = "AchievementToastUI";
    /// A toast that waited for windows shows once the café has been clear this long.
    static constexpr float ClearSeconds = 0.5f;

    /// The ids of the rows whose toasts are still to come, the next first.
    const std::deque<std::string>& Waiting() const { return _waiting; }

private:
    void OnInjected() override;
    void HandleUnlocked(const GameServiceAchievement& achievement);
    void ShowNext();
    bool NothingInFront() const;
    Routine ShowWhenClear();
    Routine StepAsideWhenCovered(std::string rowID);

    Inject<IGameServices> _service;
    Inject<DataManager> _dataManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<AchievementsManager> _achievementsManager{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    Inject<ModalDialogueController> _modalDialogueController{IfBound};
    Inject<PopupPackController> _popupPackController{IfBound};
    std::deque<std::string> _waiting;
    RoutineHandle _showWhenClear;
    RoutineHandle _stepAside;
};

}  // namespace Purrlane

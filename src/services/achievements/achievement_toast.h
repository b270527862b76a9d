#pragma once

#include <deque>
#include <string>

#include "device/game_services.h"
#include "engine/core/routine.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class GlobalSettings;
class IGameServices;
class LocalizationManager;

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

/// Shows a toast for each achievement that the desktop's local game service unlocks, one after the other.
class AchievementToastUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfToast = "AchievementToastUI";

private:
    void OnInjected() override;
    void HandleUnlocked(const GameServiceAchievement& achievement);
    void ShowNext();

    Inject<IGameServices> _service;
    Inject<DataManager> _dataManager;
    Inject<GlobalSettings> _globalSettings;
    std::deque<std::string> _waiting;
};

}  // namespace Purrlane

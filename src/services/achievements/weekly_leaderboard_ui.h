#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "services/achievements/game_service_window.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class IGameServices;
class InputBlockerManager;
class LocalGameServices;
class LocalizationManager;
class TimeManager;
class WorldManager;

/// The weekly hearts leaderboard of the desktop's local game service. This computer holds one profile, so the board
/// has one row: the player, with the hearts earned since Monday 02:00 UTC, and the time left until the week turns.
class WeeklyLeaderboardUIBehaviour : public GameServiceWindow {
public:
    void Actions(ActionList& actions) override;

    void Fill(const std::string& playerName, int week, std::int64_t hearts, std::int64_t secondsLeft);
};

/// Opens the weekly leaderboard whenever the desktop's local game service is asked for its own.
class WeeklyLeaderboardUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfScreen = "WeeklyLeaderboardUI";

    bool HandleOnBackButton() override;

private:
    void OnInjected() override;
    void Open(const std::string& leaderboardId);
    /// The saved total belongs to the week it was counted in; in a newer week nothing is earned yet.
    std::int64_t HeartsThisWeek(int week) const;

    Inject<BackButtonManager> _backButtonManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<IGameServices> _service;
    LocalGameServices* _localService = nullptr;
};

}  // namespace Purrlane

/*
 * Shows the player's hearts of this week on a board with a single row, when the desktop's local
 * service is asked for the weekly hearts leaderboard. The controller reads the clock once and
 * derives the week, the total and the time left from it, so the three agree. They are worked out
 * at opening and do not change while the window stays up. The total is the one that
 * AchievementsManager keeps in the inventory.
 */
#include "services/achievements/weekly_leaderboard_ui.h"

#include "device/desktop/local_game_services.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "services/achievements/achievements_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(WeeklyLeaderboardUIBehaviour);

namespace {}  // namespace

void WeeklyLeaderboardUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &WeeklyLeaderboardUIBehaviour::Close);
}

void WeeklyLeaderboardUIBehaviour::Fill(const std::string& playerName, int week, std::int64_t hearts,
                                        std::int64_t secondsLeft) {
    const auto text = [this](const std::string& path) { return GetNode().Find(path)->GetComponent<Text>(); };
    text("Window/Week")->SetText(Format(_localizationManager->GetString("LEADERBOARD_WEEK"), week));
    text("Window/Resets")
        ->SetText(Format(_localizationManager->GetString("LEADERBOARD_RESETS_IN"),
                         TimeManager::GetEventCountdownTimeString(TimeSpan::FromSeconds(secondsLeft))));
    text("Window/Board/Row/Name")->SetText(Format(_localizationManager->GetString("LEADERBOARD_YOU"), playerName));
    text("Window/Board/Row/Hearts/Value")->SetText(std::to_string(hearts));
}

void WeeklyLeaderboardUIController::OnInjected() {
    SceneName = SceneNameOfScreen;
    // It can open over the achievements screen, and the back key closes it first.
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority + 2);
    _localService = dynamic_cast<LocalGameServices*>(&*_service);
    if (_localService) _localService->OnShowLeaderboard.Subscribe(this, [this](const std::string& id) { Open(id); });
}

void WeeklyLeaderboardUIController::Open(const std::string& leaderboardId) {
    // The service passes on whatever id it was asked for; one without a board is logged and opens
    // nothing.
    if (leaderboardId != AchievementsManager::WEEKLY_HEARTS_LEADERBOARD_ID) {
        Log::Warning("Local game services: there is no leaderboard {0}", leaderboardId);
        return;
    }
    if (IsShowing) return;
    ShowUI({this, [this] {
                const auto screen = UIBehaviour.As<WeeklyLeaderboardUIBehaviour>();
                if (!screen || !_localService) return;
                const std::int64_t now = _timeManager->GetUnixTime();
                const int week = AchievementsManager::WeekNumber(now);
                // A week ends where the next begins: for week 2 that is 1602468000 + 3 * 604800 =
                // 1604282400. At the first second of a week the time left is the full 604800.
                const std::int64_t weekEnds = AchievementsManager::WEEKLY_HEARTS_LB_STARTTIME +
                                              static_cast<std::int64_t>(week + 1) * AchievementsManager::SecondsPerWeek;
                screen->Fill(_localService->LocalUser().UserName, week, HeartsThisWeek(week), weekEnds - now);
            }});
}

std::int64_t WeeklyLeaderboardUIController::HeartsThisWeek(int week) const {
    const auto inventory = _worldManager->GetInventory();
    // The stored total belongs to the stored week, which Tick moves on only at its next pass. With
    // 300 hearts stored for week 41, a window opened in week 42 shows 0, not last week's 300.
    return inventory->WeekOfLastLeaderboardSub == week ? inventory->CurrentWeeklyHeartTotal : 0;
}

bool WeeklyLeaderboardUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    // A key pressed during the animation is taken without effect, so it does not go on to close
    // the achievements screen beneath.
    if (!IsAnimating()) HideUI();
    return true;
}

}  // namespace Purrlane

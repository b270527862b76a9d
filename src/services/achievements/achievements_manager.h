#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/game_services.h"
#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/event_parameters.h"
#include "shell/app/tracked_event.h"

namespace Purrlane {

class DataManager;
class GlobalSettings;
class InventoryManager;
class StationManager;
class TimeManager;
class WorldManager;
struct AchievementsData;

/// Reports the player's progress towards the game service's achievements, one per row of `AchievementsData`, and
/// keeps the hearts earned this week for the weekly hearts leaderboard. Progression rows count a tracked event;
/// milestone rows test a fixed condition of the café. Nothing is reported or queued while signed out: the check
/// after the next sign-in reports the whole state again.
class AchievementsManager : public Object, public ITickable {
public:
    static constexpr const char* MILESTONE_COMPLETE_TUTORIAL = "COMPLETE_TUTORIAL";
    static constexpr const char* MILESTONE_EXPAND_CAFE_FIRST = "EXPAND_CAFE_FIRST";
    static constexpr const char* MILESTONE_DISCOVER_FIRST_VIP = "DISCOVER_FIRST_VIP";
    static constexpr const char* MILESTONE_VIP_DISCOVER_ALLTRAITS = "VIP_DISCOVER_ALLTRAITS";
    static constexpr const char* MILESTONE_MAXLEVEL_CAT = "MAXLEVEL_CAT";
    static constexpr const char* MILESTONE_UNLOCK_CAT_LOUNGE = "UNLOCK_CAT_LOUNGE";
    static constexpr const char* MILESTONE_EXPAND_CAFE_FULLY = "EXPAND_CAFE_FULLY";
    static constexpr const char* WEEKLY_HEARTS_LEADERBOARD_ID = "WEEKLY_HEARTS";
    /// Monday 2020-10-12 02:00 UTC, the start of week 0.
    static constexpr std::int64_t WEEKLY_HEARTS_LB_STARTTIME = 1602468000;
    static constexpr std::int64_t SecondsPerWeek = 604800;
    static constexpr float LEADERBOARD_UPDATE_FREQUENCY = 20;

    /// Whole weeks since the start of week 0, truncated toward zero.
    static int WeekNumber(std::int64_t unixSeconds);
    /// min(amount / target * 100, 100); 0 for a target of 0 or less.
    static double ProgressPercent(std::int64_t amount, int target);
    /// The row's id on the game service; builds for China have achievements of their own.
    static std::string ServiceID(const AchievementsData& row, bool chinaOnly);

    /// Start-up: a new cache, the service made the social platform, and a silent sign-in.
    void DoSetup();
    /// Nothing when signed in already; the settings screen's buttons sign in with the dialogue.
    void SignIn(bool silent);
    bool IsSocialAuthenticated() const;
    void ViewAchievementsDashboard();
    void ViewLeaderboardsDashboard();
    /// A developer command; the service keeps its achievements.
    void ResetAchievements() {}

    /// From the event bus, after the bus has counted the event.
    void CheckAchievementsForTrackedEvent(TrackedEvent event, const EventParameters* parameters);
    /// From the inventory, with the delta of every hearts or cat-hearts transaction.
    void IncrementHeartsEarnedTotal(std::int64_t hearts);

    /// 1 when the milestone's condition holds, else 0; 0 for an unknown id.
    int MilestoneAmount(const std::string& milestoneID);
    /// True while the check after a sign-in reports the whole state again: what it unlocks was earned before, in
    /// another data folder or while signed out, and is not news to the player.
    bool IsCatchingUp() const { return _catchingUp; }

    void Tick() override;

private:
    void HandleSignIn(bool success);
    void RefreshCache();
    void HandleAchievementsLoaded(const std::vector<GameServiceAchievement>& achievements);
    void checkAllAchievements();
    void checkAchievement(const AchievementsData& row);

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<StationManager> _stationManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<TimeManager> _timeManager;
    Inject<IGameServices> _gameServices;

    std::map<std::string, GameServiceAchievement> _achivementCache;
    float _lastCheckTime = 0;
    std::int64_t _lastSubmittedWeeklyHeartTotal = 0;
    bool _catchingUp = false;
};

}  // namespace Purrlane

/*
 * Turns the state of the café into achievement progress for the game service, and turns over the
 * weekly hearts total. A successful sign-in loads the service's achievements, and a list that is
 * not empty leads to a check of every row; from then on a tracked event checks just the rows that
 * name it. A check works out the amount from the world or the inventory, makes a percentage of it
 * and reports that. Tick runs apart from this and looks after the week kept in the inventory.
 */
#include "services/achievements/achievements_manager.h"

#include <algorithm>

#include "customers/visits/customer_instance.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/data/achievements_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "layout/lounge/station_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

namespace {

constexpr float TutorialLevel = 3.0f;
// Both expansion levels are compared with a strict greater-than: level 1 earns nothing, level 2
// the first milestone and level 9 the full one.
constexpr int FirstExpansionLevel = 1;
constexpr int FullExpansionLevel = 8;
constexpr std::size_t AllTraits = 4;
constexpr int MaxCatLevel = 10;

}  // namespace

int AchievementsManager::WeekNumber(std::int64_t unixSeconds) {
    // 604,799 seconds after the start is still week 0, and 604,800 is week 1. Truncation also puts
    // the last week before the start into week 0.
    return static_cast<int>((unixSeconds - WEEKLY_HEARTS_LB_STARTTIME) / SecondsPerWeek);
}

double AchievementsManager::ProgressPercent(std::int64_t amount, int target) {
    if (target <= 0) return 0;
    // The cast comes before the division, as whole numbers would lose the fraction: 3 of 8 gives
    // 37.5, and 12 of 8 gives 150, cut to 100.
    return std::min(static_cast<double>(amount) / target * 100, 100.0);
}

std::string AchievementsManager::ServiceID(const AchievementsData& row, bool chinaOnly) {
    return chinaOnly ? Format("{0}_B", row.GooglePlayID) : row.GooglePlayID;
}

void AchievementsManager::DoSetup() {
    _achivementCache.clear();
    _gameServices->Activate();
    SignIn(true);
}

void AchievementsManager::SignIn(bool silent) {
    // Returning here also skips the callback, so a repeated call does not load and check
    // everything again.
    if (IsSocialAuthenticated()) return;
    _gameServices->Authenticate(silent, {this, &AchievementsManager::HandleSignIn});
}

void AchievementsManager::HandleSignIn(bool success) {
    if (success) {
        Log::Info("AchievementsManager: Successful SocialAuthenticatation");
        RefreshCache();
    } else {
        Log::Info("AchievementsManager: Failed to authenticate");
        // A failed sign-in clears this flag whether it was silent or not, and nothing in this
        // class sets it again.
        _worldManager->GetInventory()->ShouldAutoSocialSignIn = false;
    }
}

bool AchievementsManager::IsSocialAuthenticated() const {
    return _gameServices->LocalUser().IsAuthenticated;
}

void AchievementsManager::ViewAchievementsDashboard() {
    Log::Info("ViewAchievementsDashboard() Called");
    _gameServices->ShowAchievementsUI();
}

void AchievementsManager::ViewLeaderboardsDashboard() {
    Log::Info("ViewLeaderboardsDashboard() Called");
    _gameServices->ShowLeaderboardUI(WEEKLY_HEARTS_LEADERBOARD_ID);
}

void AchievementsManager::RefreshCache() {
    if (!IsSocialAuthenticated()) {
        Log::Info("AchievementsManager: not signed in, so no achievements to load");
        return;
    }
    _gameServices->LoadAchievements({this, &AchievementsManager::HandleAchievementsLoaded});
}

void AchievementsManager::HandleAchievementsLoaded(const std::vector<GameServiceAchievement>& achievements) {
    // An empty list ends the chain: the full check does not run, and rows are then checked only as
    // their events come in.
    if (achievements.empty()) {
        Log::Info("No achievements returned");
        return;
    }
    for (const auto& achievement : achievements) {
        // Entries without an id are left out. A reload overwrites entries by id and leaves the
        // others in place.
        if (!achievement.Id.empty()) _achivementCache[achievement.Id] = achievement;
    }
    checkAllAchievements();
}

void AchievementsManager::CheckAchievementsForTrackedEvent(TrackedEvent event, const EventParameters*) {
    // Milestone rows are picked the same way: their event says when to test the condition, not
    // what to count.
    for (const auto& row : _dataManager->AchievementsDataDB.Items)
        if (row->TrackedEvent == event) checkAchievement(*row);
}

void AchievementsManager::checkAllAchievements() {
    // The toast controller reads this flag when an unlock is announced. It is up only while the
    // loop runs, so it covers the unlocks announced from within ReportProgress, not ones that a
    // service would announce later.
    _catchingUp = true;
    for (const auto& row : _dataManager->AchievementsDataDB.Items) checkAchievement(*row);
    _catchingUp = false;
}

void AchievementsManager::checkAchievement(const AchievementsData& row) {
    if (!IsSocialAuthenticated()) return;
    // The cache is keyed by the service's ids, so this finds nothing and a completed achievement is reported again;
    // the service takes a repeat as no change.
    if (const auto cached = _achivementCache.find(row.ID); cached != _achivementCache.end() && cached->second.Completed)
        return;

    // A milestone gives 0 or 1, so with a target of 1 its progress is either 0 or 100 percent.
    const std::int64_t amount = row.AchievementType == AchievementType::Milestone
                                    ? MilestoneAmount(row.ID)
                                    : _worldManager->GetEventCount(row.TrackedEvent);
    const double progress = ProgressPercent(amount, row.Target);
    // Nothing is sent for a milestone that does not hold, an event not yet counted or a target of
    // 0 or less.
    if (progress <= 0) return;

    _gameServices->ReportProgress(
        ServiceID(row, _globalSettings->ChinaOnly), progress,
        {this, [](bool success) {
             Log::Info(success ? "Successfully reported achievement progress" : "Failed to report achievement");
         }});
}

int AchievementsManager::MilestoneAmount(const std::string& milestoneID) {
    // Runs a test over the VIP customers and stops at the first that passes; with no VIPs the
    // answer is false.
    const auto anyVIP = [&](auto test) {
        const auto& vips = _worldManager->WorldInstance->VIPCustomerDB->Items;
        return std::ranges::any_of(vips, [&](const auto& vip) { return test(*vip); });
    };
    // An id that no branch below matches leaves this false, so a new milestone row needs a branch
    // of its own before it can be reported.
    bool holds = false;
    if (milestoneID == MILESTONE_COMPLETE_TUTORIAL) {
        holds = _inventoryManager->GetPlayerLevel() >= TutorialLevel;
    } else if (milestoneID == MILESTONE_EXPAND_CAFE_FIRST) {
        holds = _inventoryManager->GetExpansionLevelCafe() > FirstExpansionLevel;
    } else if (milestoneID == MILESTONE_EXPAND_CAFE_FULLY) {
        holds = _inventoryManager->GetExpansionLevelCafe() > FullExpansionLevel;
    } else if (milestoneID == MILESTONE_DISCOVER_FIRST_VIP) {
        holds = anyVIP([](const VIPCustomerInstance& vip) { return vip.HasDoneFirstSession; });
    } else if (milestoneID == MILESTONE_VIP_DISCOVER_ALLTRAITS) {
        holds = anyVIP([](const VIPCustomerInstance& vip) { return vip.UnlockedTraits.size() >= AllTraits; });
    } else if (milestoneID == MILESTONE_MAXLEVEL_CAT) {
        const auto cats = _worldManager->GetAllCats();
        holds = std::ranges::any_of(cats, [](const auto& cat) { return cat->Level >= MaxCatLevel; });
    } else if (milestoneID == MILESTONE_UNLOCK_CAT_LOUNGE) {
        holds = _stationManager->IsCatLoungeUnlocked();
    }
    return holds ? 1 : 0;
}

void AchievementsManager::IncrementHeartsEarnedTotal(std::int64_t hearts) {
    // The delta is added without a look at the week; starting a new week is left to Tick.
    _worldManager->GetInventory()->CurrentWeeklyHeartTotal += hearts;
}

void AchievementsManager::Tick() {
    const auto now = static_cast<float>(Time::Now());
    // The work is held to one pass in 20 seconds, so a new week may be noticed that much late.
    if (now - _lastCheckTime < LEADERBOARD_UPDATE_FREQUENCY) return;
    _lastCheckTime = now;

    const auto inventory = _worldManager->GetInventory();
    const int week = WeekNumber(_timeManager->GetUnixTime());
    // Any difference starts the total afresh, so a clock set back to an earlier week does so too.
    if (week != inventory->WeekOfLastLeaderboardSub) {
        inventory->CurrentWeeklyHeartTotal = 0;
        inventory->WeekOfLastLeaderboardSub = week;
        Log::Info("Leaderboard: New week. Resetting to {0}", week);
    } else if (inventory->CurrentWeeklyHeartTotal != _lastSubmittedWeeklyHeartTotal && IsSocialAuthenticated()) {
        // Taken over only: the weekly total is not sent to the leaderboard.
        _lastSubmittedWeeklyHeartTotal = inventory->CurrentWeeklyHeartTotal;
    }
}

}  // namespace Purrlane

#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Purrlane {

/// The game service's record of one achievement for the signed-in player.
struct GameServiceAchievement {
    std::string Id;
    /// 0 to 100.
    double PercentCompleted = 0;
    bool Completed = false;
};

/// Who is signed in to the game service.
struct GameServiceUser {
    std::string Id;
    std::string UserName;
    bool IsAuthenticated = false;
};

/// The phone's game service: a signed-in player, their achievements, and the service's own screens for achievements
/// and leaderboards. Answers come on the main thread, possibly in a later frame.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    /// Sets the client up with its default configuration and makes it the game's social platform.
    virtual void Activate() = 0;
    /// Signs in; a silent sign-in shows no dialogue and fails where one would be needed.
    virtual void Authenticate(bool silent, Engine::Callback<bool> onDone) = 0;
    virtual const GameServiceUser& LocalUser() const = 0;
    /// The player's achievements; empty when there are none or the service could not answer.
    virtual void LoadAchievements(Engine::Callback<const std::vector<GameServiceAchievement>&> onLoaded) = 0;
    /// Progress is a percentage; at 100 the achievement is unlocked. `onDone` hears whether the service took it.
    virtual void ReportProgress(const std::string& id, double percent, Engine::Callback<bool> onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace Purrlane

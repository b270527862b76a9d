#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/game_services.h"
#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/object.h"

// The desktop has no game service. This stand-in signs in to a local profile of this computer and keeps the player's
// achievements in a small file in the game's data folder; the game shows them on screens of its own. Nothing leaves
// the machine.
namespace Purrlane {

class LocalGameServices : public Engine::Object, public IGameServices {
public:
    /// The file that holds the profile's achievements.
    static std::filesystem::path FilePath();

    void Activate() override;
    void Authenticate(bool silent, Engine::Callback<bool> onDone) override;
    const GameServiceUser& LocalUser() const override { return _user; }
    void LoadAchievements(Engine::Callback<const std::vector<GameServiceAchievement>&> onLoaded) override;
    void ReportProgress(const std::string& id, double percent, Engine::Callback<bool> onDone) override;
    void ShowAchievementsUI() override { OnShowAchievements.Raise(); }
    void ShowLeaderboardUI(const std::string& leaderboardId) override { OnShowLeaderboard.Raise(leaderboardId); }

    /// The achievements the service offers, as its console would list them. A report for any other id fails.
    void DefineAchievements(const std::vector<std::string>& ids);
    /// The achievement as kept now, or none for an id that is not defined.
    std::optional<GameServiceAchievement> Find(const std::string& id) const;

    /// Raised as the client is set up, so that the game can define its achievements first.
    Engine::Event<> OnActivating;
    /// The game's screens listen.
    Engine::Event<> OnShowAchievements;
    Engine::Event<const std::string&> OnShowLeaderboard;
    /// An achievement has just reached 100 percent.
    Engine::Event<const GameServiceAchievement&> OnUnlocked;

    /// While a test has this off, every sign-in fails.
    bool IsAvailable = true;

private:
    void Load();
    /// On a thread, so that the frame which made progress waits for no disk; a failure is told by the next save.
    void Save();
    GameServiceAchievement* Get(const std::string& id);

    GameServiceUser _user;
    std::vector<GameServiceAchievement> _achievements;
    bool _isLoaded = false;
    Engine::Files::BackgroundWrite _lastWrite;
};

}  // namespace Purrlane

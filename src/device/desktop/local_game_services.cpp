/*
 * Keeps a local profile and its achievements in memory, backed by a JSON file. `Activate` comes
 * first: its event lets the game define the achievements, and the file's progress is then laid
 * over them. `Authenticate` opens the list to `LoadAchievements` and `ReportProgress`, and
 * progress that counts is saved in the background. Changes to achievements happen at once, while
 * the callbacks wait for the next frame.
 */
#include "device/desktop/local_game_services.h"

#include <algorithm>
#include <cstdlib>

#include "device/device_id.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace Purrlane {

using namespace Engine;

namespace {

constexpr double Complete = 100;

// The action is held by value, so what it captured lives in the coroutine until the frame has
// passed.
Routine InNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}

/// The computer's login name stands for the player, as a phone's game service shows its account's name.
std::string ProfileName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        // A variable that is set but empty is passed over like a missing one.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "Player";
}

}  // namespace

std::filesystem::path LocalGameServices::FilePath() {
    return Host::Current().DataFolder / "game_services.json";
}

void LocalGameServices::Activate() {
    OnActivating.Raise();
    // The exchange lets only the first activation load. A later one raises the event again, which
    // does no harm to the list, as `DefineAchievements` skips the ids it knows.
    if (!std::exchange(_isLoaded, true)) Load();
    Log::Info("Local game services: profile {0}, {1} achievements kept in {2}", _user.UserName, _achievements.size(),
              FilePath().string());
}

void LocalGameServices::Authenticate(bool silent, Callback<bool> onDone) {
    // The local profile needs no dialogue, so a silent sign-in succeeds as well as one the player asked for.
    StartRoutine(InNextFrame([this, silent, onDone] {
        // Availability is read when the frame comes, not when the sign-in was asked for. A failed
        // sign-in also ends an earlier one.
        _user.IsAuthenticated = IsAvailable;
        Log::Info("Local game services: {0} sign-in {1}", silent ? "silent" : "interactive",
                  IsAvailable ? "done" : "failed");
        onDone(IsAvailable);
    }));
}

void LocalGameServices::LoadAchievements(Callback<const std::vector<GameServiceAchievement>&> onLoaded) {
    StartRoutine(InNextFrame([this, onLoaded] {
        // A named empty list lets the choice below yield a reference, so the achievements are not
        // copied for the callback.
        static const std::vector<GameServiceAchievement> none;
        onLoaded(_user.IsAuthenticated ? _achievements : none);
    }));
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Callback<bool> onDone) {
    GameServiceAchievement* achievement = _user.IsAuthenticated ? Get(id) : nullptr;
    // From 40 percent, a report of 30 changes nothing and one of 120 is kept as 100 and unlocks.
    // Since a completed achievement never gets in here, its unlock is raised once.
    if (achievement && percent > achievement->PercentCompleted && !achievement->Completed) {
        // As on a real service, progress only grows, and an unlocked achievement stays unlocked.
        achievement->PercentCompleted = std::min(percent, Complete);
        achievement->Completed = achievement->PercentCompleted >= Complete;
        Save();
        if (achievement->Completed) OnUnlocked.Raise(*achievement);
    }
    // The lambda keeps only whether the id was found, as the pointer could be stale by the next
    // frame. A report that brought no progress is still accepted.
    StartRoutine(InNextFrame([onDone, accepted = achievement != nullptr] { onDone(accepted); }));
}

void LocalGameServices::DefineAchievements(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!Get(id)) _achievements.push_back({.Id = id});
    }
}

std::optional<GameServiceAchievement> LocalGameServices::Find(const std::string& id) const {
    const auto found = std::ranges::find(_achievements, id, &GameServiceAchievement::Id);
    return found != _achievements.end() ? std::optional(*found) : std::nullopt;
}

// The pointer leads into the vector and holds only until an achievement is added, so use it at
// once and do not store it.
GameServiceAchievement* LocalGameServices::Get(const std::string& id) {
    const auto found = std::ranges::find(_achievements, id, &GameServiceAchievement::Id);
    return found != _achievements.end() ? &*found : nullptr;
}

void LocalGameServices::Load() {
    // The id is a hash, so the device identifier itself does not end up in the saved file. It
    // stays the same for as long as that identifier does.
    _user.Id = "local-" + Crypto::ToHex(Crypto::Sha256("game services" + DeviceUniqueIdentifier())).substr(0, 24);
    _user.UserName = ProfileName();
    const auto text = Files::Read(FilePath());
    if (!text) return;
    try {
        const Json file = Json::Parse(*text);
        for (const Json::Member& member : file["achievements"].AsObject()) {
            GameServiceAchievement* achievement = Get(member.Name);
            // Progress for an id that is not defined is taken in too; otherwise the next save,
            // which writes the whole list, would drop it.
            if (!achievement) achievement = &_achievements.emplace_back(GameServiceAchievement{.Id = member.Name});
            achievement->PercentCompleted = std::clamp(member.Value["percent"].AsDouble(), 0.0, Complete);
            // Completion is not stored but follows from the percentage, so the two cannot disagree
            // after loading.
            achievement->Completed = achievement->PercentCompleted >= Complete;
        }
    } catch (const JsonError& error) {
        Log::Warning("Local game services: {0} could not be read ({1}); starting afresh", FilePath().string(),
                     error.what());
    }
}

void LocalGameServices::Save() {
    // A write still under way is left to finish: this one holds all that it did.
    if (_lastWrite.IsFinished()) {
        // Taking the finished write out of the member tells its failure once and leaves the member
        // ready for the next.
        if (const auto failure = std::exchange(_lastWrite, {}).Finish()) {
            Log::Warning("Local game services: achievements could not be kept ({0})", *failure);
        }
    }
    Json achievements = Json::Object();
    for (const auto& achievement : _achievements) {
        // An achievement left out of the file keeps, on loading, the state that
        // `DefineAchievements` gave it.
        if (achievement.PercentCompleted > 0)
            achievements.Set(achievement.Id, Json::Object({{"percent", achievement.PercentCompleted}}));
    }
    // The text is built here, before the write starts, so later changes to the list cannot reach
    // the write under way.
    _lastWrite = Files::WriteInBackground(
        FilePath(), Json::Object({{"profile", _user.Id}, {"achievements", achievements}}).ToString());
}

}  // namespace Purrlane

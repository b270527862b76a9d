#include "shell/app/persistence_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/client/platform_server.h"
#include "shell/app/global_settings.h"
#include "shell/app/save_migration.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {
namespace {

std::filesystem::path SavePath() {
    return Host::Current().DataFolder / PersistenceManager::SAVE_FILE_NAME;
}

bool IsRefused(const Lumaro::UserData& answer) {
    return answer.HasErrors(true) || answer.user.maintenance || answer.userGame.maintenance || answer.userGame.reset;
}

}  // namespace

void PersistenceManager::OnInjected() {
    _platformServer->Subscribe(this);
}

bool& PersistenceManager::DataValid() {
    return _worldManager->WorldInstance->DataValid();
}

void PersistenceManager::StartSaveLoop() {
    StopSaveLoop();
    _saveLoop = StartRoutine(SaveLoop(_globalSettings->SaveFrequency));
}

void PersistenceManager::StopSaveLoop() {
    std::exchange(_saveLoop, {}).Stop();
    ForgetSaveInFlight();
}

Routine PersistenceManager::SaveLoop(float period) {
    while (true) {
        co_await Seconds(period);
        SaveGame();
    }
}

void PersistenceManager::SaveGame() {
    const double now = Time::RealSinceStartup();
    // A plain file's writes keep their order, so a local save goes ahead at once; one to the server waits its turn.
    if (_saving && !_globalSettings->SaveLocally) {
        if (now - _lastSaveStartTime <= SAVE_TIMEOUT_TIME) {
            Log::Info("Save already in progress, Queueing. Last save request: {0}, now: {1}", _lastSaveStartTime, now);
            _saveQueued = true;
            return;
        }
        Log::Info("Save timed out. Attemping to save again. Last save request: {0}, now: {1}", _lastSaveStartTime, now);
        ForgetSaveInFlight();
    }
    _saving = true;
    _lastSaveStartTime = now;
    SaveGame({this, &PersistenceManager::HandleSaveComplete});
}

void PersistenceManager::HandleSaveComplete() {
    _saving = false;
    Log::Info("Saved Data at: {0}, Online: {1}", DateTime::Now(), _platformServer->IsOnline());
    if (std::exchange(_saveQueued, false)) {
        Log::Info("Previous Save Queued. Re-triggering save");
        SaveGame();
    }
}

void PersistenceManager::ForgetSaveInFlight() {
    _saving = _saveQueued = false;
}

void PersistenceManager::SaveGame(Callback<> onSaved) {
    if (!DataValid()) {
        Log::Warning("Data invalid, save disabled!");
        ForgetSaveInFlight();
    } else if (_globalSettings->SaveLocally) {
        SaveLocalGame(onSaved);
    } else {
        SaveRemoteGame(onSaved);
    }
}

void PersistenceManager::SaveLocalGame(Callback<> onSaved) {
    MigrateIfOld("Save");
    // The world is written out now, as it stands; the disk takes its time beside the next frame.
    StartRoutine(
        FinishLocalSave(Files::WriteInBackground(SavePath(), _worldManager->WorldInstance->ToJson()), onSaved));
}

Routine PersistenceManager::FinishLocalSave(Files::BackgroundWrite write, Callback<> onSaved) {
    co_await NextFrame();
    if (const auto problem = write.Finish()) {
        Log::Warning(*problem);
        co_return TellOfUnwrittenSave();
    }
    _hasToldOfUnwrittenSave = false;
    Log::Info("Saved state to {0}", SavePath().string());
    if (const auto game = _playerAccountManager->UserGameData()) {
        game->updated_on = static_cast<std::uint32_t>(DateTime::UtcNow().ToUnixSeconds());
        _loginManager->SaveLocalGameRecord();
    }
    onSaved();
}

// Once, not at every save that fails after it: the café plays on, and the save loop keeps trying.
void PersistenceManager::TellOfUnwrittenSave() {
    if (!std::exchange(_hasToldOfUnwrittenSave, true)) _remoteErrorHandler->ShowDataFolderUnwritable(false, {});
    ForgetSaveInFlight();
}

void PersistenceManager::SaveRemoteGame(Callback<> onSaved) {
    MigrateIfOld("Saved");
    if (const auto game = _playerAccountManager->UserGameData()) {
        PurrlanePublicData shown{_worldManager->WorldInstance->InventoryInstance->Level};
        game->publicData = ToJson(shown);
    }
    PostGame("SaveRemoteGame", _worldManager->WorldInstance->ToJson(), onSaved);
}

void PersistenceManager::SaveUserGame(Callback<> onSaved) {
    PostGame("SaveUserGame", "", onSaved);
}

void PersistenceManager::PostGame(std::string_view caller, std::string world, Callback<> onSaved) {
    const auto game = _playerAccountManager->UserGameData();
    // A save that was queued, or the loop's last, can come after a logout.
    if (!game) return ForgetSaveInFlight();

    const auto judge = [=, this, account = _playerAccountManager->AccountInformation](const Lumaro::UserData& answer) {
        account == _playerAccountManager->AccountInformation ? HandleSaveUserResult(answer, onSaved)
                                                             : ForgetSaveInFlight();
    };
    try {
        _platformServer->SaveUser(std::nullopt, *game, std::move(world), {this, judge});
    } catch (const Lumaro::PlayerIDInvalidException&) {
        Log::Info("PersistenceManager: {0} Attempted to save userGame with id 0", caller);
        throw;
    }
}

bool PersistenceManager::IsFromOtherServerVersion(const Lumaro::UserData& answer) const {
    return answer.serverVersion > 0 && _platformSettingsManager->ServerVersionHasValue() &&
           answer.serverVersion != _platformSettingsManager->ServerVersion();
}

void PersistenceManager::HandleSaveUserResult(const Lumaro::UserData& answer, Callback<> onSaved) {
    if (answer.HasError(Lumaro::ErrorCode::ERROR_DESERIALISING_ON_RESUME)) {
        // Should the server have missed it, the local copy has the higher sequence.
        Log::Warning("Error deserialising returned JSON encountered");
    } else if (IsRefused(answer) || IsFromOtherServerVersion(answer)) {
        Log::Info("HandleSaveUserResult - Error on save : {0} errors", answer.errors.size());
        // The game's own server keeps its database in the data folder: when that cannot be written, neither can the
        // save, and retrying at once or starting again would only lose the café played since the last one.
        if (!answer.IsSuccessStatusCode && !Files::CanWriteIn(Host::Current().DataFolder)) {
            return TellOfUnwrittenSave();
        }
        return OnErrorDuringSave.Raise({answer, onSaved});
    } else {
        if (answer.userGame.id == 0) Log::Warning("Trying to overwrite local account information with id == 0");
        _playerAccountManager->SetUserGameData(answer.userGame);
        _hasToldOfUnwrittenSave = false;
    }
    onSaved();
}

void PersistenceManager::LoadGame(Callback<> onLoaded) {
    if (_globalSettings->SaveLocally) {
        LoadLocalGame();
        return onLoaded();
    }
    _platformServer->GetUser(
        {this, [=, this](const Lumaro::UserData& answer) { HandleGetUserResult(answer, onLoaded); }});
}

void PersistenceManager::LoadLocalGame() {
    if (!Files::Exists(SavePath())) {
        Log::Info("{0} data file doesn't exist: {1}. Creating empty world data.", SAVE_FILE_NAME, SavePath().string());
        return _worldManager->InitialiseState();
    }
    try {
        _worldManager->WorldInstance->FromJson(Files::Read(SavePath()).value_or(""));
        DataValid() = true;
        MigrateIfOld("Loaded");
        ResetIfMarked();
    } catch (const JsonError& error) {
        Log::Warning("{0} is unreadable: {1}", SAVE_FILE_NAME, error.what());
        DataValid() = false;
    }
}

void PersistenceManager::HandleGetUserResult(const Lumaro::UserData& answer, Callback<> onLoaded) {
    if (IsRefused(answer) || answer.userGame.id == 0) return OnErrorDuringLoad.Raise({answer, onLoaded});

    _worldManager->WorldInstance->FromJson(answer.userGameBucketsJson);
    _playerAccountManager->SetUserGameData(answer.userGame);
    _loadedAccount = _playerAccountManager->AccountInformation;
    OnGameUserIDChanged.Raise();
    ResetIfMarked();
    MigrateIfOld("Loaded");
    onLoaded();
}

void PersistenceManager::ResetIfMarked() {
    if (!_worldManager->WorldInstance->ShouldResetStateOnLoad()) return;
    Log::Info("Save file is marked for reset. Creating empty world data.");
    _worldManager->InitialiseState();
}

void PersistenceManager::MigrateIfOld(std::string_view what) {
    constexpr std::int64_t Current = SaveInformationInstance::SAVE_VERSION_SPEC;
    const std::int64_t version = _worldManager->WorldInstance->SaveVersion();
    if (version >= Current) return;
    Log::Warning("{0} data version ({1}) less than required version ({2}), migrating save to new version", what,
                 version, Current);
    MigrateSave(*_worldManager);
}

void PersistenceManager::SetAsideUnreadableSave() {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = SavePath();
        aside.replace_filename(Format("WorldInstance.unreadable-{0}.json", number));
    }
    std::error_code failure;
    std::filesystem::rename(SavePath(), aside, failure);
    if (failure) return Log::Warning("The unreadable save could not be set aside: {0}", failure.message());
    Log::Info("The unreadable save is kept as {0}", aside.string());
}

void PersistenceManager::EraseData(Callback<> onSuccess, Callback<> onFailure) {
    if (_globalSettings->SaveLocally) return EraseLocalGame() ? onSuccess() : onFailure();
    _platformServer->EraseAccountData(
        {this, [=](const Lumaro::JsonData& answer) { answer.HasErrors() ? onFailure() : onSuccess(); }});
}

// The save file is the whole café (a save still on its way to the disk is waited for). Once it is gone, nothing may
// write it back before the logout that follows, or the café would open again at the next start.
bool PersistenceManager::EraseLocalGame() {
    if (!Files::Delete(SavePath())) {
        Log::Warning("The save {0} could not be erased", SavePath().string());
        return false;
    }
    StopSaveLoop();
    DataValid() = false;
    Log::Info("Erased the café saved in {0}", SavePath().string());
    return true;
}

// An account chosen at the login has a game record before its world is loaded; a save then would overwrite that world.
void PersistenceManager::GoOnline() {
    Log::Info("Going online!");
    if (_playerAccountManager->UserGameData() && _loadedAccount.lock() == _playerAccountManager->AccountInformation) {
        SaveGame();
    }
}

void PersistenceManager::GoOffline() {
    Log::Info("Going offline!");
}

}  // namespace Purrlane

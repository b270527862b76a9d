/*
 * Chains the steps that must come before the café opens, each started from the callback of the one
 * before: settings, login, save, scene. With local saving the chain ends early, as LogIn opens the
 * café itself and neither Login nor LoadGame is called.
 */
#include "launcher/cafe_direct_start.h"

#include "device/credential_store.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/platform_server.h"
#include "shell/app/global_settings.h"
#include "shell/app/persistence_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CafeDirectStart);

// TODO(GameLoadManager): drop this doorstep once the login scene logs in, loads the save and opens the café
void CafeDirectStart::Start() {
    _platformServer->GetSettings({this, [this](const Lumaro::JsonData& answer) {
                                      _platformSettingsManager->ReadSettings(answer);
                                      LogIn();
                                  }});
}

void CafeDirectStart::LogIn() {
    auto account = AccountFile::Load(*_credentials);
    // A device with no stored account goes on with a blank one, which Login receives like any
    // other.
    if (!account) account = std::make_shared<AccountInformationInstance>();
    if (_globalSettings->SaveLocally) {
        // No login fills the account in on this path, so it gets an empty user record here.
        account->GameUserData = std::make_shared<Lumaro::UserGame>();
        _playerAccountManager->AccountInformation = account;
        Scenes::Load(CafeSceneName);
        return;
    }
    _playerAccountManager->Login(account, {this, [this, account] {
                                               // The account is written only after the login has
                                               // succeeded. A FileError is logged and no more, so
                                               // this run still loads its save.
                                               try {
                                                   AccountFile::Save(*account, *_credentials);
                                               } catch (const FileError& error) {
                                                   Log::Warning(error.what());
                                               }
                                               LoadTheSave();
                                           }});
}

void CafeDirectStart::LoadTheSave() {
    _persistenceManager->LoadGame({this, [] { Scenes::Load(CafeSceneName); }});
}

}  // namespace Purrlane

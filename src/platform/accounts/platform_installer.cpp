/*
 * Fills the container with the platform services, working from platform.json, the global settings
 * and an optional server address. The address is settled first, since both the "ServerURL" text
 * and the platform client's configuration are built from it. The client also receives ReadWorld,
 * which passes saved data through a fresh WorldInstance and returns it as JSON text. Sign-in and
 * credential storage are bound by interface, so code that asks for them need not name the desktop
 * classes.
 */
#include "platform/accounts/platform_installer.h"

#include "device/desktop/file_credential_store.h"
#include "device/desktop/test_account_sign_in.h"
#include "device/device_id.h"
#include "engine/core/assets.h"
#include "foundation/data/dlc_file_store.h"
#include "foundation/data/dlc_manager.h"
#include "foundation/data/encryption_manager.h"
#include "platform/accounts/facebook_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/client/key_chain_manager.h"
#include "platform/client/platform_server.h"
#include "shell/app/global_settings.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"

namespace Purrlane {
namespace {

// Through a new world, so that what the save lacks is not left over from whoever played before.
std::string ReadWorld(const Json& bucket) {
    WorldInstance world;
    FromJson(bucket, world);
    return world.ToJson();
}

}  // namespace

void InstallPlatformBindings(Container& container, const GlobalSettings& settings, std::string serverUrl) {
    const Json build = Assets::ReadJson("platform.json");
    // An address passed in wins, and the staging switch is then not consulted here. The file is
    // read either way, because the keys used below come from it as well. Trailing slashes are
    // dropped afterwards from either source, so an ending of "//" loses both.
    if (serverUrl.empty()) serverUrl = build[settings.UseStagingServer() ? "StagingServer" : "LiveServer"].AsString();
    while (serverUrl.ends_with('/')) serverUrl.pop_back();

    // Bound only after the trimming, so that this text and UrlBase below are the same.
    container.BindValue(std::make_shared<std::string>(serverUrl), "ServerURL");
    container.Bind<Lumaro::PlatformServer>(
        Lumaro::PlatformConfig{.UrlBase = serverUrl,
                               .DeviceId = DeviceUniqueIdentifier(),
                               .Cipher = {build["CacheKey"].AsString(), build["CacheVector"].AsString()},
                               .IsLocalOnly = settings.SaveLocally,
                               .ReadBucket = &ReadWorld});
    container.Bind<Lumaro::KeyChainManager>();
    container.Bind<ICredentialStore, FileCredentialStore>();
    container.Bind<ISocialSignIn, TestAccountSocialSignIn>();
    container.Bind<ISignInWithApple, TestAccountSignInWithApple>().Eager();
    container.Bind<FacebookManager>();
    container.Bind<PlayerAccountManager>();
    container.Bind<PlatformSettingsManager>();
    container.Bind<EncryptionManager>(build["DataKey"].AsString());
    container.Bind<DLCFileStore>();
    container.Bind<DLCManager>();
    container.Bind<PersistenceManager>();
    container.Bind<RemoteErrorHandler>().Eager();
}

}  // namespace Purrlane

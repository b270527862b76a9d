/*
 * Fills the project's container with the services that the login scene and the café share, so that
 * they outlast a change of scene. The launch options are first folded into the settings, and the
 * platform's bindings are then made from the result.
 */
#include "shell/app/global_installer.h"

#include "customers/looks/customer_name_manager.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "device/desktop/analytics_file.h"
#include "device/desktop/desktop_notifications.h"
#include "device/desktop/desktop_storage_permission.h"
#include "device/desktop/test_store_service.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/platform_installer.h"
#include "services/reporting/analytics_manager.h"
#include "services/sharing/purrlane_permission_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/routine_host.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/screens/ui_manager.h"

namespace Purrlane {

namespace {

// The options only add to what was loaded: without `--save-locally`, a `SaveLocally` already set
// in the settings stays set. A language needs both fields, the override flag and the value.
std::shared_ptr<GlobalSettings> SettingsFor(const GameOptions& options) {
    auto settings = GlobalSettings::Load();
    if (options.Developer) settings->EnableDeveloperTools();
    if (options.SaveLocally) settings->SaveLocally = true;
    if (options.Language) {
        settings->OverrideLanguage = true;
        settings->Language = *options.Language;
    }
    return settings;
}

}  // namespace

void InstallProjectBindings(Container& container, const GameOptions& options) {
    const auto settings = SettingsFor(options);
    container.BindValue(settings);
    InstallPlatformBindings(container, *settings, options.ServerUrl);
    // The shared pointer itself is bound, not a copy of its text. `GameLoadManager` injects it
    // under the same name, so emptying the string there also empties it in the options.
    container.BindValue(options.SetAsideServerDatabase, "SetAsideServerDatabase");
    container.Bind<CustomerNameManager>();
    container.Bind<CustomerRegionToColorsManager>();
    container.Bind<DataManager>();
    container.Bind<DeviceManager>();
    container.Bind<WorldManager>();
    container.Bind<LocalizationManager>();
    container.Bind<UIManager>();
    container.Bind<BackButtonManager>();
    container.Bind<IStoragePermission, DesktopStoragePermission>();
    // The schedule of notices outlives the café's scene, as the phone's does.
    container.Bind<ILocalNotifications, DesktopNotifications>();
    container.Bind<PurrlanePermissionManager>();
    container.Bind<TimeManager>().Eager();
    container.Bind<IAnalyticsService, AnalyticsFile>();
    container.Bind<IAttributionService, AnalyticsFile>();
    container.Bind<AnalyticsManager>();
    container.Bind<LoginManager>();
    container.Bind<GameLoadManager>();
    // With no behaviour from the flag, nothing is bound.
    if (const auto store = TestStoreBehaviour::FromFlag(options.StoreFail))
        container.BindValue(std::make_shared<TestStoreBehaviour>(*store));
    // A persistent node stays through scene loads, so routines run on this host are not cut off
    // when the login scene gives way to the café.
    container.BindInstance(Scenes::CreatePersistentNode("RoutineHost")->AddComponent<RoutineHost>());
}

}  // namespace Purrlane

#include "shell/app/global_installer.h"

#include "customers/looks/customer_name_manager.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

namespace {

std::shared_ptr<GlobalSettings> SettingsFor(const GameOptions& options) {
    auto settings = GlobalSettings::Load();
    if (options.Developer) settings->EnableDeveloperTools();
    if (options.Language) {
        settings->OverrideLanguage = true;
        settings->Language = *options.Language;
    }
    return settings;
}

}  // namespace

void InstallProjectBindings(Container& container, const GameOptions& options) {
    container.BindValue(SettingsFor(options));
    container.Bind<CustomerNameManager>();
    container.Bind<CustomerRegionToColorsManager>();
    container.Bind<DataManager>();
    container.Bind<DeviceManager>();
    container.Bind<WorldManager>();
    container.Bind<LocalizationManager>();
    container.Bind<TimeManager>().Eager();
}

}  // namespace Purrlane

/*
 * Builds the café's economy on a fresh world without opening the café scene, and reads back the
 * analytics that were written. The constructor starts the project, then fills and starts a second
 * container, which the destructor disposes of.
 */
#include "game_support/economy_test.h"

#include "device/desktop/analytics_file.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "foundation/data/time_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shop/currency/currency_feedback_manager.h"

namespace Purrlane {

// The order matters: the project must run before its services can be resolved, and the managers
// are bound before the container starts and the event lists are set up.
EconomyTest::EconomyTest() {
    // Nobody has logged in, so the platform client works offline and queues what it would send.
    _host.IsNetworkReachable = false;
    StartProject();
    Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'700'000'000));
    Get<WorldManager>().InitialiseState();
    _cafe = std::make_unique<Container>(Ref<Container>(Scenes::ProjectContainer()));
    BindEconomy(*_cafe);
    _cafe->Start();
    Statistics().SetupEventLists();
}

// Runs before the base class is torn down, so the project's fixture still exists while the
// managers are disposed of.
EconomyTest::~EconomyTest() {
    _cafe->Dispose();
}

void EconomyTest::BindEconomy(Container& container) {
    container.Bind<StatisticsManager>();
    container.Bind<InventoryManager>();
    container.Bind<ItemManager>();
    container.Bind<CurrencyFeedbackManager>();
}

void EconomyTest::AllowAnalyticsUpTo(float maxBuild) {
    PlatformSettingsData settings;
    settings.version = 1;
    // Both platforms get the same limit, so it does not matter which one the test runs as.
    settings.android.max_analytics_version = settings.ios.max_analytics_version = maxBuild;
    Get<PlatformSettingsManager>().SetPlatformSettingsData(settings);
}

std::vector<std::string> EconomyTest::AnalyticsEvents() {
    std::vector<std::string> events;
    // A file that cannot be read counts as empty and gives no events.
    const auto text = Files::Read(AnalyticsFile::CurrentPath()).value_or("");
    for (const std::string& line : Strings::Split(text, '\n')) {
        if (line.empty()) continue;
        const Json entry = Json::Parse(line);
        if (!entry["event"].IsString()) continue;
        std::string event = entry["event"].AsString();
        // An event "buy" with the parameter id of "A" becomes "buy id=A".
        for (const auto& [key, value] : entry["parameters"].AsObject()) event += " " + key + "=" + value.AsString();
        events.push_back(event);
    }
    return events;
}

}  // namespace Purrlane

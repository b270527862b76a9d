/*
 * Reads the build's switches and numbers from settings.json and answers questions that combine
 * them. One table pairs each listed switch with its production value; the reset, the check and the
 * report all walk it, so a switch added there reaches all three. The developer tool and staging
 * getters in the header also demand EnableDeveloperFeatures, so the underscored flags do nothing
 * through them while it is off.
 */
#include "shell/app/global_settings.h"

#include "engine/core/archive.h"
#include "engine/core/assets.h"
#include "engine/os/application.h"

namespace Purrlane {
namespace {

bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

}  // namespace

// A pointer to member lets one row read or write its switch on whichever settings object the
// caller applies it to.
struct GlobalSettings::Switch {
    std::string_view Label;
    bool GlobalSettings::* Field;
    bool InProduction;
};

std::span<const GlobalSettings::Switch> GlobalSettings::Switches() {
    // Static, because the returned span refers to this array after the function has ended.
    static constexpr Switch switches[] = {
        {"Enable Developer Features", &GlobalSettings::EnableDeveloperFeatures, false},
        {"Dev Menu Enabled", &GlobalSettings::_devMenuEnabled, false},
        {"Dev Key Shortcuts Enabled", &GlobalSettings::_devKeyShortcutsEnabled, false},
        {"Show Detailed Errors", &GlobalSettings::_showDetailedErrors, false},
        {"Simulate IOS Build", &GlobalSettings::SimulateIOSBuild, false},
        {"Notifications", &GlobalSettings::Notifications, true},
        {"Save Locally", &GlobalSettings::SaveLocally, false},
        {"Download DLC", &GlobalSettings::DownloadDLC, true},
        {"Disable Rate Game Popup", &GlobalSettings::DisableRateGamePopup, false},
        {"Use Staging Server", &GlobalSettings::_useStagingServer, false},
        {"Override Language", &GlobalSettings::OverrideLanguage, false},
    };
    return switches;
}

std::shared_ptr<GlobalSettings> GlobalSettings::Load() {
    auto settings = std::make_shared<GlobalSettings>();
    FromJson(Assets::ReadJson("settings.json"), *settings, JsonForm::Strict);
    return settings;
}

// Each string is a key in settings.json, so renaming one means changing the file along with it.
void GlobalSettings::Fields(Archive& archive) {
    archive("iosBuildNumber", iosBuildNumber);
    archive("androidVersionCode", androidVersionCode);
    archive("MuteEditorAnalytics", MuteEditorAnalytics);
    archive("EnableDeveloperFeatures", EnableDeveloperFeatures);
    archive("_devMenuEnabled", _devMenuEnabled);
    archive("_devKeyShortcutsEnabled", _devKeyShortcutsEnabled);
    archive("_showDetailedErrors", _showDetailedErrors);
    archive("SimulateIOSBuild", SimulateIOSBuild);
    archive("Notifications", Notifications);
    archive("SaveLocally", SaveLocally);
    archive("DownloadDLC", DownloadDLC);
    archive("DisableRateGamePopup", DisableRateGamePopup);
    archive("_useStagingServer", _useStagingServer);
    archive("_amazonBuild", _amazonBuild);
    archive("ChinaOnly", ChinaOnly);
    archive("StoreProductPrefix", StoreProductPrefix);
    archive("ShareStoreLink", ShareStoreLink);
    archive("SaveFrequency", SaveFrequency);
    archive("CheckMailFrequency", CheckMailFrequency);
    archive("FacebookPage", FacebookPage);
    archive("TwitterPage", TwitterPage);
    archive("TermsOfServicePage", TermsOfServicePage);
    archive("PrivacyPolicyPage", PrivacyPolicyPage);
    archive("OverrideLanguage", OverrideLanguage);
    archive("Language", Language);
}

// The developer menu, shortcut, detailed error and staging switches are left out: their getters
// need EnableDeveloperFeatures, which is already tested here.
bool GlobalSettings::ShowBuildInformation() const {
    return EnableDeveloperFeatures || SimulateIOSBuild || !Notifications || SaveLocally || !DownloadDLC ||
           DisableRateGamePopup || OverrideLanguage;
}

// Off Android the stored flag counts only with developer features on, which lets the Amazon
// variant be tried elsewhere.
bool GlobalSettings::AmazonBuild() const {
    return _amazonBuild && (EnableDeveloperFeatures || IsAndroid());
}

// Every platform but Android gets the iOS number, the editor or a desktop included.
int GlobalSettings::BuildNumber() const {
    return IsAndroid() ? androidVersionCode : iosBuildNumber;
}

void GlobalSettings::EnableDeveloperTools() {
    EnableDeveloperFeatures = _devMenuEnabled = _devKeyShortcutsEnabled = _showDetailedErrors = true;
}

// Settings outside the table, such as ChinaOnly and _amazonBuild, keep their values.
void GlobalSettings::SetProductionOptions() {
    for (const Switch& option : Switches()) this->*option.Field = option.InProduction;
}

void GlobalSettings::SetDebugOptions() {
    // The reset comes first because it turns off the very switches that the next two lines turn
    // on.
    SetProductionOptions();
    EnableDeveloperTools();
    _useStagingServer = true;
}

bool GlobalSettings::IsProductionSetupCorrect() const {
    return std::ranges::all_of(Switches(),
                               [this](const Switch& option) { return this->*option.Field == option.InProduction; });
}

// With SaveLocally as the one difference this gives "Debug options: Save Locally, "; with none,
// just the prefix.
std::string GlobalSettings::GetDebugOptionsSet() const {
    std::string text = "Debug options: ";
    for (const Switch& option : Switches()) {
        if (this->*option.Field != option.InProduction) text.append(option.Label).append(", ");
    }
    return text;
}

}  // namespace Purrlane

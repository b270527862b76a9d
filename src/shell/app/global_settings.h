#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/app/system_language.h"

namespace Engine {
class Archive;
}

namespace Purrlane {

/// The switches, periods and numbers of this build. They are fixed once the game has been launched.
class GlobalSettings {
public:
    /// Reads "settings.json". Throws a `JsonError` when it is damaged.
    static std::shared_ptr<GlobalSettings> Load();
    void Fields(Archive& archive);

    bool UseStagingServer() const { return EnableDeveloperFeatures && _useStagingServer; }
    bool DevMenuEnabled() const { return EnableDeveloperFeatures && _devMenuEnabled; }
    bool DevKeyShortcutsEnabled() const { return EnableDeveloperFeatures && _devKeyShortcutsEnabled; }
    bool ShowDetailedErrors() const { return EnableDeveloperFeatures && _showDetailedErrors; }
    bool ShowBuildInformation() const;
    bool AmazonBuild() const;
    int BuildNumber() const;

    /// For the flag `--dev`: the developer's tools, on the player's own server and save.
    void EnableDeveloperTools();
    void SetProductionOptions();
    void SetDebugOptions();
    void SetAmazon(bool isAmazon) { _amazonBuild = isAmazon; }
    void SetChinaOnlyTarget(bool isChinaOnly) { ChinaOnly = isChinaOnly; }
    bool IsProductionSetupCorrect() const;
    /// Names the switches that differ from a production build.
    std::string GetDebugOptionsSet() const;
    /// The numbers are read from here, so a build has nowhere else to copy them to.
    void ApplyBuildNumbers() const {}

    int iosBuildNumber = 23;
    int androidVersionCode = 22;
    bool MuteEditorAnalytics = true;
    bool EnableDeveloperFeatures = true;
    bool SimulateIOSBuild = false;
    bool Notifications = true;
    bool SaveLocally = true;
    bool DownloadDLC = true;
    bool DisableRateGamePopup = false;
    bool ChinaOnly = false;
    /// How every store product id begins.
    std::string StoreProductPrefix;
    /// The message a shared picture goes out with: where the game can be had.
    std::string ShareStoreLink;
    /// In seconds.
    float SaveFrequency = 30;
    float CheckMailFrequency = 30;
    /// The café's outside pages, as paths on the platform server.
    std::string FacebookPage = "/pages/friends";
    std::string TwitterPage = "/pages/chatter";
    std::string TermsOfServicePage = "/pages/terms";
    std::string PrivacyPolicyPage = "/pages/privacy";
    bool OverrideLanguage = false;
    SystemLanguage Language{};

private:
    struct Switch;
    static std::span<const Switch> Switches();

    bool _devMenuEnabled = false;
    bool _devKeyShortcutsEnabled = false;
    bool _showDetailedErrors = false;
    bool _useStagingServer = false;
    bool _amazonBuild = false;
};

}  // namespace Purrlane

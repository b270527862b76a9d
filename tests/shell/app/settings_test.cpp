/*
 * Checks the global settings and the device facts that depend on them: what ships for production,
 * how the developer switches are gated, and how language and screen shape are reported. The
 * settings object is changed in place and asked again, so the order of the changes within a test
 * matters.
 */
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"
#include "support/engine_test.h"

namespace Purrlane {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, TheShippedSettingsAreThoseOfProduction) {
    const auto settings = GlobalSettings::Load();
    EXPECT_TRUE(settings->IsProductionSetupCorrect()) << settings->GetDebugOptionsSet();
    EXPECT_FALSE(settings->ShowBuildInformation());
    EXPECT_EQ(settings->BuildNumber(), settings->androidVersionCode);

    settings->SaveLocally = true;
    settings->Notifications = false;
    EXPECT_TRUE(settings->ShowBuildInformation());
    // Both departures from production are listed, one switched on and one switched off, and each
    // name is followed by a comma and a space, the last one too.
    EXPECT_EQ(settings->GetDebugOptionsSet(), "Debug options: Notifications, Save Locally, ");
}

TEST_F(SettingsTest, DeveloperFeaturesGateEveryDeveloperSwitch) {
    GlobalSettings settings;
    // The lambda reads the settings anew on each call, so one helper serves all three stages.
    const auto switches = [&] {
        return std::array{settings.DevMenuEnabled(), settings.DevKeyShortcutsEnabled(), settings.ShowDetailedErrors(),
                          settings.UseStagingServer()};
    };
    // The developer tools leave the staging server off; SetDebugOptions adds it. Clearing
    // EnableDeveloperFeatures then turns all four off at once, yet the setup still does not count
    // as production.
    settings.EnableDeveloperTools();
    EXPECT_THAT(switches(), testing::ElementsAre(true, true, true, false));
    settings.SetDebugOptions();
    EXPECT_THAT(switches(), testing::Each(true));
    settings.EnableDeveloperFeatures = false;
    EXPECT_THAT(switches(), testing::Each(false));
    EXPECT_FALSE(settings.IsProductionSetupCorrect());
}

TEST_F(SettingsTest, TheDeviceKnowsItsLanguageAndShape) {
    const auto settings = GlobalSettings::Load();
    Container container;
    container.BindValue(settings);
    const auto device = container.New<DeviceManager>();

    settings->Language = SystemLanguage::French;
    // The chosen language has no effect until OverrideLanguage is set.
    EXPECT_EQ(device->GetCurrentLanguageCode(), "en");
    settings->OverrideLanguage = true;
    EXPECT_EQ(device->GetCurrentLanguageCode(), "fr");

    // Exactly twice as high as wide is not yet tall; one more pixel is.
    _host.ScreenHeight = 2 * _host.ScreenWidth;
    EXPECT_FALSE(device->IsTallScreen());
    ++_host.ScreenHeight;
    EXPECT_TRUE(device->IsTallScreen());
}

TEST(SystemLanguageTest, LocalesMapToLanguagesAndTheServersCodes) {
    using enum SystemLanguage;
    // The case of the code matters: an unknown language gives "en", while Traditional Chinese
    // gives "EN".
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"pt_BR", Portuguese, "pt"}, {"en_GB", English, "en"}, {"vi_VN", Vietnamese, "vi"},
        {"he_IL", Hebrew, "iw"},     {"zh", Chinese, "zh"},    {"zh_TW", ChineseTraditional, "EN"},
        {"nb_NO", Norwegian, "no"},  {"fil_PH", Unknown, "en"}};
    for (const auto& [locale, language, code] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
        EXPECT_EQ(LanguageCodeOf(language), code) << locale;
    }
    EXPECT_EQ(LanguageCodeOf(static_cast<SystemLanguage>(43)), "EN");
}

}  // namespace
}  // namespace Purrlane

/*
 * Answers come from the engine's application layer, the host or the injected settings. The
 * settings can stand in for the real platform and language.
 */
#include "shell/app/device_manager.h"

#include "engine/core/host.h"
#include "engine/os/application.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

Rect DeviceManager::ScreenSafeArea() {
    return Application::SafeArea();
}

bool DeviceManager::IsAmazon() {
    // Worked out on the first call and kept, since neither platform nor maker changes during a
    // run.
    static const bool isAmazon =
        Application::Platform() == RuntimePlatform::Android && Application::DeviceMaker() == "Amazon";
    return isAmazon;
}

bool DeviceManager::IsiOS() const {
    return _globalSettings->SimulateIOSBuild;
}

SystemLanguage DeviceManager::GetCurrentLanguage() const {
    return _globalSettings->OverrideLanguage ? _globalSettings->Language
                                             : LanguageOfLocale(Application::SystemLocale());
}

std::string DeviceManager::GetVersion() const {
    return Host::ApplicationVersion();
}

// The comparison is strict: 1080 by 2160 is not tall, 1080 by 2161 is.
bool DeviceManager::IsTallScreen() const {
    // The main camera fills the screen, so they have one shape.
    return Host::Current().ScreenHeight > 2 * Host::Current().ScreenWidth;
}

std::string DeviceManager::GetDeviceModel() const {
    return Application::DeviceModel();
}

}  // namespace Purrlane

#pragma once

#include "engine/core/container.h"
#include "engine/core/math.h"
#include "shell/app/system_language.h"

namespace Purrlane {

class GlobalSettings;

/// Answers questions about the device and the build.
class DeviceManager : public Object {
public:
    /// Whether the screen has a notch to avoid.
    static bool IsiPhoneX() { return false; }
    /// In pixels.
    static Rect ScreenSafeArea();
    static bool SupportsSignInWithApple() { return false; }
    static bool IsAmazon();

    bool IsiOS() const;
    bool IsInEditor() const { return false; }
    SystemLanguage GetCurrentLanguage() const;
    std::string GetCurrentLanguageCode() const { return LanguageCodeOf(GetCurrentLanguage()); }
    std::string GetVersion() const;
    /// More than twice as high as wide.
    bool IsTallScreen() const;
    std::string GetDeviceModel() const;

private:
    Inject<GlobalSettings> _globalSettings;
};

}  // namespace Purrlane

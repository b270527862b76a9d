#pragma once

#include "engine/ui/text.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class DeviceManager;
class GlobalSettings;
class LocalizationManager;

/// The label that tells a build which is not for the stores apart.
class BuildInfo : public UIBehaviour {
public:
    void RefreshInfoText();

private:
    void Awake() override;
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
    Inject<DeviceManager> _deviceManager;
    Inject<LocalizationManager> _localizationManager;
    Ref<Text> _buildText;
};

}  // namespace Purrlane

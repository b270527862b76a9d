/*
 * Shows the version label only when the global settings ask for it.
 */
#include "shell/ui/screens/build_info.h"

#include "engine/core/format.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(BuildInfo);

void BuildInfo::Awake() {
    if (const Ref<Node> text = GetNode().FindInDepth("Text")) _buildText = text->GetComponent<Text>();
}

void BuildInfo::Start() {
    // Hidden first, so the label stays off whatever state the scene saved it in.
    HideMenu();
    if (!_globalSettings->ShowBuildInformation()) return;
    ShowMenu();
    RefreshInfoText();
}

void BuildInfo::RefreshInfoText() {
    if (_buildText) {
        // The localized string is the format, and the version fills its placeholder.
        _buildText->SetText(
            Format(_localizationManager->GetString("BUILD_INFO_VERSION"), _deviceManager->GetVersion()));
    }
}

}  // namespace Purrlane

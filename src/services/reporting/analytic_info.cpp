#include "services/reporting/analytic_info.h"

#include "engine/ui/text.h"
#include "foundation/lib/scene_object_extension.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/device_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(AnalyticInfo);

// Hidden first, as a game that has already started answers at once.
void AnalyticInfo::Awake() {
    HideMenu();
    _startableManager ? _startableManager->RegisterForStartup(this) : GameStarted();
}

void AnalyticInfo::GameStarted() {
    if (_analyticsManager->ShouldSendAnalytics() || DeviceManager::IsAmazon()) return;
    if (const auto text = SceneObjectExtension::SearchForNamedChild<Text>(GetNode(), "Text")) text->SetText(OffText);
    ShowMenu();
}

}  // namespace Purrlane

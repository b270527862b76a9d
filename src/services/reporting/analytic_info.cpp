#include "services/reporting/analytic_info.h"

#include "engine/ui/text.h"
#include "foundation/lib/scene_object_extension.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/device_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(AnalyticInfo);

void AnalyticInfo::Awake() {
    if (const auto text = SceneObjectExtension::SearchForNamedChild(GetNode(), "Text")) text->SetActive(false);
}

void AnalyticInfo::Start() {
    _startableManager ? _startableManager->RegisterForStartup(this) : GameStarted();
}

// By then the server's settings, which can turn analytics off, have long been read.
void AnalyticInfo::GameStarted() {
    const auto text = SceneObjectExtension::SearchForNamedChild<Text>(GetNode(), "Text");
    if (!text || _analyticsManager->ShouldSendAnalytics() || DeviceManager::IsAmazon()) return;
    text->SetText(OffText);
    text->GetNode().SetActive(true);
}

}  // namespace Purrlane

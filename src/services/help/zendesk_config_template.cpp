/*
 * Links the help desk's scene object to its owner, raising an event when all questions are asked
 * for and switching its screen and loading page on request.
 */
#include "services/help/zendesk_config_template.h"

namespace Purrlane {

REGISTER_COMPONENT(ZendeskConfigTemplate);

void ZendeskConfigTemplate::Fields(Archive& archive) {
    archive("screenObject", _screenObject);
    archive("loadingPage", _loadingPage);
}

void ZendeskConfigTemplate::Actions(ActionList& actions) {
    actions("OpenFAQPage", this, &ZendeskConfigTemplate::OpenFAQPage);
}

void ZendeskConfigTemplate::OpenFAQPage() {
    OnRequestFAQPage.Raise();
}

void ZendeskConfigTemplate::ShowLoadingPage(bool show) {
    // An object without a loading page ignores the call.
    if (_loadingPage) _loadingPage->SetActive(show);
}

void ZendeskConfigTemplate::ActivateScreen() {
    if (_screenObject) _screenObject->SetActive(true);
}

}  // namespace Purrlane

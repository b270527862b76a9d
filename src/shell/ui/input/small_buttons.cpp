/*
 * Holds two small scene buttons whose clicks arrive through named actions. One switches the
 * full-screen blocker by asking the blocker manager for its present state, so it keeps no flag of
 * its own; the other opens the help page in the browser.
 */
#include "shell/ui/input/small_buttons.h"

#include "engine/core/log.h"
#include "engine/os/application.h"
#include "engine/scene/node.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ToggleInputBlockerButton);
REGISTER_COMPONENT(StandaloneHelpButton);

void ToggleInputBlockerButton::Actions(ActionList& actions) {
    actions("OpenInputBlocker", this, &ToggleInputBlockerButton::OpenInputBlocker);
}

void ToggleInputBlockerButton::OpenInputBlocker() {
    // The full-screen blocker itself tells whether it is up; one that is fading out counts as gone.
    const Ref<InputBlocker> blocker = _inputBlockerManager->AllBlocker();
    if (blocker && !blocker->IsKilling()) {
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::All, InputBlocker::FadeSeconds);
    } else {
        // A blocker still fading out is joined and brought back by this call. It has no
        // tap-to-close and no handler, so this button or another caller has to remove it.
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::All, true, false, {}, true);
    }
}

void StandaloneHelpButton::Fields(Archive& archive) {
    archive("faqUrl", _faqUrl);
}

void StandaloneHelpButton::Actions(ActionList& actions) {
    actions("OpenFAQ", this, &StandaloneHelpButton::OpenFAQ);
}

void StandaloneHelpButton::OpenFAQ() {
    Log::Warning("Cannot open Zendesk native FAQ before player has logged in, opening in browser instead");
    // "/help" is put straight behind the server's address, with no separator added; any other
    // value is opened as it stands.
    Application::OpenUrl(_faqUrl.starts_with('/') ? *_serverUrl + _faqUrl : _faqUrl);
}

void StandaloneHelpButton::SetHidden(bool hidden) {
    GetNode().SetActive(hidden);
}

}  // namespace Purrlane

/*
 * Loads the lounge scene when its action fires, and on start switches its own node on or off to
 * match the developer-menu setting.
 */
#include "shell/ui/dev/dev_cat_lounge_button.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(DevCatLoungeButton);

void DevCatLoungeButton::Actions(ActionList& actions) {
    actions("SwitchToCatLoungeScene", this, &DevCatLoungeButton::SwitchToCatLoungeScene);
}

void DevCatLoungeButton::SwitchToCatLoungeScene() {
    Scenes::Load(CatLoungeSceneName);
}

void DevCatLoungeButton::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

}  // namespace Purrlane

/*
 * Turns a drag on this node into picking up the first free cat that has a body, passing on the
 * same pointer event; with no such cat the drag does nothing.
 */
#include "simulation/dev/dev_cat_carrier.h"

#include "engine/scene/node.h"
#include "shell/app/global_settings.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DevCatCarrier);

void DevCatCarrier::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

void DevCatCarrier::OnDrag(PointerEvent& event) {
    for (const auto& cat : _catManager->GetAllFreeCatsInWorld()) {
        if (const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>()) return body->PickUp(event, {});
    }
}

}  // namespace Purrlane

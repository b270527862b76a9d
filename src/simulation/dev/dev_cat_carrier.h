#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CatBehaviour;
class CatManager;
class GlobalSettings;

/// A developer's button in the café, there only with `--dev`, that stands in for a cat's card in the picker: pulled,
/// it puts a walking cat under the finger, to be carried and dropped.
class DevCatCarrier : public Component, public IDragHandler {
public:
    void OnDrag(PointerEvent& event) override;

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
    Inject<CatManager> _catManager;
};

}  // namespace Purrlane

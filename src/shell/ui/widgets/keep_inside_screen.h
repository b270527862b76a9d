#pragma once

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Slides its node sideways, as little as it must, so that it stays on the screen: a tooltip's box beside the edge,
/// while its tail still points at what was tapped. It reckons with its node at full size, so a pop-in does not shake
/// it.
class KeepInsideScreen : public Component {
public:
    void Fields(Archive& archive) override;

    /// Canvas units kept clear at either side.
    float Margin = 16;

private:
    void Awake() override { _homeX = GetNode().AnchoredPosition().x; }
    void LateUpdate() override;

    float _homeX = 0;
};

}  // namespace Purrlane

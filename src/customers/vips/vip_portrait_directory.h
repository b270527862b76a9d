#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The VIPs' portraits, in the order of their numbers; entry 0 is the stranger shown for an id it does not know.
class VIPPortraitDirectory : public Component {
public:
    void Fields(Archive& archive) override;

    /// "VIP_007" gives entry 7; a number past the list gives entry 0.
    SpritePtr GetSpriteForVIPID(const std::string& id) const;
    static int VIPNumber(const std::string& id);

    std::vector<SpritePtr> VIPPortraits;
};

}  // namespace Purrlane

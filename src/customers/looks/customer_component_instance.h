#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// One rig slot of a worn part, and the sprite for it once that has loaded.
struct CustomerPartMixInstance {
    std::string slot;
    std::string key;
    std::shared_ptr<const Sprite> sprite;

    void SetSprite(std::shared_ptr<const Sprite> loaded) { sprite = std::move(loaded); }
};

/// One part that a customer wears.
struct CustomerComponentInstance {
    std::string PartID;

    /// Filled when the looks are applied, and not saved.
    std::vector<std::shared_ptr<CustomerPartMixInstance>> Mixes;

    CustomerComponentInstance() = default;
    explicit CustomerComponentInstance(std::string partID) : PartID(std::move(partID)) {}

    void Fields(Archive& archive) { archive("PartID", PartID); }
};

}  // namespace Purrlane

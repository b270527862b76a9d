#pragma once

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// So many of one upgrade item.
struct UpgradeItemProxy {
    std::string id;
    std::int64_t amount = 0;

    void Fields(Archive& archive) {
        archive("id", id);
        archive("amount", amount);
    }
};

}  // namespace Purrlane

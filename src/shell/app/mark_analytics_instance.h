#pragma once

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The ids of the one-off tutorial analytics that have not been sent yet.
struct MarkAnalyticsInstance {
    std::vector<std::string> WaitToMarkList;

    void Fields(Archive& archive) { archive("WaitToMarkList", WaitToMarkList); }
};

}  // namespace Purrlane

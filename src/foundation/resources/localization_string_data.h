#pragma once

#include <string>
#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// One text of a language.
struct LocalizationStringData {
    std::string Key;
    std::string String;

    void Fields(Archive& archive) {
        archive("Key", Key);
        archive("String", String);
    }
};

}  // namespace Purrlane

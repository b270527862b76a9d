/*
 * Adds a first name to the base row, whose own fields are archived before it.
 */
#pragma once

#include <string>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// One first name.
struct CustomerNameData : BaseData {
    std::string Name;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
    }
};

}  // namespace Purrlane

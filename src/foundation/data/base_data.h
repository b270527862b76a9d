/*
 * Gives rows an ID, equality by that ID and a virtual hook for their fields.
 */
#pragma once

#include <string>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A row of a table.
struct BaseData {
    std::string ID;

    BaseData() = default;
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;
    virtual ~BaseData() = default;

    // Compares the ID alone, whatever the types and other fields; null is never equal.
    virtual bool Equals(const BaseData* other) const { return other && other->ID == ID; }
    virtual void Fields(Archive& archive) { archive("ID", ID); }
};

}  // namespace Purrlane

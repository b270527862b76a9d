#pragma once

#include <string>
#include <vector>

#include "foundation/data/base_data.h"

namespace Purrlane {

/// The rig slots that one type of customer part fills, and the attachment of each.
struct PartTypeToMixesData : BaseData {
    std::string PartType;
    std::vector<std::string> SlotValues;
    std::vector<std::string> AttachmentValues;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("PartType", PartType);
        archive("SlotValues", SlotValues);
        archive("AttachmentValues", AttachmentValues);
    }
};

}  // namespace Purrlane

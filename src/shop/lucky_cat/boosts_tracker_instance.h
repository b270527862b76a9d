#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The level of one boost, and when it was last started.
struct BoostInfoInstance {
    std::string BoostID;
    int CurrLevel = 1;
    /// Unix seconds of game time; 0 for never.
    std::int64_t BoostStartTimeStamp = 0;

    void SetBoostStartTime(std::int64_t timeStamp) { BoostStartTimeStamp = timeStamp; }

    void Fields(Archive& archive) {
        archive("BoostID", BoostID);
        archive("CurrLevel", CurrLevel);
        archive("BoostStartTimeStamp", BoostStartTimeStamp);
    }
};

/// Every boost that has ever been asked for, in that order.
struct BoostsTrackerInstance {
    std::vector<std::shared_ptr<BoostInfoInstance>> BoostInstanceList;
    bool HasIntroducedBoosts = false;

    /// Made when missing.
    std::shared_ptr<BoostInfoInstance> GetBoostInstanceForID(const std::string& id) {
        const auto boost = std::ranges::find(BoostInstanceList, id, &BoostInfoInstance::BoostID);
        if (boost != BoostInstanceList.end()) return *boost;
        return BoostInstanceList.emplace_back(std::make_shared<BoostInfoInstance>(id));
    }

    void Fields(Archive& archive) {
        archive("BoostInstanceList", BoostInstanceList);
        archive("HasIntroducedBoosts", HasIntroducedBoosts);
    }
};

}  // namespace Purrlane

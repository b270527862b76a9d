/*
 * Ties a list of costume parts to one VIP's id and one event theme, and passes all three to the
 * archive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "foundation/data/base_data.h"
#include "progression/events/event_theme.h"

namespace Purrlane {

/// What a VIP wears during events of one theme.
struct VIPOutfitData : BaseData {
    std::string VIPID;
    // The type is qualified because the member of the same name hides it inside the struct.
    Purrlane::EventTheme EventTheme{};
    std::vector<std::shared_ptr<CustomerComponentInstance>> Costume;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("VIPID", VIPID);
        archive("EventTheme", EventTheme);
        archive("Costume", Costume);
    }
};

}  // namespace Purrlane

/*
 * Carries one hand-made customer as plain data: Fields passes the base's fields and then each
 * member to the archive, under a key that matches the member's name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "foundation/data/base_data.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

/// A customer who is written, not rolled.
struct UniqueCustomerData : BaseData {
    std::string Name;
    bool IsMale = false;
    std::string Occupation;
    std::vector<std::shared_ptr<CustomerComponentInstance>> Parts;
    // The braces keep the trait from being indeterminate until the archive fills it.
    CatTrait DesiredTrait{};

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("IsMale", IsMale);
        archive("Occupation", Occupation);
        archive("Parts", Parts);
        archive("DesiredTrait", DesiredTrait);
    }
};

}  // namespace Purrlane

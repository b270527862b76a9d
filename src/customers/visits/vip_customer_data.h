/*
 * Holds one regular's identity, story, wishes and looks as plain members. Fields hands the base's
 * fields and then each member to the archive, under a key that matches the member's name. A member
 * added here needs its own line in Fields too, or the archive never meets it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "foundation/data/base_data.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

/// A regular with a story, told a paragraph for each of four wishes.
struct VIPCustomerData : BaseData {
    std::string Name;
    bool IsMale = false;
    int Age = 0;
    std::string OccupationID;
    // The digit ties a description to the desired trait of the same number. They are separate
    // members, not a list, so the pairing rests on the names alone.
    std::string Description1;
    std::string Description2;
    std::string Description3;
    std::string Description4;
    CatTrait DesiredTrait1{};
    CatTrait DesiredTrait2{};
    CatTrait DesiredTrait3{};
    CatTrait DesiredTrait4{};
    std::vector<std::shared_ptr<CustomerComponentInstance>> Parts;
    int LevelUnlocked = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("IsMale", IsMale);
        archive("Age", Age);
        archive("OccupationID", OccupationID);
        archive("Description1", Description1);
        archive("Description2", Description2);
        archive("Description3", Description3);
        archive("Description4", Description4);
        archive("DesiredTrait1", DesiredTrait1);
        archive("DesiredTrait2", DesiredTrait2);
        archive("DesiredTrait3", DesiredTrait3);
        archive("DesiredTrait4", DesiredTrait4);
        archive("Parts", Parts);
        archive("LevelUnlocked", LevelUnlocked);
    }
};

}  // namespace Purrlane

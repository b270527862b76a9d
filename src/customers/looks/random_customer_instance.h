/*
 * Holds one customer's identity and looks as plain data, filled either by the long constructor or
 * field by field through Fields. The struct checks nothing itself, so a default-made instance is a
 * valid but blank customer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "customers/looks/personality_type.h"
#include "customers/looks/region.h"
#include "customers/looks/star_sign.h"

namespace Purrlane {

/// Who a customer is and what they look like.
struct RandomCustomerInstance {
    bool IsMale = false;
    std::string FirstName;
    // The long constructor does not take a last name, so it stays empty until someone sets it.
    std::string LastName;
    /// 0 for a unique customer.
    int Age = 0;
    std::string OccupationID;
    bool IsUniqueCustomer = false;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the struct.
    Purrlane::Region Region{};
    Purrlane::PersonalityType PersonalityType{};
    Purrlane::StarSign StarSign{};
    // Copying the struct copies the pointers only, so both copies share the same component
    // objects.
    std::vector<std::shared_ptr<CustomerComponentInstance>> Components;

    RandomCustomerInstance() = default;
    RandomCustomerInstance(bool isMale, std::string firstName, int age, std::string occupationID,
                           Purrlane::Region region, Purrlane::PersonalityType personalityType,
                           Purrlane::StarSign starSign,
                           std::vector<std::shared_ptr<CustomerComponentInstance>> components, bool isUniqueCustomer)
        : IsMale(isMale),
          FirstName(std::move(firstName)),
          Age(age),
          OccupationID(std::move(occupationID)),
          IsUniqueCustomer(isUniqueCustomer),
          Region(region),
          PersonalityType(personalityType),
          StarSign(starSign),
          Components(std::move(components)) {}

    // The archive knows each field by its quoted name. A field added to the struct must be added
    // here too, or the archive will not see it.
    void Fields(Archive& archive) {
        archive("IsMale", IsMale);
        archive("FirstName", FirstName);
        archive("LastName", LastName);
        archive("Age", Age);
        archive("OccupationID", OccupationID);
        archive("IsUniqueCustomer", IsUniqueCustomer);
        archive("Region", Region);
        archive("PersonalityType", PersonalityType);
        archive("StarSign", StarSign);
        archive("Components", Components);
    }
};

}  // namespace Purrlane

#pragma once

#include <span>
#include "customers/looks/customer_name_data.h"
#include "customers/looks/region.h"
#include "engine/core/object.h"
#include "foundation/data/data_provider.h"

namespace Purrlane {

/// The first names of each region, which `DataManager` fills for the player's language.
class CustomerNameManager : public Object {
public:
    using Names = DataProvider<CustomerNameData>;
    struct List {
        const char* Name;
        Purrlane::Region Region;
        bool IsMale;
        Names CustomerNameManager::* Table;
    };
    static std::span<const List> Lists();

    const Names& GetFirstNameDatabase(Region region, bool isMale) const;
    /// Both are empty when there is no such name.
    std::string GetRandomFirstName(Region region, bool isMale) const;
    std::string LookupFirstName(std::string_view nameID, Region region, bool isMale) const;

    Names AmericaEuropeMaleNamesDB;
    Names AmericaEuropeFemaleNamesDB;
    Names EastAsiaMaleNamesDB;
    Names EastAsiaFemaleNamesDB;
    Names SouthAsiaMaleNamesDB;
    Names SouthAsiaFemaleNamesDB;
    Names AfricaMaleNamesDB;
    Names AfricaFemaleNamesDB;
    Names SouthAmericaPolynesiaMaleNamesDB;
    Names SouthAmericaPolynesiaFemaleNamesDB;
};

}  // namespace Purrlane

/*
 * Finds the table of first names for a region and gender, and draws or looks up a name in it.
 * Lists ties each table's name to its region, gender and member, and both name methods reach their
 * table through GetFirstNameDatabase.
 */
#include "customers/looks/customer_name_manager.h"

namespace Purrlane {

std::span<const CustomerNameManager::List> CustomerNameManager::Lists() {
    using Self = CustomerNameManager;
    using enum Region;
    // The tables are given as pointers to members, so one constant list serves every manager; a
    // new table needs a row here to be found.
    static constexpr List lists[] = {
        {"AmericaEuropeMaleNames", AmericaEurope, true, &Self::AmericaEuropeMaleNamesDB},
        {"AmericaEuropeFemaleNames", AmericaEurope, false, &Self::AmericaEuropeFemaleNamesDB},
        {"EastAsiaMaleNames", EastAsia, true, &Self::EastAsiaMaleNamesDB},
        {"EastAsiaFemaleNames", EastAsia, false, &Self::EastAsiaFemaleNamesDB},
        {"SouthAsiaMaleNames", SouthAsia, true, &Self::SouthAsiaMaleNamesDB},
        {"SouthAsiaFemaleNames", SouthAsia, false, &Self::SouthAsiaFemaleNamesDB},
        {"AfricaMaleNames", Africa, true, &Self::AfricaMaleNamesDB},
        {"AfricaFemaleNames", Africa, false, &Self::AfricaFemaleNamesDB},
        {"SouthAmericaPolynesiaMaleNames", SouthAmericaPolynesia, true, &Self::SouthAmericaPolynesiaMaleNamesDB},
        {"SouthAmericaPolynesiaFemaleNames", SouthAmericaPolynesia, false, &Self::SouthAmericaPolynesiaFemaleNamesDB},
    };
    return lists;
}

const CustomerNameManager::Names& CustomerNameManager::GetFirstNameDatabase(Region region, bool isMale) const {
    for (const List& list : Lists()) {
        if (list.Region == region && list.IsMale == isMale) return this->*list.Table;
    }
    // A pair without a row falls back to this table, so the caller gets a valid reference either
    // way.
    return AmericaEuropeMaleNamesDB;
}

std::string CustomerNameManager::GetRandomFirstName(Region region, bool isMale) const {
    // A null row, as when nothing can be drawn, becomes an empty name.
    const auto row = GetFirstNameDatabase(region, isMale).GetRandomItem();
    return row ? row->Name : std::string();
}

std::string CustomerNameManager::LookupFirstName(std::string_view nameID, Region region, bool isMale) const {
    const auto row = GetFirstNameDatabase(region, isMale).GetByID(nameID);
    return row ? row->Name : std::string();
}

}  // namespace Purrlane

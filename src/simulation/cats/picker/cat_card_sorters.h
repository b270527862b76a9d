#pragma once

#include <cstdint>

namespace Purrlane {

class CatManager;
struct CatInstance;

/// The hearts the cat still needs for its next level.
std::int64_t HeartsStillNeeded(const CatManager& catManager, const CatInstance& cat);

/// For a station: the highest level first; on equal levels, the cat nearest its next level first.
bool CatCardStationSorter(const CatManager& catManager, const CatInstance& a, const CatInstance& b);

/// For a customer: the lowest level that will do first; on equal levels, the cat furthest from its next level first.
bool RegularCustomerSorter(const CatManager& catManager, const CatInstance& a, const CatInstance& b);

}  // namespace Purrlane

/*
 * Holds the out-of-line parts of a grid cell: the list of owners that reservations and obstacles
 * share, and the text forms for debugging.
 */
#include "simulation/navigation/navigation_cell.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"

namespace Purrlane {
namespace {

/// A debug figure as "$1,234": whole, grouped, and nothing after the sign for zero.
std::string Money(float value) {
    // Rounded before the test for zero, so 0.4 prints as "$" and a diagonal cost of 1.41 as "$1".
    const float rounded = Math::Round(value);
    return rounded == 0 ? "$" : "$" + Format("{0:n0}", rounded);
}

}  // namespace

std::string GridPosition::ToString() const {
    return Format("({0},{1})", X, Y);
}

void NavigationCell::AddOwner(ObjectId owner) {
    if (!HasOwner(owner)) Owners.push_back(owner);
}

// Replaces the whole list, whereas AddOwner leaves the other owners in place.
void NavigationCell::SetOwner(ObjectId owner) {
    Owners = {owner};
}

void NavigationCell::RemoveOwner(ObjectId owner) {
    std::erase(Owners, owner);
}

bool NavigationCell::HasOwner(ObjectId owner) const {
    return std::ranges::find(Owners, owner) != Owners.end();
}

void NavigationCell::ThrowUnknownHeuristic() {
    throw std::logic_error("Heuristic method not implemented");
}

std::string NavigationCell::ToString() const {
    return Format("{0} S={1}, H={2}, C={3}", GridPosition, Money(Score), Money(Heuristic), Money(Cost));
}

}  // namespace Purrlane

/*
 * Asks the navigation manager for paths on behalf of one walker and moves its reservation along
 * with them. _lastDestination remembers the one spot that is reserved, so a new path is requested
 * in a fixed order: release the old spot, find the path, reserve its end.
 */
#include "simulation/navigation/navigation_agent.h"

#include "engine/core/archive.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/navigation_path.h"

namespace Purrlane {

REGISTER_COMPONENT(NavigationAgent);

void NavigationAgent::Fields(Archive& archive) {
    archive("AgentSize", AgentSize);
}

float NavigationAgent::NavigationCellSize() const {
    return _navigationManager->GetCellSize();
}

void NavigationAgent::SetLocationReserved(Vec2 point, bool reserved) {
    // The node's id marks whose reservation it is. AgentSize should not change between reserving
    // and releasing, or the two boxes cover different cells.
    _navigationManager->SetCellsReservedInBounds(Rect::FromCenter(point, AgentSize), reserved, GetNode().Id());
}

void NavigationAgent::ReserveCurrentPosition() {
    _lastDestination = GetNode().Position();
    SetLocationReserved(_lastDestination, true);
}

void NavigationAgent::UnreserveLastDestination() {
    SetLocationReserved(_lastDestination, false);
}

void NavigationAgent::SetDestinationReserved(bool reserved) {
    // Without a path there is no end to reserve, and _lastDestination keeps its value.
    if (!_navigationPath) return;
    _lastDestination = _navigationPath->PeekDestination();
    SetLocationReserved(_lastDestination, reserved);
}

void NavigationAgent::PathToPoint(Vec2 point, bool nextBest) {
    // Released first, because SetDestinationReserved overwrites _lastDestination, after which the
    // old cells could no longer be found.
    UnreserveLastDestination();
    _navigationPath = _navigationManager->FindPathToPoint(GetNode().Position(), point, nextBest);
    if (!_navigationPath) _navigationPath = _navigationManager->FindDirectPathToPoint(point);
    SetDestinationReserved(true);
}

void NavigationAgent::PathToClosestFreeSpace() {
    UnreserveLastDestination();
    _navigationPath = _navigationManager->PathToClosestFreePoint(GetNode().Position());
    SetDestinationReserved(true);
}

bool NavigationAgent::HasNextPoint() const {
    return _navigationPath && _navigationPath->HasNextPoint();
}

// Needs a path, as do the other point getters below: check HasNextPoint or GetPathLength first,
// which answer false and 0 when there is none.
Vec2 NavigationAgent::GetNextPoint() {
    return _navigationPath->GetNextPoint();
}

std::vector<Vec2> NavigationAgent::GetFunneledPoints() {
    return _navigationPath->GetFunnelPoints();
}

Vec2 NavigationAgent::GetPoint(int index) const {
    return _navigationPath->PeekPoint(index);
}

int NavigationAgent::GetPathLength() const {
    return _navigationPath ? _navigationPath->GetPathLength() : 0;
}

Vec2 NavigationAgent::PeekDestination() const {
    return _navigationPath->PeekDestination();
}

void NavigationAgent::DrawPath() const {
    if (_navigationPath) _navigationPath->Draw();
}

}  // namespace Purrlane

#pragma once

#include "engine/core/container.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// How much of each map is open. The café grows as the player's level rises, the lounge as its stations do; the world
/// and camera bounds follow the open area, and a lock marker over the next area tells the level that opens it.
class ExpansionManager : public Object, public IMapContextSwitchable {
public:
    using HandleUpdateWorldArea = Event<const Rect& /*worldArea*/, MapID /*newMapID*/>;

    HandleUpdateWorldArea OnUpdateWorldArea;
    float NavigationMargin = 0;
    float CameraMargin = 0.8f;

    void UpdateBoundsFromUnlockedAreas();
    Rect GetTotalUnlockedArea() const;
    /// Left and bottom edges inside, right and top edges outside.
    bool UnlockedAreaContains(Vec2 point) const;
    int GetNumberOfUnlockedExpansions() const;
    int GetNextUnlockLevel() const;
    int GetMaxCustomersForNumUnlockedExpansions(int numExpantions) const;
    const Rect& TotalUnlockedArea() const { return _totalUnlockedArea; }

    // The map switch.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;

private:
    static constexpr int MapSwitchPriority = 10;

    Rect _totalUnlockedArea{};
    MapID _currentMapID = MapID::Cafe;
};

}  // namespace Purrlane

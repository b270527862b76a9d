#pragma once

#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// Something that hears of the moves between the café and the lounge. Every listener is an `Object`.
class IMapContextSwitchable {
public:
    virtual ~IMapContextSwitchable() = default;

    /// While the cover is up, after the current map has changed.
    virtual void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) = 0;
    /// Once the cover has gone.
    virtual void OnMapContextSwitchCompleted(MapID targetMapID) = 0;
    /// In place of `OnMapContextSwitchLoadingScreenShown` for a listener that needs several frames, and says so with
    /// `ShouldWaitForContextSwitch`: the switch waits for it to end. Others do not have it.
    virtual Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID);
    virtual bool ShouldWaitForContextSwitch() const { return false; }
};

}  // namespace Purrlane

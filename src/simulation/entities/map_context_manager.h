#pragma once

#include <vector>

#include "engine/core/container.h"
#include "engine/core/math.h"
#include "engine/core/task_runner.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class LoadingScreenUI;
class StatisticsManager;

/// The listeners of map switches, told in order of priority, highest first. A listener that joins or leaves while they
/// are being told is still told in that pass, after the others, and the list changes once the pass is through.
class MapContextSwitchableManager : public Object {
public:
    struct SwitchableWithPriority {
        Ref<IMapContextSwitchable> switchable;
        int priority = 0;

        /// A descending order: -1 when this one is told first.
        int CompareTo(const SwitchableWithPriority& other) const {
            return priority > other.priority ? -1 : priority == other.priority ? 0 : 1;
        }
    };

    /// Once: a second registration keeps the first priority.
    void RegisterForMapContextSwitching(Ref<IMapContextSwitchable> switchable, int priority);
    void DeregisterForMapContextSwitching(Ref<IMapContextSwitchable> switchable);

    Routine TriggerOnMapContextSwitchLoadingScreenShown(MapID targetMapID);
    void TriggerOnMapContextSwitchCompleted(MapID targetMapID);

private:
    bool IsListed(const Ref<IMapContextSwitchable>& switchable) const;
    void SortByPriority();
    /// Those who joined during the pass are told and listed, those who left are taken off, until both queues are empty.
    Routine DrainQueues(MapID targetMapID);
    void DeregisterListed(const SwitchableWithPriority& entry);
    Routine TellLoadingScreenShown(Ref<IMapContextSwitchable> switchable, MapID targetMapID);

    std::vector<SwitchableWithPriority> _switchables;
    std::vector<SwitchableWithPriority> _switchablesInQueue;
    std::vector<SwitchableWithPriority> _switchablesOutQueue;
    bool _switchableIterationInProgress = false;
};

/// Which of the two maps is shown, and the move from one to the other behind the lounge's cover: the cover fades in,
/// the map changes and every listener is told, the cover fades out, and the listeners hear that the move is done.
/// The café lies right of the separation point and the lounge on it and to its left.
class MapContextManager : public Object {
public:
    /// Dropped while a switch runs. A request for the map on screen runs the whole sequence all the same.
    void RequestContextSwitch(MapID targetMapID);
    bool IsMapContextTransitionInProgress() const { return _contextTransitionInProgress; }
    MapID CurrentMapContext() const { return _currentMapContext; }

    static void SetMapContextSeparationPoint(Vec2 point);
    static Vec2 MapContextSeparationPoint();
    static MapID GetMapIDForPosition(Vec2 position) { return GetMapIDForPosition(position.x, position.y); }
    static MapID GetMapIDForPosition(float x, float y);

private:
    Routine SwitchContext(MapID targetMapID);

    bool _contextTransitionInProgress = false;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Inject<StatisticsManager> _statsManager;
    Inject<LoadingScreenUI> _loadingScreenUI;
    MapID _currentMapContext = MapID::Cafe;
    TaskRunner _switchTask;
};

/// Marks the border between the two maps: where it stands in the scene, the lounge ends and the café begins.
class MapContextSeparator : public Component {
private:
    void Awake() override;
    /// A scene that is taken down leaves no border behind for the next one.
    void OnDestroy() override;
};

}  // namespace Purrlane

/*
 * Runs the move between the two maps as one coroutine and tells the registered listeners about it
 * in two passes, one behind the cover and one after it has gone. RequestContextSwitch starts
 * SwitchContext, which changes the current map and then hands each pass to
 * MapContextSwitchableManager. A pass walks a sorted list that must not change under it, so joins
 * and departures made meanwhile go through two queues that are drained before the pass ends. The
 * border between the maps is a single shared point, written by the separator component and read to
 * tell which map a position belongs to.
 */
#include "simulation/entities/map_context_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/statistics_manager.h"
#include "simulation/animation/renderer_interface.h"
#include "simulation/entities/map_separation.h"

namespace Purrlane {

REGISTER_COMPONENT(MapContextSeparator);

namespace {

/// Waits for the cover to finish fading; when it was refused, as it is for a cover already up, for one frame.
Routine AwaitCover(RoutineHandle fade) {
    if (fade.IsRunning()) {
        co_await fade;
    } else {
        co_await NextFrame();
    }
}

}  // namespace

// Throws at the call itself, since this default is a plain function and not a coroutine. A
// listener that returns true from ShouldWaitForContextSwitch therefore has to override it.
Routine IMapContextSwitchable::OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) {
    throw NotSupported("OnMapContextSwitchLoadingScreenShownAsync");
}

bool MapContextSwitchableManager::IsListed(const Ref<IMapContextSwitchable>& switchable) const {
    return std::ranges::any_of(_switchables, [&](const auto& listed) { return listed.switchable == switchable; });
}

// New entries go at the end, whatever their priority, because each pass sorts the list before it
// walks it. During a pass they go to the queue instead.
void MapContextSwitchableManager::RegisterForMapContextSwitching(Ref<IMapContextSwitchable> switchable, int priority) {
    if (IsListed(switchable)) return Log::Warning("IMapContextSwitchable already registered! Sorry for yelling!");
    auto& list = _switchableIterationInProgress ? _switchablesInQueue : _switchables;
    list.push_back({switchable, priority});
}

// A listener that is not in the list is ignored. During a pass the entry is only noted, because
// erasing it at once would shift the later ones down and the index walk would skip one of them.
void MapContextSwitchableManager::DeregisterForMapContextSwitching(Ref<IMapContextSwitchable> switchable) {
    const auto listed =
        std::ranges::find_if(_switchables, [&](const auto& entry) { return entry.switchable == switchable; });
    if (listed == _switchables.end()) return;
    if (_switchableIterationInProgress) {
        _switchablesOutQueue.push_back(*listed);
    } else {
        _switchables.erase(listed);
    }
}

void MapContextSwitchableManager::SortByPriority() {
    // An object that never woke is not told that it ends, so it cannot leave by itself.
    std::erase_if(_switchables, [](const auto& entry) { return !entry.switchable; });
    // The sort is stable, so listeners of equal priority are told in the order they were listed:
    // priorities 0, 12, 0 become 12, 0, 0 with the two zeros in their old order.
    std::ranges::stable_sort(_switchables, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
}

// The listener is taken by value, so the coroutine keeps its own reference while it is suspended
// and does not depend on an entry in a vector. Callers await one listener at a time, so a slow one
// holds up all that follow.
Routine MapContextSwitchableManager::TellLoadingScreenShown(Ref<IMapContextSwitchable> switchable, MapID targetMapID) {
    // A listener destroyed during the pass has nothing left to hear.
    if (!switchable) co_return;
    if (switchable->ShouldWaitForContextSwitch()) {
        co_await switchable->OnMapContextSwitchLoadingScreenShownAsync(targetMapID);
    } else {
        switchable->OnMapContextSwitchLoadingScreenShown(targetMapID);
    }
}

Routine MapContextSwitchableManager::TriggerOnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    // Raised before the first listener is told and lowered only after the queues are drained. A
    // listener that joins or leaves while the queues are being drained is thus queued too, and
    // picked up by the next round of the drain loop.
    _switchableIterationInProgress = true;
    SortByPriority();
    // By index: those who join meanwhile wait in the queue, so the list does not grow under the walk.
    for (std::size_t index = 0; index < _switchables.size(); ++index) {
        co_await TellLoadingScreenShown(_switchables[index].switchable, targetMapID);
    }
    co_await DrainQueues(targetMapID);
    _switchableIterationInProgress = false;
}

// The same pass without waiting: it runs to its end within the call, so it drains the queues in
// its own loop instead of awaiting DrainQueues.
void MapContextSwitchableManager::TriggerOnMapContextSwitchCompleted(MapID targetMapID) {
    _switchableIterationInProgress = true;
    SortByPriority();
    const auto tell = [targetMapID](const SwitchableWithPriority& entry) {
        if (entry.switchable) entry.switchable->OnMapContextSwitchCompleted(targetMapID);
    };
    for (std::size_t index = 0; index < _switchables.size(); ++index) tell(_switchables[index]);
    while (!_switchablesInQueue.empty() || !_switchablesOutQueue.empty()) {
        // The exchange moves the queue out and leaves an empty one, so a listener that registers
        // another while being told adds to the new queue and does not disturb this loop. The outer
        // loop then finds it.
        for (const auto& joined : std::exchange(_switchablesInQueue, {})) {
            tell(joined);
            _switchables.push_back(joined);
        }
        for (const auto& left : std::exchange(_switchablesOutQueue, {})) DeregisterListed(left);
    }
    _switchableIterationInProgress = false;
}

Routine MapContextSwitchableManager::DrainQueues(MapID targetMapID) {
    while (!_switchablesInQueue.empty() || !_switchablesOutQueue.empty()) {
        for (const auto& joined : std::exchange(_switchablesInQueue, {})) {
            co_await TellLoadingScreenShown(joined.switchable, targetMapID);
            _switchables.push_back(joined);
        }
        for (const auto& left : std::exchange(_switchablesOutQueue, {})) DeregisterListed(left);
    }
}

// Searches again by listener, since the entry is a copy taken earlier and the list may have grown
// since then.
void MapContextSwitchableManager::DeregisterListed(const SwitchableWithPriority& entry) {
    const auto listed =
        std::ranges::find_if(_switchables, [&](const auto& other) { return other.switchable == entry.switchable; });
    if (listed != _switchables.end()) _switchables.erase(listed);
}

void MapContextManager::RequestContextSwitch(MapID targetMapID) {
    if (_contextTransitionInProgress) return;
    // Set before the coroutine is created, so that a second request arriving while the cover fades
    // in is already dropped.
    _contextTransitionInProgress = true;
    _switchTask = TaskRunner(this, SwitchContext(targetMapID));
}

Routine MapContextManager::SwitchContext(MapID targetMapID) {
    _loadingScreenUI->ForceLoadingScreen = true;
    co_await AwaitCover(_loadingScreenUI->Show(true, true, LoadingScreenMode::Lounge));

    // Has to come before the listeners are told, because they may ask CurrentMapContext for the
    // new map, as MapBoundsManager's getters do.
    _currentMapContext = targetMapID;
    Log::Info("OnMapContextSwitchLoadingScreenShown: {0}", EnumName(targetMapID));
    co_await _mapContextSwitchableManager->TriggerOnMapContextSwitchLoadingScreenShown(targetMapID);

    _loadingScreenUI->ForceLoadingScreen = false;
    co_await AwaitCover(_loadingScreenUI->Hide(true, LoadingScreenMode::Lounge));

    Log::Info("OnMapContextSwitchCompleted: {0}", EnumName(targetMapID));
    _mapContextSwitchableManager->TriggerOnMapContextSwitchCompleted(targetMapID);
    // Cleared only after the second pass, so a listener that requests another switch from
    // OnMapContextSwitchCompleted is still turned away.
    _contextTransitionInProgress = false;
    _statsManager->SendEvent(TrackedEvent::MapSwitch, {{"MapID", EnumName(targetMapID)}});
}

void MapContextManager::SetMapContextSeparationPoint(Vec2 point) {
    Purrlane::MapContextSeparationPoint = point;
}

Vec2 MapContextManager::MapContextSeparationPoint() {
    return Purrlane::MapContextSeparationPoint;
}

// Only x decides. With the separation point at x = 4, a position at 4.5 is in the café, while 4
// and 3 are in the lounge.
MapID MapContextManager::GetMapIDForPosition(float x, float y) {
    // On the line itself is the lounge.
    return x - Purrlane::MapContextSeparationPoint.x > 0 ? MapID::Cafe : MapID::Lounge;
}

void MapContextSeparator::Awake() {
    MapContextManager::SetMapContextSeparationPoint(GetNode().Position());
}

void MapContextSeparator::OnDestroy() {
    // Resets the point only while it is still this node's own. If another separator has written a
    // different position by then, that one stays.
    if (MapContextManager::MapContextSeparationPoint() == GetNode().Position()) {
        MapContextManager::SetMapContextSeparationPoint({});
    }
}

}  // namespace Purrlane

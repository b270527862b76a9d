#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/task_runner.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_context_switchable.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

class BehaviourBase;
class IRenderer;
class MapContextSwitchableManager;
class ThoughtBubbleBase;

/// The mind beside an entity's body: cats, customers, collectibles, stations and the door. It runs the entity's actions
/// as tasks that can be paused, resumed and stopped together, and it pauses them while the entity's map is not shown.
class AIBase : public Object, public IMapContextSwitchable {
public:
    /// One started task. Keep it to stop that task alone.
    class TaskEntry {
    public:
        /// With `callFinishedHandler` the entry is told at once that it has finished, and so leaves its AI's list;
        /// without, it stays listed until `StopAllTasks`.
        void StopTask(bool callFinishedHandler) const { Task.Stop(callFinishedHandler); }

        TaskRunner Task;
        /// Raised once, when the task has ended by itself or been stopped with the notice.
        Event<TaskEntry&> HandleTaskFinished;
    };

    /// Starts the routine at once, so its first step runs before this returns, and lists it until it finishes.
    std::shared_ptr<TaskEntry> RunTask(Routine routine);
    void PauseAllTasks();
    void ResumeAllTasks();
    /// Stops every task without telling it, and forgets them all.
    void StopAllTasks();
    int TaskCount() const { return static_cast<int>(_tasks.size()); }

    /// While set, the cat's and the customer's minds decide nothing.
    bool PauseAI() const { return _pauseAI; }

    /// Resumes the tasks of an entity that stands in the map being entered, and pauses all others.
    void OnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    void OnMapContextSwitchCompleted(MapID targetMapID) override {}
    /// Every frame, from the body.
    virtual void Tick(float deltaTime) {}
    virtual void BehaviourHasReachedTarget() {}
    virtual void HandleAnimationComplete(const std::string& animationName) {}
    virtual void DisplayThoughtBubble();
    /// When the body is destroyed.
    virtual void Unsubscribe();
    virtual void SetMinigamesEnabled(bool enabled) {}
    virtual void HandleCollectibleChildTapped() {}
    /// Forgets the body and the bubble.
    virtual void Release();
    void HideThoughtBubble();

    Ref<BehaviourBase> Behaviour;
    Ref<IRenderer> Animator;
    Ref<ThoughtBubbleBase> BehaviourThoughtBubble;

private:
    void HandleTaskFinished(TaskEntry& entry);

    bool _pauseAI = false;
    std::vector<std::shared_ptr<TaskEntry>> _tasks;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager{IfBound};
};

/// The café door's mind, which does nothing of its own.
class DoorAI : public AIBase {};

}  // namespace Purrlane

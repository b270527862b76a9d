/*
 * Keeps the list of an entity's running tasks and applies pause, resume and stop to all of them.
 * `RunTask` lists an entry, and the entry's finished event takes it off again through
 * `HandleTaskFinished`; `StopAllTasks` bypasses that event and clears the list itself.
 */
#include "simulation/ai/ai_base.h"

#include "simulation/entities/behaviour_base.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {

std::shared_ptr<AIBase::TaskEntry> AIBase::RunTask(Routine routine) {
    auto entry = std::make_shared<TaskEntry>();
    entry->HandleTaskFinished.Subscribe(this, &AIBase::HandleTaskFinished);
    // Listed before it starts, so that a routine that ends in its first step also leaves the list.
    _tasks.push_back(entry);
    // The callback is stored inside the entry's own task, so a shared pointer here would make the
    // entry own itself and never be freed.
    const std::weak_ptr<TaskEntry> weakEntry = entry;
    entry->Task = TaskRunner(this, std::move(routine), {this, [weakEntry](bool) {
                                                            // Held for the raise, which may drop the last other owner.
                                                            if (const auto self = weakEntry.lock()) {
                                                                self->HandleTaskFinished.Raise(*self);
                                                            }
                                                        }});
    return entry;
}

void AIBase::HandleTaskFinished(TaskEntry& entry) {
    std::erase_if(_tasks, [&entry](const auto& listed) { return listed.get() == &entry; });
}

void AIBase::PauseAllTasks() {
    // The loop walks a copy, which keeps the entries alive and the iteration valid if a task
    // leaves `_tasks` meanwhile.
    for (const auto& entry : std::vector(_tasks)) entry->Task.Pause();
}

void AIBase::ResumeAllTasks() {
    for (const auto& entry : std::vector(_tasks)) entry->Task.Unpause();
}

void AIBase::StopAllTasks() {
    for (const auto& entry : std::vector(_tasks)) entry->Task.Stop(false);
    _tasks.clear();
}

void AIBase::OnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    // An AI without a body has no position to compare, so its tasks are paused whichever map is
    // entered.
    if (Behaviour && MapContextManager::GetMapIDForPosition(Behaviour->GetNode().Position()) == targetMapID) {
        ResumeAllTasks();
    } else {
        PauseAllTasks();
    }
}

void AIBase::DisplayThoughtBubble() {
    if (!BehaviourThoughtBubble) return;
    // Moved first, so that the bubble appears where the body is now.
    if (Behaviour) BehaviourThoughtBubble->JumpToPoint(Behaviour->GetNode().Position());
    BehaviourThoughtBubble->TryShow();
}

void AIBase::HideThoughtBubble() {
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->Hide();
}

void AIBase::Unsubscribe() {
    StopAllTasks();
    if (_mapContextSwitchableManager) _mapContextSwitchableManager->DeregisterForMapContextSwitching(this);
}

void AIBase::Release() {
    Behaviour = nullptr;
    BehaviourThoughtBubble = nullptr;
}

}  // namespace Purrlane

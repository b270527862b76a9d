#include "shell/app/startable_manager.h"

#include <algorithm>

namespace Purrlane {

REGISTER_COMPONENT(StartableManager);

void StartableManager::OnInjected() {
    _tickableManager->IsPaused = true;
}

void StartableManager::RegisterForStartup(Ref<IGameStartable> startable) {
    if (std::ranges::count(_startables, startable) > 0) return;
    if (_isGameStartInProgress) return _startablesToAdd.push_back(startable), void();
    _startables.push_back(startable);
    if (_isGameStarted) startable->GameStarted();
}

void StartableManager::DeregisterForStartup(Ref<IGameStartable> startable) {
    if (std::ranges::count(_startables, startable) == 0) return;
    if (_isGameStartInProgress) return _startablesToRemove.push_back(startable), void();
    std::erase(_startables, startable);
}

void StartableManager::RegisterForTickUpdates(Ref<IGameTickable> tickable) {
    if (std::ranges::count(_tickables, tickable) > 0) return;
    _tickablesToAdd.push_back(tickable);
    _hasChanges = true;
}

void StartableManager::UnregisterForTickUpdates(Ref<IGameTickable> tickable) {
    _tickablesToRemove.push_back(tickable);
    _hasChanges = true;
}

void StartableManager::GameStarted() {
    _isGameStartInProgress = true;
    // A copy, though nothing changes it during the walk: registrations are queued meanwhile.
    for (const Ref<IGameStartable>& startable : std::vector(_startables)) {
        if (startable) startable->GameStarted();
    }
    while (!_startablesToAdd.empty()) {
        const Ref<IGameStartable> startable = _startablesToAdd.front();
        _startablesToAdd.pop_front();
        _startables.push_back(startable);
        if (startable) startable->GameStarted();
    }
    for (; !_startablesToRemove.empty(); _startablesToRemove.pop_front()) {
        std::erase(_startables, _startablesToRemove.front());
    }
    _isGameStartInProgress = false;
    _tickableManager->IsPaused = false;
    _isGameStarted = true;
}

void StartableManager::Update() {
    if (_hasChanges) ApplyTickChanges();
    if (!_isGameStarted) return;
    for (const Ref<IGameTickable>& tickable : std::vector(_tickables)) {
        if (tickable) tickable->Tick();
    }
}

void StartableManager::ApplyTickChanges() {
    for (; !_tickablesToAdd.empty(); _tickablesToAdd.pop_front()) _tickables.push_back(_tickablesToAdd.front());
    for (; !_tickablesToRemove.empty(); _tickablesToRemove.pop_front()) {
        // One removal takes one entry, as an addition adds one.
        if (const auto found = std::ranges::find(_tickables, _tickablesToRemove.front()); found != _tickables.end()) {
            _tickables.erase(found);
        }
    }
    _hasChanges = false;
}

}  // namespace Purrlane

#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Something that is started once, when the game has started.
class IGameStartable {
public:
    virtual ~IGameStartable() = default;
    virtual void GameStarted() = 0;
};

/// Something that is ticked every frame once the game has started.
class IGameTickable {
public:
    virtual ~IGameTickable() = default;
    virtual void Tick() = 0;
};

/// Tells the scene when the game has started, and ticks whoever asked for it from then on. Until then the container's
/// own tick list is held paused too, so that nothing ticks against a half-built café.
class StartableManager : public Component {
public:
    void RegisterForStartup(Ref<IGameStartable> startable);
    void DeregisterForStartup(Ref<IGameStartable> startable);
    /// From the next frame on.
    void RegisterForTickUpdates(Ref<IGameTickable> tickable);
    /// Takes effect at the start of the next frame, registered or not.
    void UnregisterForTickUpdates(Ref<IGameTickable> tickable);

    /// The one fan-out: every starter gets `GameStarted`, and those that they register are started after them.
    void GameStarted();
    bool IsGameStarted() const { return _isGameStarted; }

private:
    void OnInjected() override;
    void Update() override;
    void ApplyTickChanges();

    Inject<TickList> _tickableManager;
    std::vector<Ref<IGameStartable>> _startables;
    std::deque<Ref<IGameStartable>> _startablesToAdd;
    std::deque<Ref<IGameStartable>> _startablesToRemove;
    std::vector<Ref<IGameTickable>> _tickables;
    std::deque<Ref<IGameTickable>> _tickablesToRemove;
    std::deque<Ref<IGameTickable>> _tickablesToAdd;
    bool _isGameStarted = false;
    bool _isGameStartInProgress = false;
    bool _hasChanges = false;
};

}  // namespace Purrlane

#pragma once

#include <memory>

#include "engine/core/container.h"
#include "simulation/ai/ai_base.h"

namespace Purrlane {

class CatBehaviour;
class CatStationAnimator;
class CatStationBehaviour;
class MapContextSwitchableManager;
struct CatStationInstance;

/// A station's mind. It runs the station animator's play routine for the cat at the front of the queue as one task,
/// which pauses with the station's other tasks while the café is shown and goes on when the lounge is shown again.
class CatStationAI : public AIBase {
public:
    class Factory : public Object {
    public:
        Owned<CatStationAI> Create() { return _container->New<CatStationAI>(); }

    private:
        Inject<Container> _container;
    };

    Ref<Purrlane::CatStationAnimator> CatStationAnimator();
    Ref<Purrlane::CatStationBehaviour> CatStationBehaviour();
    std::shared_ptr<Purrlane::CatStationInstance> CatStationInstance();

    /// The cat's play routine becomes the AI's task.
    void StartAnimationSequence(Ref<CatBehaviour> cat);
    /// Stops the play and puts the station back to rest.
    void StopAnimationSequence();
    Ref<CatBehaviour> CurrentInteractingCat() const { return _currentInteractingCat; }
    bool IsAnimationSequenceRunning() const { return _animationSequence != nullptr; }

private:
    void OnInjected() override;

    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
    Ref<Purrlane::CatStationAnimator> _catStationAnimator;
    Ref<Purrlane::CatStationBehaviour> _catStationBehaviour;
    std::shared_ptr<Purrlane::CatStationInstance> _catStationInstance;
    Ref<CatBehaviour> _currentInteractingCat;
    std::shared_ptr<TaskEntry> _animationSequence;
};

}  // namespace Purrlane

#include "layout/lounge/cat_station_ai.h"

#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

void CatStationAI::OnInjected() {
    // Its play routine pauses while the café is shown, and goes on when the lounge is shown again.
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, 0);
}

Ref<CatStationAnimator> CatStationAI::CatStationAnimator() {
    if (!_catStationAnimator) _catStationAnimator = Animator.As<Purrlane::CatStationAnimator>();
    return _catStationAnimator;
}

Ref<CatStationBehaviour> CatStationAI::CatStationBehaviour() {
    if (!_catStationBehaviour) _catStationBehaviour = Behaviour.As<Purrlane::CatStationBehaviour>();
    return _catStationBehaviour;
}

std::shared_ptr<CatStationInstance> CatStationAI::CatStationInstance() {
    if (!_catStationInstance && CatStationBehaviour()) _catStationInstance = _catStationBehaviour->StationInstance();
    return _catStationInstance;
}

void CatStationAI::StartAnimationSequence(Ref<CatBehaviour> cat) {
    _currentInteractingCat = cat;
    const Ref<Purrlane::CatStationAnimator> animator = CatStationAnimator();
    if (!animator || !cat) return;
    // A play routine still running belongs to the cat before: it ends here, so that only one cat is puppeted.
    if (_animationSequence) _animationSequence->StopTask(true);
    _animationSequence = RunTask(animator->RunCatInteraction(cat->Cat()));
    _animationSequence->HandleTaskFinished.Subscribe(this, [this](TaskEntry& entry) {
        if (_animationSequence.get() == &entry) _animationSequence = nullptr;
    });
}

void CatStationAI::StopAnimationSequence() {
    _currentInteractingCat = nullptr;
    if (const auto sequence = std::exchange(_animationSequence, nullptr)) sequence->StopTask(true);
    if (const Ref<Purrlane::CatStationAnimator> animator = CatStationAnimator()) animator->StopCatInteraction();
}

}  // namespace Purrlane

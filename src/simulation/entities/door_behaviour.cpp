/*
 * Shows a door as open for a given time, with a sound for coming in or going out, using an open
 * picture that the door's body hands to its animator in Start.
 */
#include "simulation/entities/door_behaviour.h"

#include "shell/app/audio_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DoorAnimator);
REGISTER_COMPONENT(DoorBehaviour);

void DoorAnimator::Awake() {
    RendererBase::Awake();
    if (const Ref<Node> door = GetNode().Find("Door")) _doorRenderer = door->GetComponent<SpriteRenderer>();
    // Kept before an opening swaps the picture, since this is what the door returns to.
    if (_doorRenderer) _doorClosedSprite = _doorRenderer->GetSprite();
}

void DoorAnimator::StartOpenDoor(float duration, bool customerEntering) {
    // Without this stop, the earlier routine would close the door too soon: opened for 2 seconds
    // and again at second 1, it closes at 3, not 2.
    _doorOpenRoutine.Stop();
    _doorOpenRoutine = StartRoutine(OpenDoor(duration, customerEntering));
}

Routine DoorAnimator::OpenDoor(float duration, bool customerEntering) {
    _audioManager->PlaySFX(customerEntering ? AudioEvent::CustomerEnter : AudioEvent::CustomerExit);
    _doorRenderer->SetSprite(_doorOpenSprite);
    co_await Seconds(duration);
    _doorRenderer->SetSprite(_doorClosedSprite);
}

void DoorBehaviour::Fields(Archive& archive) {
    archive("OpenSprite", OpenSprite);
}

void DoorBehaviour::Start() {
    BehaviourBase::Start();
    _anim = GetNode().GetComponentInChildren<DoorAnimator>(Include::Inactive);
    if (_anim) _anim->SetOpenDoorSprite(OpenSprite);
}

}  // namespace Purrlane

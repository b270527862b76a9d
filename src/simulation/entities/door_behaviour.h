#pragma once

#include "engine/render/sprite.h"
#include "simulation/animation/renderer_base.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class AudioManager;
class ResourceManager;

/// Swaps the café door's picture, on its child "Door", to the open one for a moment whenever a customer passes, with
/// the sound of their coming or going.
class DoorAnimator : public RendererBase {
public:
    /// A second opening while the door stands open plays its sound again, and the door closes that long after it.
    void StartOpenDoor(float duration, bool customerEntering);
    void SetOpenDoorSprite(SpritePtr sprite) { _doorOpenSprite = std::move(sprite); }
    bool IsOpen() const { return _doorOpenRoutine.IsRunning(); }

private:
    void Awake() override;
    Routine OpenDoor(float duration, bool customerEntering);

    RoutineHandle _doorOpenRoutine;
    Ref<SpriteRenderer> _doorRenderer;
    SpritePtr _doorClosedSprite;
    SpritePtr _doorOpenSprite;
    Inject<AudioManager> _audioManager;
    Inject<ResourceManager> _resourceManager;
    Inject<StartableManager> _startableManager;
};

/// The café's front door, where customers come in and go out.
class DoorBehaviour : public BehaviourBase {
public:
    void Fields(Archive& archive) override;
    Ref<DoorAnimator> Animator() const { return _anim; }

    /// The open look; the closed one is what the door shows in the scene.
    SpritePtr OpenSprite;

private:
    void Start() override;

    Ref<DoorAnimator> _anim;
};

}  // namespace Purrlane

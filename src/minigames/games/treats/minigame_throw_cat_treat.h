#pragma once

#include <memory>

#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/scene/factory.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/games/treats/throwable_treat_platform.h"

namespace Purrlane {

class AudioManager;
class ResourceManager;
class ThrowableCatTreat;
class WorldManager;
struct CatInstance;

/// The throw-treat game: the cat runs to a spot, and the player flicks a treat up off its saucer so that it drops onto
/// the cat. Three catches win; six failed throws in a row end the game without its reward.
class MinigameThrowCatTreat : public MinigameBase {
public:
    class Factory;

    static constexpr int CATCHES_REQUIRED_FOR_COMPLETION = 3;
    static constexpr int MAX_CONSECUTIVE_FAILED_CATCHES = 6;
    static constexpr float TREAT_SHADOW_Y_OFFSET = -80;
    /// World units above the cat's feet that the shadow may rise to.
    static constexpr float TREAT_SHADOW_MAX_EXCESS_HEIGHT = 0.45f;
    static constexpr float CatRunSeconds = 0.5f;
    static constexpr float CatchFeedbackSeconds = 1.2f;
    static constexpr float CatchPauseSeconds = 0.3f;

    void Fields(Archive& archive) override;

    void Setup();
    void ShadowFollowTreat();
    void CompletedTask();
    void FailedTask();
    void HandleTreatThrown();
    void HandleTreatCaught();
    void FailedThrow();
    void ResetShadow();
    void DoCatchFeedback();

    /// The platform's treat; none once the platform has gone.
    Ref<Purrlane::ThrowableCatTreat> ThrowableCatTreat() const;
    Ref<ThrowableTreatPlatform> Platform() const { return _treatPlatform; }
    Ref<Rig> CatSkeleton() const { return _catSkeleton; }

    Ref<Node> MinigameControllerTransform;
    std::shared_ptr<CatInstance> ReferenceCat;
    Ref<Node> CatWindow;
    Ref<Node> TreatShadow;
    int CatchesCompleted = 0;
    int ConsecutiveCatchesFailed = 0;
    bool TaskCompleted = false;
    /// The cat's spot is drawn between these, in the play area's units.
    Vec2 minCatPos{-75, -31};
    Vec2 maxCatPos{75, -110};

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayOnCat(const std::string& animation, bool loops);
    void MakePlatform();

    Inject<AudioManager> _audioManager;
    Inject<WorldManager> _worldManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ThrowableTreatPlatform::Factory> _treatPlatformFactory;
    Ref<Rig> _catSkeleton;
    Ref<ParticleSystem> _catchTreatFeedbackParticles;
    Ref<ThrowableTreatPlatform> _treatPlatform;
    bool _completedInitialSetup = false;
    Vec2 _treatShadowDefaultPos;
    Vec2 _catchTreatParticlesDefaultPos;
};

/// Makes the game for the cat that asked for it.
class MinigameThrowCatTreat::Factory : public Engine::Factory<MinigameThrowCatTreat> {
public:
    using Engine::Factory<MinigameThrowCatTreat>::Factory;
    Ref<MinigameThrowCatTreat> Create(std::shared_ptr<CatInstance> cat);
};

}  // namespace Purrlane

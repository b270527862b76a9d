#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

struct CatInfoData;
struct CatInstance;

/// One of the three cats of the give-treat game: its picture, the area a treat is dropped on, and how the cat takes a
/// treat or turns one down.
class CatTreatMGCat : public Component {
public:
    /// How long a reaction runs before it counts.
    static constexpr float SECOND_DELAY_BEFORE_FEEDBACK = 1.2f;
    static constexpr float RefusalFadeSeconds = 0.3f;
    static constexpr float RefusalHoldSeconds = 1.0f;
    /// What a fed cat does next, drawn once it has eaten.
    static constexpr std::array<const char*, 5> successAnimations{"Sleep_Tucked", "Sleep_Back", "Sleep_Idle",
                                                                  "Sit_Roast", "Sit_Lick_Hand"};

    void Fields(Archive& archive) override;

    /// Takes the skeleton that shows this place's cat, dresses it in the cat's coat and sets it waiting.
    void Setup(Ref<Rig> skeleton);
    void DoSuccessfulTreatFeedback();
    void DoUnsuccessfulTreatFeedback();

    std::shared_ptr<CatInfoData> Data() const;
    /// The cat's own trait: the first of its row.
    CatTrait DesiredTrait() const;
    /// The skin of the cat's coat.
    std::string ResourceTag() const;

    std::shared_ptr<CatInstance> Instance;
    bool Satisfied = false;
    Ref<Engine::Image> Image;
    Ref<BoxCollider> Collider;
    Ref<Rig> CatSkeletonAnimation;
    bool IsRunningFeedback = false;

private:
    void Awake() override;

    Ref<Engine::Image> _unsuccessfulFeedback;
    Ref<ParticleSystem> _successfulFeedback;
};

}  // namespace Purrlane

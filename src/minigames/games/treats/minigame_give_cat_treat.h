#pragma once

#include <memory>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "minigames/framework/minigame_base.h"

namespace Purrlane {

class AudioManager;
class CatManager;
class CatTreatMGCat;
class ResourceManager;
class TreatMGTreatBox;
class WorldManager;
struct CatInfoData;
struct CatInstance;

/// The give-treat game: three cats, three boxes each marked with one of their traits. The player carries a treat
/// from a box to the cat whose own trait is on it; once every cat has eaten, the game is won. A wrong treat is only
/// turned down, so the game cannot be lost.
class MinigameGiveCatTreat : public MinigameBase {
public:
    class Factory;

    static constexpr int NUM_SATISFIED_CATS_REQUIRED_FOR_COMPLETION = 3;
    /// The most colliders looked at under one cat when a treat is let go.
    static constexpr int MaxOverlaps = 128;
    static constexpr const char* TreatTag = "DraggableCatTreat";

    void Fields(Archive& archive) override;

    bool DoCatInstanceSetup();
    Routine MinigameIntroSequence();
    void HandleMouseRelease();
    bool TryGiveTreatToCat(Ref<CatTreatMGCat> cat);
    int GetNumSatisfiedCats() const;
    void CheckForWin();
    void CompletedTask();
    void HandleOnTreatDropped(Ref<CatTreatMGCat> cat, bool success);

    std::shared_ptr<CatInfoData> ReferenceData() const;
    const std::vector<Ref<CatTreatMGCat>>& Cats() const { return _mgCats; }
    const std::vector<Ref<TreatMGTreatBox>>& Boxes() const { return _treatBoxes; }

    std::shared_ptr<CatInstance> ReferenceInstance;
    bool DraggingTreat = false;
    Ref<TreatMGTreatBox> CurrentlyActiveTreatBox;
    Event<Ref<CatTreatMGCat>, bool> OnTreatDropped;
    /// From the finger to the carried treat, in world units, so that the finger does not hide it. The template may
    /// change it.
    Vec2 DRAGGABLE_TREAT_OFFSET{0, 0.245f};

protected:
    void OnInjected() override;
    void Start() override;
    void Update() override;

private:
    void FindParts();
    void ChooseBoxTraits();

    Inject<WorldManager> _worldManager;
    Inject<CatManager> _catManager;
    Inject<AudioManager> _audioManager;
    Inject<ResourceManager> _resourceManager;
    Ref<Node> _skeletonRoot;
    std::vector<Ref<CatTreatMGCat>> _mgCats;
    std::vector<Ref<TreatMGTreatBox>> _treatBoxes;
    std::vector<Ref<Rig>> _catSkeletons;
    Ref<Image> _treatImage;
    Ref<Node> _treatsContainer;
};

/// Makes the game for the cat that asked for it.
class MinigameGiveCatTreat::Factory : public Engine::Factory<MinigameGiveCatTreat> {
public:
    using Engine::Factory<MinigameGiveCatTreat>::Factory;
    Ref<MinigameGiveCatTreat> Create(std::shared_ptr<CatInstance> cat);
};

}  // namespace Purrlane

#pragma once

#include "engine/ui/image.h"
#include "simulation/cats/cat_trait.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class CatTreatMGCat;
class MinigameGiveCatTreat;
class ResourceManager;

/// One box of the give-treat game, marked with a cat trait. A press takes a treat out of it: the box sinks and greys
/// while the treat is carried, and rises again unless a cat took the treat.
class TreatMGTreatBox : public InteractableBehaviour {
public:
    static constexpr float ShiftSeconds = 0.3f;
    static constexpr float LoweredY = -50;
    /// How long the boxes wait after a refused treat before they can be pressed again.
    static constexpr float RefusalBlockSeconds = 1.2f;

    void Fields(Archive& archive) override;
    void OnTapStart(PointerEvent& event) override;

    void SetCatTrait(CatTrait trait);
    void ShiftDown();
    void ShiftUp();
    void HandleTreatDropped(Ref<CatTreatMGCat> cat, bool success);

    CatTrait BoxTrait{};
    Ref<MinigameGiveCatTreat> Manager;
    Ref<Node> TreatContainer;
    Ref<Image> TraitImage;
    Ref<Image> BackingImage;
    Ref<Image> BoxImage;
    bool TreatGivenSuccessfully = false;
    Ref<ResourceManager> _resourceManager;

protected:
    void Start() override;

private:
    void Shift(float y, Color tone);

    bool _runningFeedback = false;
};

}  // namespace Purrlane

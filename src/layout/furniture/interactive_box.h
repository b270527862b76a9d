#pragma once

#include "layout/furniture/interactive_furniture_animator.h"

namespace Purrlane {

/// The cardboard box: a cat hops in and sits between the box's back and its front panel. The skeleton is drawn in
/// two parts, split at the front panel's slot, so that the cat can be sorted between them wherever the box stands.
class InteractiveBox : public InteractiveFurnitureAnimatorBase {
public:
    static constexpr const char* SeparatorSlot = "Parts_Furniture/Box_B";
    static constexpr const char* HopIn = "Int_Box_Pre";
    static constexpr const char* SitIn = "Int_Box_Idle";
    /// The cat sorts this far in front of the box's back, and so behind its front panel.
    static constexpr int CatSortingOffset = 1;

    void StopCatInteraction() override;
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;

    Ref<Renderer> BaseRenderer() const { return _baseRenderer; }
    Ref<Renderer> FrontSideRenderer() const { return _frontSideRenderer; }

protected:
    void Start() override;
    void SortSkeleton() override;

private:
    /// Waits a frame for the skeleton to be built, then splits it.
    Routine SetupRendererSeparators();
    Ref<Renderer> AddPart(const std::string& group, int sortingOrder);

    Vec2 _interactionPointOffset{-0.1f, -0.5f};
    int frontPanelOffset = 5;
    Ref<Renderer> _baseRenderer;
    Ref<Renderer> _frontSideRenderer;
};

/// The toy chest, which a cat visits as it does the box.
class InteractiveToyBox : public InteractiveBox {};

}  // namespace Purrlane

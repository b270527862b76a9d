#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class FurnitureManager;
class InventoryManager;
class ResourceManager;
class LuckyCatUIController;
class SnapshotModeUIController;
class StationManager;
class ThoughtBubble;
class ThoughtBubbleManager;

/// The lucky cat statue by the lounge's door. A heart bubbles over it while a draw is affordable, a tap opens its
/// screen, and a curtain hides it until the boosts open.
class LuckyCatBehaviour : public BehaviourBase, public IGameStartable {
public:
    /// Above the statue's raised paw, clear of its curtain: the statue stands 2.5 tall.
    static constexpr Vec2 BubbleOffset{0.6f, 2.7f};
    static constexpr int ObstacleCells = 4;
    static constexpr int StatueBehindBubble = 2;

    void Fields(Archive& archive) override;
    void GameStarted() override;
    void Tick() override;
    void HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) override;
    /// The curtain keeps to its own rule whenever the map's rule shows the statue.
    void SetRenderersActive(bool active) override;
    void UpdateCurtian();
    bool IsBubbleShown() const;
    bool IsCurtainDrawn() const;

    Ref<Rig> LuckyCatSkeletonAnimation;
    Ref<SpriteRenderer> CurtainSprite;

protected:
    void OnInjected() override;
    void OnDestroy() override;
    void OnTapEnd(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void CreateThoughtBubble();

    Ref<ThoughtBubble> _thoughtBubble;
    Inject<StartableManager> _startableManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ThoughtBubbleManager> _thoughtBubbleManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<LuckyCatUIController> _luckyCatUIController{IfBound};
    Inject<StationManager> _stationManager{IfBound};
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
};

}  // namespace Purrlane

/*
 * Runs the lucky cat statue: its curtain, its thought bubble and the tap that opens its screen.
 * GameStarted sets up what does not depend on later progress, and the switch to the lounge map
 * makes up for what was still locked then. Tick shows the bubble while the next roll is
 * affordable, and the curtain follows whether boosts are unlocked. Furniture manager, station
 * manager and the UI controllers are checked before use, so the statue works without them.
 */
#include "shop/lucky_cat/lucky_cat_behaviour.h"

#include "foundation/resources/colour_reference.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/station_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"
#include "shop/lucky_cat/lucky_cat_ui_controller.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(LuckyCatBehaviour);

void LuckyCatBehaviour::Fields(Archive& archive) {
    BehaviourBase::Fields(archive);
    archive("LuckyCatSkeletonAnimation", LuckyCatSkeletonAnimation);
    archive("CurtainSprite", CurtainSprite);
}

void LuckyCatBehaviour::OnInjected() {
    BehaviourBase::OnInjected();
    _startableManager->RegisterForStartup(this);
}

// The furniture event holds a callback that captures this object, so the subscription has to end
// with it. The bubble has a node of its own and is destroyed separately.
void LuckyCatBehaviour::OnDestroy() {
    BehaviourBase::OnDestroy();
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    if (_startableManager) _startableManager->DeregisterForStartup(this);
    if (_thoughtBubble) Destroy(_thoughtBubble->GetNode());
}

void LuckyCatBehaviour::GameStarted() {
    NavigationObstacle = GetNode().GetComponent<Purrlane::NavigationObstacle>();
    // A player who cannot yet reach the lounge has no use for the bubble; making it draws on the game's chance, so
    // it is made once the lounge is open, and the café's first days play as they did before the lounge existed.
    if (!_stationManager || _stationManager->IsCatLoungeUnlocked()) CreateThoughtBubble();
    // The statue stands still against the wall, so it is sorted once, by the height of its foot alone, as its
    // bubble is: the bubble then floats in front of the statue and of its curtain.
    const int order = -static_cast<int>(GetNode().Position().y * 1000);
    // At a height of 1.25 the order is -1250. The statue is drawn StatueBehindBubble below that
    // and the curtain one step above the statue, so it covers the cat. A lower foot gives a higher
    // order, hence a place further in front.
    if (LuckyCatSkeletonAnimation) LuckyCatSkeletonAnimation->SetSortingOrder(order - StatueBehindBubble);
    if (CurtainSprite) CurtainSprite->SetSortingOrder(order - StatueBehindBubble + 1);
    if (LuckyCatSkeletonAnimation && LuckyCatSkeletonAnimation->HasAnimation("Idle_Release"))
        LuckyCatSkeletonAnimation->Play("Idle_Release", true);
    UpdateCurtian();
}

void LuckyCatBehaviour::CreateThoughtBubble() {
    // Both GameStarted and the switch to the lounge call this; the check keeps it to one bubble
    // and one subscription.
    if (_thoughtBubble) return;
    _thoughtBubble = _thoughtBubbleManager->CreateEmptyThoughtBubble(Ref<BehaviourBase>(this, Id()));
    _thoughtBubble->BubbleOffset = BubbleOffset;
    _thoughtBubble->JumpToPoint(GetNode().Position());
    _thoughtBubble->SetAttentionIcon(_resourceManager->GetSpriteFromEnum(IconSpriteType::CatHeartAttentionIcon));
    _thoughtBubble->SetAttentionIconTint(ColourReference::GetColour(ColourEnum::BrownColourText));
    _thoughtBubble->SetFocus(false);
    _thoughtBubble->StartBobLoop();
    // Wish and visibility start out agreeing on hidden, so that Tick sees a change as soon as the
    // roll is affordable.
    _thoughtBubble->WantsToShow = false;
    _thoughtBubble->Hide();
    if (_furnitureManager) {
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, [this](bool active) {
            if (_thoughtBubble) _thoughtBubble->HandleFurnitureModeSet(active);
        });
    }
}

// Acts only when affordability changes. WantsToShow serves as the memory of the last answer, which
// keeps show and hide from being called on every tick.
void LuckyCatBehaviour::Tick() {
    BehaviourBase::Tick();
    if (!_thoughtBubble) return;
    const bool affordable =
        _inventoryManager->CanAfford(Currency::CatHearts, _inventoryManager->GetCatHeartsNeededForNextRoll());
    if (affordable && !_thoughtBubble->WantsToShow) {
        _thoughtBubble->WantsToShow = true;
        _thoughtBubble->TryShow();
    } else if (!affordable && _thoughtBubble->WantsToShow) {
        _thoughtBubble->WantsToShow = false;
        _thoughtBubble->Hide();
    }
}

// Reports the wish that Tick keeps, not whether the bubble is drawn at this moment.
bool LuckyCatBehaviour::IsBubbleShown() const {
    return _thoughtBubble && _thoughtBubble->WantsToShow;
}

void LuckyCatBehaviour::OnTapEnd(PointerEvent& event) {
    // The end of a drag is no tap: the drag was already handed to the camera in OnDrag.
    if (event.IsDragging) return;
    if (_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    if (_snapshotModeUIController && _snapshotModeUIController->IsShowing) return;
    if (_luckyCatUIController) _luckyCatUIController->ShowUI();
}

void LuckyCatBehaviour::OnDrag(PointerEvent& event) {
    SwitchInputToCameraPanner(event);
}

void LuckyCatBehaviour::HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    BehaviourBase::HandleOnMapContextSwitchLoadingScreenShown(targetMapID);
    if (targetMapID != MapID::Lounge) return;
    // Covers a lounge that was still locked when the game started. If the bubble exists, this does
    // nothing.
    CreateThoughtBubble();
    if (NavigationObstacle) {
        // The hitbox gets its size before the obstacle is switched on.
        NavigationObstacle->SetupHitboxInfo(ObstacleCells, ObstacleCells, true);
        NavigationObstacle->SetObstacleActive(true);
    }
    UpdateCurtian();
}

void LuckyCatBehaviour::SetRenderersActive(bool active) {
    BehaviourBase::SetRenderersActive(active);
    // Decided after the base call, so that the boosts' state has the last word on the curtain when
    // the renderers return.
    if (active) UpdateCurtian();
}

void LuckyCatBehaviour::UpdateCurtian() {
    // Without a station manager boosts count as locked and the curtain stays drawn.
    if (CurtainSprite) CurtainSprite->SetEnabled(!(_stationManager && _stationManager->AreBoostsUnlocked()));
}

bool LuckyCatBehaviour::IsCurtainDrawn() const {
    return CurtainSprite && CurtainSprite->IsEnabled();
}

}  // namespace Purrlane

/*
 * Turns an object on the floor into the way into a minigame. The factory attaches a record and the
 * reference, then setup picks the game and the look from that reference. An alert bubble appears a
 * frame after Start. A tap hands the record to MinigameManager, and once the window accepts it,
 * the bubble and the object are destroyed.
 */
#include "minigames/framework/minigame_initiator.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/resources/sprite_storage.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameInitiator);

namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

}  // namespace

// The order matters: SetupMinigame writes to the record without a null check and chooses the kind
// of object from ReferenceInstance, so both must be in place before it runs.
Ref<MinigameInitiator> MinigameInitiator::Factory::Create(std::shared_ptr<Purrlane::ItemInstance> referenceInstance) {
    const Ref<MinigameInitiator> initiator = Engine::Factory<MinigameInitiator>::Create();
    const auto record = std::make_shared<MinigameInitiatorInstance>();
    record->SetBehaviour(*initiator);
    initiator->ReferenceInstance = std::move(referenceInstance);
    initiator->SetupMinigame();
    return initiator;
}

void MinigameInitiator::Fields(Archive& archive) {
    BehaviourBase::Fields(archive);
    archive("ChestWorldPosition", ChestWorldPosition);
    archive("RewardBox", RewardBox);
}

void MinigameInitiator::OnInjected() {
    BehaviourBase::OnInjected();
    ThoughtBubble = _thoughtBubbleManager->CreateEmptyThoughtBubble(Ref<BehaviourBase>(this, Id()));
    // Kept hidden until ShowBubbleNextFrame, because the object has not been given its final
    // position yet.
    ThoughtBubble->WantsToShow = false;
    ThoughtBubble->Hide();
    ThoughtBubble->SetTarget(GetNode());
    ThoughtBubble->BubbleOffset = BubbleOffset;
    _thoughtBubbleManager->SetIconForThoughtBubble(ThoughtBubble, IconSpriteType::Attention);
    _spriteRenderer = SearchForNamedChild<SpriteRenderer>(GetNode(), "MinigameInitiatorRenderer");
    _furnitureManager->OnFurnitureModeSet.Subscribe(this, &MinigameInitiator::HandleFurnitureModeSet);
}

void MinigameInitiator::OnDestroy() {
    BehaviourBase::OnDestroy();
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
}

std::shared_ptr<MinigameInitiatorInstance> MinigameInitiator::Record() const {
    return std::dynamic_pointer_cast<MinigameInitiatorInstance>(ItemInstance);
}

void MinigameInitiator::SetupMinigame() {
    const auto record = Record();
    if (_spriteRenderer) _spriteRenderer->GetNode().SetRotation(PawsRotation);
    // A cat as reference means a mess, and no reference means the chest. Any other reference falls
    // through both branches and keeps the record's default type and the paw print rotation.
    if (std::dynamic_pointer_cast<CatInstance>(ReferenceInstance)) {
        record->MinigameType = MinigameType::CleanPawPrints;
        _hintManager->GuideTowards(GetNode());
        // A draw of 0.8 gives a spill, while 0.5 leaves the paw prints as they are.
        if (Random::Value() > CoffeeSpillChance) {
            CleaningMGType = CleaningMGType::CoffeeSpill;
            if (_spriteRenderer) {
                _spriteRenderer->SetSprite(SpriteStorage(CoffeeSpillSprite).Sprite());
                _spriteRenderer->GetNode().SetRotation(0);
                _spriteRenderer->GetNode().SetScale(1);
                HideTrail();
            }
        }
    } else if (!ReferenceInstance) {
        GetNode().SetPosition(ChestWorldPosition);
        if (_spriteRenderer) {
            _spriteRenderer->GetNode().SetRotation(0);
            _spriteRenderer->GetNode().SetScale(1);
            HideTrail();
            _spriteRenderer->SetSprite(SpriteStorage(RewardBox).Sprite());
            _spriteRenderer->SetSortingLayer("Default");
            _spriteRenderer->SetSortingOrder(ChestSortingOrder);
        }
        // MinigameManager counts the chest's cadence from this time, so placing a chest is what
        // restarts its countdown.
        _worldManager->SetLastVideoMinigemaPlayTime(_timeManager->GetTime());
        record->MinigameType = MinigameType::OpenCompartments;
        _hintManager->GuideTowards(GetNode());
    }
}

void MinigameInitiator::HideTrail() {
    if (const Ref<Node> trail = SearchForNamedChild(GetNode(), "Trail", true)) trail->SetActive(false);
}

void MinigameInitiator::Start() {
    BehaviourBase::Start();
    StartRoutine(ShowBubbleNextFrame());
}

Routine MinigameInitiator::ShowBubbleNextFrame() {
    // MinigameInitiatorManager moves a mess only after the factory has returned it. Waiting a
    // frame lets the bubble jump to the final position.
    co_await NextFrame();
    if (!ThoughtBubble) co_return;
    ThoughtBubble->JumpToPoint(GetNode().Position() + BubbleOffset);
    ThoughtBubble->TryShow();
}

void MinigameInitiator::OnTapStart(PointerEvent&) {
    OpenMinigame();
}

void MinigameInitiator::Click() {
    OpenMinigame();
}

// Both OnTapStart and Click end here, and _isOpened keeps a second call from opening the game
// again. It is set only after the window has accepted, so a refused tap can be repeated.
void MinigameInitiator::OpenMinigame() {
    if (_isOpened) return;
    const auto record = Record();
    if (!record) return;
    // The window builds its game a few frames from now, when this object is long gone: it takes a copy of the rest.
    record->CleaningMGType = CleaningMGType;
    record->ReferenceInstance = ReferenceInstance;
    // Refused while the last window is still on its way out; the mess stays to be tapped again.
    if (!_minigameManager->CreateMinigame(record)) return;
    _isOpened = true;
    // The node is what guidance was started with in SetupMinigame, so it is stopped before the
    // node is destroyed.
    _hintManager->StopGuidingTowards(GetNode());
    if (ThoughtBubble) Destroy(Ref<Node>(ThoughtBubble->GetNode()));
    Destroy(Ref<Node>(GetNode()));
}

}  // namespace Purrlane

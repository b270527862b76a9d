// How a session looks like one scene: the cat walks to its spot before the customer bends to it, the pair walks the
// café together or the customer carries the cat, both turn to face each other, and the cat is drawn between the
// customer's back and near arm.

#include <algorithm>
#include <array>
#include <optional>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {

namespace {

using State = CatInteractionState;

/// Where the cat goes for the cat animations that need it somewhere particular, relative to a customer facing right.
struct CatSpot {
    const char* CatAnimation;
    float OffsetX;
    bool Jumps;
    AnimationMode CustomerMode;
};

constexpr std::array CatSpots{
    CatSpot{"Pair_Succes", 0.8f, true, AnimationMode::Idle},
    CatSpot{"Stand_Pat_Pre", 0.7827563f, false, AnimationMode::Stand_Look_Down},
    CatSpot{"Floor_Hold_Pick_Up", 0.75f, false, AnimationMode::Floor_Sit_Look_Down},
    CatSpot{"Stand_Hold_Pick_Up", 0.38f, false, AnimationMode::Stand_Look_Down},
    CatSpot{"Chair_Hold_Pick_Up", 0.0f, false, AnimationMode::Chair_Sit_Look_Down},
};

constexpr float WalkAttachmentDelay = 0.2f;
constexpr float AlreadyThereDistance = 0.1f;
constexpr float SettleSeconds = 0.25f;
constexpr int RepositionSortingOffset = 5;
constexpr int ArrivedSortingOffset = 10;

// A carried cat sorts by the customer and sits between the customer's back and near arm.
constexpr int CarryRArmOffset = 4;
constexpr int CarrySortingOffset = 3;
constexpr int CarryHeadOffset = 5;
constexpr int CarryLEarOffset = 4;
/// The pair of a cat held standing: the customer's animation and the cat's share the name.
const std::string HeldStandingPose = "Stand_Hold";

const std::vector<FurnitureInteractionType> SeatTypes{
    FurnitureInteractionType::CustomerSit, FurnitureInteractionType::CustomerSit_Tall,
    FurnitureInteractionType::CustomerSit_Short, FurnitureInteractionType::CustomerSit_Double};

const std::array<const char*, 4> PattingAnimations{"Stand_Pat", "Stand_Pat_2", "Stand_Pat_Pre", "Stand_Pat_Post"};

std::optional<CatSpot> SpotFor(const std::string& catAnimation) {
    const auto spot = std::ranges::find_if(CatSpots, [&](const CatSpot& s) { return catAnimation == s.CatAnimation; });
    return spot != CatSpots.end() ? std::optional(*spot) : std::nullopt;
}

bool OnCafeSide(Vec2 point) {
    return point.x - MapContextManager::MapContextSeparationPoint().x > 0;
}

}  // namespace

Routine CatInteractionInstance::RepositionCat(AnimationPair animationPair) {
    const auto keepAlive = Self();
    _attachmentDelay = 0;
    const bool catFacesLeft = !_customerFacesLeft;
    const std::optional<CatSpot> spot = SpotFor(animationPair[1]);
    if (!spot || !IsBound()) co_return;
    if (!spot->Jumps) {
        _attachmentDelay = WalkAttachmentDelay;
        _waitForCatToReposition = true;
    }
    const Vec2 target = GetInteractionLocation() + Vec2{_customerFacesLeft ? -spot->OffsetX : spot->OffsetX, 0};
    if (glm::distance(_catBehaviour->GetNode().Position(), target) < AlreadyThereDistance) {
        _waitForCatToReposition = false;
        co_return;
    }
    if (_customerAnimator) _customerAnimator->SetMode(spot->CustomerMode);
    if (_catAnimator) _catAnimator->OffsetSortingOrder(RepositionSortingOffset);
    _catBehaviour->UnlockBoneAttachment();
    if (spot->Jumps) {
        _catBehaviour->JumpToPoint(target);
    } else {
        _catAI->BeginMoveToPoint(target, MovementType::Walk, true, false);
        while (IsBound() && !_catBehaviour->HasReachedTarget && !ShouldStop()) {
            CheckShouldStopInteraction();
            co_await NextFrame();
        }
    }
    if (_catAnimator) {
        _catAnimator->SetFaceLeft(catFacesLeft);
        _catAnimator->SetMode(AnimationMode::Idle);
    }
    co_await Seconds(SettleSeconds);
    _waitForCatToReposition = false;
}

Routine CatInteractionInstance::RunMoveLogic() {
    const auto keepAlive = Self();
    if (!IsBound() || !_navigationManager) co_return;
    Vec2 target = _navigationManager->FindRandomPointInWorldArea();
    while (!OnCafeSide(target)) {
        co_await NextFrame();
        if (!IsBound()) co_return;
        target = _navigationManager->FindRandomPointInWorldArea();
    }
    // A walk leaves the seat the two were on, whether or not it ends on another.
    FreeTargetSeat();
    if (Random::Value() < P_INTERACT_WITH_FURNITURE && _furnitureManager) {
        std::vector<Ref<FurnitureInteraction>> seats =
            _furnitureManager->UnoccupiedFurnitureInteractionPoints(SeatTypes);
        const bool catInCafe = OnCafeSide(_catBehaviour->GetNode().Position());
        std::erase_if(seats, [&](const Ref<FurnitureInteraction>& seat) {
            return !seat || OnCafeSide(seat->GetNode().Position()) != catInCafe;
        });
        if (!seats.empty()) {
            _targetFurnitureInteraction =
                seats[static_cast<std::size_t>(Random::Range(0, static_cast<int>(seats.size())))];
            _targetFurnitureInteraction->Occupied = true;
            target = _targetFurnitureInteraction->GetNode().Position();
        }
    }
    const bool sideBySide = _interactionState == State::Initial || _interactionState == State::Default;
    if (sideBySide) {
        _catBehaviour->UnlockBoneAttachment();
        UnlockRendererSortingOrders();
        _customerAI->BeginMoveToPoint(target, false, false, true);
        _catAI->BeginMoveToPoint(target, MovementType::Run, false, false);
    } else if (_interactionState == State::Standing_Hold || _interactionState == State::Walking_Carry) {
        UnlockRendererSortingOrders();
        if (_customerAnimator) _customerAnimator->RArmOffset = CarryRArmOffset;
        if (_catAnimator) {
            _catAnimator->OffsetSortingOrder(CarrySortingOffset);
            _catAnimator->HeadRendererOffset = CarryHeadOffset;
            _catAnimator->LEarRendererOffset = CarryLEarOffset;
            _catAnimator->ReferenceBehaviour = _customerBehaviour;
            _catAnimator->SetMode(AnimationMode::Carrying);
        }
        _customerAI->BeginCarryToPoint(target);
        SetInteractionState(State::Walking_Carry);
    }
    while (IsBound()) {
        const bool carrying = _interactionState == State::Walking_Carry;
        // A carried cat rides the customer's arm, so only the customer has to arrive.
        const bool catArrived = carrying || _catBehaviour->HasReachedTarget;
        if ((catArrived && _customerBehaviour->HasReachedTarget) || ShouldStop()) {
            if (carrying) SetInteractionState(State::Standing_Hold);
            UpdateCustomerFacing();
            AnimationHistory.emplace_back("Moved");
            _catAI->MoveInterrupt();
            _customerAI->MoveInterrupt();
            if (_customerAnimator) {
                _customerAnimator->SetMode(AnimationMode::Idle);
                _customerFacesLeft = _customerAnimator->GetIsFacingLeft();
                _customerAnimator->OffsetSortingOrder(_customerAnimator->SORTING_LAYER_OFFSET_DEFAULT);
            }
            if (_catAnimator) {
                _catAnimator->ReferenceBehaviour = nullptr;
                _catAnimator->ResetRendererSortingOrders();
            }
            // A carried cat is still in her arms until the next pair begins, a pass later when she has reached a
            // seat: she holds it standing, and it stays drawn between her body and near arm rather than by its own
            // feet, which would put it behind her.
            if (carrying) {
                if (_customerAnimator) _customerAnimator->PlayAnimationAndGetDuration(HeldStandingPose);
                LockRendererSortingOrders(HeldStandingPose);
            }
            co_return;
        }
        if (carrying && _catAnimator && _customerAnimator) {
            _catAnimator->SetFaceLeft(!_customerAnimator->GetIsFacingLeft());
        } else if (sideBySide) {
            if (_catBehaviour->HasReachedTarget && _catAnimator &&
                _catAnimator->GetCurrentMode() != AnimationMode::Idle) {
                _catAnimator->SetFaceLeft(GetInteractionLocation().x < _catBehaviour->GetNode().Position().x);
                _catAnimator->OffsetSortingOrder(ArrivedSortingOffset);
                _catAnimator->SetMode(AnimationMode::Idle);
            }
            if (_customerBehaviour->HasReachedTarget && _customerAnimator &&
                _customerAnimator->GetCurrentMode() != AnimationMode::Idle) {
                _customerAnimator->SetMode(AnimationMode::Idle);
            }
        }
        DrawInFrontOfSeatWhileOnIt(carrying);
        CheckShouldStopInteraction();
        co_await NextFrame();
    }
}

// The way to a seat can end across the seat's own footprint, when she comes to it from behind or beside: her path cuts
// the corner, and her last steps are a straight line onto the seat's point in front. Sorted by her feet she would pass
// behind its back, through the seat, and only come out in front of it where she sits. While her feet are on the
// footprint she is drawn just in front of the seat, as she will be once seated, and so is the cat in her arms.
void CatInteractionInstance::DrawInFrontOfSeatWhileOnIt(bool carrying) {
    if (!_customerAnimator || !_customerBehaviour) return;
    const Ref<FurnitureBehaviour> piece =
        _targetFurnitureInteraction ? _targetFurnitureInteraction->FurnitureBehaviour : Ref<FurnitureBehaviour>();
    const auto seat = piece ? piece->Animator() : Ref<FurnitureAnimator>();
    int forward = 0;
    if (seat && seat->Renderer() && piece->NavigationObstacle) {
        const Vec2 feet = _customerBehaviour->GetNode().Position();
        const Rect footprint =
            Rect::FromCenter(piece->GetNode().Position(), piece->NavigationObstacle->GetHitboxSize());
        if (footprint.Contains(feet)) {
            const int inFront = seat->Renderer()->SortingOrder() + SeatedInFrontOfSeat;
            forward = std::max(0, inFront - AnimatorBase::CalculateSortingOrderFromCoordinate(feet));
        }
    }
    _customerAnimator->OffsetSortingOrder(_customerAnimator->SORTING_LAYER_OFFSET_DEFAULT + forward);
    _customerAnimator->UpdateRendererSortingOrders();
    if (carrying && _catAnimator) {
        _catAnimator->OffsetSortingOrder(CarrySortingOffset + forward);
        _catAnimator->UpdateRendererSortingOrders();
    }
}

void CatInteractionInstance::UpdateCustomerFacing() {
    if (!_customerBehaviour || !_customerAnimator) return;
    bool faceLeft = _customerAnimator->GetIsFacingLeft();
    if (const auto bounds = _mapBoundsManager ? _mapBoundsManager->GetCurrentWorldBounds() : Ref<WorldBounds>()) {
        const Vec2 position = GetInteractionLocation();
        if (bounds->IsPointInBounds(position + Vec2{1, 0})) {
            if (!bounds->IsPointInBounds(position - Vec2{1, 0})) faceLeft = false;
        } else {
            faceLeft = true;
        }
    }
    _customerAnimator->SetFaceLeft(faceLeft);
    if (_catAnimator) _catAnimator->SetFaceLeft(!faceLeft);
}

void CatInteractionInstance::SetCatRelativePosition(Vec2 offset) {
    if (!_catBehaviour) return;
    if (_customerFacesLeft) offset.x = -offset.x;
    _catBehaviour->GetNode().SetPosition(GetInteractionLocation() + offset);
}

void CatInteractionInstance::LockRendererSortingOrders() {
    if (_customerAnimator) _customerAnimator->ShouldUpdateRendererSortingOrder = false;
    if (_catAnimator) _catAnimator->ShouldUpdateRendererSortingOrder = false;
}

void CatInteractionInstance::LockRendererSortingOrders(const std::string& catAnimation) {
    LockRendererSortingOrders();
    if (!_customerAnimator || !_customerAnimator->BaseRenderer || !_catAnimator || !_catAnimator->BaseRenderer) return;
    // On a seat the customer is drawn by the seat's order rather than her feet's, just in front of it: the seat's back
    // stays behind her and her thighs and shins lie over its cushion. At the very same order the seat would cover her
    // legs from the hips down.
    if (_targetFurnitureInteraction && _targetFurnitureInteraction->FurnitureBehaviour) {
        if (const auto seat = _targetFurnitureInteraction->FurnitureBehaviour->Animator(); seat && seat->Renderer()) {
            _customerAnimator->BaseRenderer->SetSortingOrder(seat->Renderer()->SortingOrder() + SeatedInFrontOfSeat);
        }
    }
    const int base = _customerAnimator->BaseRenderer->SortingOrder();
    const bool patting = std::ranges::find(PattingAnimations, catAnimation) != PattingAnimations.end();
    _catAnimator->BaseRenderer->SetSortingOrder(base + (patting ? 2 : 3));
    if (patting) {
        SetCatRenderersRelativeToBaseRenderer(2, 4);
        SetCustomerRenderersRelativeToBaseRenderer(_customerAnimator->BackOffset, _customerAnimator->LArmOffset, 8);
    } else {
        SetCatRenderersRelativeToBaseRenderer(4, 6);
        SetCustomerRenderersRelativeToBaseRenderer(_customerAnimator->BackOffset, _customerAnimator->LArmOffset, 5);
    }
}

void CatInteractionInstance::UnlockRendererSortingOrders() {
    for (AnimatorBase* animator :
         {static_cast<AnimatorBase*>(_customerAnimator.Get()), static_cast<AnimatorBase*>(_catAnimator.Get())}) {
        if (!animator) continue;
        animator->ResetRendererSortingOrders();
        animator->ShouldUpdateRendererSortingOrder = true;
    }
}

void CatInteractionInstance::SetCatRenderersRelativeToBaseRenderer(int LEarOffset, int headOffset) {
    if (!_catAnimator || !_catAnimator->BaseRenderer) return;
    const int base = _catAnimator->BaseRenderer->SortingOrder();
    if (_catAnimator->LEarRenderer) _catAnimator->LEarRenderer->SetSortingOrder(base + LEarOffset);
    if (_catAnimator->HeadRenderer) _catAnimator->HeadRenderer->SetSortingOrder(base + headOffset);
}

void CatInteractionInstance::SetCustomerRenderersRelativeToBaseRenderer(int backOffset, int LArmOffset,
                                                                        int RArmOffset) {
    if (!_customerAnimator || !_customerAnimator->BaseRenderer) return;
    const int base = _customerAnimator->BaseRenderer->SortingOrder();
    if (_customerAnimator->BackRenderer) _customerAnimator->BackRenderer->SetSortingOrder(base + backOffset);
    if (_customerAnimator->LArmRenderer) _customerAnimator->LArmRenderer->SetSortingOrder(base + LArmOffset);
    if (_customerAnimator->RArmRenderer) _customerAnimator->RArmRenderer->SetSortingOrder(base + RArmOffset);
}

}  // namespace Purrlane

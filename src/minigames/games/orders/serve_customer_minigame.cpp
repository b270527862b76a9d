/*
 * Runs the course that the order games share, reading their differences from the subclass's
 * Setup(). Initialise looks up the parts on the table, StartUp waits a frame before it draws the
 * order and prepares the portrait, and BeginMinigame opens the pieces and the dish to touches.
 * From then on the dish drives the game through ProgressUpdated, FireIncorrectIngredientFeedback
 * and OrderReadyToDeliver. The portrait is a rig of its own, filmed by its own camera into the
 * texture `rt`, which a RawImage shows.
 */
#include "minigames/games/orders/serve_customer_minigame.h"

#include <fmt/format.h>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/games/orders/mg_order.h"
#include "minigames/games/orders/serve_customer_dish.h"
#include "minigames/games/orders/serve_customer_mg_draggable.h"
#include "shell/app/statistics_manager.h"

namespace Purrlane {
namespace {

// Gives null both when the path leads nowhere and when the node lacks the component, so one check
// covers both.
template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

/// The portrait pops in as panels do.
constexpr float PortraitPopFrom = 0.85f, PortraitPopOver = 1.04f, PortraitPopSeconds = 0.25f;

}  // namespace

int DrawOrderType(int count) {
    return Random::Range(0, count);
}

void ServeCustomerMinigame::Fields(Archive& archive) {
    archive("IngredientSprites", IngredientSprites);
    archive("PortraitHalfHeight", PortraitHalfHeight);
}

void ServeCustomerMinigame::OnInjected() {
    MinigameBase::OnInjected();
    Initialise();
}

void ServeCustomerMinigame::Initialise() {
    const OrderGameSetup& setup = Setup();
    TitleText = _localizationManager->GetString(setup.TitleKey);
    _targetDragItem = GetNode().Find(setup.DishPath);
    _guidanceArrow = GetNode().Find(fmt::format("Window/{}/Image", setup.ArrowName));
    _incorrectFeedback = ComponentAt<Image>(GetNode(), IncorrectFeedbackPath);
    if (!_targetDragItem || !_guidanceArrow || !_incorrectFeedback)
        Log::Warning("The order game {0} lacks its dish, its arrow or its warning", GetNode().Name);
    // The warning flashes over everything on the table.
    if (_incorrectFeedback) _incorrectFeedback->GetNode().SetAsLastSibling();
    // Emptied first, so that a second run would not list the pieces twice. The callback returns
    // false even on a match, since all active pieces are wanted and not just the first.
    _draggables.clear();
    GetNode().Search(Include::Inactive, [this](Node& node) {
        if (!node.IsActive()) return false;
        if (const auto piece = node.GetComponent<ServeCustomerMGDraggable>()) _draggables.push_back(piece);
        return false;
    });
}

void ServeCustomerMinigame::Start() {
    StartRoutine(StartUp());
}

Routine ServeCustomerMinigame::StartUp() {
    const OrderGameSetup& setup = Setup();
    SoftGuidenceText = setup.StartGuidanceKey;
    co_await NextFrame();
    _dummyCustomer = ComponentAt<Rig>(GetNode(), "DummyCustomer");
    // Has to come before MakeOrderDecision, which lays out this card.
    CustomerOrderCard = FindOrderCard();
    _rawImage = GetNode().GetComponentInChildren<RawImage>(Include::Inactive);
    _cam = ComponentAt<Camera>(GetNode(), "Cam");
    MakeOrderDecision();
    AssignCustomersSkinToRenderTextureSkin();
    if (_dummyCustomer) {
        // Asked only after the skin step above, because the skeleton data set there decides which
        // animations the rig has.
        if (_dummyCustomer->HasAnimation(IdleAnimation)) _dummyCustomer->Play(IdleAnimation, true);
        // Stays hidden until WaitToShowCustomer turns it on after PortraitDelay.
        _dummyCustomer->GetNode().SetActive(false);
    }
    SetupRenderTexture();
    StartRoutine(WaitToShowCustomer());
    for (int i = 1; i <= setup.FeedbackKeyCount; ++i)
        MinigameSuccessText.push_back(fmt::format("{}{}", setup.FeedbackKeyPrefix, i));
}

void ServeCustomerMinigame::FillOrderCard() {
    if (!CustomerOrderCard) {
        Log::Warning("The order game {0} has no card", GetNode().Name);
        return;
    }
    const std::vector<int> needed = NeededIngredients();
    // One or two ingredients get the 2x1 layout, three or more the 2x2. The layout is chosen
    // before the icons are added.
    if (needed.size() < 3) {
        CustomerOrderCard->Set2x1();
    } else {
        CustomerOrderCard->Set2x2();
    }
    for (const int ingredient : needed) CustomerOrderCard->AddIngredient(ingredient);
}

void ServeCustomerMinigame::AssignCustomersSkinToRenderTextureSkin() {
    if (!_dummyCustomer) return;
    const Ref<CustomerBehaviour> body = Customer ? Customer->Body() : Ref<CustomerBehaviour>();
    const auto animator = body ? body->Renderer().As<CustomerAnimator>() : Ref<CustomerAnimator>();
    const Ref<Rig> live = animator ? animator->SkeletonView : Ref<Rig>();
    // A gap anywhere in the chain from customer to rig ends here, and the portrait keeps the data
    // and skin it had.
    if (!live || !live->Skin()) {
        Log::Warning("The order game {0} has no customer to show", GetNode().Name);
        return;
    }
    _dummyCustomer->SetData(live->Data());
    // A copy, so that the portrait stays as it is whatever the customer does meanwhile.
    _dummyCustomer->SetSkin(std::make_shared<const RigSkin>(*live->Skin()));
    // Advancing by zero lets the rig take up its new look without any animation time passing.
    _dummyCustomer->Advance(0);
}

Routine ServeCustomerMinigame::WaitToShowCustomer() {
    co_await Seconds(PortraitDelay);
    if (_dummyCustomer) _dummyCustomer->GetNode().SetActive(true);
    if (_rawImage) {
        Node& portrait = _rawImage->GetNode();
        portrait.SetScale(PortraitPopFrom);
        // Grows from 0.85 to 1.04 in 0.15 seconds, then settles at 1 in the remaining 0.1.
        Sequence(this)
            .Append(Tween::Scale(portrait, PortraitPopOver, PortraitPopSeconds * 0.6f).Ease(Ease::OutSine))
            .Append(Tween::Scale(portrait, 1, PortraitPopSeconds * 0.4f).Ease(Ease::InOutSine));
    }
}

void ServeCustomerMinigame::SetupRenderTexture() {
    ReleaseRenderTexture();
    if (!_cam) return;
    rt = Texture::Target(PortraitSize, PortraitSize);
    _cam->Target = rt;
    if (_dummyCustomer) _cam->Subject = _dummyCustomer->GetNode();
    // Turned on only once its target is set, for the reason given in ReleaseRenderTexture.
    _cam->SetEnabled(true);
    if (_rawImage) _rawImage->Picture = rt;
    // Frames the portrait at once, so that the first picture does not wait for the next update.
    LateUpdate();
}

void ServeCustomerMinigame::LateUpdate() {
    // The camera measures in the world and the game in its canvas, whose scale follows the screen and the window's
    // way in, so the framing is kept in step every frame.
    if (!_cam || !rt) return;
    const Node& stage = _cam->GetNode();
    // The length of one canvas unit in the world, taken from the parent so that the camera node's
    // own scale does not count. At 0.01 world units each, a PortraitHalfHeight of 80 becomes 0.8.
    const float worldPerUnit = stage.Parent() ? glm::length(stage.Parent()->LocalToWorld().Direction({0, 1})) : 1;
    // While the canvas is scaled to nothing, the last framing is kept rather than set to zero.
    if (worldPerUnit > 0) _cam->SetHalfHeight(PortraitHalfHeight * worldPerUnit);
}

void ServeCustomerMinigame::ReleaseRenderTexture() {
    if (_cam) {
        // A camera without a target would take over the screen.
        _cam->SetEnabled(false);
        _cam->Target = nullptr;
    }
    if (_rawImage) _rawImage->Picture = nullptr;
    rt = nullptr;
}

void ServeCustomerMinigame::OnDestroy() {
    ReleaseRenderTexture();
    MinigameBase::OnDestroy();
}

void ServeCustomerMinigame::BeginMinigame() {
    MinigameBase::BeginMinigame();
    // The pieces and the dish refuse touches until their own BeginMinigame has run.
    for (const Ref<ServeCustomerMGDraggable>& piece : _draggables) {
        if (piece) piece->BeginMinigame();
    }
    if (const Ref<ServeCustomerDish> dish = GetNode().GetComponentInChildren<ServeCustomerDish>())
        dish->BeginMinigame();
    if (CustomerOrderCard) CustomerOrderCard->AnimateIn();
}

void ServeCustomerMinigame::ProgressUpdated(int completedCount) {
    _timeSinceLastProgress = _timeManager->GetTime();
    const auto needed = static_cast<int>(NeededIngredients().size());
    // The added one stands for the delivery: with three needed, the full dish counts as 0.75. It
    // also keeps the divisor above zero when nothing is needed.
    CurrentProgress = static_cast<float>(completedCount) / static_cast<float>(needed + 1);
    // Wrong drops on a full dish arrive here with the same count, so the text is compared to make
    // the change just once.
    if (completedCount == needed && SoftGuidenceText != Setup().CompleteGuidanceKey) {
        SoftGuidenceText = Setup().CompleteGuidanceKey;
        // A line already showing (as it does all through a new player's first game) asks for the delivery at once.
        _minigameController->UpdateSoftGuidanceText(SoftGuidenceText);
    }
}

void ServeCustomerMinigame::OrderReadyToDeliver() {
    if (_guidanceArrow) _guidanceArrow->SetActive(true);
    // The dish turns this group off when the game begins, so turning on the image alone would
    // leave the arrow hidden.
    if (const Ref<Node> group = _guidanceArrow ? _guidanceArrow->Parent() : Ref<Node>()) group->SetActive(true);
    _minigameController->SetTitleTextActive(false);
    if (CustomerOrderCard) CustomerOrderCard->AnimateOut();
}

void ServeCustomerMinigame::FireIncorrectIngredientFeedback() {
    if (!_incorrectFeedback) return;
    _incorrectFeedback->GetNode().SetActive(true);
    // A new mistake during a flash stops the old sequence, whose OnComplete would otherwise hide
    // the warning in the middle of the new one. A full flash lasts 0.2 + 0.5 + 0.2 = 0.9 seconds.
    _incorrectFlash.Kill();
    Tween::KillAll(_incorrectFeedback);
    _incorrectFlash = Sequence(this)
                          .Append(Tween::Fade(_incorrectFeedback, 1, FlashInSeconds))
                          .AppendInterval(FlashHoldSeconds)
                          .Append(Tween::Fade(_incorrectFeedback, 0, FlashOutSeconds))
                          .OnComplete(this, [this] {
                              if (_incorrectFeedback) _incorrectFeedback->GetNode().SetActive(false);
                          });
}

void ServeCustomerMinigame::ServeCustomer() {
    if (_targetDragItem) _targetDragItem->SetActive(false);
    if (const Ref<Image> arrow = _guidanceArrow ? _guidanceArrow->GetComponent<Image>() : Ref<Image>())
        Tween::Fade(arrow, 0, ArrowFadeSeconds);
    PlayServeAnimation();
}

void ServeCustomerMinigame::PlayServeAnimation() {
    if (!_dummyCustomer) return;
    const OrderGameSetup& setup = Setup();
    // The skeleton is the customer's, so each animation is looked for before use. Idle is queued,
    // not played, so that it waits for the serving reaction to finish.
    if (_dummyCustomer->HasAnimation(setup.ServeAnimation)) _dummyCustomer->Play(setup.ServeAnimation, false);
    if (_dummyCustomer->HasAnimation(IdleAnimation)) _dummyCustomer->Queue(IdleAnimation, setup.IdleLoopsAfterServe);
}

void ServeCustomerMinigame::ExitMinigame(bool) {
    const OrderGameSetup& setup = Setup();
    _statsManager->SendEvent(TrackedEvent::Minigame, {{"MinigameType", EnumName(setup.Type)}});
    // Sent only by games that set one, and before the base class ends the game.
    if (setup.CompletionEvent) _statsManager->SendEvent(*setup.CompletionEvent);
    // The portrait's picture is kept until the game goes with the window, so that the customer's delight plays
    // through the success effect.
    MinigameBase::ExitMinigame(true);
}

}  // namespace Purrlane

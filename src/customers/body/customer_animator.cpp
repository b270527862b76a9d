/*
 * Gives a customer its poses, its looks and its blink. Setup fills the mode tables, finds the
 * skeleton and its body groups and puts the sorting offsets back to their defaults; it has to come
 * before a customer is applied, since the blink plays on the skeleton found there. Applying a
 * customer builds a fresh generator, which either rolls new looks or dresses the skeleton in those
 * already known, and then restarts the blink. The tick then sorts the groups by the customer's
 * position.
 */
#include "customers/body/customer_animator.h"

#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/rig/rig.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerAnimator);
REGISTER_COMPONENT(SimpleCustomerAnimator);

void CustomerAnimator::FillTables(bool isViewer) {
    using enum AnimationMode;
    _modesToPoses = {
        {Entering, {"Enter"}},
        {Walking, {"Walk", "Walk_Tick"}},
        {Idle, {"Idle"}},
        {Sitting_Floor, {"Floor_Sit"}},
        {Sitting_Couch, {"Sofa_Sit", "Sofa_Sit2"}},
        {Conversing, {"Talk"}},
        {Interacting, {"Stand_Pat"}},
        {Unsure, {"Idle"}},
        {Excited, {"Tap_Wait2"}},
        {WaitForKitten, {"Floor_Sit"}},
        {Laughing, {isViewer ? "Pair_Success" : "Talk_Listen"}},
        {Waiting, {"Tap_Wait", "Tap_Wait3"}},
        {Wait_No_Pre, {"Tap_Wait", "Tap_Wait3"}},
        {Interacting_Kitten_A, {"Stand_Hold_Kitten_1"}},
        {Interacting_Kitten_B, {"Stand_Hold_Kitten_2"}},
        {Interacting_Kitten_C, {"Stand_Hold_Kitten_3"}},
        {Carrying, {"Stand_Hold_Walk"}},
        {Leaving, {"Walk"}},
        {Stand_Look_Down, {"Idle_Look_Down"}},
        {Floor_Sit_Look_Down, {"Floor_Sit_Look_Down"}},
        {Chair_Sit_Look_Down, {"Chair_Sit_Look_Down"}},
    };
    // Wait_No_Pre has the same poses as Waiting but no entry here, so a wait can also begin
    // without the lead-in.
    _modesToPres = {{Waiting, {"Tap_Wait_Pre"}}, {Leaving, {"Walk_Exit", "Walk_Exit_2"}}};
    _posesToTicks = {{"Floor_Sit", {"Floor_Sit_Tick"}},
                     {"Idle", isViewer ? std::vector<std::string>{"Idle_Tick", "Idle_Tick_2"}
                                       : std::vector<std::string>{"Idle_Tick"}},
                     {"Sofa_Sit", {"Sofa_Sit_Tick"}},
                     {"Talk", {"Talk"}}};
    _ticksToDurations = {{"Idle_Tick", 20.0f}, {"Idle_Tick_2", 2.0f}};
    // Inactive nodes count too, so the skeleton is found even while it is switched off.
    SkeletonView = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
}

void CustomerAnimator::FindRenderers() {
    BaseRenderer = SkeletonView;
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        const std::string& name = renderer->GetNode().Name;
        if (name == "Base") BaseRenderer = renderer;
        if (name == "R_Arm") RArmRenderer = renderer;
        if (name == "L_Arm") LArmRenderer = renderer;
        if (name == "Back") BackRenderer = renderer;
    }
}

void CustomerAnimator::SetupAnimator() {
    FillTables(false);
    SetMode(AnimationMode::Idle);
    FindRenderers();
    ResetRendererSortingOrders();
    ReadyForStartup();
}

// Unlike SetupAnimator, this sets no mode and does not call ReadyForStartup, so the caller picks
// the first pose.
void SimpleCustomerAnimator::SetupSimpleAnimator() {
    FillTables(true);
    FindRenderers();
    ResetRendererSortingOrders();
}

// The manager's answer wins wherever one is bound; without it only rolled looks are known, and a
// customer with none gets an empty list.
std::vector<std::shared_ptr<CustomerComponentInstance>> CustomerAnimator::PartsOf(
    const CustomerInstance& customer) const {
    if (_customerManager) return _customerManager->GetCustomerParts(customer);
    if (customer.RandomCustomerInstance) return customer.RandomCustomerInstance->Components;
    return {};
}

void CustomerAnimator::ApplyCustomerInstanceToAnimator(const std::shared_ptr<CustomerInstance>& customer,
                                                       bool instant) {
    _customerInstance = customer;
    // The generator is rebuilt on each call, and the optional services reach it as null pointers
    // when they are not bound.
    CustomerRandomizer = std::make_unique<Purrlane::CustomerRandomizer>(
        &*_dataManager, _partLookupManager ? &*_partLookupManager : nullptr, &*_worldManager, Ref<AnimatorBase>(this),
        &*_customerNameManager, _resourceManager ? &*_resourceManager : nullptr);
    // The flag decides between rolling and dressing, so applying the same record twice rolls once
    // and then reuses its parts.
    if (customer->HasRandomInstanceGenerated) {
        CustomerRandomizer->ApplyCustomerParts(PartsOf(*customer), instant);
    } else {
        GenerateNewRandomCustomer(instant);
    }
    StartBlinkRoutine();
}

// Needs the record and the generator that ApplyCustomerInstanceToAnimator sets. Earlier rolled
// looks on the record are replaced.
void CustomerAnimator::GenerateNewRandomCustomer(bool instant) {
    _customerInstance->RandomCustomerInstance = CustomerRandomizer->RandomizeCustomer(instant);
    _customerInstance->HasRandomInstanceGenerated = true;
}

void CustomerAnimator::StartBlinkRoutine() {
    // The old routine is stopped first so that two never blink the same skeleton. An inactive
    // customer is left with an empty handle until this is called again, as GameStarted does.
    _blinkRoutine.Stop();
    _blinkRoutine = {};
    if (GetNode().IsActiveInHierarchy() && IsEnabled()) _blinkRoutine = StartRoutine(Blink());
}

Routine CustomerAnimator::Blink() {
    float timer = Random::Range(_blinkPeriodMin, _blinkPeriodMax);
    while (true) {
        // The pass that plays a blink does not count down. With a draw of 3 seconds and frames of
        // 0.5, six passes bring the timer to 0 and the seventh blinks.
        if (timer <= 0) {
            SkeletonView->Play("Blink_Normal", false, BlinkTrack);
            timer = Random::Range(_blinkPeriodMin, _blinkPeriodMax);
        } else {
            timer -= Time::Delta();
        }
        co_await NextFrame();
    }
}

void CustomerAnimator::GameStarted() {
    AnimatorBase::GameStarted();
    StartBlinkRoutine();
}

float CustomerAnimator::PlayAnimationAndGetDuration(const std::string& animation) {
    return AnimatorBase::PlayAnimationAndGetDuration(animation);
}

void CustomerAnimator::SetMode(AnimationMode mode) {
    AnimatorBase::SetMode(mode);
}

void CustomerAnimator::Cleanup() {
    if (CustomerRandomizer) CustomerRandomizer->Cleanup();
}

// Only the skeleton's clock stops; the blink timer counts frame time and runs on.
void CustomerAnimator::HaltAnimation() {
    SkeletonView->TimeScale = 0;
}

void CustomerAnimator::ResumeAnimation() {
    SkeletonView->TimeScale = 1;
}

void CustomerAnimator::SetAnimationOnTrack(const std::string& name, int track) {
    SkeletonView->Play(name, true, track);
}

void CustomerAnimator::ResetSkin() {
    SkeletonView->SetSkin(MixAndMatch::TemplateSkinName);
}

void CustomerAnimator::Tick() {
    if (ShouldUpdateRendererSortingOrder) UpdateRendererSortingOrders();
}

// Only the offsets change here; the renderers take them up at the next
// UpdateRendererSortingOrders.
void CustomerAnimator::ResetRendererSortingOrders() {
    _sortingLayerOffset = SORTING_LAYER_OFFSET_DEFAULT;
    RArmOffset = R_ARM_OFFSET_DEFAULT;
    LArmOffset = L_ARM_OFFSET_DEFAULT;
    BackOffset = BACK_OFFSET_DEFAULT;
}

void CustomerAnimator::UpdateRendererSortingOrders() {
    AnimatorBase::UpdateRendererSortingOrders();
    const int key = CalculateSortingOrderFromCoordinate(GetNode().Position());
    // With a key of 100 and a layer offset of 0, the left arm gets 101, the back 102 and the right
    // arm 103. Groups that FindRenderers did not find are skipped.
    if (RArmRenderer) RArmRenderer->SetSortingOrder(key + RArmOffset + _sortingLayerOffset);
    if (LArmRenderer) LArmRenderer->SetSortingOrder(key + LArmOffset + _sortingLayerOffset);
    if (BackRenderer) BackRenderer->SetSortingOrder(key + BackOffset + _sortingLayerOffset);
}

}  // namespace Purrlane

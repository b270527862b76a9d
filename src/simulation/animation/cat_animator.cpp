/*
 * Gives one cat its poses, fidgets and blinking, and keeps its ear and head sorted around its
 * body. SetupAnimator comes first: it copies the shared tables into the cat's own maps, finds the
 * skeleton and its renderers, and starts the idle mode. SetPersonalityAnimations then adapts those
 * maps to one personality. Mode changes and timed animations pass through UpdateBlinkRoutine,
 * which decides whether the blink routine runs. Sorting is separate: Tick recomputes the orders
 * from a position while the update flag is set, and SetSortingOrders writes them directly.
 */
#include "simulation/animation/cat_animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/rig/rig.h"
#include "simulation/cats/personality_animations_data.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

REGISTER_COMPONENT(CatAnimator);

namespace {

using Poses = std::vector<std::string>;

// Candidate poses for each mode, shared by all cats and built at the first call.
// SetPersonalityAnimations replaces the lists for floor sitting, sleeping and walking in the cat's
// own copy and leaves the other modes alone.
const std::map<AnimationMode, Poses>& PoseTable() {
    static const std::map<AnimationMode, Poses> table{
        {AnimationMode::Idle, {"Idle"}},
        {AnimationMode::Sitting_Floor,
         {"Sit_Idle", "Sit_Lazy", "Sit_Lick_Hand", "Sit_Low", "Sit_Roast", "Sit_Bottom", "Sit_Lick_Leg",
          "Sit_Silly_Lick"}},
        {AnimationMode::Sitting_Couch, {"Chair_Sit_Idle"}},
        {AnimationMode::Scratching, {"INT_Scratch_Pole"}},
        {AnimationMode::Unsure, {"Idle"}},
        {AnimationMode::Sleeping, {"Sleep_A", "Sleep_B", "Sleep_Back", "Sleep_Tucked", "Sleep_Idle", "Sleep_Sprawl"}},
        {AnimationMode::Hiding, {"Sleep_Sprawl", "Sleep_Extreme"}},
        {AnimationMode::Sneaking, {"Sneak"}},
        {AnimationMode::Jumping_Up, {"Jump_Up"}},
        {AnimationMode::Jumping_Down, {"Jump_Down"}},
        {AnimationMode::Dragging, {"Drag"}},
        {AnimationMode::Carrying, {"Stand_Hold_Walk"}},
        {AnimationMode::Sad, {"Idle_Sad"}},
        {AnimationMode::Walking, {"Walk", "Walk2", "Walk_2"}},
        {AnimationMode::Running, {"Run"}},
    };
    return table;
}

// Keyed by pose, not by mode, so Idle and Unsure, which share the pose Idle, also share Stretch. A
// pose without an entry, such as Run, has no fidget until AddTickToMode gives it one.
const std::map<std::string, Poses>& TickTable() {
    static const std::map<std::string, Poses> table{
        {"Idle", {"Stretch"}},
        {"Sit_Idle", {"Sit_Idle_Tick"}},
        {"Sit_Lazy", {"Sit_Lazy_Tick", "Sit_Lazy_Tick_2"}},
        {"Sit_Lick_Hand", {"Sit_Lick_Hand_Tick", "Sit_Lick_Hand_Tick_2"}},
        {"Sit_Lick_Leg", {"Sit_Lick_Leg_Tick"}},
        {"Sit_Low", {"Sit_Low_Tick"}},
        {"Sit_Roast", {"Sit_Roast_Tick"}},
        {"Sit_Bottom", {"Sit_Bottom_Tick"}},
        {"Sit_Silly_Lick", {"Sit_Silly_Lick_Tick"}},
        {"Chair_Sit_Idle", {"Chair_Sit_Idle_Tick", "Chair_Sit_Knead"}},
    };
    return table;
}

const Poses DontBlink{
    "Chair_Sit_Knead", "Floor_Hold_Sleep", "INT_Clock",        "INT_Hamburger_Sleep", "INT_Scratch_Pole",
    "Sit_Knead",       "Sit_Lazy_Tick_2",  "Sit_Lick_Hand",    "Sit_Lick_Hand_Tick",  "Sit_Lick_Hand_Tick_2",
    "Sit_Lick_Leg",    "Sit_Silly_Lick",   "Sit_Roast",        "Sit_Roast_Tick",      "Sleep_A",
    "Sleep_B",         "Sleep_Back",       "Stand_Hold_Sleep", "Stand_Pat",           "Stand_Pat_2",
    "Stand_Pat_Post"};

/// The poses whose flags are set, in the order given.
Poses Flagged(std::initializer_list<std::pair<const char*, bool>> flags) {
    Poses poses;
    for (const auto& [pose, isSet] : flags) {
        if (isSet) poses.emplace_back(pose);
    }
    return poses;
}

}  // namespace

void CatAnimator::SetupAnimator(const std::string& skinName) {
    // These are copies, so one cat's personality never alters the shared tables. Filling them
    // again also drops what an earlier personality added, so SetPersonalityAnimations has to run
    // after this.
    _modesToPoses = PoseTable();
    _posesToTicks = TickTable();
    _ticksToDurations = {{"Pers_Friendly", 2.0f}, {"Pers_Capricious", 5.74f}, {"Pers_Curious", 3.9f}};
    _modesToPres.clear();
    _dontBlinkAnimations = DontBlink;
    // The rig keeps the cross-fades of its own data: a pick-up is a pose that it never blends into.
    SkeletonView = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
    BaseRenderer = SkeletonView;
    SkeletonView->SetSkin(skinName);
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        const std::string& name = renderer->GetNode().Name;
        if (name == "0") BaseRenderer = renderer;
        if (name == "1") LEarRenderer = renderer;
        if (name == "2") HeadRenderer = renderer;
    }
    ResetRendererSortingOrders();
    SetMode(AnimationMode::Idle);
    RestartBlinking();
    ReadyForStartup();
}

void CatAnimator::SetPersonalityAnimations(const PersonalityAnimationsData& row) {
    // Assigned, not merged: the default list is gone, and a row with no sitting flag set leaves
    // the mode with an empty list.
    _modesToPoses[AnimationMode::Sitting_Floor] = Flagged({{"Sit_Bottom", row.Sit_Bottom},
                                                           {"Sit_Idle", row.Sit_Idle},
                                                           {"Sit_Lazy", row.Sit_Lazy},
                                                           {"Sit_Lick_Hand", row.Sit_Lick_Hand},
                                                           {"Sit_Lick_Leg", row.Sit_Lick_Leg},
                                                           {"Sit_Low", row.Sit_Low},
                                                           {"Sit_Silly_Lick", row.Sit_silly_Lick},
                                                           {"Sit_Roast", row.Sit_Roast},
                                                           {"Pers_Assertive", row.Pers_Assertive},
                                                           {"Pers_Gentle", row.Pers_Gentle}});
    _modesToPoses[AnimationMode::Sleeping] = Flagged({{"Sleep_A", row.Sleep_A},
                                                      {"Sleep_B", row.Sleep_B},
                                                      {"Sleep_Back", row.Sleep_Back},
                                                      {"Sleep_Extreme", row.Sleep_Extreme},
                                                      {"Sleep_Idle", row.Sleep_Idle},
                                                      {"Sleep_Sprawl", row.Sleep_Sprawl},
                                                      {"Sleep_Tucked", row.Sleep_Tucked},
                                                      {"Pers_Chill", row.Pers_Chill},
                                                      {"Pers_Cuddly", row.Pers_Cuddly},
                                                      {"Pers_Shy", row.Pers_Shy}});
    // The adventurous walk is spelt as its animation is.
    _modesToPoses[AnimationMode::Walking] =
        Flagged({{"Walk", true}, {"Walk2", true}, {"Walk_2", true}, {"Pers_Adventerous", row.Pers_Adventurous}});
    // These are fidgets rather than poses, added last so that they attach to the sitting poses
    // chosen above. With Sit_Low, Pers_Gentle and Pers_Curious set, Sit_Low ends up with
    // Sit_Low_Tick and Pers_Curious, and Pers_Gentle with Pers_Curious alone. They are appended,
    // so a second row needs a fresh SetupAnimator first.
    for (const auto& [tick, isSet] :
         {std::pair{"Pers_Friendly", row.Pers_Friendly}, std::pair{"Pers_Capricious", row.Pers_Capricious},
          std::pair{"Pers_Curious", row.Pers_Curious}, std::pair{"Pers_Smart", row.Pers_Smart},
          std::pair{"Pers_Sleepy", row.Pers_Sleepy}}) {
        if (isSet) AddTickToMode(tick, AnimationMode::Sitting_Floor);
    }
}

void CatAnimator::AddTickToMode(const std::string& tickName, AnimationMode mode) {
    const auto poses = _modesToPoses.find(mode);
    if (poses == _modesToPoses.end()) return;
    // A pose without fidgets of its own, such as a personality's sitting pose, gets a list holding this one.
    for (const std::string& pose : poses->second) _posesToTicks[pose].push_back(tickName);
}

void CatAnimator::SetMode(AnimationMode mode) {
    AnimatorBase::SetMode(mode);
    // The base call comes first, because the blink is decided from the pose held after the mode
    // change.
    UpdateBlinkRoutine(_pose);
}

float CatAnimator::PlayAnimationAndGetDuration(const std::string& animation) {
    // Decided from the name asked for, not from _pose, so that a listed animation silences the
    // blink even when the mode stays the same.
    UpdateBlinkRoutine(animation);
    return AnimatorBase::PlayAnimationAndGetDuration(animation);
}

void CatAnimator::GameStarted() {
    AnimatorBase::GameStarted();
    RestartBlinking();
}

void CatAnimator::UpdateBlinkRoutine(const std::string& animation) {
    // A listed animation ends the countdown. For any other, a running routine is left alone:
    // restarting it at each pose change would draw a new wait every time, and a cat that changes
    // pose often would hardly blink.
    if (std::ranges::find(_dontBlinkAnimations, animation) != _dontBlinkAnimations.end()) {
        _blinkRoutine.Stop();
        _blinkRoutine = {};
    } else if (!_blinkRoutine.IsRunning()) {
        _blinkRoutine = StartRoutine(Blink());
    }
}

void CatAnimator::RestartBlinking() {
    _blinkRoutine.Stop();
    _blinkRoutine = StartRoutine(Blink());
}

Routine CatAnimator::Blink() {
    // Counts down by frame time. With a first draw of 3 seconds and frames of half a second, six
    // frames bring the timer to 0, and the seventh plays the blink and draws the next wait.
    float timer = Random::Range(_blinkPeriodMin, _blinkPeriodMax);
    while (true) {
        if (timer <= 0) {
            SkeletonView->Play("Blink_Normal", false, BlinkTrack);
            timer = Random::Range(_blinkPeriodMin, _blinkPeriodMax);
        } else {
            timer -= Time::Delta();
        }
        co_await NextFrame();
    }
}

void CatAnimator::SetSortingLayer(const std::string& sortingLayer) {
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        renderer->SetSortingLayer(sortingLayer);
    }
}

void CatAnimator::Tick() {
    if (ShouldUpdateRendererSortingOrder) UpdateRendererSortingOrders();
}

void CatAnimator::ResetRendererSortingOrders() {
    AnimatorBase::ResetRendererSortingOrders();
    HeadRendererOffset = HEADER_RENDERER_OFFSET_DEFAULT;
    LEarRendererOffset = L_EAR_RENDERER_OFFSET_DEFAULT;
}

void CatAnimator::UpdateRendererSortingOrders() {
    AnimatorBase::UpdateRendererSortingOrders();
    // With a ReferenceBehaviour the cat sorts by that object's position instead of its own. For a
    // key of 40, default offsets and no layer offset, the ear gets 41 and the head 42.
    const Vec2 position = ReferenceBehaviour ? ReferenceBehaviour->GetNode().Position() : GetNode().Position();
    const int key = CalculateSortingOrderFromCoordinate(position);
    if (HeadRenderer) HeadRenderer->SetSortingOrder(key + HeadRendererOffset + _sortingLayerOffset);
    if (LEarRenderer) LEarRenderer->SetSortingOrder(key + LEarRendererOffset + _sortingLayerOffset);
}

void CatAnimator::SetSortingOrders(int body, int leftEar, int head) {
    // For ear and head these orders hold only until the next UpdateRendererSortingOrders, so
    // ShouldUpdateRendererSortingOrder has to be off for as long as they are to last.
    if (BaseRenderer) BaseRenderer->SetSortingOrder(body);
    if (LEarRenderer) LEarRenderer->SetSortingOrder(leftEar);
    if (HeadRenderer) HeadRenderer->SetSortingOrder(head);
}

}  // namespace Purrlane

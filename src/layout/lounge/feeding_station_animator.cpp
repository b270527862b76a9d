/*
 * Drives the station skeleton, the cat and a separate effect skeleton through an endless round of
 * eating and drinking, with a chance of a rest after each drink. The main loop awaits its steps
 * one by one, so bowl, pose and effect change in a fixed order. The effect is brought to its on
 * position for a meal or a drink and parked before that step ends. The loop has no exit, so a stop
 * has to cut the routines off and put the idle state back itself.
 */
#include "layout/lounge/feeding_station_animator.h"

#include "engine/core/random.h"
#include "shell/app/audio_event.h"

namespace Purrlane {
namespace {

constexpr float TurnPause = 0.4f;
constexpr float SettlePause = 0.3f;
constexpr float LookUpSeconds = 0.7f;
constexpr const char* CatIdle = "Idle";
constexpr const char* CatSitIdle = "Feeding_Station/Sit_Idle";
constexpr const char* CatEating = "Feeding_Station/Eating";
constexpr const char* CatDrinking = "Feeding_Station/Drinking";
constexpr const char* CatSitLazy = "Feeding_Station/Sit_Lazy";

bool Chance(float probability) {
    return Random::Value() < probability;
}

}  // namespace

REGISTER_COMPONENT(FeedingStationAnimator);

void FeedingStationAnimator::Fields(Archive& archive) {
    CatStationAnimator::Fields(archive);
    archive("effect", EffectAnimation);
}

void FeedingStationAnimator::SetupSkeleton() {
    CatStationAnimator::SetupSkeleton();
    if (!EffectAnimation) return;
    OnStationRenderOrderRefreshed();
    // The on position is read once, before ParkEffect moves the node. A second setup would
    // otherwise find the node parked and take that place for the on position.
    if (!std::exchange(_onPositionRead, true)) _onPosition = EffectAnimation->GetNode().LocalPosition();
    ParkEffect();
}

void FeedingStationAnimator::OnStationRenderOrderRefreshed() {
    if (EffectAnimation) EffectAnimation->SetSortingOrder(GetSortingOrderForCat() + EffectSortingOffset);
}

void FeedingStationAnimator::StartIdleAnimation() {
    PlayStation(_stationFullnessAnimations[0], true);
    if (EffectAnimation && EffectAnimation->Data()) EffectAnimation->Play("Off", true);
    ParkEffect();
}

void FeedingStationAnimator::StopCatInteraction() {
    // The routines go first, as a loop still running could show the effect again after it was
    // parked.
    StopAllRoutines();
    StartIdleAnimation();
}

AudioEvent FeedingStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::Station_001_Selected;
}

void FeedingStationAnimator::ShowEffect(const std::string& animation) {
    if (!EffectAnimation) return;
    EffectAnimation->GetNode().SetLocalPosition(_onPosition);
    if (EffectAnimation->Data()) EffectAnimation->Play(animation, true);
}

void FeedingStationAnimator::ParkEffect() {
    if (!EffectAnimation) return;
    if (EffectAnimation->Data()) EffectAnimation->Play("Off", true);
    EffectAnimation->GetNode().SetLocalPosition(_offPosition);
}

Routine FeedingStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    PutCatAtAnchor(cat, 0);
    PlayCat(cat, CatSitIdle, true);
    // The bowl starts full. Eat may lower it to half, and it stays there until Chill or the next
    // visit fills it.
    PlayStation(_stationFullnessAnimations[2], true);
    while (true) {
        co_await Eat(cat);
        co_await Drink(cat);
        if (Chance(ChanceToChill)) co_await Chill(cat);
    }
}

Routine FeedingStationAnimator::TurnToBowl(std::shared_ptr<CatInstance> cat, bool faceLeft) {
    FaceCat(cat, faceLeft);
    PlayCat(cat, CatIdle, true);
    if (Chance(ChanceToDawdle)) co_await Seconds(Random::Range(1.0f, 4.0f));
    co_await Seconds(TurnPause);
}

Routine FeedingStationAnimator::Eat(std::shared_ptr<CatInstance> cat) {
    // The food bowl is on the left.
    co_await TurnToBowl(cat, true);
    PlayCat(cat, CatEating, true);
    ShowEffect("Eating");
    // Looking up lengthens the meal: a draw of 10 gives 5 seconds, then 0.7 if the cat looks up,
    // then 5 more.
    const float eating = Random::Range(5.0f, 14.0f);
    co_await Seconds(eating / 2);
    if (Chance(ChanceToEmptyHalf)) PlayStation(_stationFullnessAnimations[1], true);
    if (Chance(ChanceToLookUp)) {
        PlayCat(cat, CatIdle, true);
        co_await Seconds(LookUpSeconds);
        PlayCat(cat, CatEating, true);
    }
    co_await Seconds(eating / 2);
    ParkEffect();
    PlayCat(cat, CatIdle, true);
    co_await Seconds(SettlePause);
}

Routine FeedingStationAnimator::Drink(std::shared_ptr<CatInstance> cat) {
    co_await TurnToBowl(cat, false);
    PlayCat(cat, CatDrinking, true);
    ShowEffect("Drinking");
    co_await Seconds(Random::Range(2.0f, 7.0f));
    ParkEffect();
    PlayCat(cat, CatIdle, true);
    co_await Seconds(SettlePause);
}

Routine FeedingStationAnimator::Chill(std::shared_ptr<CatInstance> cat) {
    const float chill = Random::Range(4.0f, 12.0f);
    PlayStation(_stationFullnessAnimations[2], true);
    PlayCat(cat, CatSitLazy, true);
    float elapsed = 0;
    bool first = true;
    // The length is tested only at the top of a pass, so the rest can overrun. With a chill of 4,
    // waits of 1.5 and 1.5 reach 3 and start another pass; 1.2 and 1.8 then end it at 6.
    while (elapsed < chill) {
        float wait = Random::Range(1.0f, 2.0f);
        co_await Seconds(wait);
        elapsed += wait;
        // Only the first pass plays a tick. The plain pose is queued behind it because the tick
        // doesn't loop.
        if (std::exchange(first, false)) {
            const auto& tick = _catSuffixTicks[static_cast<std::size_t>(Random::Range(0, 2))];
            PlayCat(cat, std::string(CatSitLazy) + tick, false);
            QueueCat(cat, CatSitLazy);
        } else {
            PlayCat(cat, CatSitLazy, true);
        }
        wait = Random::Range(1.0f, 2.0f);
        co_await Seconds(wait);
        elapsed += wait;
        if (elapsed < chill) PlayCat(cat, CatSitLazy, true);
    }
}

}  // namespace Purrlane

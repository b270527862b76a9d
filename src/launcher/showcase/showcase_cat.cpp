/*
 * Drives a cat through one activity at a time. Left alone it loops in Live, waiting, walking and
 * resting; a click or a drop plays a short performance that leads back into that loop. A drag
 * stops everything, and LateUpdate keeps the cat's layer, order and shadow in step with whether it
 * is held.
 */
#include "launcher/showcase/showcase_cat.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Purrlane {
namespace {

constexpr Rect OpenFloor{{-1.2f, -2.5f}, {1.0f, -0.9f}};
constexpr Rect WholeFloor{{-2.3f, -2.7f}, {2.3f, 0.9f}};
constexpr Vec2 Scruff{0, 0.55f};
constexpr float WalkSpeed = 0.8f;
// Cats lower on the screen are drawn in front: y = -2 gives order 200, y = 0.5 gives -50.
constexpr float OrderPerUnit = -100;
constexpr std::array Rests{"Sit_Idle", "Sit_Lick_Hand", "Sit_Lazy", "Sleep_A", "Stretch", "Knead"};

}  // namespace

REGISTER_COMPONENT(ShowcaseCat);

void ShowcaseCat::Fields(Archive& archive) {
    archive("rig", _rig);
    archive("shadow", _shadow);
    archive("hearts", _hearts);
}

void ShowcaseCat::Start() {
    // A cat pulled from a card may already be held before it starts, and must not stroll off then.
    if (!_isHeld) Do(Live());
}

void ShowcaseCat::LateUpdate() {
    _rig->SetSortingLayer(_isHeld ? "Dragging" : "Default");
    _rig->SetSortingOrder(Math::RoundToInt(GetNode().Position().y * OrderPerUnit));
    _shadow->SetActive(!_isHeld);
}

// Stopping the routine alone is not enough, as a walk's tween would go on moving the node.
void ShowcaseCat::Do(Routine activity) {
    _activity.Stop();
    Tween::KillAll(GetNode());
    _activity = StartRoutine(std::move(activity));
}

Routine ShowcaseCat::Live() {
    while (true) {
        co_await Seconds(Random::Range(3.0f, 7.0f));
        const Vec2 from = GetNode().Position(), to = OpenFloor.PointAt({Random::Value(), Random::Value()});
        _rig->FlipX = to.x > from.x;
        _rig->Play("Walk", true);
        // The time follows from the distance, so the pace stays even: 2 units take 2.5 seconds.
        co_await Tween::Move(this, to, glm::distance(from, to) / WalkSpeed).Ease(Ease::Linear);
        _rig->Play(Rests[Random::Range(0, static_cast<int>(Rests.size()))], true);
    }
}

Routine ShowcaseCat::Perform(std::string animation) {
    _rig->Play(animation, false);
    _rig->Queue("Sit_Idle", true);
    // Live begins with a wait of at least 3 seconds, which leaves the performance time to show.
    co_await Live();
}

void ShowcaseCat::OnPointerClick(PointerEvent& event) {
    Audio::PlayOneShot("event:/SFX/sfx_cat_noises");
    _hearts->Play();
    Do(Perform("Pair_Succes"));
}

void ShowcaseCat::OnBeginDrag(PointerEvent& event) {
    Audio::PlayOneShot("event:/SFX/sfx_drag_cat_from_menu");
    event.MayClick = false;
    _isHeld = true;
    _activity.Stop();
    Tween::KillAll(GetNode());
    _rig->Play("Drag", true);
}

void ShowcaseCat::OnDrag(PointerEvent& event) {
    GetNode().SetPosition(event.WorldPosition() - Scruff);
}

void ShowcaseCat::OnEndDrag(PointerEvent& event) {
    _isHeld = false;
    Do(Perform("Jump_Down"));
    // Must follow Do, which kills the node's tweens. A cat dropped at x = 3 slides back to 2.3.
    Tween::Move(this, glm::clamp(GetNode().Position(), WholeFloor.Min, WholeFloor.Max), 0.25f);
}

}  // namespace Purrlane

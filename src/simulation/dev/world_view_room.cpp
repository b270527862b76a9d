/*
 * Runs a small live scene of cats that wander or sit, a price tag tied to a plant that hops
 * between spots, and a hearts label with a countdown. The installer binds the startable manager
 * and the camera, for the room and the cats to have injected. The room's Start sets the camera's
 * bounds and then announces the start of the game, from which GameStarted sets up the tag and the
 * hearts. Each cat runs on its own, setting up its animator before it asks for a mode.
 */
#include "simulation/dev/world_view_room.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "simulation/camera/camera_controller.h"
#include "simulation/camera/camera_panner.h"
#include "simulation/widgets/cat_name_renderer.h"
#include "simulation/widgets/price_tag.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(WorldViewInstaller);
REGISTER_COMPONENT(WorldViewCat);
REGISTER_COMPONENT(WorldViewCatAnimator);
REGISTER_COMPONENT(WorldViewRoom);

namespace {

constexpr float WalkSpeed = 1;
constexpr float NamePeekSeconds = 4;
constexpr Vec2 OverTheHead{0, 0.62f};
// As the session's hearts stand over a cat.
constexpr Vec2 HeartsOverTheHead{0, 0.95f};
constexpr Vec2 TagCorner{-0.36f, 0.52f};
constexpr float TagString = 0.5f;
constexpr std::array PlantSpots{Vec2(4.1f, -0.55f), Vec2(5.3f, -1.6f), Vec2(3.6f, -2.4f)};

}  // namespace

void WorldViewInstaller::Fields(Archive& archive) {
    archive("startableManager", _startableManager);
    archive("camera", _camera);
}

void WorldViewInstaller::InstallBindings(Container& container) {
    container.BindInstance(_startableManager);
    container.BindInstance(_camera);
}

void WorldViewCatAnimator::SetupAnimator() {
    _modesToPoses = {{AnimationMode::Idle, {"Idle"}},
                     {AnimationMode::Sitting_Floor, {"Sit_Idle", "Sit_Lazy", "Sit_Lick_Hand"}},
                     {AnimationMode::Sleeping, {"Sleep_A", "Sleep_Tucked"}},
                     {AnimationMode::Walking, {"Walk"}}};
    _modesToPres = {{AnimationMode::Sleeping, {"Stretch"}}};
    // Keyed by pose and not by mode, so each sitting pose has its own fidgets. The idle, sleeping
    // and walking poses have no entry.
    _posesToTicks = {{"Sit_Idle", {"Sit_Idle_Tick"}},
                     {"Sit_Lazy", {"Sit_Lazy_Tick", "Sit_Lazy_Tick_2"}},
                     {"Sit_Lick_Hand", {"Sit_Lick_Hand_Tick"}}};
    // The rig has to be found before the loop below, which asks it for the length of each fidget.
    SkeletonView = GetNode().GetComponent<Rig>();
    BaseRenderer = SkeletonView;
    // Each fidget holds for its own length, so that the room shows it.
    for (const auto& [pose, ticks] : _posesToTicks) {
        for (const std::string& tick : ticks) _ticksToDurations[tick] = SkeletonView->LengthOf(tick);
    }
    ResetRendererSortingOrders();
    SetMode(AnimationMode::Idle);
    ReadyForStartup();
}

void WorldViewCat::Fields(Archive& archive) {
    archive("animator", _animator);
    archive("name", _name);
    archive("floor", _floor);
    archive("catName", _catName);
    archive("wanders", _wanders);
}

void WorldViewCat::Start() {
    // The search takes in inactive nodes, so the panner is found even while its node is switched
    // off.
    _panner = _mainCamera->GetNode().GetComponentInChildren<CameraPanner>(Include::Inactive);
    _animator->SetupAnimator();
    _name->SetText(_catName);
    _name->StartFollowBehaviour(GetNode(), "Head", OverTheHead);
    if (_wanders) {
        StartRoutine(Live());
    } else {
        _animator->SetMode(AnimationMode::Sitting_Floor);
    }
}

// Loops for as long as the routine runs: pick a point on the floor, walk there, then rest for 6 to
// 10 seconds.
Routine WorldViewCat::Live() {
    while (true) {
        const Vec2 from = GetNode().Position();
        const Vec2 to = _floor.PointAt({Random::Value(), Random::Value()});
        _animator->SetFaceLeft(to.x < from.x);
        _animator->SetMode(AnimationMode::Walking);
        // Dividing the distance by the speed keeps the pace the same for near and far points: 3
        // units at speed 1 take 3 seconds. The linear ease keeps it even along the way.
        co_await Tween::Move(this, to, glm::distance(from, to) / WalkSpeed).Ease(Ease::Linear);
        // A draw of 0.5 makes the cat sit and one of 0.8 makes it sleep, so sitting is the
        // commoner rest.
        _animator->SetMode(Random::Value() < 0.7f ? AnimationMode::Sitting_Floor : AnimationMode::Sleeping);
        co_await Seconds(Random::Range(6.0f, 10.0f));
    }
}

void WorldViewCat::OnPointerClick(PointerEvent& event) {
    _name->PeekAtWidget(NamePeekSeconds);
}

void WorldViewCat::OnDrag(PointerEvent& event) {
    _panner->GrabInProgressDrag(event);
}

void WorldViewRoom::Fields(Archive& archive) {
    archive("camera", _camera);
    archive("bounds", _bounds);
    archive("priceTag", _priceTag);
    archive("plant", _plant);
    archive("hearts", _hearts);
    archive("heartsCat", _heartsCat);
    archive("view", _view);
}

void WorldViewRoom::Actions(ActionList& actions) {
    actions("HopThePlant", this, &WorldViewRoom::HopThePlant);
}

void WorldViewRoom::Start() {
    _camera->SetCameraBounds(_bounds);
    // Registering comes before the announcement on the next line, so that this room is among those
    // told that the game has started.
    _startableManager->RegisterForStartup(this);
    _startableManager->GameStarted();
}

// Where the view stands, for the developer and the playtests: its left and right edges, and its middle's height.
void WorldViewRoom::LateUpdate() {
    const Rect view = Camera::Main()->View();
    _view->SetText(Format("{0:0.0} … {1:0.0} · {2:0.0}", view.Min.x, view.Max.x, view.Center().y));
}

void WorldViewRoom::GameStarted() {
    _priceTag->SetTarget(_plant, TagCorner, TagString);
    _priceTag->SetText("120");
    StartRoutine(ShowTheHearts());
}

Routine WorldViewRoom::ShowTheHearts() {
    co_await Seconds(1);
    _hearts->StartFollowBehaviour(_heartsCat, "Head", HeartsOverTheHead);
    _hearts->BaseHeartsText->SetText("3");
    _hearts->BonusHeartsText->SetText("+1");
    _hearts->TryShow();
    _hearts->SetWidgetActive(true);
    // A session that gives no experience: the bonus heart takes the spot that the badge would share.
    _hearts->WillGiveXP->GetNode().SetActive(false);
    _hearts->AlignHearts();
    _hearts->SetTimeActive(true, "0:12");
    // The label already reads 0:12, so the count goes on from 11, and each number appears after a
    // second's wait. Seconds are padded to two digits, as in 0:09, and 0:00 shows twelve seconds
    // after the start.
    for (int seconds = 11; seconds >= 0; --seconds) {
        co_await Seconds(1);
        _hearts->InteractionTimeText->SetText(Format("0:{0:00}", seconds));
    }
}

void WorldViewRoom::HopThePlant() {
    // The counter goes up before it is used, so the first hop goes to index 1, then 2, then 0, and
    // round again.
    const Vec2& spot = PlantSpots[++_hops % PlantSpots.size()];
    // Ends what still moves the plant, so that a quick second hop does not pull against the first.
    Tween::KillAll(_plant);
    // The move and the squash run side by side and end together, as three scale steps of 0.15
    // seconds fill the move's 0.45. The last step returns to a scale of 1, so a hop cut short
    // mid-stretch does not leave the plant misshapen for good.
    Sequence(this)
        .Append(Tween::Move(_plant, spot, 0.45f).Ease(Ease::OutBack))
        .Join(Sequence(this)
                  .Append(Tween::Scale(_plant, Vec2(0.9f, 1.12f), 0.15f).Ease(Ease::OutQuad))
                  .Append(Tween::Scale(_plant, Vec2(1.15f, 0.85f), 0.15f).Ease(Ease::OutQuad))
                  .Append(Tween::Scale(_plant, Vec2(1), 0.15f).Ease(Ease::OutBack)));
}

}  // namespace Purrlane

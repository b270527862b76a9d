/*
 * Draws a lounge station and gives its kinds the tools to puppet the cat that plays there. Setup
 * takes the station and its record, collects the render layers with their authored orders, sorts
 * them and starts the resting look. Each later sort adds those authored orders to a number worked
 * out from the station's position. The cat helpers go from the cat's record to its body and on to
 * its mind, and do nothing where a link is absent.
 */
#include "layout/lounge/cat_station_animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_instance.h"
#include "shell/app/audio_event.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

REGISTER_COMPONENT(CatStationAnimator);

void CatStationAnimator::Fields(Archive& archive) {
    RendererBase::Fields(archive);
    archive("skeleton", SkeletonView);
    archive("anchors", InteractingCatAnchors);
    archive("catOrderOffset", InteractingCatSortingOrderOffset);
}

// Set-up.

void CatStationAnimator::Setup(Ref<CatStationBehaviour> catStationBehaviour) {
    _catStationBehaviour = catStationBehaviour;
    // Both may be empty for a preview: the sort then uses the animator's own position, and
    // WaitWhileQueued ends at once.
    _catStationInstance = _catStationBehaviour ? _catStationBehaviour->StationInstance() : nullptr;
    SetupSkeleton();
    StartIdleAnimation();
}

void CatStationAnimator::SetupSkeleton() {
    CollectRenderLayers();
    // The station sorts everything at its bottom edge; without one (a preview) the animator's own place is used.
    if (_catStationBehaviour) {
        // This comes back to RefreshStationRenderOrder through the station's own reference to its
        // animator, so the station must have stored that reference before it calls Setup.
        _catStationBehaviour->RecalculateOrderWithAutomaticOffset();
    } else {
        RefreshStationRenderOrder({});
    }
}

void CatStationAnimator::CollectRenderLayers() {
    // The orders authored in the scene are offsets; they are read once, before the first sort overwrites them.
    if (std::exchange(_layersCollected, true)) return;
    // Without a skeleton the layer list stays empty and the sprite found here is sorted alone,
    // with no authored offset.
    if (!SkeletonView) {
        _renderer = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
        return;
    }
    Node& skeleton = SkeletonView->GetNode();
    if (skeleton.ChildCount() == 0) {
        _renderLayers.emplace_back(SkeletonView);
    } else {
        // The station may already be hidden (the café is shown, or it is locked), so its layers are found whether
        // they are active now or not; a renderer switched off in the scene is not a layer.
        for (const Ref<Renderer>& layer : skeleton.GetComponentsInChildren<Renderer>(Include::Inactive)) {
            if (layer->IsEnabled()) _renderLayers.push_back(layer);
        }
    }
    // The two lists run in parallel: offset i belongs to layer i, so neither may be reordered or
    // trimmed alone.
    for (const Ref<Renderer>& layer : _renderLayers) _renderLayerOffsets.push_back(layer->SortingOrder());
}

// Sorting.

void CatStationAnimator::RefreshStationRenderOrder(Vec2 offset) {
    // The offset is kept so that Update can repeat the same sort when the order is marked dirty.
    _lastOffset = offset;
    _drawOrderDirty = false;
    const Vec2 point = StationPosition() + offset;
    // Height weighs ten times as much as sideways position. At (2, -1.5) the order is 1500 - 200 =
    // 1300, and layers authored at 0, 1 and 2 get 1300, 1301 and 1302. At (2, -1) it is only 800,
    // so that station is drawn behind.
    const int order = -static_cast<int>(std::trunc(1000 * point.y)) - static_cast<int>(std::trunc(100 * point.x));
    _lastCalculatedSortingOrder = order;
    if (_renderLayers.empty()) {
        if (_renderer) _renderer->SetSortingOrder(order);
    }
    for (std::size_t i = 0; i < _renderLayers.size(); ++i) {
        if (_renderLayers[i]) _renderLayers[i]->SetSortingOrder(order + _renderLayerOffsets[i]);
    }
    OnStationRenderOrderRefreshed();
}

// Reads the order from the first layer, or the plain sprite, rather than from the computed value,
// so the first layer's authored offset counts too: 1300 with an authored 5 and a cat offset of 10
// gives 1315.
int CatStationAnimator::GetSortingOrderForCat() const {
    int order = _lastCalculatedSortingOrder;
    if (!_renderLayers.empty()) {
        if (_renderLayers.front()) order = _renderLayers.front()->SortingOrder();
    } else if (_renderer) {
        order = _renderer->SortingOrder();
    }
    return order + InteractingCatSortingOrderOffset;
}

void CatStationAnimator::Update() {
    // The plain renderer's own rule (its sprite's bottom edge) would undo the station's.
    if (_drawOrderDirty) RefreshStationRenderOrder(_lastOffset);
}

Vec2 CatStationAnimator::StationPosition() const {
    return _catStationBehaviour ? _catStationBehaviour->GetNode().Position() : GetNode().Position();
}

// The virtual steps of a station without a scene of its own.

Routine CatStationAnimator::RunCatInteraction(std::shared_ptr<CatInstance>) {
    // The cat is not touched; the routine only lasts as long as the queue holds someone, which
    // keeps the AI's task alive meanwhile.
    co_await WaitWhileQueued();
}

void CatStationAnimator::StopCatInteraction() {
    Log::Warning("StopCatInteraction Not Implemented!");
}

void CatStationAnimator::StartIdleAnimation() {
    Log::Warning("StartIdleAnimation Not Implemented!");
}

AudioEvent CatStationAnimator::GetAudioEventForSelected() const {
    return AudioEvent::NONE;
}

// Looks at the queue once a frame, and returns without waiting if it is already empty.
Routine CatStationAnimator::WaitWhileQueued() {
    while (_catStationInstance && !_catStationInstance->QueueIsEmpty()) co_await NextFrame();
}

// The station's skeleton.

void CatStationAnimator::PlayStation(const std::string& animation, bool loops) {
    // Nothing is played on a rig that has no data loaded.
    if (SkeletonView && SkeletonView->Data()) SkeletonView->Play(animation, loops);
}

void CatStationAnimator::QueueStation(const std::string& animation, bool loops) {
    if (SkeletonView && SkeletonView->Data()) SkeletonView->Queue(animation, loops);
}

// The cat.

Ref<BehaviourBase> CatStationAnimator::BodyOf(const std::shared_ptr<CatInstance>& cat) {
    return cat && cat->Behaviour ? cat->Behaviour.As<BehaviourBase>() : Ref<BehaviourBase>();
}

// The mind hangs on the body, so a cat that is not in the world has neither, and the helpers below
// leave it alone.
Ref<CatAI> CatStationAnimator::MindOf(const std::shared_ptr<CatInstance>& cat) {
    const Ref<BehaviourBase> body = BodyOf(cat);
    return body && body->AI ? body->AI.As<CatAI>() : Ref<CatAI>();
}

Vec2 CatStationAnimator::AnchorPosition(std::size_t anchor) const {
    if (anchor < InteractingCatAnchors.size() && InteractingCatAnchors[anchor]) {
        return InteractingCatAnchors[anchor]->Position();
    }
    Log::Warning("{0} has no anchor {1} for its cat", GetNode().Path(), anchor);
    return GetNode().Position();
}

void CatStationAnimator::PutCatAt(const std::shared_ptr<CatInstance>& cat, Vec2 position) const {
    const Ref<BehaviourBase> body = BodyOf(cat);
    if (!body) return;
    // The move is cancelled before the cat is placed, so that a walk still under way does not
    // carry it off the spot.
    body->CancelMove();
    body->GetNode().SetPosition(position);
}

void CatStationAnimator::PutCatAtAnchor(const std::shared_ptr<CatInstance>& cat, std::size_t anchor) const {
    PutCatAt(cat, AnchorPosition(anchor));
}

// Answers the origin for a cat without a body, which a caller cannot tell from a cat that really
// stands there.
Vec2 CatStationAnimator::CatPosition(const std::shared_ptr<CatInstance>& cat) {
    const Ref<BehaviourBase> body = BodyOf(cat);
    return body ? body->GetNode().Position() : Vec2{};
}

void CatStationAnimator::FaceCat(const std::shared_ptr<CatInstance>& cat, bool faceLeft) {
    const Ref<CatAI> mind = MindOf(cat);
    if (mind && mind->Animator) mind->Animator->SetFaceLeft(faceLeft);
}

void CatStationAnimator::PlayCat(const std::shared_ptr<CatInstance>& cat, const std::string& animation, bool loops) {
    const Ref<CatAI> mind = MindOf(cat);
    if (mind && mind->Animator) mind->SetAnimation(animation, loops);
}

void CatStationAnimator::QueueCat(const std::shared_ptr<CatInstance>& cat, const std::string& animation) {
    const Ref<CatAI> mind = MindOf(cat);
    if (mind && mind->Animator) mind->QueueAnimation(animation);
}

float CatStationAnimator::PlayCatOnce(const std::shared_ptr<CatInstance>& cat, const std::string& animation) {
    const Ref<CatAI> mind = MindOf(cat);
    return mind && mind->Animator ? mind->PlayAnimationAndGetDuration(animation) : 0.0f;
}

}  // namespace Purrlane

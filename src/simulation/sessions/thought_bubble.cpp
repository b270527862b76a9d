/*
 * Draws and moves a bubble that shows an icon over its target. GameStarted finds the parts and
 * fills the cloud; the setters then change the icon's sprite, tint and visibility, while its alpha
 * follows SetFocus. Either FollowTarget routine works out a goal each frame and hands it to
 * Follow, which moves the bubble and sorts its layers. The trait-match icon is animated by a
 * separate routine.
 */
#include "simulation/sessions/thought_bubble.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "foundation/lib/math_extensions.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "simulation/animation/animator_base.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

REGISTER_COMPONENT(ThoughtBubble);

namespace {

constexpr float BobRise = 0.02f;
constexpr float BobHalfSeconds = 1.5f;

}  // namespace

void ThoughtBubble::OnInjected() {
    ThoughtBubbleBase::OnInjected();
    // The manager is optional; without it no start-up call is requested here, and Awake does the
    // set-up.
    if (_startableManager) _startableManager->RegisterForStartup(this);
}

void ThoughtBubble::CreationStep() {
    ThoughtBubbleBase::CreationStep();
    if (const Ref<Node> view = SceneObjectExtension::SearchForNamedChild(GetNode(), "DefaultView", true)) {
        _attentionIcon = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(view, "AttentionIcon");
        _traitMatchIcon = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(view, "TraitMatchIcon");
    }
    if (_traitMatchIcon) {
        _defaultTraitMatchScale = _traitMatchIcon->GetNode().Scale();
        _defaultTraitMatchColor = _traitMatchIcon->GetColor();
    }
}

void ThoughtBubble::GameStarted() {
    CreationStep();
    if (_renderer) _renderer->SetSprite(_resourceManager->GetSpriteFromEnum(_chosenImage));
    if (_backing && _renderer) _backing->SetSprite(_renderer->GetSprite());
    PlaceTrails();
    _isCloudDrawn = true;
}

void ThoughtBubble::SetAttentionIcon(SpritePtr sprite, Vec2 scale, Vec2 shift) {
    if (!_attentionIcon) return;
    // White clears an earlier tint but keeps the current alpha. A tint must therefore follow the
    // sprite, as in SetTraitIcon.
    _attentionIcon->SetColor(Color::White().WithAlpha(_attentionIcon->GetColor().A));
    _attentionIcon->GetNode().SetActive(true);
    _attentionIcon->GetNode().SetScale(scale);
    _attentionIcon->GetNode().SetLocalPosition(shift);
    _attentionIcon->SetSprite(std::move(sprite));
}

void ThoughtBubble::SetAttentionIconTint(Color colour) {
    if (_attentionIcon) _attentionIcon->SetColor(colour.WithAlpha(_attentionIcon->GetColor().A));
}

void ThoughtBubble::SetIconActive(bool active) {
    if (_attentionIcon) _attentionIcon->GetNode().SetActive(active);
}

void ThoughtBubble::SetTraitIcon(SpritePtr sprite, Color colour) {
    SetAttentionIcon(std::move(sprite));
    SetAttentionIconTint(colour);
}

void ThoughtBubble::SetupTraits(const std::vector<CatTrait>& traits, Color colour) {
    if (traits.empty()) return;
    SetTraitIcon(_resourceManager->GetSpriteFromCatTrait(traits.front()), colour);
}

void ThoughtBubble::SetAlert(bool alert) {
    if (alert) SetAttentionIcon(_resourceManager->GetSpriteFromEnum(IconSpriteType::Attention));
}

float ThoughtBubble::SetFocus(bool focused) {
    const float alpha = ThoughtBubbleBase::SetFocus(focused);
    if (_attentionIcon) _attentionIcon->SetColor(_attentionIcon->GetColor().WithAlpha(alpha));
    return alpha;
}

void ThoughtBubble::SetDisplayTraitMatchIcon(bool display) {
    // Stopped first, or an older transition would go on writing the same scale and colour.
    _traitMatchRoutine.Stop();
    if (GetNode().IsActiveInHierarchy()) _traitMatchRoutine = StartRoutine(TransitionTraitMatchIcon(display));
}

Routine ThoughtBubble::TransitionTraitMatchIcon(bool display) {
    if (!_traitMatchIcon) co_return;
    Node& icon = _traitMatchIcon->GetNode();
    if (!display) {
        // The show path reads its target scale and colour from the icon itself, so hiding puts
        // both back.
        icon.SetScale(_defaultTraitMatchScale);
        _traitMatchIcon->SetColor(_defaultTraitMatchColor);
        icon.SetActive(false);
        co_return;
    }
    icon.SetActive(true);
    const Vec2 scale = icon.Scale();
    const Color target = _traitMatchIcon->GetColor();
    const Color start = target.WithAlpha(0);
    icon.SetScale({scale.x, 0});
    float elapsed = 0;
    while (elapsed < TraitMatchSpringEnd) {
        co_await NextFrame();
        // Counted at double speed: the spring's 2 is reached after about one real second, the
        // fade's 0.2 after about a tenth.
        elapsed += Time::Delta() * 2;
        icon.SetScale({scale.x, MathExtensions::Spring(0, scale.y, elapsed)});
        _traitMatchIcon->SetColor(Math::Lerp(start, target, elapsed / TraitMatchFadeIn));
    }
}

void ThoughtBubble::StartBobLoop() {
    Node& node = GetNode();
    // The rise is added to the height at the time of the call, so the bubble must be in place
    // first. A full cycle takes 3 seconds.
    Tween::LocalMoveY(node, node.LocalPosition().y + BobRise, BobHalfSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void ThoughtBubble::OnTapEnd(PointerEvent& event) {
    if (Owner) Owner->OnTapEnd(event);
}

Routine ThoughtBubble::FollowTarget(Ref<Node> target) {
    while (target) {
        Follow(target->Position() + BubbleOffset, target);
        co_await NextFrame();
    }
}

// The name is taken by value so that it lasts while the routine is suspended. Target and skeleton
// are read once, so replacing them later does not redirect a running routine.
Routine ThoughtBubble::FollowTarget(std::string boneName) {
    const Ref<Node> target = _targetTransform;
    const Ref<Rig> skeleton = _targetAnimator ? _targetAnimator->SkeletonView : Ref<Rig>();
    while (target && skeleton) {
        Follow(skeleton->BonePosition(boneName) + BoneOffset, target);
        co_await NextFrame();
    }
}

void ThoughtBubble::Follow(Vec2 goal, Ref<Node> target) {
    if (Time::Delta() > HitchSeconds) {
        GetNode().SetPosition(goal);
        // The speed from before the hitch is dropped, so the next spring step starts from rest.
        _velocity = Vec2(0);
        return;
    }
    SpringTowards(goal);
    const int order = SortingOrderFor(target);
    for (const Ref<SpriteRenderer>& part : {_renderer, _trail1, _trail2}) {
        if (part) part->SetSortingOrder(order);
    }
    // With an order of 40, the cloud and trails get 40, the backing 39 and the icon 41.
    if (_backing) _backing->SetSortingOrder(order - 1);
    if (_attentionIcon) _attentionIcon->SetSortingOrder(order + 1);
}

}  // namespace Purrlane

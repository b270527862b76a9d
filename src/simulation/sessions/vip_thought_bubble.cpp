/*
 * Shows a row of trait icons or a single attention icon on a bubble that follows a bone.
 * CreationStep collects the icons, Start gives them their first look, and SetupTraits and SetAlert
 * change it later. The follow routine moves the bubble and restacks its layers every frame, so
 * that it stays in step with its target's height.
 */
#include "simulation/sessions/vip_thought_bubble.h"

#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

REGISTER_COMPONENT(VIPThoughtBubble);

void VIPThoughtBubble::CreationStep() {
    ThoughtBubbleBase::CreationStep();
    // Emptied first, so that a second run does not list the same icons twice.
    _traitIcons.clear();
    if (!_renderer) return;
    if (const Ref<Node> view = SceneObjectExtension::SearchForNamedChild(_renderer->GetNode(), "VIPView")) {
        // The order of the children decides which trait lands on which icon.
        for (const Ref<Node>& child : view->Children()) {
            if (const Ref<SpriteRenderer> icon = child->GetComponent<SpriteRenderer>()) _traitIcons.push_back(icon);
        }
    }
    _attentionIcon = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(_renderer->GetNode(), "AttentionIcon");
}

void VIPThoughtBubble::Start() {
    ThoughtBubbleBase::Start();
    const SpritePtr help = _resourceManager->GetSpriteFromEnum(IconSpriteType::IconHelp);
    // Every icon starts as a help mark, so traits have to be set after Start to stay visible.
    for (const Ref<SpriteRenderer>& icon : _traitIcons) icon->SetSprite(help);
    if (_attentionIcon) _attentionIcon->GetNode().SetActive(false);
}

void VIPThoughtBubble::SetupTraits(const std::vector<CatTrait>& traits, Color colour) {
    for (std::size_t i = 0; i < _traitIcons.size(); ++i) {
        // With three icons and two traits, the first two icons get the traits and the third the
        // help mark. Traits beyond the last icon are not drawn.
        if (i < traits.size()) {
            _resourceManager->GetSpriteFromCatTraitIntoImage(traits[i], _traitIcons[i]);
        } else {
            _traitIcons[i]->SetSprite(_resourceManager->GetSpriteFromEnum(IconSpriteType::IconHelp));
        }
    }
}

void VIPThoughtBubble::SetAlert(bool alert) {
    for (const Ref<SpriteRenderer>& icon : _traitIcons) icon->GetNode().SetActive(!alert);
    if (_attentionIcon) _attentionIcon->GetNode().SetActive(alert);
}

float VIPThoughtBubble::SetFocus(bool focused) {
    const float alpha = ThoughtBubbleBase::SetFocus(focused);
    for (const Ref<SpriteRenderer>& icon : _traitIcons) icon->SetColor(icon->GetColor().WithAlpha(alpha));
    return alpha;
}

// The name is taken by value, so the routine owns its copy for as long as it is suspended between
// frames.
Routine VIPThoughtBubble::FollowTarget(std::string boneName) {
    const Ref<Node> target = _targetTransform;
    const Ref<Rig> skeleton = _targetAnimator ? _targetAnimator->SkeletonView : Ref<Rig>();
    while (target && skeleton) {
        SpringTowards(skeleton->BonePosition(boneName) + BoneOffset);
        // For a target at y = -1.5 the order is 1500: the backing goes to 1499, the cloud and dots
        // to 1500 and the icons to 1501, which keeps the icons readable on top.
        const int order = SortingOrderFor(target);
        for (const Ref<SpriteRenderer>& part : {_renderer, _trail1, _trail2}) {
            if (part) part->SetSortingOrder(order);
        }
        if (_backing) _backing->SetSortingOrder(order - 1);
        for (const Ref<SpriteRenderer>& icon : _traitIcons) icon->SetSortingOrder(order + 1);
        if (_attentionIcon) _attentionIcon->SetSortingOrder(order + 1);
        co_await NextFrame();
    }
}

}  // namespace Purrlane

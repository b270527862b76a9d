/*
 * Shows, hides, lines up and animates the reward icons and the time label. Awake finds the parts,
 * records their authored scales and positions, and hides the widget; the later methods work from
 * those records, so repeated effects and alignments do not drift. The active flag of each icon's
 * node is the only record of what is shown: the setters write it and AlignHearts reads it, so
 * alignment comes after the choice of icons.
 */
#include "simulation/widgets/reward_hearts_renderer.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"

namespace Purrlane {

REGISTER_COMPONENT(RewardHeartsRenderer);

namespace {

// A path that is not found throws with the node and path named, so a mismatched template fails in
// Awake rather than at a later use.
template <class T>
Ref<T> Under(Node& node, std::string_view path) {
    const Ref<Node> found = node.Find(path);
    if (!found) throw std::logic_error(Format("{0} has no {1}", node.Path(), path));
    return found->GetComponent<T>();
}

void SetShown(const Ref<SpriteRenderer>& icon, bool shown) {
    icon->GetNode().SetActive(shown);
}

bool IsShown(const Ref<SpriteRenderer>& icon) {
    return icon->GetNode().IsActive();
}

}  // namespace

void RewardHeartsRenderer::Awake() {
    Node& node = GetNode();
    PinkHeart = Under<SpriteRenderer>(node, "PinkHeart");
    OrangeHeart = Under<SpriteRenderer>(node, "OrangeHeart");
    CatHeart = Under<SpriteRenderer>(node, "CatHeart");
    WillGiveXP = Under<SpriteRenderer>(node, "WillGiveXP");
    BaseHeartsText = Under<TextMesh>(node, "PinkHeart/BaseHeartQuantity");
    BonusHeartsText = Under<TextMesh>(node, "OrangeHeart/BonusHeartQuantity");
    CatHeartsText = Under<TextMesh>(node, "CatHeart/CatHeartQuantity");
    InteractionTimeText = Under<TextMesh>(node, "InteractionTimeText");
    WillGiveXPText = Under<TextMesh>(node, "WillGiveXP/WillGiveXPText");
    // These are read before any tween or alignment changes them. DoHeartAppearEffect returns to
    // the scales, AlignHearts to the positions.
    _pinkHeartScale = PinkHeart->GetNode().Scale();
    _orangeHeartScale = OrangeHeart->GetNode().Scale();
    _timeTextScale = InteractionTimeText->GetNode().Scale();
    _xpScale = WillGiveXP->GetNode().Scale();
    _pinkHeartPosition = PinkHeart->GetNode().LocalPosition();
    _orangeHeartPosition = OrangeHeart->GetNode().LocalPosition();
    _xpPosition = WillGiveXP->GetNode().LocalPosition();
    // Each count sits on its icon's layer, one step in front.
    for (const auto& [text, icon] : {std::pair{BaseHeartsText, PinkHeart}, std::pair{BonusHeartsText, OrangeHeart},
                                     std::pair{CatHeartsText, CatHeart}, std::pair{WillGiveXPText, WillGiveXP}}) {
        text->SetSortingLayer(icon->SortingLayer());
        text->SetSortingOrder(icon->SortingOrder() + 1);
    }
    // The cat heart takes no part in the appear effect, so it stays hidden until SetCatHeartActive
    // shows it.
    SetShown(CatHeart, false);
    SetWidgetActive(false);
}

void RewardHeartsRenderer::SetDisplayWidget(bool active) {
    if (GetNode().IsActiveInHierarchy()) DoHeartAppearEffect(active);
}

void RewardHeartsRenderer::DoHeartAppearEffect(bool transitionIn) {
    const std::array<std::pair<Ref<Node>, Vec2>, 4> grown{{{PinkHeart->GetNode(), _pinkHeartScale},
                                                           {OrangeHeart->GetNode(), _orangeHeartScale},
                                                           {InteractionTimeText->GetNode(), _timeTextScale},
                                                           {WillGiveXP->GetNode(), _xpScale}}};
    for (const auto& [node, scale] : grown) {
        // A tween still running from an earlier call would overwrite the scale set below, so it is
        // stopped first. When hiding, the parts vanish at once and keep their full scale for next
        // time.
        Tween::KillAll(node);
        node->SetActive(transitionIn);
        node->SetScale(scale);
    }
    if (!transitionIn) return;
    const float xpStart = IsShown(OrangeHeart) ? 0.3f : 0.2f;
    const std::array starts{0.0f, 0.2f, 0.2f, xpStart};
    Sequence sequence(this);
    for (std::size_t i = 0; i < grown.size(); ++i) {
        const auto& [node, scale] = grown[i];
        // Only the height grows, from nothing, and OutBack carries it a little past full size
        // before it settles. The starts overlap: the pink heart runs from 0 to 0.5 seconds, the
        // orange one from 0.2 to 0.7.
        node->SetScale({scale.x, 0});
        sequence.Insert(starts[i], Tween::ScaleY(node, scale.y, GrowSeconds).Ease(Ease::OutBack));
    }
}

// Without the pink heart nothing moves. With pink at x = -1 and orange at 0, a lone pink heart
// goes to 0, and a pair sits at -0.5 and 0.5, both centred on the orange heart's home. When all
// three icons show, they keep their recorded places.
void RewardHeartsRenderer::AlignHearts() {
    if (!IsShown(PinkHeart)) return;
    PinkHeart->GetNode().SetLocalPosition(_pinkHeartPosition);
    OrangeHeart->GetNode().SetLocalPosition(_orangeHeartPosition);
    WillGiveXP->GetNode().SetLocalPosition(_xpPosition);
    const bool orange = IsShown(OrangeHeart), xp = IsShown(WillGiveXP);
    if (!orange && !xp) {
        // A lone heart is centred.
        PinkHeart->GetNode().SetLocalPosition(_orangeHeartPosition);
    } else if (orange != xp) {
        const Vec2 shift{std::abs(_orangeHeartPosition.x - _pinkHeartPosition.x) / 2, 0};
        PinkHeart->GetNode().SetLocalPosition(_pinkHeartPosition + shift);
        // The two share a spot; only one of them shows.
        OrangeHeart->GetNode().SetLocalPosition(_orangeHeartPosition + shift);
        WillGiveXP->GetNode().SetLocalPosition(_orangeHeartPosition + shift);
    }
}

// Passing false shows all three ordinary icons, so an owner that wants fewer must hide the rest
// afterwards. The time label is left alone.
void RewardHeartsRenderer::SetCatHeartActive(bool active) {
    SetShown(CatHeart, active);
    SetShown(PinkHeart, !active);
    SetShown(OrangeHeart, !active);
    SetShown(WillGiveXP, !active);
}

void RewardHeartsRenderer::SetAllHeartsInactive() {
    for (const auto& icon : {PinkHeart, OrangeHeart, CatHeart, WillGiveXP}) SetShown(icon, false);
}

// When hiding, the text argument is ignored and the label keeps its old wording.
void RewardHeartsRenderer::SetTimeActive(bool active, const std::string& text) {
    InteractionTimeText->GetNode().SetActive(active);
    if (active) InteractionTimeText->SetText(text);
}

}  // namespace Purrlane

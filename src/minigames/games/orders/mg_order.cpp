/*
 * Drives an order card from the drawing of an order to its serving. A layout is chosen first,
 * which empties the icon lists, and then each ingredient added gets an icon cloned from one
 * sample. As the dish takes ingredients, they are struck from the list of needs and their icons
 * are faded and ticked. Delivery is only flagged during the frame and acted on in LateUpdate. The
 * template at the end ties each card to one type of game, which supplies the sprites and receives
 * the serving.
 */
#include "minigames/games/orders/mg_order.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/games/orders/minigame_make_coffee.h"
#include "minigames/games/orders/minigame_make_salad.h"
#include "minigames/games/orders/minigame_make_smoothie.h"
#include "minigames/games/orders/minigame_make_sundae.h"
#include "minigames/games/orders/minigame_make_waffles.h"

namespace Purrlane {

REGISTER_COMPONENT(CoffeeMGOrder);
REGISTER_COMPONENT(SaladMGOrder);
REGISTER_COMPONENT(SundaeMGOrder);
REGISTER_COMPONENT(SmoothieMGOrder);
REGISTER_COMPONENT(WaffleMGOrder);

namespace {

constexpr float SlideInSeconds = 0.25f, WobbleSeconds = 0.1f;
constexpr float HopHeight = 10, HopSeconds = 0.15f, DropSeconds = 0.25f;

}  // namespace

void MGOrder::Awake() {
    _contents2x2 = GetNode().Find(Contents2x2Name);
    _contents2x1 = GetNode().Find(Contents2x1Name);
    // The sample is looked up under the 2x2 contents only, yet its clones fill either layout.
    const Ref<Node> sample = _contents2x2 ? _contents2x2->Find(SampleName) : Ref<Node>();
    _ingredientSample = sample ? sample->GetComponent<Image>() : Ref<Image>();
    if (const Ref<Node> parent = GetNode().Parent()) {
        _customerImage = parent->GetComponentInChildren<RawImage>(Include::Inactive);
        // Climbs from the picture to its ancestor directly below the card's parent: with a picture
        // inside a mask inside a frame, it stops at the frame. AnimateOut moves that node, so the
        // frame travels with the picture. Without a picture the reference stays null.
        for (_customerPortrait = _customerImage ? Ref<Node>(_customerImage->GetNode()) : Ref<Node>();
             _customerPortrait && _customerPortrait->Parent() != parent;)
            _customerPortrait = _customerPortrait->Parent();
        const Ref<Node> feedback = parent->Find(FeedbackPath);
        _ingredientFeedback = feedback ? feedback->GetComponent<ParticleSystem>() : Ref<ParticleSystem>();
    }
    if (!_ingredientSample) Log::Warning("The order card {0} has no sample icon", GetNode().Name);
}

void MGOrder::Start() {
    if (_ingredientSample) _ingredientSample->GetNode().SetActive(false);
}

void MGOrder::UseContents(Ref<Node> chosen, Ref<Node> other) {
    AllIngredients.clear();
    _ingredients.clear();
    if (chosen) chosen->SetActive(true);
    if (other) other->SetActive(false);
    _usingTransform = chosen;
}

void MGOrder::Set2x1() {
    UseContents(_contents2x1, _contents2x2);
}

void MGOrder::Set2x2() {
    UseContents(_contents2x2, _contents2x1);
}

void MGOrder::AddIngredient(int ingredient) {
    AllIngredients.push_back(ingredient);
    // With no layout chosen yet, the 2x2 contents are the default.
    if (!_usingTransform) _usingTransform = _contents2x2;
    const Ref<ServeCustomerMinigame> game = Game();
    if (!_ingredientSample || !_usingTransform || !game) return;
    const Ref<Node> icon = _ingredientSample->GetNode().Clone(_usingTransform);
    const Ref<Image> image = icon->GetComponent<Image>();
    const auto& sprites = game->IngredientSprites;
    // A number outside the sprite list only gets a warning: its icon keeps the sample's picture
    // and the ingredient still counts as needed.
    if (ingredient >= 0 && ingredient < static_cast<int>(sprites.size())) {
        image->SetSprite(sprites[static_cast<std::size_t>(ingredient)]);
    } else {
        Log::Warning("The order card {0} has no icon for ingredient {1}", GetNode().Name, ingredient);
    }
    // The clone may come from a sample that Start has already hidden, so it is switched on
    // explicitly.
    icon->SetActive(true);
    _ingredients.push_back(image);
    Needs.push_back(ingredient);
}

void MGOrder::CheckOffNeeds(int need) {
    const auto found = std::ranges::find(Needs, need);
    // An ingredient that is not lacking ends here, so the particles and the tick do not play again
    // for it.
    if (found == Needs.end()) return;
    if (_ingredientFeedback) _ingredientFeedback->Play();
    // Icons are matched through AllIngredients, which keeps its positions, and not through Needs,
    // which shrinks. For an order of 0, 2, 1 with 0 already taken, Needs is 2, 1 while the icon of
    // 2 is still at index 1.
    for (std::size_t k = 0; k < AllIngredients.size() && k < _ingredients.size(); ++k) {
        const Ref<Image>& icon = _ingredients[k];
        if (AllIngredients[k] != need || !icon) continue;
        icon->SetColor(icon->GetColor().WithAlpha(CheckedAlpha));
        if (const Ref<Node> tick = icon->GetNode().Find(TickName)) {
            tick->SetActive(true);
            if (const Ref<Image> tickImage = tick->GetComponent<Image>()) tickImage->SetEnabled(true);
            tick->SetScale(0);
            Tween::Scale(tick, 1, SlideInSeconds).Ease(Ease::OutBack);
        }
    }
    Needs.erase(found);
}

void MGOrder::LateUpdate() {
    // The customer is served before the game is left. The flag is dropped even if no game is
    // found, so a delivery is handled once.
    if (served) {
        if (const Ref<ServeCustomerMinigame> game = Game()) {
            game->ServeCustomer();
            game->ExitMinigame(true);
        }
    }
    served = false;
}

// The card reaches x 0 after 0.25 s, still tilted by 15, then swings to -10, 5 and 0 in steps of
// 0.1 s, 0.55 s in all.
void MGOrder::AnimateIn() {
    Node& card = GetNode();
    card.SetRotation(ArrivalTilt);
    Sequence(this)
        .Append(Tween::AnchorMoveX(card, 0, SlideInSeconds))
        .Append(Tween::Rotate(card, -10, WobbleSeconds).Ease(Ease::InOutSine))
        .Append(Tween::Rotate(card, 5, WobbleSeconds).Ease(Ease::InOutSine))
        .Append(Tween::Rotate(card, 0, WobbleSeconds).Ease(Ease::InOutSine));
}

void MGOrder::AnimateOut() {
    Node& card = GetNode();
    // Both targets are reckoned from the height read here, before anything moves: from a rest at
    // 50 the card hops to 60 and then drops to -150.
    const float restY = card.AnchoredPosition().y;
    const Sequence sequence =
        Sequence(this)
            .Append(Tween::AnchorMoveY(card, restY + HopHeight, HopSeconds).Ease(Ease::InOutSine))
            .Append(Tween::AnchorMoveY(card, restY - DeliveryDrop, DropSeconds).Ease(Ease::InOutSine));
    // The portrait's rise joins the end of the same sequence, after the card's drop.
    if (_customerPortrait) {
        const float portraitY = _customerPortrait->AnchoredPosition().y;
        sequence.Append(
            Tween::AnchorMoveY(_customerPortrait, portraitY + PortraitRise, DropSeconds).Ease(Ease::InOutSine));
    }
}

template <class TGame>
void MGOrderOf<TGame>::Start() {
    // The base hides the sample icon, so an override has to keep this call.
    MGOrder::Start();
    _game = GetNode().template GetComponentInParent<TGame>();
    if (!_game) Log::Warning("The order card {0} is outside its game", GetNode().Name);
}

template <class TGame>
Ref<ServeCustomerMinigame> MGOrderOf<TGame>::Game() const {
    if (_game) return _game;
    // The game draws its order in its first frame, which may come before the card's own start.
    return GetNode().template GetComponentInParent<TGame>();
}

// The template's bodies are in this source file, so each game type needs its instantiation here,
// and its full header above for the conversion to the base game's reference.
template class MGOrderOf<MinigameMakeCoffee>;
template class MGOrderOf<MinigameMakeSalad>;
template class MGOrderOf<MinigameMakeSundae>;
template class MGOrderOf<MinigameMakeSmoothie>;
template class MGOrderOf<MinigameMakeWaffles>;

}  // namespace Purrlane

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Engine {
class Image;
class ParticleSystem;
class RawImage;
}  // namespace Engine

namespace Purrlane {

class MinigameMakeCoffee;
class MinigameMakeSalad;
class MinigameMakeSmoothie;
class MinigameMakeSundae;
class MinigameMakeWaffles;
class ServeCustomerMinigame;

/// The order card beside the customer's portrait: an icon for each ingredient of the order, ticked off as the dish
/// takes it. Once the dish is complete the card comes down to meet it, and the dish carried onto it serves the
/// customer. Each game has its own kind of card, so that a dish only ever serves its own.
class MGOrder : public Component {
public:
    static constexpr const char* Contents2x2Name = "Contents2x2";
    static constexpr const char* Contents2x1Name = "Contents2x1";
    static constexpr const char* SampleName = "Ingredient";
    static constexpr const char* TickName = "Tick";
    static constexpr const char* FeedbackPath = "Table/IngredientFeedback";
    /// A ticked-off icon fades to this.
    static constexpr float CheckedAlpha = 0.3f;
    static constexpr float ArrivalTilt = 15;
    /// How far the card comes down to wait for the dish, and how far the portrait moves up meanwhile.
    static constexpr float DeliveryDrop = 200, PortraitRise = 32;

    /// Lays the card out for one or two ingredients, or for three or four.
    void Set2x1();
    void Set2x2();
    virtual void AddIngredient(int ingredient);
    /// The dish took this ingredient.
    void CheckOffNeeds(int need);
    /// The card swings in from the side to where it rests, at its anchor.
    void AnimateIn();
    /// The card hops and comes down to where the finished dish is delivered.
    void AnimateOut();

    /// The game that this card belongs to.
    virtual Ref<ServeCustomerMinigame> Game() const = 0;

    /// Set by the dish that was delivered; the card serves after the frame's updates.
    bool served = false;
    /// What the dish still lacks.
    std::vector<int> Needs;
    std::vector<int> AllIngredients;

    // What the card shows, for those who check it.
    Ref<Node> ContentsInUse() const { return _usingTransform; }
    const std::vector<Ref<Image>>& Icons() const { return _ingredients; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    std::vector<Ref<Image>> _ingredients;
    Ref<Node> _contents2x2;
    Ref<Node> _contents2x1;
    Ref<Node> _usingTransform;
    Ref<Image> _ingredientSample;
    Ref<RawImage> _customerImage;
    /// The portrait's frame, below the card's parent, which moves with the picture.
    Ref<Node> _customerPortrait;
    Ref<ParticleSystem> _ingredientFeedback;

private:
    void UseContents(Ref<Node> chosen, Ref<Node> other);
};

/// The card of one game, which finds its game among its parents.
template <class TGame>
class MGOrderOf : public MGOrder {
public:
    Ref<ServeCustomerMinigame> Game() const override;

protected:
    void Start() override;

    Ref<TGame> _game;
};

class CoffeeMGOrder : public MGOrderOf<MinigameMakeCoffee> {};
class SaladMGOrder : public MGOrderOf<MinigameMakeSalad> {};
class SundaeMGOrder : public MGOrderOf<MinigameMakeSundae> {};
class SmoothieMGOrder : public MGOrderOf<MinigameMakeSmoothie> {};
class WaffleMGOrder : public MGOrderOf<MinigameMakeWaffles> {};

}  // namespace Purrlane

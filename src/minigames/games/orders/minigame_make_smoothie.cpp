/*
 * Defines the smoothie orders, from a single mix up to all four. The drawn type selects a recipe,
 * which fills the needed list before the card is laid out. The same list later tells the blender
 * how far each pour should raise its liquid, so its length matters beyond the card.
 */
#include "minigames/games/orders/minigame_make_smoothie.h"

#include <array>

#include "minigames/games/orders/mg_order.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameMakeSmoothie);

// Unlike a salad or a sundae, a smoothie may have one ingredient, so the table has 4 singles, 6
// pairs, 4 triples and 1 full set, 15 rows in all. They follow SmoothieType: SaKaBb is 12 and
// finds SpinachAvo, KiwiApple and BananaBerry. A type added in the middle of the enum needs its
// row at the same place, or the later orders get the wrong recipes.
const std::vector<MinigameMakeSmoothie::Ingredient>& MinigameMakeSmoothie::RecipeOf(SmoothieType order) {
    using I = Ingredient;
    static const std::array<std::vector<Ingredient>, OrderCount> recipes{{
        {I::SpinachAvo},                                              // Sa
        {I::PineMango},                                               // Pm
        {I::KiwiApple},                                               // Ka
        {I::BananaBerry},                                             // Bb
        {I::SpinachAvo, I::PineMango},                                // SaPm
        {I::SpinachAvo, I::KiwiApple},                                // SaKa
        {I::SpinachAvo, I::BananaBerry},                              // SaBb
        {I::PineMango, I::KiwiApple},                                 // PmKa
        {I::PineMango, I::BananaBerry},                               // PmBb
        {I::KiwiApple, I::BananaBerry},                               // KaBb
        {I::SpinachAvo, I::PineMango, I::KiwiApple},                  // SaPmKa
        {I::SpinachAvo, I::PineMango, I::BananaBerry},                // SaPmBb
        {I::SpinachAvo, I::KiwiApple, I::BananaBerry},                // SaKaBb
        {I::PineMango, I::KiwiApple, I::BananaBerry},                 // PmKaBb
        {I::SpinachAvo, I::PineMango, I::KiwiApple, I::BananaBerry},  // SaPmKaBb
    }};
    // The check throws std::out_of_range for a value past the last row instead of reading beyond
    // the table.
    return recipes.at(static_cast<std::size_t>(order));
}

const OrderGameSetup& MinigameMakeSmoothie::Setup() const {
    static const OrderGameSetup setup{
        .Type = MinigameType::MakeSmoothie,
        .TitleKey = "MINIGAME_SMOOTHIE_TITLE",
        .DishPath = "Window/Table/Blender",
        .ArrowName = "MakeSmoothieMGArrow",
        .StartGuidanceKey = "MINIGAME_SMOOTHIE_EXPLANATION_1",
        .CompleteGuidanceKey = "MINIGAME_SMOOTHIE_EXPLANATION_2",
        .FeedbackKeyPrefix = "MINIGAME_SMOOTHIE_FEEDBACK_",
        .FeedbackKeyCount = 5,
        .ServeAnimation = "Level_Up",
        .IdleLoopsAfterServe = true,
        .CompletionEvent = std::nullopt,
    };
    return setup;
}

void MinigameMakeSmoothie::MakeOrderDecision() {
    // Clear, draw, specify, fill is a fixed order: the recipe depends on the drawn type, and the
    // card should see the complete list.
    ingredientsNeeded.clear();
    drinkWanted = static_cast<SmoothieType>(DrawOrderType(static_cast<int>(SmoothieType::NUM_SMOOTHIES)));
    SpecifyIngredientsNeeded();
    FillOrderCard();
}

void MinigameMakeSmoothie::SpecifyIngredientsNeeded() {
    const auto& recipe = RecipeOf(drinkWanted);
    ingredientsNeeded.insert(ingredientsNeeded.end(), recipe.begin(), recipe.end());
}

// Blender divides by the size of this list: for SaPm it has two entries, so each pour is worth
// half the glass.
std::vector<int> MinigameMakeSmoothie::NeededIngredients() const {
    std::vector<int> values;
    values.reserve(ingredientsNeeded.size());
    for (const Ingredient ingredient : ingredientsNeeded) values.push_back(static_cast<int>(ingredient));
    return values;
}

Ref<MGOrder> MinigameMakeSmoothie::FindOrderCard() {
    return GetNode().GetComponentInChildren<SmoothieMGOrder>(Include::Inactive);
}

}  // namespace Purrlane

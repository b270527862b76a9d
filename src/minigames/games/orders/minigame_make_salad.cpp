/*
 * Defines the salad orders: a draw picks one of the fixed combinations, its recipe is copied into
 * the needed list, and the card is filled from that. The setup gives the base game the names and
 * texts that set this game apart.
 */
#include "minigames/games/orders/minigame_make_salad.h"

#include <array>

#include "minigames/games/orders/mg_order.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameMakeSalad);

// The table holds each choice of two or more out of four ingredients: 6 pairs, 4 triples and 1
// full set make 11. Rows follow SaladType, so CET, with value 9, gives Capsicum, Egg and Tomatoes.
// With too few rows the array would still compile and end in empty recipes.
const std::vector<MinigameMakeSalad::Ingredient>& MinigameMakeSalad::RecipeOf(SaladType order) {
    using I = Ingredient;
    static const std::array<std::vector<Ingredient>, OrderCount> recipes{{
        {I::Vinaigrette, I::Capsicum},                       // VC
        {I::Vinaigrette, I::Egg},                            // VE
        {I::Vinaigrette, I::Tomatoes},                       // VT
        {I::Vinaigrette, I::Capsicum, I::Egg},               // VCE
        {I::Vinaigrette, I::Capsicum, I::Tomatoes},          // VCT
        {I::Vinaigrette, I::Egg, I::Tomatoes},               // VET
        {I::Vinaigrette, I::Capsicum, I::Egg, I::Tomatoes},  // VCET
        {I::Capsicum, I::Egg},                               // CE
        {I::Capsicum, I::Tomatoes},                          // CT
        {I::Capsicum, I::Egg, I::Tomatoes},                  // CET
        {I::Egg, I::Tomatoes},                               // ET
    }};
    return recipes.at(static_cast<std::size_t>(order));
}

const OrderGameSetup& MinigameMakeSalad::Setup() const {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const OrderGameSetup setup{
        .Type = MinigameType::MakeSalad,
        .TitleKey = "MINIGAME_SALAD_TITLE",
        .DishPath = "Window/Table/SaladBowl",
        .ArrowName = "MakeSaladMGArrow",
        .StartGuidanceKey = "MINIGAME_SALAD_EXPLANATION_1",
        .CompleteGuidanceKey = "MINIGAME_SALAD_EXPLANATION_2",
        .FeedbackKeyPrefix = "MINIGAME_SALAD_FEEDBACK_",
        .FeedbackKeyCount = 5,
        .ServeAnimation = "Level_Up",
        .IdleLoopsAfterServe = true,
        .CompletionEvent = std::nullopt,
    };
    return setup;
}

void MinigameMakeSalad::MakeOrderDecision() {
    IngredientsNeeded.clear();
    // The draw has to lie in 0 to 10; NUM_SALADS itself is the count and has no recipe.
    _saladWanted = static_cast<SaladType>(DrawOrderType(static_cast<int>(SaladType::NUM_SALADS)));
    SpecifyIngredientsNeeded();
    FillOrderCard();
}

// Appends without clearing, so it relies on MakeOrderDecision having emptied the list.
void MinigameMakeSalad::SpecifyIngredientsNeeded() {
    const auto& recipe = RecipeOf(_saladWanted);
    IngredientsNeeded.insert(IngredientsNeeded.end(), recipe.begin(), recipe.end());
}

// Gives a fresh list of plain numbers, so that code shared by the games needs no salad enum:
// Vinaigrette and Egg become 0 and 2.
std::vector<int> MinigameMakeSalad::NeededIngredients() const {
    std::vector<int> values;
    values.reserve(IngredientsNeeded.size());
    for (const Ingredient ingredient : IngredientsNeeded) values.push_back(static_cast<int>(ingredient));
    return values;
}

Ref<MGOrder> MinigameMakeSalad::FindOrderCard() {
    return GetNode().GetComponentInChildren<SaladMGOrder>(Include::Inactive);
}

}  // namespace Purrlane

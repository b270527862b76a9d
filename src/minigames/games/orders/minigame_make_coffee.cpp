/*
 * Defines the hot drink orders: a drawn drink type picks a row of a fixed recipe table, the row
 * becomes the list of needed ingredients, and the card is filled from the finished order. The base
 * game drives this through the overrides and reads the texts, paths and animation from the setup.
 */
#include "minigames/games/orders/minigame_make_coffee.h"

#include <array>

#include "minigames/games/orders/mg_order.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameMakeCoffee);

// The enum value is the row index, so rows and DrinkType must keep the same order. The tea rows
// put milk before sugar, unlike the coffee rows: WhiteTea is 5 and BlackTeaS is 6. The bounds
// check of at throws for NUM_DRINKS, which is 8.
const std::vector<MinigameMakeCoffee::Ingredient>& MinigameMakeCoffee::RecipeOf(DrinkType order) {
    using I = Ingredient;
    static const std::array<std::vector<Ingredient>, OrderCount> recipes{{
        {I::Coffee},                     // BlackCoffee
        {I::Coffee, I::Sugar},           // BlackCoffeeS
        {I::Coffee, I::Milk},            // WhiteCoffee
        {I::Coffee, I::Sugar, I::Milk},  // WhiteCoffeeS
        {I::Tea},                        // BlackTea
        {I::Tea, I::Milk},               // WhiteTea
        {I::Tea, I::Sugar},              // BlackTeaS
        {I::Tea, I::Sugar, I::Milk},     // WhiteTeaS
    }};
    return recipes.at(static_cast<std::size_t>(order));
}

const OrderGameSetup& MinigameMakeCoffee::Setup() const {
    static const OrderGameSetup setup{
        .Type = MinigameType::Coffee,
        .TitleKey = "MINIGAME_COFFEE_TITLE",
        .DishPath = "Window/Table/Drink",
        .ArrowName = "MakeCoffeeMGArrow",
        .StartGuidanceKey = "MINIGAME_COFFEE_EXPLANATION_1",
        .CompleteGuidanceKey = "MINIGAME_COFFEE_EXPLANATION_2",
        .FeedbackKeyPrefix = "MINIGAME_COFFEE_FEEDBACK_",
        .FeedbackKeyCount = 5,
        .ServeAnimation = "Minigame_Coffe_1",
        .IdleLoopsAfterServe = false,
        .CompletionEvent = TrackedEvent::CoffeeMinigameCompleted,
    };
    return setup;
}

void MinigameMakeCoffee::MakeOrderDecision() {
    // The list is emptied first because SpecifyIngredientsNeeded appends; otherwise a second order
    // would add to the first.
    ingredientsNeeded.clear();
    drinkWanted = static_cast<DrinkType>(DrawOrderType(static_cast<int>(DrinkType::NUM_DRINKS)));
    SpecifyIngredientsNeeded();
    FillOrderCard();
}

void MinigameMakeCoffee::SpecifyIngredientsNeeded() {
    const auto& recipe = RecipeOf(drinkWanted);
    ingredientsNeeded.insert(ingredientsNeeded.end(), recipe.begin(), recipe.end());
}

// The numbers double as indices into the game's sprite list when the card makes its icons: Coffee,
// Sugar, Milk becomes 0, 2, 1.
std::vector<int> MinigameMakeCoffee::NeededIngredients() const {
    std::vector<int> values;
    values.reserve(ingredientsNeeded.size());
    for (const Ingredient ingredient : ingredientsNeeded) values.push_back(static_cast<int>(ingredient));
    return values;
}

// Searches for the coffee card type only, and also among inactive nodes.
Ref<MGOrder> MinigameMakeCoffee::FindOrderCard() {
    return GetNode().GetComponentInChildren<CoffeeMGOrder>(Include::Inactive);
}

}  // namespace Purrlane

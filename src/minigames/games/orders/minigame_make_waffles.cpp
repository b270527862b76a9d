/*
 * Defines the waffle orders: a random type is turned into a list of needed toppings through a
 * fixed table, and the card is then filled. The list and the type are members, so the order stays
 * readable while the dish is being made.
 */
#include "minigames/games/orders/minigame_make_waffles.h"

#include <array>

#include "minigames/games/orders/mg_order.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameMakeWaffles);

// The rows are in the order of WaffleType, whose value is the index: SBeC is 5 and gives Syrup,
// Berry and Cream. Each row lists its toppings by rising enum value, which is also how the icons
// are lined up.
const std::vector<MinigameMakeWaffles::Ingredient>& MinigameMakeWaffles::RecipeOf(WaffleType order) {
    using I = Ingredient;
    static const std::array<std::vector<Ingredient>, OrderCount> recipes{{
        {I::Syrup, I::Banana},                      // SBa
        {I::Syrup, I::Berry},                       // SBe
        {I::Syrup, I::Cream},                       // SC
        {I::Syrup, I::Banana, I::Berry},            // SBaBe
        {I::Syrup, I::Banana, I::Cream},            // SBaC
        {I::Syrup, I::Berry, I::Cream},             // SBeC
        {I::Syrup, I::Banana, I::Berry, I::Cream},  // SBaBeC
        {I::Banana, I::Berry},                      // BaBe
        {I::Banana, I::Cream},                      // BaC
        {I::Banana, I::Berry, I::Cream},            // BaBeC
        {I::Berry, I::Cream},                       // BeC
    }};
    return recipes.at(static_cast<std::size_t>(order));
}

const OrderGameSetup& MinigameMakeWaffles::Setup() const {
    static const OrderGameSetup setup{
        .Type = MinigameType::MakeWaffles,
        .TitleKey = "MINIGAME_WAFFLE_TITLE",
        .DishPath = "Window/Table/Plate",
        .ArrowName = "MakeWafflesMGArrow",
        .StartGuidanceKey = "MINIGAME_WAFFLE_EXPLANATION_1",
        .CompleteGuidanceKey = "MINIGAME_WAFFLE_EXPLANATION_2",
        .FeedbackKeyPrefix = "MINIGAME_WAFFLE_FEEDBACK_",
        .FeedbackKeyCount = 4,
        .ServeAnimation = "Level_Up",
        .IdleLoopsAfterServe = true,
        .CompletionEvent = std::nullopt,
    };
    return setup;
}

void MinigameMakeWaffles::MakeOrderDecision() {
    IngredientsNeeded.clear();
    // WaffleType has no closing count entry, so the number of types is written out. It has to
    // agree with OrderCount and the table: a larger draw would make RecipeOf throw, and a smaller
    // one would leave the last recipes undrawn.
    _waffleWanted = static_cast<WaffleType>(DrawOrderType(11));
    SpecifyIngredientsNeeded();
    FillOrderCard();
}

// The recipe is copied into the member, so the shared table is never changed by an order.
void MinigameMakeWaffles::SpecifyIngredientsNeeded() {
    const auto& recipe = RecipeOf(_waffleWanted);
    IngredientsNeeded.insert(IngredientsNeeded.end(), recipe.begin(), recipe.end());
}

// Converts in recipe order, so SBaC yields 0, 1, 3.
std::vector<int> MinigameMakeWaffles::NeededIngredients() const {
    std::vector<int> values;
    values.reserve(IngredientsNeeded.size());
    for (const Ingredient ingredient : IngredientsNeeded) values.push_back(static_cast<int>(ingredient));
    return values;
}

Ref<MGOrder> MinigameMakeWaffles::FindOrderCard() {
    return GetNode().GetComponentInChildren<WaffleMGOrder>(Include::Inactive);
}

}  // namespace Purrlane

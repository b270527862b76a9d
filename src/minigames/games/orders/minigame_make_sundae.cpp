/*
 * Defines the sundae orders: the drawn type leads to a recipe, the recipe to the list of needed
 * toppings, and that list to the order card. The setup is constant data that the base game uses to
 * find the dish and its texts.
 */
#include "minigames/games/orders/minigame_make_sundae.h"

#include <array>

#include "minigames/games/orders/mg_order.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameMakeSundae);

// Rows are matched to SundaeType by position alone; the trailing comments are not checked. The
// full set, CWChCa, stands at 5, ahead of the triple CChCa at 6, so sorting the rows by length
// would break the match.
const std::vector<MinigameMakeSundae::Ingredient>& MinigameMakeSundae::RecipeOf(SundaeType order) {
    using I = Ingredient;
    static const std::array<std::vector<Ingredient>, OrderCount> recipes{{
        {I::ChocSauce, I::Wafers},                         // CW
        {I::ChocSauce, I::Cherries},                       // CCh
        {I::ChocSauce, I::Candy},                          // CCa
        {I::ChocSauce, I::Wafers, I::Cherries},            // CWCh
        {I::ChocSauce, I::Wafers, I::Candy},               // CWCa
        {I::ChocSauce, I::Wafers, I::Cherries, I::Candy},  // CWChCa
        {I::ChocSauce, I::Cherries, I::Candy},             // CChCa
        {I::Wafers, I::Cherries},                          // WCh
        {I::Wafers, I::Candy},                             // WCa
        {I::Wafers, I::Cherries, I::Candy},                // WChCa
        {I::Cherries, I::Candy},                           // ChCa
    }};
    // The reference points into a static table, so it stays valid after the call and the recipe is
    // not copied here.
    return recipes.at(static_cast<std::size_t>(order));
}

const OrderGameSetup& MinigameMakeSundae::Setup() const {
    static const OrderGameSetup setup{
        .Type = MinigameType::MakeSundae,
        .TitleKey = "MINIGAME_SUNDAE_TITLE",
        .DishPath = "Window/Table/Sundae",
        .ArrowName = "MakeSundaeMGArrow",
        .StartGuidanceKey = "MINIGAME_SUNDAE_EXPLANATION_1",
        .CompleteGuidanceKey = "MINIGAME_SUNDAE_EXPLANATION_2",
        .FeedbackKeyPrefix = "MINIGAME_SUNDAE_FEEDBACK_",
        .FeedbackKeyCount = 5,
        .ServeAnimation = "Level_Up",
        .IdleLoopsAfterServe = true,
        .CompletionEvent = std::nullopt,
    };
    return setup;
}

void MinigameMakeSundae::MakeOrderDecision() {
    IngredientsNeeded.clear();
    // The count passed to the draw comes from the enum's last entry and so grows with it, while
    // OrderCount, which sizes the table, must be raised by hand.
    _sundaeWanted = static_cast<SundaeType>(DrawOrderType(static_cast<int>(SundaeType::NUM_SUNDAES)));
    SpecifyIngredientsNeeded();
    FillOrderCard();
}

void MinigameMakeSundae::SpecifyIngredientsNeeded() {
    const auto& recipe = RecipeOf(_sundaeWanted);
    IngredientsNeeded.insert(IngredientsNeeded.end(), recipe.begin(), recipe.end());
}

// The enum's values are the numbers that the card and the dish work with: WChCa gives 1, 2, 3, in
// the order in which the icons appear.
std::vector<int> MinigameMakeSundae::NeededIngredients() const {
    std::vector<int> values;
    values.reserve(IngredientsNeeded.size());
    for (const Ingredient ingredient : IngredientsNeeded) values.push_back(static_cast<int>(ingredient));
    return values;
}

// The card's type is specific to this game, so a card of another game below the same node is not
// picked up.
Ref<MGOrder> MinigameMakeSundae::FindOrderCard() {
    return GetNode().GetComponentInChildren<SundaeMGOrder>(Include::Inactive);
}

}  // namespace Purrlane

#pragma once

#include <vector>

#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

/// The order game of a sundae with two to four of its toppings.
class MinigameMakeSundae : public ServeCustomerMinigame {
public:
    enum class Ingredient { ChocSauce = 0, Wafers = 1, Cherries = 2, Candy = 3 };
    enum class SundaeType { CW, CCh, CCa, CWCh, CWCa, CWChCa, CChCa, WCh, WCa, WChCa, ChCa, NUM_SUNDAES };
    static constexpr int OrderCount = 11;

    /// The ingredients of an order, in the order in which the card shows them.
    static const std::vector<Ingredient>& RecipeOf(SundaeType order);

    void MakeOrderDecision() override;
    const OrderGameSetup& Setup() const override;
    std::vector<int> NeededIngredients() const override;

    SundaeType _sundaeWanted{};
    std::vector<Ingredient> IngredientsNeeded;

protected:
    void SpecifyIngredientsNeeded() override;
    Ref<MGOrder> FindOrderCard() override;
};

}  // namespace Purrlane

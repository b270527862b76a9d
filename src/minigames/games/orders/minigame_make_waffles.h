#pragma once

#include <vector>

#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

/// The order game of waffles with two to four of their toppings.
class MinigameMakeWaffles : public ServeCustomerMinigame {
public:
    enum class Ingredient { Syrup = 0, Banana = 1, Berry = 2, Cream = 3 };
    enum class WaffleType { SBa, SBe, SC, SBaBe, SBaC, SBeC, SBaBeC, BaBe, BaC, BaBeC, BeC };
    static constexpr int OrderCount = 11;

    /// The ingredients of an order, in the order in which the card shows them.
    static const std::vector<Ingredient>& RecipeOf(WaffleType order);

    void MakeOrderDecision() override;
    const OrderGameSetup& Setup() const override;
    std::vector<int> NeededIngredients() const override;

    WaffleType _waffleWanted{};
    std::vector<Ingredient> IngredientsNeeded;

protected:
    void SpecifyIngredientsNeeded() override;
    Ref<MGOrder> FindOrderCard() override;
};

}  // namespace Purrlane

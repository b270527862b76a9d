#pragma once

#include <vector>

#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

/// The order game of a salad of two to four of its toppings.
class MinigameMakeSalad : public ServeCustomerMinigame {
public:
    enum class Ingredient { Vinaigrette = 0, Capsicum = 1, Egg = 2, Tomatoes = 3 };
    enum class SaladType { VC, VE, VT, VCE, VCT, VET, VCET, CE, CT, CET, ET, NUM_SALADS };
    static constexpr int OrderCount = 11;

    /// The ingredients of an order, in the order in which the card shows them.
    static const std::vector<Ingredient>& RecipeOf(SaladType order);

    void MakeOrderDecision() override;
    const OrderGameSetup& Setup() const override;
    std::vector<int> NeededIngredients() const override;

    SaladType _saladWanted{};
    std::vector<Ingredient> IngredientsNeeded;

protected:
    void SpecifyIngredientsNeeded() override;
    Ref<MGOrder> FindOrderCard() override;
};

}  // namespace Purrlane

#pragma once

#include <vector>

#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

/// The order game of coffee or tea, black or white, with or without sugar.
class MinigameMakeCoffee : public ServeCustomerMinigame {
public:
    enum class Ingredient { Coffee = 0, Milk = 1, Sugar = 2, Tea = 3 };
    enum class DrinkType {
        BlackCoffee,
        BlackCoffeeS,
        WhiteCoffee,
        WhiteCoffeeS,
        BlackTea,
        WhiteTea,
        BlackTeaS,
        WhiteTeaS,
        NUM_DRINKS
    };
    static constexpr int OrderCount = 8;

    /// The ingredients of an order, in the order in which the card shows them.
    static const std::vector<Ingredient>& RecipeOf(DrinkType order);

    void MakeOrderDecision() override;
    const OrderGameSetup& Setup() const override;
    std::vector<int> NeededIngredients() const override;

    DrinkType drinkWanted{};
    std::vector<Ingredient> ingredientsNeeded;

protected:
    void SpecifyIngredientsNeeded() override;
    Ref<MGOrder> FindOrderCard() override;
};

}  // namespace Purrlane

#pragma once

#include <vector>

#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

/// The order game of a smoothie blended from one to four fruit mixes.
class MinigameMakeSmoothie : public ServeCustomerMinigame {
public:
    enum class Ingredient { SpinachAvo = 0, PineMango = 1, KiwiApple = 2, BananaBerry = 3 };
    enum class SmoothieType {
        Sa,
        Pm,
        Ka,
        Bb,
        SaPm,
        SaKa,
        SaBb,
        PmKa,
        PmBb,
        KaBb,
        SaPmKa,
        SaPmBb,
        SaKaBb,
        PmKaBb,
        SaPmKaBb,
        NUM_SMOOTHIES
    };
    static constexpr int OrderCount = 15;

    /// The ingredients of an order, in the order in which the card shows them.
    static const std::vector<Ingredient>& RecipeOf(SmoothieType order);

    void MakeOrderDecision() override;
    const OrderGameSetup& Setup() const override;
    std::vector<int> NeededIngredients() const override;

    SmoothieType drinkWanted{};
    std::vector<Ingredient> ingredientsNeeded;

protected:
    void SpecifyIngredientsNeeded() override;
    Ref<MGOrder> FindOrderCard() override;
};

}  // namespace Purrlane

#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "minigames/games/orders/serve_customer_dish.h"

namespace Purrlane {

/// The cup of the coffee game. Coffee or tea fills it; milk and sugar change nothing to look at. Its jugs stay on
/// the table, and a second splash of the same is turned away.
class Drink : public ServeCustomerDish {
public:
    void Fields(Archive& archive) override;

    /// The filled cup.
    SpritePtr DrinkSprite;

protected:
    AudioEvent AcceptSound(int ingredient) const override;
    void ShowIngredient(int ingredient, bool hadContents) override;
    bool LeavesEmptyBowl() const override { return false; }
};

/// A dish that shows each ingredient as a topping of its own, below its child "Toppings".
class ToppedDish : public ServeCustomerDish {
protected:
    void Awake() override;
    void ShowIngredient(int ingredient, bool hadContents) override;
    /// By the ingredient's value.
    virtual std::array<const char*, 4> ToppingNames() const = 0;

    std::vector<Ref<Image>> _toppings;
};

class SaladBowl : public ToppedDish {
protected:
    AudioEvent AcceptSound(int) const override { return AudioEvent::MinigameSalad; }
    std::array<const char*, 4> ToppingNames() const override {
        return {"SaladDressing", "SaladCapsicum", "SaladEggs", "SaladTomatoes"};
    }
};

class IcecreamGlass : public ToppedDish {
protected:
    AudioEvent AcceptSound(int) const override { return AudioEvent::MinigameCorrectAction; }
    std::array<const char*, 4> ToppingNames() const override {
        return {"ChocTopping", "WaferTopping", "CherryTopping", "CandyTopping"};
    }
};

class WafflePlate : public ToppedDish {
protected:
    AudioEvent AcceptSound(int) const override { return AudioEvent::MinigameCorrectAction; }
    std::array<const char*, 4> ToppingNames() const override {
        return {"WaffleSyrup", "WaffleBanana", "WaffleBerries", "WaffleCream"};
    }
};

/// The smoothie's blender: each fruit mix pours in its colour and the level rises; once the order is in, the
/// blender gives way to the glass that is served, filled with the mix.
class Blender : public ServeCustomerDish {
public:
    /// A further ingredient keeps this much of the mix so far.
    static constexpr float MixKept = 0.4f;
    static constexpr float PourSeconds = 0.3f;

    void Fields(Archive& archive) override;
    /// The colour of the blender's mix after adding an ingredient of that colour.
    static Color Mix(Color current, Color added, bool hadContents);

    Color BananaBerryColour, KiwiAppleColour, PineMangoColour, SpinachAvoColour;

    Color LiquidColour() const;
    Ref<Node> BlenderRoot() const { return _blenderRoot; }
    Ref<Node> DrinkRoot() const { return _drinkRoot; }

protected:
    void Awake() override;
    AudioEvent AcceptSound(int) const override { return AudioEvent::MinigameBlender; }
    void ShowIngredient(int ingredient, bool hadContents) override;
    void OrderCompleted() override;

    Ref<Image> _blenderLiquidImage;
    Ref<Image> _drinkLiquidImage;
    Ref<Node> _blenderRoot;
    Ref<Node> _drinkRoot;
};

}  // namespace Purrlane

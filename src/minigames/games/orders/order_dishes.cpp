/*
 * Shows on each dish what has gone into it. A drink swaps its cup picture, a topped dish pops up
 * the topping of that number, and the blender tints and raises its liquid, then gives way to a
 * glass when the order is complete. Ingredients arrive as plain numbers, which each dish reads by
 * its own game's enum.
 */
#include "minigames/games/orders/order_dishes.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "minigames/games/orders/minigame_make_coffee.h"
#include "minigames/games/orders/minigame_make_smoothie.h"
#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

REGISTER_COMPONENT(Drink);
REGISTER_COMPONENT(SaladBowl);
REGISTER_COMPONENT(IcecreamGlass);
REGISTER_COMPONENT(WafflePlate);
REGISTER_COMPONENT(Blender);

namespace {

/// A topping or a filled cup pops into place.
constexpr float PopFrom = 0.6f, PopSeconds = 0.25f;

// The node is switched on and shrunk to 0.6 before the tween starts, so it grows from there to 1,
// with the slight overshoot of OutBack.
void PopIn(Node& node) {
    node.SetActive(true);
    node.SetScale(PopFrom);
    Tween::Scale(node, 1, PopSeconds).Ease(Ease::OutBack);
}

}  // namespace

void Drink::Fields(Archive& archive) {
    archive("DrinkSprite", DrinkSprite);
}

AudioEvent Drink::AcceptSound(int ingredient) const {
    using I = MinigameMakeCoffee::Ingredient;
    // Only sugar has a sound of its own; coffee, tea and milk share the other.
    return static_cast<I>(ingredient) == I::Sugar ? AudioEvent::StirringSugar : AudioEvent::MakeCoffee;
}

void Drink::ShowIngredient(int ingredient, bool) {
    using I = MinigameMakeCoffee::Ingredient;
    const auto kind = static_cast<I>(ingredient);
    // Coffee and tea both fill the cup with the same sprite, while milk and sugar leave the
    // picture alone.
    if (kind != I::Coffee && kind != I::Tea) return;
    if (const Ref<Image> cup = GetNode().GetComponent<Image>()) cup->SetSprite(DrinkSprite);
}

void ToppedDish::Awake() {
    const auto names = ToppingNames();
    // ShowIngredient looks a topping up by ingredient number, so the four names must come in the
    // order of the game's Ingredient enum.
    _toppings = FindToppings({names[0], names[1], names[2], names[3]});
}

void ToppedDish::ShowIngredient(int ingredient, bool) {
    if (ingredient < 0 || ingredient >= static_cast<int>(_toppings.size())) return;
    // A topping that was not found is a null entry and is skipped.
    if (const Ref<Image>& topping = _toppings[static_cast<std::size_t>(ingredient)]) PopIn(topping->GetNode());
}

void Blender::Fields(Archive& archive) {
    archive("BananaBerryColour", BananaBerryColour);
    archive("KiwiAppleColour", KiwiAppleColour);
    archive("PineMangoColour", PineMangoColour);
    archive("SpinachAvoColour", SpinachAvoColour);
}

void Blender::Awake() {
    _blenderRoot = GetNode().Find("Blender");
    _drinkRoot = GetNode().Find("Glass");
    // Both liquids have the same name, so each is searched for under its own root.
    const Ref<Node> blenderLiquid = _blenderRoot ? _blenderRoot->Find("Liquid") : Ref<Node>();
    const Ref<Node> drinkLiquid = _drinkRoot ? _drinkRoot->Find("Liquid") : Ref<Node>();
    _blenderLiquidImage = blenderLiquid ? blenderLiquid->GetComponent<Image>() : Ref<Image>();
    _drinkLiquidImage = drinkLiquid ? drinkLiquid->GetComponent<Image>() : Ref<Image>();
    if (!_blenderLiquidImage || !_drinkLiquidImage) Log::Warning("The blender {0} lacks a liquid", GetNode().Name);
    // It starts empty.
    if (_blenderLiquidImage) _blenderLiquidImage->SetFillAmount(0);
}

// The newcomer gets a weight of 1 - MixKept, and what was there shares the rest. The first pour
// takes its pure colour, as kept is 0 then. After three pours the first weighs MixKept squared, so
// the order of pouring affects the result. Alpha is set to 1.
Color Blender::Mix(Color current, Color added, bool hadContents) {
    const float kept = hadContents ? MixKept : 0;
    return {kept * current.R + (1 - kept) * added.R, kept * current.G + (1 - kept) * added.G,
            kept * current.B + (1 - kept) * added.B, 1};
}

Color Blender::LiquidColour() const {
    return _blenderLiquidImage ? _blenderLiquidImage->GetColor() : Color::Clear();
}

void Blender::ShowIngredient(int ingredient, bool hadContents) {
    using I = MinigameMakeSmoothie::Ingredient;
    if (!_blenderLiquidImage) return;
    // A number outside the enum keeps this starting colour.
    Color added = SpinachAvoColour;
    switch (static_cast<I>(ingredient)) {
        case I::SpinachAvo: added = SpinachAvoColour; break;
        case I::PineMango: added = PineMangoColour; break;
        case I::KiwiApple: added = KiwiAppleColour; break;
        case I::BananaBerry: added = BananaBerryColour; break;
    }
    _blenderLiquidImage->SetColor(Mix(_blenderLiquidImage->GetColor(), added, hadContents));
    // The level rises a step for each ingredient of the order.
    const auto needed = _manager ? _manager->NeededIngredients().size() : 1;
    // With three ingredients needed, the level is a third at one in contents and full at three.
    // The lower bound of 1 avoids a division by zero for an empty order.
    const float level = static_cast<float>(contents.size()) / static_cast<float>(std::max<std::size_t>(needed, 1));
    // The lambdas hold their own reference to the image, so they do not depend on this blender
    // while the tween runs.
    const Ref<Image> liquid = _blenderLiquidImage;
    Tween::To(
        &*liquid, [liquid] { return liquid->FillAmount(); }, [liquid](float amount) { liquid->SetFillAmount(amount); },
        level, PourSeconds)
        .Ease(Ease::OutSine);
}

void Blender::OrderCompleted() {
    if (_blenderRoot) _blenderRoot->SetActive(false);
    if (_drinkRoot) PopIn(*_drinkRoot);
    // ShowIngredient sets the colour at once and only tweens the level, so the final mix can be
    // copied to the glass even while the liquid is still rising.
    if (_drinkLiquidImage && _blenderLiquidImage) _drinkLiquidImage->SetColor(_blenderLiquidImage->GetColor());
}

}  // namespace Purrlane

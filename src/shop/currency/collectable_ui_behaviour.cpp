/*
 * Makes currency pickups, flies them to their counter and pays their amount into the inventory on
 * arrival. Both factory methods build a record and pass it to Make; Start then places the pickup a
 * frame later. A tap on the button, or AutoCollect, leads to StartMovingToUIPosition, which picks
 * the target and one of two flight routines. Both routines move by StepTowards once a frame and
 * end in Collect, the one place that pays. The flag _movingToUIPosition keeps a second flight, and
 * so a second payment, from starting.
 */
#include "shop/currency/collectable_ui_behaviour.h"

#include <algorithm>

#include "customers/visits/customer_instance.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/resources/resource_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shop/currency/status_panel.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectable_canvas.h"
#include "simulation/collectibles/collectible_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectableUIBehaviour);
REGISTER_COMPONENT(CollectableUIButton);

// The factory

Ref<CollectableUIBehaviour> CollectableUIBehaviour::Factory::Create(Currency currency, std::int64_t amount,
                                                                    Vec2 position, bool autoCollect) {
    return Make(std::make_shared<CollectibleInstance>(currency, amount), position, autoCollect);
}

Ref<CollectableUIBehaviour> CollectableUIBehaviour::Factory::CreateDeliveryCollectable(Currency currency,
                                                                                       std::int64_t amount,
                                                                                       Vec2 position, bool autoCollect,
                                                                                       const CustomerInstance& customer,
                                                                                       const CatInstance& cat) {
    // A customer may have no random instance; the record then gets empty looks and an empty first
    // name, while the cat's ID and the interaction time are still filled in.
    const auto& looks = customer.RandomCustomerInstance;
    auto record = std::make_shared<CollectibleInstance>(
        currency, amount, looks ? CollectibleInstance::Looks(looks->Components) : CollectibleInstance::Looks(),
        cat.ItemID, looks ? looks->FirstName : std::string(), customer.TotalInteractionTime);
    return Make(std::move(record), position, autoCollect);
}

Ref<CollectableUIBehaviour> CollectableUIBehaviour::Factory::Make(std::shared_ptr<CollectibleInstance> record,
                                                                  Vec2 position, bool autoCollect) {
    const Ref<CollectableUIBehaviour> pickup = Engine::Factory<CollectableUIBehaviour>::Create();
    pickup->GetNode().SetLocalPosition(position);
    // The currency has to be read before the next line moves the record away; afterwards `record`
    // is empty.
    pickup->_currentCurrency = record->Currency;
    pickup->_collectableInstance = std::move(record);
    pickup->AutoCollect = autoCollect;
    return pickup;
}

// The pickup

void CollectableUIBehaviour::Fields(Archive& archive) {
    archive("MoveSpeed", MoveSpeed);
    archive("AutoCollect", AutoCollect);
}

std::int64_t CollectableUIBehaviour::Amount() const {
    return _collectableInstance ? _collectableInstance->CurrencyAmount : 0;
}

void CollectableUIBehaviour::Start() {
    // The label is optional: without a "RewardValue" node the reference stays none, and the later
    // uses of it are skipped.
    _amountText = GetNode().Find("RewardValue") ? GetNode().Find("RewardValue")->GetComponent<Text>() : Ref<Text>();
    StartRoutine(Place());
}

Routine CollectableUIBehaviour::Place() {
    // By the next frame the position, record and AutoCollect that Make sets right after creation
    // are in place, so the steps below can rely on them.
    co_await NextFrame();
    // For a pickup made elsewhere.
    if (_collectableCanvas) GetNode().SetParent(_collectableCanvas->GetNode(), Keep::World);
    // Set after the change of parent, because keeping the world transform can leave the node with
    // another local scale.
    GetNode().SetScale(1);
    if (AutoCollect) StartMovingToUIPosition();
    const Ref<Image> icon = GetNode().GetComponent<Image>();
    // The sprite may arrive when the flight has already begun. The callback holds its own
    // reference to the icon and checks it before use.
    _resourceManager->GetSpriteFromCurrencyAsync(_currentCurrency, {this, [icon](SpritePtr sprite) {
                                                                        if (icon) icon->SetSprite(std::move(sprite));
                                                                    }});
    if (_amountText) _amountText->SetText(std::to_string(Amount()));
}

void CollectableUIBehaviour::StartMovingToUIPosition() {
    if (_movingToUIPosition) return;
    const Ref<StatusPanel> panel =
        _hudUIController ? _hudUIController->GetStatusPanel() : Scenes::FindComponent<StatusPanel>();
    // The target is worked out once, at the start of the flight, and is not followed if the
    // counter moves. Without a panel or label it is the world's origin, so the pickup still
    // arrives and pays.
    const auto positionOf = [&panel](const Ref<Text>& label) {
        return panel && label ? label->GetNode().Position() : Vec2(0);
    };
    switch (_currentCurrency) {
        case Currency::Tokens:
            StartRoutine(MoveToUIPosition(positionOf(panel ? panel->FurnitureText : nullptr)));
            break;
        case Currency::Hearts:
        case Currency::CatHearts:
            StartRoutine(MoveToUIHeartsCurrency(positionOf(panel ? panel->HeartsText : nullptr)));
            break;
        case Currency::XP:
            // A cat's new level pays its experience here: it rises from the button and lands on the level bar.
            StartRoutine(MoveToUIPosition(panel && panel->XP() ? panel->XP()->Position() : Vec2(0), XPFlightSeconds));
            break;
        default: StartRoutine(MoveToUIPosition(Vec2(0))); break;
    }
    _movingToUIPosition = true;
    // With its button gone the pickup takes no more taps while it flies.
    if (const Ref<Button> button = GetNode().GetComponent<Button>()) Destroy(button);
}

// The last step lands exactly on the target instead of passing it, and arrival is reported by the
// call after it. From 12 units away at speed 5 the distance goes 12, 7, 2, 0, and the fourth call
// returns true. The arrival check comes first, which also keeps the division below away from a
// distance of zero.
bool CollectableUIBehaviour::StepTowards(Vec2 target, float speed) {
    const Vec2 position = GetNode().Position();
    const Vec2 way = target - position;
    const float distance = glm::length(way);
    if (distance < ArrivalDistance) return true;
    GetNode().SetPosition(distance <= speed ? target : position + way * (speed / distance));
    return false;
}

Routine CollectableUIBehaviour::MoveToUIPosition(Vec2 target, float flightSeconds) {
    const Vec2 flourish = GetNode().Position() + Vec2(0, FlourishHeight);
    while (!StepTowards(flourish, MoveSpeed)) co_await NextFrame();
    co_await Seconds(FlourishPause);
    // From here on the icon flies alone, without its amount.
    if (_amountText) _amountText->GetNode().SetActive(false);
    // A long way is covered in the given time rather than at the pickup's own pace.
    const float distance = glm::length(target - GetNode().Position());
    // The distance is measured once, before the loop, so the pace doesn't drop as the target
    // nears. For 600 units in 0.5 seconds, a frame of 0.02 seconds moves 600 * 0.02 / 0.5 = 24
    // units. MoveSpeed remains the lower bound, so a short way can take less than the given time.
    while (!StepTowards(target,
                        flightSeconds > 0 ? std::max(MoveSpeed, distance * Time::Delta() / flightSeconds) : MoveSpeed))
        co_await NextFrame();
    Collect();
}

Routine CollectableUIBehaviour::MoveToUIHeartsCurrency(Vec2 target) {
    while (!StepTowards(target, MoveSpeed)) co_await NextFrame();
    Collect();
}

void CollectableUIBehaviour::Collect() {
    // Paid before the node is destroyed, since the amount comes from the record this component
    // holds.
    _inventoryManager->ModifyCurrency(_currentCurrency, Amount());
    Destroy(GetNode());
}

// The button

void CollectableUIButton::Awake() {
    _collectableUIBehaviour = GetNode().GetComponent<CollectableUIBehaviour>();
}

void CollectableUIButton::Actions(ActionList& actions) {
    actions("CollectableUITapped", this, &CollectableUIButton::CollectableUITapped);
}

void CollectableUIButton::CollectableUITapped() {
    if (_collectableUIBehaviour) _collectableUIBehaviour->StartMovingToUIPosition();
}

}  // namespace Purrlane

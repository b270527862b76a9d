/*
 * Drives a pickup from its appearance to its payment. Setup ties it to a body and that body's
 * record, and must come before InitializeAI, which subscribes to the modes, picks the art and
 * starts the movement as routines on the body. The shared record carries the table, the offset on
 * it and the sorting, so a settled note can be put back after a load or a furniture change.
 * Collect pays at once and starts the effect, while a thank-you note is handed to its panel
 * instead. Unsubscribe undoes the subscriptions made by InitializeAI.
 */
#include "simulation/collectibles/collectible_ai.h"

#include <cmath>

#include "customers/notes/customer_note.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/events/ig_event_manager.h"
#include "progression/hints/hints_manager.h"
#include "progression/hints/soft_guidance.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/lucky_cat/boost_manager.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/collectibles/collectable_canvas.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {
namespace {

constexpr const char* NoteSprite = "Note_Card";
// With these values the collection effect lasts about 2.25 seconds: 0.25 of waiting, 0.5 of hop, 1
// with the amount showing and 0.5 of flight.
constexpr float HopDelay = 0.25f;
constexpr float HopHeight = 0.75f;
constexpr float HopSeconds = 0.5f;
constexpr float AmountSeconds = 1;
constexpr float FlightSeconds = 0.5f;
constexpr float FlightScale = 0.5f;

// The customer's data marks a note, not the currency: a hearts pickup without it is an ordinary
// pickup that Collect pays directly.
bool IsNote(const CollectibleInstance& record) {
    return record.CustomerComponents.has_value();
}

}  // namespace

// HudObject is the node name that Fly looks up in the loaded scenes, so it must match the HUD's
// own name or the pickup only shrinks in place. A currency without a sound has NONE, which
// CollectionEffect skips.
CollectibleAI::CurrencyEffect CollectibleAI::EffectFor(Currency currency) {
    switch (currency) {
        case Currency::HC: return {"HCImage", AudioEvent::CollectHC, {0, 1, 0, 1}};
        case Currency::SC: return {"SCImage", AudioEvent::CollectSC, {1, 0.92156863f, 0.015686275f, 1}};
        case Currency::Tokens: return {"TokensImage", AudioEvent::CollectTokens, {0.39f, 0.64f, 0.84f, 1}};
        case Currency::Hearts: return {"HeartsImage", AudioEvent::NONE, {1, 0.57f, 0.15f, 1}};
        case Currency::XP: return {"XPBarBG", AudioEvent::CollectXP, {1, 0.92156863f, 0.015686275f, 1}};
        case Currency::CatHearts: return {"CatHeartsImage", AudioEvent::CollectCatHearts, {0.894f, 0.364f, 0.98f, 1}};
        default: return {"CatInventoryButton", AudioEvent::NONE, {1, 0, 1, 1}};
    }
}

// Both modifiers multiply, a missing manager counts as 1, and a fraction is rounded up in the
// player's favour: 3 coins with an event at 1 and a boost at 1.5 give 4.5, so 5 are paid.
std::int64_t CollectibleAI::ModifiedAmount(Currency currency, std::int64_t amount) const {
    const float eventModifier = _igEventManager ? _igEventManager->GetModifierForCurrency(currency) : 1.0f;
    const float boostModifier = _boostManager ? _boostManager->GetActiveModifierForCurrency(currency) : 1.0f;
    return static_cast<std::int32_t>(std::ceil(eventModifier * boostModifier * static_cast<float>(amount)));
}

// The record is taken from the body here, so the body must already have its CollectibleInstance;
// nearly everything else in the class reads the record without a null test.
void CollectibleAI::Setup(bool shouldAutoCollect, Ref<CollectibleBehaviour> body, Ref<IRenderer> animator) {
    ShouldAutoCollect = shouldAutoCollect;
    Behaviour = body;
    Animator = animator;
    _collectibleInstance = body->CollectibleInstance;
    _collectibleBehaviour = body;
}

Vec2 CollectibleAI::BodyPosition() const {
    return _collectibleBehaviour->GetNode().Position();
}

// Needs Setup first, and CreatedFromSave set beforehand, since that flag decides between rising
// and being put back on a table.
void CollectibleAI::InitializeAI(bool instant) {
    const Ref<CollectibleBehaviour> body = _collectibleBehaviour;
    if (_furnitureManager) {
        // The callbacks hold the body and test it on each call, as the pickup can be destroyed
        // while the manager lives on. They are registered under this object, the key that
        // Unsubscribe uses.
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, [body](bool furnitureModeSet) {
            if (body) body->HandleFurnitureModeSet(furnitureModeSet);
        });
    }
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, [body] {
            if (body) body->HandleSnapshotModeEntered();
        });
        _snapshotModeUIController->OnHidden.Subscribe(this, [body] {
            if (body) body->HandleSnapshotModeExited();
        });
    }
    // The test for an existing panel keeps a repeated call from opening another one.
    if (_collectibleInstance->Currency == Currency::Hearts && IsNote(*_collectibleInstance) && !_panel) {
        OpenNotePanel(instant);
    }
    // A pickup made again from the save shows its own currency too: the template's picture is a fish coin.
    if (!IconLockedOrInstantNote(instant)) ChooseArt();
    const CollectibleInstance& record = *_collectibleInstance;
    // Tokens do not rise: they stay where they were made and may bring up the soft guidance
    // instead.
    if (record.Currency == Currency::Tokens && !ShouldAutoCollect) {
        body->StartRoutine(Bubble());
        if (_hintsManager && _hintsManager->SoftGuidance) _hintsManager->SoftGuidance->TryShow();
    } else if (!CreatedFromSave || record.FreshThisSession) {
        // A saved pickup that is still fresh has not settled yet, so it makes its rise again; one
        // that has settled goes straight back to its table.
        body->StartRoutine(Float(ShouldAutoCollect));
    } else if (const auto table = GetTableFromID()) {
        SetSortingOrderAndLayer(table);
        SetPositionToTable();
    }
    // The events report changes only, so a mode that was already on when the pickup appeared has
    // to be applied by hand.
    body->HandleFurnitureModeSet(_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing());
    if (_snapshotModeUIController && _snapshotModeUIController->IsShowing) body->HandleSnapshotModeEntered();
}

void CollectibleAI::OpenNotePanel(bool instant) {
    if (!_heartCollectableFactory || !_collectableCanvas) return;
    _panel = _heartCollectableFactory->Create(_collectibleInstance);
    Node& panel = _panel->GetNode();
    panel.SetParent(_collectableCanvas->GetNode(), Keep::World);
    panel.SetScale(1);
    panel.SetPosition(BodyPosition());
    _collectibleManager->AddNewNoteToList(_panel);
    // A second panel for the same note has been closed again.
    if (std::ranges::find(_collectibleManager->CustomerNotes, _panel) != _collectibleManager->CustomerNotes.end()) {
        _panel->SetupNote(instant);
    }
}

bool CollectibleAI::IconLockedOrInstantNote(bool instant) const {
    return _collectibleBehaviour->IconLock || (instant && IsNote(*_collectibleInstance));
}

void CollectibleAI::ChooseArt() {
    const Ref<SpriteRenderer> icon = _collectibleBehaviour->Icon();
    // The icon stays hidden until its sprite is known, as a reward's sprite arrives later and the
    // template's picture would show meanwhile. UpdateBehaviourSprite turns it on again.
    if (icon) icon->GetNode().SetActive(false);
    const CollectibleInstance& record = *_collectibleInstance;
    if (record.Reward.empty()) {
        UpdateBehaviourSprite(IsNote(record) ? _resourceManager->GetSpriteFromCurrency(std::string(NoteSprite))
                                             : _resourceManager->GetSpriteFromCurrency(record.Currency));
        return;
    }
    _resourceManager->GetSpriteFromUpgradeItemIDAsync(
        record.Reward, {this, [this](SpritePtr sprite) { UpdateBehaviourSprite(sprite); }});
}

void CollectibleAI::UpdateBehaviourSprite(SpritePtr sprite) {
    // A reward's sprite may arrive after the body has gone; it is then dropped.
    if (!_collectibleBehaviour) return;
    if (const Ref<SpriteRenderer> icon = _collectibleBehaviour->Icon()) icon->GetNode().SetActive(true);
    _collectibleBehaviour->SetSpriteIfIconNotLocked(std::move(sprite));
}

Routine CollectibleAI::Bubble() {
    co_await NextFrame();
}

// The caller keeps the velocity between frames, which is what makes the movement smooth. The
// distance is tested before moving, so the body comes to rest within 0.01 of the target and is not
// snapped onto it.
bool CollectibleAI::StepTowards(Vec2 target, Vec2& velocity) {
    const Vec2 position = BodyPosition();
    if (glm::distance(position, target) <= ArrivalDistance) return true;
    _collectibleBehaviour->GetNode().SetPosition(
        SmoothDamp(position, target, velocity, SmoothTime, MaxSpeed, Time::Delta()));
    return false;
}

Routine CollectibleAI::Float(bool collectWhenAuto) {
    Vec2 velocity(0);
    if (ShouldAutoCollect) {
        if (collectWhenAuto) Collect(_collectibleBehaviour);
        co_return;
    }
    // The top is worked out once, from where the body stands before it moves.
    const Vec2 top = BodyPosition() + Vec2(0, RiseHeight);
    while (!StepTowards(top, velocity)) co_await NextFrame();
    if (_collectibleInstance->Currency != Currency::Hearts) {
        co_await Seconds(RestSeconds);
        co_return;
    }
    // This puts the note on the floor layer as a default and marks it as settled. It must come
    // before the table search, which replaces the layer when it finds a table.
    SetSortingOrderAndLayer(nullptr);
    Vec2 target = GetTargetCardTablePoint();
    // A target too low on the screen is lifted while its x stays: one at viewport height 0.1 moves
    // up to 0.28.
    if (_mainCamera->WorldToViewport(target).y < LowestNoteViewportY) {
        target.y = _mainCamera->ViewportToWorld({0, LowestNoteViewportY}).y;
    }
    while (!StepTowards(target, velocity)) {
        // The open panel is a separate node on the canvas, so it has to be moved along with the
        // note.
        if (_panel) _panel->GetNode().SetPosition(BodyPosition());
        co_await NextFrame();
    }
    co_await Seconds(RestSeconds);
}

// Besides returning the point, this writes the chosen table and offset into the record, and
// HandleFurnitureModeForCustomerNotes calls it for that alone. With no table near, the record
// keeps its values and the point is 2.5 below: a note that rose from height 1 to 3 lands at 0.5.
Vec2 CollectibleAI::GetTargetCardTablePoint() {
    const Vec2 position = BodyPosition();
    std::vector<std::shared_ptr<FurnitureInstance>> candidates;
    for (const auto& furniture : _worldManager->GetAllFurnitureInWorld()) {
        const auto data = furniture->DataAs<FurnitureInfoData>();
        const Ref<Component> body = furniture->Behaviour;
        if (!data || data->FurnitureType != FurnitureType::Normal || !data->IsTable || !body) continue;
        if (glm::distance(body->GetNode().Position(), position) < TableSearchDistance) candidates.push_back(furniture);
    }
    if (candidates.empty()) return position - Vec2(0, NoTableDrop);
    const auto table = FindClosestTable(candidates);
    const auto data = table->DataAs<FurnitureInfoData>();
    _collectibleInstance->NoTable = false;
    _collectibleInstance->TableToSitOnID = table->InstanceID;
    SetSortingOrderAndLayer(table);
    // The random spot is stored relative to the table, so the note returns to the same place on it
    // after a load or when the table is moved.
    _collectibleInstance->offsetOnTableX = Random::Range(data->BottomLeftX, data->TopRightX);
    _collectibleInstance->offsetOnTableY = Random::Range(data->BottomLeftY, data->TopRightY);
    return table->Behaviour->GetNode().Position() +
           Vec2(_collectibleInstance->offsetOnTableX, _collectibleInstance->offsetOnTableY);
}

std::shared_ptr<FurnitureInstance> CollectibleAI::FindClosestTable(
    const std::vector<std::shared_ptr<FurnitureInstance>>& tables) {
    const Vec2 position = BodyPosition();
    const auto distanceTo = [&position](const std::shared_ptr<FurnitureInstance>& table) {
        return glm::distance(table->Behaviour->GetNode().Position(), position);
    };
    // The list must not be empty. Of two tables equally far away the earlier one wins, as only a
    // strictly smaller distance replaces it.
    std::shared_ptr<FurnitureInstance> closest = tables.front();
    for (const auto& table : tables) {
        if (distanceTo(table) < distanceTo(closest)) closest = table;
    }
    return closest;
}

// Gives null when no furniture in the world has the stored ID, for example once the table has been
// put away.
std::shared_ptr<FurnitureInstance> CollectibleAI::GetTableFromID() const {
    for (const auto& furniture : _worldManager->GetAllFurnitureInWorld()) {
        if (furniture->InstanceID == _collectibleInstance->TableToSitOnID) return furniture;
    }
    return nullptr;
}

void CollectibleAI::SetSortingOrderAndLayer(const std::shared_ptr<FurnitureInstance>& table) {
    // Having a sorting means having settled: from here on the note no longer counts as fresh, and
    // furniture changes may move it.
    _collectibleInstance->FreshThisSession = false;
    const Ref<SpriteRenderer> icon = _collectibleBehaviour->Icon();
    const Ref<FurnitureBehaviour> body = table ? table->Behaviour.As<FurnitureBehaviour>() : Ref<FurnitureBehaviour>();
    const Ref<SpriteRenderer> renderer =
        body && body->Animator() ? body->Animator()->Renderer() : Ref<SpriteRenderer>();
    if (renderer) {
        // One above the table in the table's own layer, so a table at order 12 gives 13 and the
        // pickup is drawn in front of it. The record is updated even when there is no icon.
        _collectibleInstance->SortingOrder = renderer->SortingOrder() + 1;
        _collectibleInstance->SortingLayer = renderer->SortingLayer();
        if (icon) {
            icon->SetSortingOrder(_collectibleInstance->SortingOrder);
            icon->SetSortingLayer(_collectibleInstance->SortingLayer);
        }
        return;
    }
    // Without a table, or with one that has no renderer, only the layer changes; the sorting order
    // stays as it was.
    _collectibleInstance->SortingLayer = FloorLayer;
    if (icon) icon->SetSortingLayer(FloorLayer);
}

void CollectibleAI::SetPositionToTable() {
    CollectibleInstance& record = *_collectibleInstance;
    record.FreshThisSession = false;
    const auto table = GetTableFromID();
    Node& node = _collectibleBehaviour->GetNode();
    // An offset of 0 on either axis counts as not chosen, and the note is then treated as having
    // no table.
    if (table && table->Behaviour && record.offsetOnTableX != 0 && record.offsetOnTableY != 0) {
        node.SetPosition(table->Behaviour->GetNode().Position() + Vec2(record.offsetOnTableX, record.offsetOnTableY));
        return;
    }
    // The flag makes the fall happen once. A note at height 3 drops to 2, and later calls leave it
    // there instead of lowering it each time furniture mode ends.
    if (record.NoTable) return;
    record.NoTable = true;
    record.TableToSitOnID.clear();
    node.SetPosition(node.Position() - Vec2(0, FallFromTable));
}

void CollectibleAI::HandleFurnitureModeForCustomerNotes(bool furnitureModeSet) {
    // Acts only when furniture mode ends, once the tables stand where the player left them.
    if (furnitureModeSet || !_collectibleInstance || !_collectibleBehaviour) return;
    if (_collectibleInstance->Currency != Currency::Hearts || ShouldAutoCollect) return;
    // A fresh note is still rising, and Float will find it a table itself.
    if (_collectibleInstance->FreshThisSession) return;
    auto table = GetTableFromID();
    // The old table is gone, so a near one is sought; the second lookup reads the ID that the
    // search stored. If none was found, the calls below put the note on the floor layer and let it
    // fall.
    if (!table) {
        GetTargetCardTablePoint();
        table = GetTableFromID();
    }
    SetSortingOrderAndLayer(table);
    SetPositionToTable();
}

bool CollectibleAI::KeepsRecordUntilPaid() const {
    return _collectibleInstance->Currency == Currency::Hearts && IsNote(*_collectibleInstance) && _panel;
}

void CollectibleAI::Collect(Ref<CollectibleBehaviour> body) {
    body->FireCollectFeedback();
    // A note stays saved until its panel has sent its hearts off, so that closing the game meanwhile loses nothing.
    if (!KeepsRecordUntilPaid()) _worldManager->RemoveCollectibleFromWorld(_collectibleInstance);
    // The body stays for the length of the effect, so its colliders go off now to keep another tap
    // from collecting it again.
    body->SetCollidersActive(false);
    // The record may have left the world above, but the shared pointer held here keeps it alive
    // for the payment and the effect.
    const CollectibleInstance& record = *_collectibleInstance;
    if (record.Currency == Currency::Hearts && IsNote(record)) {
        // A note pays nothing here: its body goes without the effect, and the panel receives the
        // record to release the hearts.
        Destroy(body->GetNode());
        if (_panel) _panel->DoCollectionAnimation(_collectibleInstance);
        if (_collectableCanvas) _collectableCanvas->UpdateOrderOfChildren();
        return;
    }
    if (record.Currency == Currency::Hearts) {
        const auto amount = ModifiedAmount(Currency::Hearts, record.CurrencyAmount);
        // The hearts also count towards the total of the cat named in the record. With no such
        // cat, only the player's balance grows.
        if (const auto cat = record.CatID.empty() ? nullptr : _worldManager->GetCatForItemID(record.CatID)) {
            cat->IncrementTotalHeartsEarned(amount);
            if (_catManager) _catManager->TriggerOnCatUpgradeStatusChanged();
        }
        _transactionReceipt = _inventoryManager->ModifyCurrency(Currency::Hearts, amount, true);
    } else if (record.Reward.empty() && !record.IsFake) {
        // A fake pickup, or one with a reward, changes no balance here, though the effect below
        // still plays.
        _transactionReceipt = _inventoryManager->ModifyCurrency(
            record.Currency, ModifiedAmount(record.Currency, record.CurrencyAmount), true);
    }
    body->StartRoutine(CollectionEffect(body, record.Currency, ModifiedAmount(record.Currency, record.CurrencyAmount)));
}

Routine CollectibleAI::CollectionEffect(Ref<CollectibleBehaviour> body, Currency currency, std::int64_t shownAmount) {
    const CurrencyEffect effect = EffectFor(currency);
    Node& node = body->GetNode();
    body->SetAmountText(std::to_string(shownAmount));
    body->SetParticleSystemColor(effect.Burst);
    body->FireTapEffect();
    if (effect.Sound != AudioEvent::NONE) _audioManager->PlaySFX(effect.Sound);
    co_await Seconds(HopDelay);
    // OutBack carries the pickup a little past the hop's height before it settles there.
    co_await Tween::MoveY(node, node.Position().y + HopHeight, HopSeconds).Ease(Ease::OutBack);
    if (const Ref<SpriteRenderer> first = node.GetComponentInChildren<SpriteRenderer>()) {
        first->SetSortingLayer(FlyingLayer);
    }
    // An amount of zero shows no text.
    if (shownAmount > 0) body->SetAmountTextActive(true);
    co_await Seconds(AmountSeconds);
    body->SetAmountTextActive(false);
    co_await Fly(body, effect.HudObject);
    // The balance changed back in Collect; the receipt is raised only now, so that the HUD reacts
    // when the flight has landed.
    if (_collectibleInstance->Reward.empty()) _currencyFeedbackManager->OnCurrencyFeedback.Raise(_transactionReceipt);
    // Destroying comes last because this routine runs on the body and uses its node up to here.
    Destroy(node);
}

// The name is taken by value so that the routine owns it across its waits; the lookup below refers
// to that copy.
Routine CollectibleAI::Fly(Ref<CollectibleBehaviour> body, std::string hudObject) {
    Node& node = body->GetNode();
    const auto counter = [&hudObject, this] {
        return _hudUIController && _hudUIController->IsLoaded ? Scenes::FindNode(hudObject) : Ref<Node>();
    };
    const Vec2 start = node.Position();
    const Vec2 startScale = node.Scale();
    // Decided once at the start: a counter that appears later does not begin a flight. One that
    // vanishes on the way holds the pickup in place while it goes on shrinking.
    const bool flies = static_cast<bool>(counter());
    for (float elapsed = 0; elapsed < FlightSeconds;) {
        co_await NextFrame();
        // The cap makes the last step land exactly on t = 1: with frames of 0.3 seconds, t is 0.6
        // and then 1.
        elapsed = std::min(elapsed + Time::Delta(), FlightSeconds);
        const float t = elapsed / FlightSeconds;
        node.SetScale(Math::Lerp(startScale, Vec2(FlightScale), Evaluate(Ease::InCubic, t)));
        // The counter is followed as it stands each frame: the HUD moves with the camera.
        const Ref<Node> target = flies ? counter() : Ref<Node>();
        if (!target) continue;
        const Vec2 end = target->Position();
        // Different easings on the two axes bend the path: halfway through, x has covered 87.5
        // percent of its way and y only about 29.
        node.SetPosition({Math::Lerp(start.x, end.x, Evaluate(Ease::OutCubic, t)),
                          Math::Lerp(start.y, end.y, Evaluate(Ease::InSine, t))});
    }
}

// Must mirror the subscriptions in InitializeAI, since the managers can outlive the pickup and
// would go on calling its callbacks.
void CollectibleAI::Unsubscribe() {
    AIBase::Unsubscribe();
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
}

}  // namespace Purrlane

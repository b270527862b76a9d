/*
 * Moves furniture between stock, room and purchase, and relays what happens to single pieces
 * through events of its own. The creation paths end in CreateFurnitureInWorldFromInstance, which
 * wires up a piece and files it either in the saved world list or among the unpaid previews. A
 * stored piece leaves the count as soon as it is made, and RemoveFurniture puts it back or pays
 * for it. Furniture mode decides whether pieces have colliders, and leaving it cancels open drags
 * first. Work on all standing pieces goes through PlacedPieces, which does not include previews.
 */
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/lounge_set_furniture_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/new_game_furniture_data.h"
#include "layout/rooms/environment_customisation_instance.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_obstacle.h"

namespace Purrlane {
namespace {

/// From this level on the panel also shows the next level's kinds, locked, as something to look forward to.
constexpr int LevelFromWhichNextLevelShows = 3;

// Used when the caller names no kinds. Just membership counts here, not the order.
const std::vector<FurnitureType> AllListedTypes{FurnitureType::FloorObject,
                                                FurnitureType::Normal,
                                                FurnitureType::Rug,
                                                FurnitureType::Wall,
                                                FurnitureType::WorldFloor,
                                                FurnitureType::WorldWall,
                                                FurnitureType::InteractiveFurniture};
/// The panel's tab of standing pieces shows these three together.
const std::vector<FurnitureType> StandingTypes{FurnitureType::Normal, FurnitureType::FloorObject,
                                               FurnitureType::InteractiveFurniture};

// A single standing kind widens to all three, so {Normal} also lists FloorObject and
// InteractiveFurniture. {Rug} or {Normal, Rug} is taken literally, and an empty list matches
// nothing, unlike no list at all.
std::vector<FurnitureType> ListedTypes(const std::optional<std::vector<FurnitureType>>& types) {
    if (!types) return AllListedTypes;
    if (types->size() == 1 && std::ranges::find(StandingTypes, types->front()) != StandingTypes.end()) {
        return StandingTypes;
    }
    return *types;
}

}  // namespace

void FurnitureManager::OnInjected() {
    OnFurnitureModeSet.Subscribe(this, &FurnitureManager::HandleFurnitureModeSet);
    _inventoryManager->OnLatePlayerLevelUp.Subscribe(this, &FurnitureManager::HandleLatePlayerLevelUp);
    _mapContextSwitchableManager->RegisterForMapContextSwitching(this, MapSwitchPriority);
}

// Callers must test for null and skip the record. The record itself is left untouched, so the
// piece or stock can come back if its row does.
std::shared_ptr<FurnitureInfoData> FurnitureManager::RowForRecord(const std::string& id, std::string_view what) const {
    auto row = _dataManager->FurnitureDB.GetByID(id);
    if (!row)
        Log::Warning("Furniture {0} {1} has no row in the furniture table; it stays saved but is left out", what, id);
    return row;
}

// Start-up.

void FurnitureManager::CheckForNewFurniture() {
    for (const auto& row : _dataManager->FurnitureDB.Items) {
        if (row->ObtainMethod == FurnitureObtainMethod::Standard ||
            row->ObtainMethod == FurnitureObtainMethod::Lounge) {
            // The returned record is not needed here. Asking for it matters because the panel's
            // list is built from stock records, so a kind must have one, even at quantity 0, to be
            // offered for sale.
            _worldManager->GetFurnitureStorageForData(row);
        }
    }
}

void FurnitureManager::CreateLoadedFurnitureInstancesInWorld() {
    for (const auto& furniture : _worldManager->GetAllFurnitureInWorld()) {
        // Creation reads the row straight away, so it is looked up from the saved ID first. A
        // piece without a row gets no behaviour and is therefore passed over by PlacedPieces.
        furniture->Data = RowForRecord(furniture->ItemID, "piece");
        if (furniture->Data) CreateFurnitureInWorldFromInstance(furniture);
    }
    // Outside furniture mode the pieces cannot be touched.
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) piece->SetColliderActive(false);
}

void FurnitureManager::GiveNewGameFurniture(bool onlyWallDecorations, bool onlyCatLounge) {
    for (const auto& row : _dataManager->NewGameFurnitureDB.Items)
        GiveNewGameRow(*row, onlyWallDecorations, onlyCatLounge);
    // The two restricted forms stop at the table's rows; the floor and wall in use go into stock
    // just for a full new game.
    if (onlyWallDecorations || onlyCatLounge) return;
    const auto& customisation = *_worldManager->WorldInstance->EnvironmentCustomisationInstance;
    GiveFurniture(customisation.FloorID, 1);
    GiveFurniture(customisation.WallID, 1);
}

// The flags narrow the gift and can be combined: with both set, the row must be a wall piece that
// stands in the lounge. A row that is not placed in the world becomes one unit of stock, except
// when the lounge alone is being furnished.
void FurnitureManager::GiveNewGameRow(const NewGameFurnitureData& row, bool onlyWallDecorations, bool onlyCatLounge) {
    const auto data = _dataManager->FurnitureDB.GetByID(row.ItemID);
    if (!data) return Log::Warning("New-game furniture {0} names {1}, which has no row", row.ID, row.ItemID);
    const auto furniture = row.ToFurnitureInstance(data);
    if (onlyWallDecorations && data->FurnitureType != FurnitureType::Wall) return;
    if (furniture->IsInWorld) {
        if (onlyCatLounge && furniture->GetMapID() != MapID::Lounge) return;
        furniture->Data = data;
        CreateFurnitureInWorldFromInstance(furniture);
        return;
    }
    if (!onlyCatLounge) GiveFurniture(data->ID, 1);
}

void FurnitureManager::GiveCatLoungeWallAndFloor() {
    const auto& customisation = *_worldManager->WorldInstance->EnvironmentCustomisationInstance;
    for (const std::string& id : {customisation.CatLoungeFloorID, customisation.CatLoungeWallID}) {
        // Gives one where none is stored, so calling this again does not pile up floors and walls.
        if (_worldManager->GetFurnitureQuantityStoredForID(id) == 0) GiveFurniture(id, 1);
    }
}

// Furniture mode.

void FurnitureManager::HandleFurnitureModeSet(bool active) {
    if (!active) {
        // The panel can close in the middle of a drag (the back key): the drop would then do nothing, and leave the
        // piece carried with no obstacle or an unpaid preview in the room.
        ResetDraggingFurniture();
        // Previews are not among the placed pieces and need their own pass. It runs over a copy
        // because cancelling can lead to RemoveFurniture, which erases from `_purchasePreviews`
        // and would upset a loop over the list itself.
        for (const auto& preview : std::vector(_purchasePreviews)) {
            if (const auto piece = preview->Behaviour.As<FurnitureBehaviour>()) piece->CancelFurnitureDrag();
        }
    }
    // Comes last so that open drags are ended before the colliders go off.
    SetFurnitureModeActive(active);
}

void FurnitureManager::SetFurnitureModeActive(bool active) {
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) piece->SetColliderActive(active);
    // Pieces created later take their collider state from this flag.
    _furnitureModeActive = active;
}

bool FurnitureManager::IsFurnitureModeActiveOrUIStillShowing() const {
    // Still true after the mode has ended for as long as the panel is showing.
    return _furnitureModeActive || (_furnitureModeUIController && _furnitureModeUIController->IsShowing);
}

// Pieces in the world.

std::shared_ptr<FurnitureInstance> FurnitureManager::CreateFurnitureInWorldFromData(
    const std::shared_ptr<FurnitureInfoData>& data, bool isPurchasePreview) {
    const auto storage = _worldManager->GetFurnitureStorageForData(data);
    auto furniture = std::make_shared<FurnitureInstance>(data);
    if (isPurchasePreview) {
        furniture->IsPurchasePreview = true;
    } else {
        // The unit is taken at creation, not at the drop, so 3 stored become 2 while the piece is
        // still carried. The caller has to make sure that there is stock, as the card and
        // CreateRandomFurnitureInWorld do. A preview leaves the stock alone.
        --storage->Quantity;
    }
    return CreateFurnitureInWorldFromInstance(furniture);
}

std::shared_ptr<FurnitureInstance> FurnitureManager::CreateFurnitureInWorldFromID(const std::string& id,
                                                                                  bool isPurchasePreview) {
    return CreateFurnitureInWorldFromData(GetFurnitureDataByID(id), isPurchasePreview);
}

// The instance needs its row before it comes here. The order inside matters to listeners: the
// piece is named, positioned and subscribed to before it is filed in a list.
std::shared_ptr<FurnitureInstance> FurnitureManager::CreateFurnitureInWorldFromInstance(
    const std::shared_ptr<FurnitureInstance>& instance) {
    const auto data = instance->DataAs<FurnitureInfoData>();
    // The explicit conversion gives both branches of the conditional the same type.
    const Ref<FurnitureBehaviour> piece = data->InteractionTag == FurnitureInteractionType::CatInteract
                                              ? Ref<FurnitureBehaviour>(_interactiveFurnitureFactory->Create(instance))
                                              : _furnitureFactory->Create(instance);
    piece->GetNode().Name = data->ID + " " + _localizationManager->GetString(data->Name);
    piece->GetNode().SetPosition({instance->PositionX, instance->PositionY});
    instance->IsInWorld = true;
    // Outside furniture mode no piece can be touched, also one that a new save is given.
    piece->SetColliderActive(_furnitureModeActive);
    // Listeners can subscribe once to the manager instead of to each piece. Placing has its own
    // method because it also sends a statistic and refreshes the cards.
    piece->OnPickedUp.Subscribe(this, [this](const FurnitureEventArgs& args) { OnFurniturePickedUp.Raise(args); });
    piece->OnPlaced.Subscribe(this, &FurnitureManager::RelayPlaced);
    piece->OnSelected.Subscribe(this, [this](const FurnitureEventArgs& args) { OnFurnitureSelected.Raise(args); });
    piece->OnDeselected.Subscribe(this, [this](const FurnitureEventArgs& args) { OnFurnitureDeselected.Raise(args); });
    // An instance goes into one list or the other. A preview stays out of the world's list, and so
    // out of PlacedPieces, until BuyFurniture moves it across.
    if (instance->IsPurchasePreview) {
        _purchasePreviews.push_back(instance);
    } else {
        _worldManager->AddFurnitureToWorld(instance);
    }
    piece->MarkForResort();
    return instance;
}

std::shared_ptr<FurnitureInstance> FurnitureManager::CreateRandomFurnitureInWorld() {
    std::vector<std::shared_ptr<FurnitureInfoData>> stocked;
    for (const auto& storage : _worldManager->WorldInstance->FurnitureStorageDB->Items) {
        const auto data = _dataManager->FurnitureDB.GetByID(storage->ItemID);
        // The comparison relies on the order of the enumerators: kinds declared after FloorObject
        // are left out, so inserting or moving one changes what can be picked. Each stocked kind
        // is entered once, however many are stored.
        if (data && storage->Quantity > 0 && data->FurnitureType <= FurnitureType::FloorObject) stocked.push_back(data);
    }
    // With nothing suitable in stock there is no piece, and callers get null.
    if (stocked.empty()) return nullptr;
    return CreateFurnitureInWorldFromData(ListExtensions::RandomItem(stocked), false);
}

void FurnitureManager::RelayPlaced(const FurnitureEventArgs& args) {
    OnFurniturePlaced.Raise(args);
    const auto data = args.FurnitureInstance->DataAs<FurnitureInfoData>();
    _statisticsManager->SendEvent(TrackedEvent::PlaceFurniture,
                                  EventParameters{{"VarString", std::string(EnumName(data->FurnitureType))}});
    // Runs after the listeners, so the cards also reflect any stock that those have changed.
    if (_furnitureModeUIController) _furnitureModeUIController->RefreshFurnitureCards();
}

bool FurnitureManager::CanCreateFurnitureFromData(const std::shared_ptr<FurnitureInfoData>& data) const {
    // Counts stored units; pieces already standing in a room do not help.
    return _worldManager->GetFurnitureQuantityStoredForID(data->ID) > 0;
}

bool FurnitureManager::CanCreateFurnitureFromID(const std::string& id) const {
    return CanCreateFurnitureFromData(GetFurnitureDataByID(id));
}

bool FurnitureManager::CanAffordFurnitureFromData(const std::shared_ptr<FurnitureInfoData>& data) const {
    return _inventoryManager->CanAfford(Currency::Tokens, data->Cost);
}

bool FurnitureManager::CanAffordFurnitureFromID(const std::string& id) const {
    return CanAffordFurnitureFromData(GetFurnitureDataByID(id));
}

std::int64_t FurnitureManager::GetTokenValueOfFurniture(const std::string& id) const {
    return GetFurnitureDataByID(id)->Cost;
}

std::int64_t FurnitureManager::GetRecycleCostForFurniture(const std::string& id) const {
    // Integer division rounds down: a piece that costs 25 returns 12 tokens, and one that costs 1
    // returns none.
    return GetTokenValueOfFurniture(id) / 2;
}

// Turns a preview into an owned piece. The balance is not tested here; CanAffordFurnitureFromData
// answers that separately. The stock is not touched, because the bought piece goes straight into
// the world.
void FurnitureManager::BuyFurniture(const std::shared_ptr<FurnitureInstance>& instance) {
    const auto data = instance->DataAs<FurnitureInfoData>();
    std::erase(_purchasePreviews, instance);
    _inventoryManager->ModifyCurrency(Currency::Tokens, -data->Cost);
    _worldManager->AddFurnitureToWorld(instance);
    _statisticsManager->SendEvent(TrackedEvent::AcquireFurniture);
    // Raised directly and not through RelayPlaced, so a purchase sends the acquire statistic
    // without the place statistic.
    OnFurniturePlaced.Raise({instance, true, nullptr});
}

void FurnitureManager::RemoveFurniture(const std::shared_ptr<FurnitureInstance>& instance, bool recycle) {
    // A preview was neither paid for nor taken from stock, so it is dropped without refund or
    // return. An owned piece either pays back half its cost or goes into stock, not both.
    if (!instance->IsPurchasePreview) {
        if (recycle) {
            _inventoryManager->ModifyCurrency(Currency::Tokens, GetRecycleCostForFurniture(instance->ItemID));
        } else {
            _worldManager->AddFurnitureToStorage(instance);
        }
        _worldManager->RemoveFurnitureFromWorld(instance);
        // The card is updated once the stock has changed, so that it shows the new count.
        if (_furnitureModeUIController) _furnitureModeUIController->UpdateCardForID(instance->ItemID);
    }
    std::erase(_purchasePreviews, instance);
    if (instance->Behaviour) Destroy(Ref<Node>(&instance->Behaviour->GetNode()));
}

void FurnitureManager::ShowRemoveAllFurnitureModal() {
    _modalDialogueManager->CreateNotificationDialogue(
        "DIALOG_REMOVE_ALL_FURNITURE_TITLE", "DIALOG_REMOVE_ALL_FURNITURE_DESCRIPTION", true,
        {this, [this](bool accepted) {
             if (!accepted) return;
             // Read when the player answers, not when the dialogue opens.
             const MapID shown = _mapContextManager->CurrentMapContext();
             for (const auto& furniture : _worldManager->GetAllFurnitureInWorld()) {
                 const auto piece = furniture->Behaviour.As<FurnitureBehaviour>();
                 // Pieces on other maps stay. The map is worked out from where the piece stands
                 // now, not from its saved record.
                 if (!piece || MapContextManager::GetMapIDForPosition(piece->GetNode().Position()) != shown) continue;
                 // Has to come before the removal, which destroys the piece that this call works
                 // on.
                 piece->RefreshFurnitureNavigation(false);
                 // Passing false sends the pieces to stock, so clearing a room earns no tokens.
                 RemoveFurniture(furniture, false);
             }
         }});
}

void FurnitureManager::UnloadFurnitureSprites() {
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) piece->UnloadResource();
}

// Stock.

void FurnitureManager::GiveFurniture(const std::string& id, int quantity) {
    const auto data = GetFurnitureDataByID(id);
    if (!data) return Log::Warning("GiveFurniture: id not found: {0}", id);
    // Adds to the count and creates no piece; the room is unchanged.
    _worldManager->GetFurnitureStorageForData(data)->Quantity += quantity;
}

void FurnitureManager::GiveAllFurniture() {
    for (const auto& row : _dataManager->FurnitureDB.Items) GiveFurniture(row->ID, 1);
}

std::vector<std::shared_ptr<FurnitureStorageInstance>> FurnitureManager::GetValidFurnitureForCustomisation(
    std::optional<std::vector<FurnitureType>> types) const {
    const std::vector<FurnitureType> listed = ListedTypes(types);
    struct Entry {
        std::shared_ptr<FurnitureStorageInstance> Storage;
        std::shared_ptr<FurnitureInfoData> Data;
    };
    // Each stock record is paired with its row once, so that sorting and filtering need no further
    // lookups. Records without a row drop out here.
    std::vector<Entry> entries;
    for (const auto& storage : _worldManager->WorldInstance->FurnitureStorageDB->Items) {
        if (auto data = RowForRecord(storage->ItemID, "stock")) entries.push_back({storage, std::move(data)});
    }
    // The sort is stable, so kinds with the same DisplayOrder do not change places from one
    // listing to the next.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.Data->DisplayOrder; });

    // The cast drops any fraction. A level of 3.7 becomes 3 and then 4, so kinds that open at 4
    // are listed, and their cards, which compare with 3.7, show them locked. A level of 2.9
    // becomes 2 and is not raised.
    int level = static_cast<int>(_inventoryManager->GetPlayerLevel());
    if (level >= LevelFromWhichNextLevelShows) ++level;
    std::vector<std::shared_ptr<FurnitureStorageInstance>> valid;
    for (const auto& [storage, data] : entries) {
        if (std::ranges::find(listed, data->FurnitureType) == listed.end()) continue;
        const bool stocked = storage->Quantity > 0;
        bool keep = false;
        switch (data->ObtainMethod) {
            // Stock keeps a standard kind in the list even when its level has not been reached.
            case FurnitureObtainMethod::Standard: keep = level >= data->LevelUnlocked || stocked; break;
            case FurnitureObtainMethod::ShopRotation:
            case FurnitureObtainMethod::Event: keep = stocked; break;
            case FurnitureObtainMethod::Lounge:
                // The lounge manager can be absent; then stock alone decides.
                keep = stocked || (_loungeSetFurnitureManager &&
                                   _loungeSetFurnitureManager->IsLoungeSetFunitureUnlocked(data->ID));
                break;
            // A kind with some other way of being obtained is not listed, even when it is in
            // stock.
            default: keep = false;
        }
        if (keep) valid.push_back(storage);
    }
    return valid;
}

std::shared_ptr<FurnitureInfoData> FurnitureManager::GetFurnitureDataByID(const std::string& id) const {
    return _dataManager->FurnitureDB.GetByID(id);
}

bool FurnitureManager::IsFurniturePlushbyID(const std::string& id) const {
    const auto data = GetFurnitureDataByID(id);
    // An unknown ID is logged and counts as not plush.
    if (!data) {
        Log::Warning("IsFurniturePlushbyID: id not found: {0}", id);
        return false;
    }
    return data->IsPlushCustomisation;
}

// For the cats and the customers.

std::vector<Ref<FurnitureInteraction>> FurnitureManager::UnoccupiedFurnitureInteractionPoints(
    FurnitureInteractionType type) const {
    return UnoccupiedFurnitureInteractionPoints(std::vector{type});
}

// The result is a snapshot and reserves nothing. A caller that uses a spot must mark it occupied,
// or the next call offers it again.
std::vector<Ref<FurnitureInteraction>> FurnitureManager::UnoccupiedFurnitureInteractionPoints(
    const std::vector<FurnitureInteractionType>& types) const {
    const MapID shown = _mapContextManager->CurrentMapContext();
    std::vector<Ref<FurnitureInteraction>> free;
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) {
        for (const Ref<FurnitureInteraction>& point :
             piece->GetNode().GetComponentsInChildren<FurnitureInteraction>(Include::Inactive)) {
            // Judged by the spot's own position, not by that of the piece.
            if (MapContextManager::GetMapIDForPosition(point->GetNode().Position()) != shown) continue;
            if (point->Occupied || std::ranges::find(types, point->InteractionType) == types.end()) continue;
            free.push_back(point);
        }
    }
    return free;
}

// Builds a new list on each call, so callers can work through it while pieces leave the world.
// Records without a live behaviour, such as those whose row was not found, are passed over.
std::vector<Ref<FurnitureBehaviour>> FurnitureManager::PlacedPieces() const {
    std::vector<Ref<FurnitureBehaviour>> pieces;
    for (const auto& furniture : _worldManager->GetAllFurnitureInWorld()) {
        if (const auto piece = furniture->Behaviour.As<FurnitureBehaviour>()) pieces.push_back(piece);
    }
    return pieces;
}

void FurnitureManager::ResetDraggingFurniture() {
    // Goes to each placed piece, dragged or not, and leaves it to CancelFurnitureDrag to know
    // whether there is a drag to end.
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) piece->CancelFurnitureDrag();
}

void FurnitureManager::ShowRecycleArea(bool show) {
    if (_furnitureModeUIController) _furnitureModeUIController->ShowRecycleArea(show);
}

void FurnitureManager::UpdateAllFurnitureObstacles() {
    RefreshFurnitureNavigationStatus();
}

void FurnitureManager::RefreshFurnitureNavigationStatus() {
    for (const Ref<FurnitureBehaviour>& piece : PlacedPieces()) piece->RefreshNavigationStatusForLoadedFurniture();
}

// The level itself is not used; any level-up refreshes the obstacles of all placed pieces.
void FurnitureManager::HandleLatePlayerLevelUp(float) {
    RefreshFurnitureNavigationStatus();
}

// The map switch.

void FurnitureManager::OnMapContextSwitchLoadingScreenShown(MapID) {
    // The refresh takes place under the loading screen and covers pieces on all maps, not just the
    // target.
    UpdateAllFurnitureObstacles();
}

Routine FurnitureManager::OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) {
    // Furniture adds nothing of its own here and hands back the interface's routine.
    return IMapContextSwitchable::OnMapContextSwitchLoadingScreenShownAsync(targetMapID);
}

}  // namespace Purrlane

/*
 * Fills the furniture panel with cards, decides which of them show, and keeps the lit tab in step
 * with the strip's scroll position. Awake makes the cards once, in strip order; afterwards a
 * refresh only shows, hides and rebinds them, and tabs, scroll limits and the tutorial's card are
 * worked out from those that show. A polling routine lights the tab for what is on screen, and two
 * flags hold it back while a tapped tab glides into place and until the strip is next dragged.
 * CheckSetup has to find the nodes before the other methods use them.
 */
#include "layout/furniture/furniture_mode_ui_behaviour.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/recycle_area.h"
#include "progression/goals/goal_info_data.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/strips/scroll_rect_contents.h"
#include "shell/ui/strips/scroll_rect_tab.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureModeUIBehaviour);

void FurnitureModeUIBehaviour::Fields(Archive& archive) {
    ScrollRectContainer::Fields(archive);
    archive("downShiftedPosition", DownShiftedPosition);
    archive("arrowDownShiftedPosition", ArrowDownShiftedPosition);
    archive("arrowDefaultPosition", ArrowDefaultPosition);
    archive("cardParent", CardParent);
}

void FurnitureModeUIBehaviour::Actions(ActionList& actions) {
    // A lambda picks the overload without arguments, because a bare member pointer to ShiftDown
    // would be ambiguous between the two.
    actions("ShiftDown", this, [this] { ShiftDown(); });
    actions("ShiftUp", this, &FurnitureModeUIBehaviour::ShiftUpButton);
    actions("ClearCafe", this, &FurnitureModeUIBehaviour::ShowRemoveAllFurnitureModal);
}

void FurnitureModeUIBehaviour::CheckSetup() {
    ScrollRectContainer::CheckSetup();
    const auto named = [this](std::string_view name) {
        return SceneObjectExtension::SearchForNamedChild(GetNode(), std::string(name), true);
    };
    // The lookups below go through these two nodes, so both must be found first.
    _shiftButtonRoot = named("ShiftButtonRoot");
    _rectBody = named("RectBody");
    _tabs = _rectBody->Find("Tabs");
    _shiftDownButton = _shiftButtonRoot->Find("ShiftDownButton")->GetComponent<Image>();
    _shiftUpButton = _shiftButtonRoot->Find("ShiftUpButton")->GetComponent<Image>();
    _removeHintText = _shiftButtonRoot->Find("RemoveHintText");
    RecycleArea = named("RecycleArea")->GetComponent<Purrlane::RecycleArea>();
    _clearCafeButton = named("ClearCafeButton")->GetComponent<Image>();
}

void FurnitureModeUIBehaviour::Awake() {
    ScrollRectContainer::Awake();
    // Inactive tabs are collected too: the list is read only once, and UpdateTabs must still be
    // able to enable a tab that starts out hidden.
    _tabList = _tabs->GetComponentsInChildren<ScrollRectTab>(Include::Inactive);
    if (_navigationManager) _navigationManager->CreateFurnitureGrid();
    BuildAllFurnitureCards();
    // A drag by the player ends the hold that a tapped tab has on the highlight, so TrackTabs may
    // follow the strip again.
    Contents->OnDragEvent.Subscribe(this, [this] { _isTabChosenByTap = false; });
}

std::vector<std::string> FurnitureModeUIBehaviour::CardOrder(
    const std::vector<std::shared_ptr<FurnitureInfoData>>& rows) {
    // Sorts a copy of the pointers, so the table itself keeps its order. Rows A, B, C with
    // DisplayOrder 3, 1, 3 come out as B, A, C.
    std::vector<std::shared_ptr<FurnitureInfoData>> sorted = rows;
    // A downloaded table may skip numbers or repeat them; the strip keeps the table's order among equals.
    std::ranges::stable_sort(sorted, {}, &FurnitureInfoData::DisplayOrder);
    std::vector<std::string> ids;
    ids.reserve(sorted.size());
    for (const auto& row : sorted) ids.push_back(row->ID);
    return ids;
}

// Appends without clearing, so a second call would double every card. The order made here is the
// one that ShownCards and the index arithmetic in StartOfCard rely on.
void FurnitureModeUIBehaviour::BuildAllFurnitureCards() {
    const Ref<Node> parent = CardParent ? CardParent : ContentHolder;
    for (const std::string& id : CardOrder(_dataManager->FurnitureDB.Items)) {
        _furnitureCards.push_back(_furnitureCardFactory->Create(id, parent));
    }
}

void FurnitureModeUIBehaviour::Show(FurnitureType furnitureType) {
    ShowMenu();
    ScrollRectContainer::Show(furnitureType);
    // Undoes the hiding that an earlier opening at a low level may have left; the level check
    // further down then decides anew.
    _shiftButtonRoot->SetActive(true);
    _isTabChosenByTap = false;
    RefreshFurnitureCards();
    // Each opening starts unshifted and without a glide, and this also resets IsDownShifted.
    ShiftUp(true);
    if (_inventoryManager->GetPlayerLevel() <= ShowHintLevelCutoff) _shiftButtonRoot->SetActive(false);
    RestartTabTracker();
}

void FurnitureModeUIBehaviour::HideMenu() {
    if (_navigationManager) _navigationManager->SetGridVisible(false, FurnitureArea::All);
    if (_hintsManager) _hintsManager->HideDragHint();
    // Puts the strip back at once, before the base class hides the menu, so no shift tween is left
    // to run on.
    ShiftUp(true);
    ScrollRectContainer::HideMenu();
}

void FurnitureModeUIBehaviour::FinishedAnimatingIn() {
    // The cutoff is inclusive: at level 3 the hint may still show, above it never. The goal and
    // hints managers may be absent, in which case nothing happens.
    if (_inventoryManager->GetPlayerLevel() > ShowHintLevelCutoff || !_goalManager || !_hintsManager) return;
    if (_goalManager->IsGoalActive(ChooseWallGoalID) || _goalManager->IsGoalActive(ChooseSeatGoalID))
        _hintsManager->ForceShowDragHint();
}

void FurnitureModeUIBehaviour::CardWasDraggedOut() {
    if (_hintsManager) _hintsManager->HideDragHint();
}

void FurnitureModeUIBehaviour::RefreshFurnitureCards() {
    auto listed = _furnitureManager->GetValidFurnitureForCustomisation();
    const MapID map = _mapContextManager->CurrentMapContext();
    const std::string floorID = _worldManager->GetCustomisationID(FurnitureType::WorldFloor, map);
    const std::string wallID = _worldManager->GetCustomisationID(FurnitureType::WorldWall, map);
    for (const Ref<FurnitureCard>& card : _furnitureCards) {
        const std::string& id = card->ReferencedFurnitureData->ID;
        // Matches a card to its stock record by ID. A kind without a record is not on offer, so
        // its card is hidden.
        const auto record = std::ranges::find_if(listed, [&id](const auto& storage) { return storage->ItemID == id; });
        const bool isApplied = id == floorID || id == wallID;
        if (record == listed.end() || isApplied) {
            card->GetNode().SetActive(false);
            continue;
        }
        card->GetNode().SetActive(true);
        card->SetItemInstance(*record);
        card->RefreshCardFields();
        // The record goes only after the card has taken it, since erasing invalidates the
        // iterator. Each record therefore serves one card, and later searches get shorter.
        listed.erase(record);
    }
    // The layout is gathered only now, when every card's active state is settled; the tabs below
    // depend on the same set of shown cards.
    FindAllContents();
    UpdateCardsInScrollView();
    SetTabToSelectedFurnitureType(FurnitureType::Normal);
    UpdateTabs();
}

void FurnitureModeUIBehaviour::RefreshAllCardFields() {
    for (const Ref<FurnitureCard>& card : _furnitureCards) card->RefreshCardFields();
}

std::vector<Ref<FurnitureCard>> FurnitureModeUIBehaviour::ShownCards() const {
    std::vector<Ref<FurnitureCard>> shown;
    for (const Ref<FurnitureCard>& card : _furnitureCards) {
        if (card && card->GetNode().IsActive()) shown.push_back(card);
    }
    return shown;
}

std::optional<FurnitureType> FurnitureModeUIBehaviour::TutorialFurnitureType() const {
    if (!_goalManager) return std::nullopt;
    // The wall goal is asked first and wins if both are active. The first active goal settles the
    // answer: if its row is missing or its VarString names no type, the result is empty and the
    // seat goal is not tried.
    for (const char* goalID : {ChooseWallGoalID, ChooseSeatGoalID}) {
        if (!_goalManager->IsGoalActive(goalID)) continue;
        const auto row = _dataManager->GoalInfoDB.GetByID(goalID);
        return row ? ParseEnum<FurnitureType>(row->VarString) : std::nullopt;
    }
    return std::nullopt;
}

Ref<FurnitureCard> FurnitureModeUIBehaviour::TutorialCard() const {
    const auto shown = ShownCards();
    if (shown.empty()) return {};
    if (const auto wanted = TutorialFurnitureType()) {
        const auto match = std::ranges::find_if(shown, [&](const Ref<FurnitureCard>& card) {
            return card->ReferencedFurnitureData->FurnitureType == *wanted;
        });
        if (match != shown.end()) return *match;
    }
    // Reached when no goal names a type, or when no shown card is of the wanted one, so the result
    // is null only if no card shows at all.
    return shown.front();
}

bool FurnitureModeUIBehaviour::IsCardInView(const FurnitureCard& card) const {
    const Rect rect = card.GetNode().WorldRect();
    // The viewport runs from 0 to 1 across the screen. Only the horizontal edges are tested, so a
    // card shifted down still counts as in view.
    return _mainCamera->WorldToViewport(rect.Min).x >= 0 && _mainCamera->WorldToViewport(rect.Max).x <= 1;
}

Ref<ScrollRectTab> FurnitureModeUIBehaviour::TabHolding(FurnitureType type) const {
    const auto tab = std::ranges::find_if(_tabList, [type](const Ref<ScrollRectTab>& tab) {
        return tab->GetNode().IsActive() && std::ranges::count(tab->FurnitureTypes, type) > 0;
    });
    return tab == _tabList.end() ? Ref<ScrollRectTab>() : *tab;
}

void FurnitureModeUIBehaviour::UpdateTabs() {
    const auto shown = ShownCards();
    for (const Ref<ScrollRectTab>& tab : _tabList) {
        // With no shown cards the test is false for every tab, so all of them are disabled.
        tab->SetTabEnabled(std::ranges::any_of(shown, [&tab](const Ref<FurnitureCard>& card) {
            return std::ranges::count(tab->FurnitureTypes, card->ReferencedFurnitureData->FurnitureType) > 0;
        }));
    }
}

void FurnitureModeUIBehaviour::SetTabToSelectedFurnitureType(FurnitureType type) {
    bool matched = false;
    for (const Ref<ScrollRectTab>& tab : _tabList) {
        const bool selected = tab->GetNode().IsActive() && std::ranges::count(tab->FurnitureTypes, type) > 0;
        tab->SetSelected(selected);
        matched = matched || selected;
    }
    // Keeps one tab lit when no active tab holds the type. Several may be lit at once if they
    // share a type.
    if (!matched && !_tabList.empty()) _tabList.front()->SetSelected(true);
}

void FurnitureModeUIBehaviour::RestartTabTracker() {
    // Stops the running loop first, so that two trackers never compete for the highlight.
    TabUpdateRoutine.Stop();
    TabUpdateRoutine = StartRoutine(TrackTabs());
}

Routine FurnitureModeUIBehaviour::TrackTabs() {
    while (true) {
        // The wait comes before the checks, so the skip below still gives up a turn; otherwise the
        // loop would spin without end while the panel is hidden.
        co_await Seconds(TabUpdateSeconds);
        // Leaves the highlight alone during a glide, after a tap until the next drag, and while
        // the panel is not on screen.
        if (NavigatingToSection || _isTabChosenByTap || !IsShowingPanel()) continue;
        if (const auto type = TypeOnScreen()) SetTabToSelectedFurnitureType(*type);
    }
}

std::optional<FurnitureType> FurnitureModeUIBehaviour::TypeOnScreen() const {
    const auto shown = ShownCards();
    if (shown.empty()) return std::nullopt;
    // At the end of the strip the last cards may all be on screen; the last tab is then the one to light.
    if (Contents->GetNode().LocalPosition().x <= Contents->MaxScrollWidth) {
        return shown.back()->ReferencedFurnitureData->FurnitureType;
    }
    Ref<FurnitureCard> first;
    for (const Ref<FurnitureCard>& card : shown) {
        const float x = _mainCamera->WorldToViewport(card->GetNode().Position()).x;
        // Judged by the card's own position rather than its edges; a card exactly on either screen
        // border does not count.
        if (x <= 0 || x >= 1) continue;
        // Of the cards on screen, the one with the smallest anchor is the leftmost.
        if (!first || card->GetNode().AnchorMin().x < first->GetNode().AnchorMin().x) first = card;
    }
    if (!first) return std::nullopt;
    return first->ReferencedFurnitureData->FurnitureType;
}

float FurnitureModeUIBehaviour::StartOfCard(std::size_t index) const {
    const auto shown = ShownCards();
    // The first shown card's width stands for all, so the result holds only while cards are
    // equally wide.
    const float cardWidth = shown.empty() ? 0 : shown.front()->GetNode().Size().x;
    // With cards 100 wide and a WallCushioning of 10, index 0 gives -9.5 and index 2 gives -(9.5 +
    // 220) = -229.5.
    return -(HORIZONTAL_SCROLL_PADDING + (cardWidth + WallCushioning) * static_cast<float>(index));
}

float FurnitureModeUIBehaviour::ScrollLimit(float lastCardAtEnd) const {
    const auto shown = ShownCards();
    if (shown.empty()) return lastCardAtEnd;
    const auto holds = [](const Ref<ScrollRectTab>& tab, const Ref<FurnitureCard>& card) {
        return std::ranges::count(tab->FurnitureTypes, card->ReferencedFurnitureData->FurnitureType) > 0;
    };
    const auto lastTab =
        std::ranges::find_if(_tabList, [&](const Ref<ScrollRectTab>& tab) { return holds(tab, shown.back()); });
    if (lastTab == _tabList.end()) return lastCardAtEnd;
    const auto first =
        std::ranges::find_if(shown, [&](const Ref<FurnitureCard>& card) { return holds(*lastTab, card); });
    // The smaller value lies further along the strip. If the last tab starts at -229.5, a limit of
    // -150 is extended to -229.5, while one of -300 stays. The search for the first card always
    // succeeds, as the last shown card itself belongs to that tab.
    return std::min(lastCardAtEnd, StartOfCard(static_cast<std::size_t>(first - shown.begin())));
}

void FurnitureModeUIBehaviour::NavigateToCategory(const std::vector<FurnitureType>& types) {
    const auto shown = ShownCards();
    if (types.empty() || shown.empty()) return;
    // Both flags go up before anything moves, so the tracker cannot relight another tab on the
    // way. This one falls when the glide completes; the tap flag outlasts it.
    NavigatingToSection = true;
    _isTabChosenByTap = true;
    SetTabToSelectedFurnitureType(types.front());
    const auto isOfTypes = [&types](const Ref<FurnitureCard>& card) {
        return std::ranges::count(types, card->ReferencedFurnitureData->FurnitureType) > 0;
    };
    const auto match = std::ranges::find_if(shown, isOfTypes);
    // When no shown card is of these types, the glide goes to the last card; the early return
    // above guarantees that there is one.
    const auto position = static_cast<std::size_t>(match == shown.end() ? shown.size() - 1 : match - shown.begin());
    // The content's own routines and leftover momentum would pull against the glide. CheckBounds
    // is started again once the glide is over.
    Contents->StopAllRoutines();
    Contents->ResetInertia();
    TabUpdateRoutine.Stop();
    const float x = StartOfCard(position);
    Tween::KillAll(Contents->GetNode());
    Tween::LocalMoveX(Contents->GetNode(), x, TabGlideSeconds).OnComplete(this, [this] {
        Contents->StartRoutine(Contents->CheckBounds());
        RestartTabTracker();
        NavigatingToSection = false;
    });
}

void FurnitureModeUIBehaviour::ShiftDown(bool isTemp, bool instant) {
    MoveY(_rectBody, {_rectBody->AnchoredPosition().x, DownShiftedPosition}, instant);
    MoveY(_shiftButtonRoot, ArrowDownShiftedPosition, instant);
    MoveY(_clearCafeButton->GetNode(), _clearCafeButtonLowerPosition, instant);
    SetShiftButtons(true);
    // A temporary shift moves everything but leaves the flag as it was, so the flag tells only of
    // a lasting shift.
    if (!isTemp) IsDownShifted = true;
    // Comes after the flag is set, so the cards refresh against the new state.
    RefreshAllCardFields();
}

void FurnitureModeUIBehaviour::ShiftUp(bool instant) {
    MoveY(_rectBody, {_rectBody->AnchoredPosition().x, 0}, instant);
    MoveY(_shiftButtonRoot, ArrowDefaultPosition, instant);
    MoveY(_clearCafeButton->GetNode(), _clearCafeButtonStartPosition, instant);
    SetShiftButtons(false);
    IsDownShifted = false;
    RefreshAllCardFields();
}

// Sideways the node jumps; up and down it glides.
void FurnitureModeUIBehaviour::MoveY(const Ref<Node>& node, Vec2 position, bool instant) {
    // Drops a glide still under way, which would otherwise go on writing the node's position over
    // the new one.
    Tween::KillAll(node);
    if (instant) {
        node->SetAnchoredPosition(position);
        return;
    }
    // The clear button going from (62, 230) to (61, -69) takes x = 61 at once, then its y glides
    // to -69 over ShiftSeconds. The strip's body passes in its own current x and so never jumps.
    node->SetAnchoredPosition({position.x, node->AnchoredPosition().y});
    Tween::AnchorMoveY(node, position.y, ShiftSeconds);
}

void FurnitureModeUIBehaviour::SetShiftButtons(bool isDown) {
    _shiftUpButton->GetNode().SetActive(isDown);
    _shiftDownButton->GetNode().SetActive(!isDown);
}

void FurnitureModeUIBehaviour::SetHintTextVisible(bool visible) {
    _removeHintText->SetActive(visible);
}

void FurnitureModeUIBehaviour::ShowRecycleArea(bool show) {
    if (show) {
        RecycleArea->Show();
    } else {
        RecycleArea->Hide(false);
    }
    // The clear button and the recycle area take turns: one shows only while the other is put
    // away.
    _clearCafeButton->GetNode().SetActive(!show);
}

void FurnitureModeUIBehaviour::ShowRemoveAllFurnitureModal() {
    _furnitureManager->ShowRemoveAllFurnitureModal();
}

bool FurnitureModeUIBehaviour::IsShowingPanel() const {
    // Both must hold: the controller counts the panel as showing, and neither this node nor a
    // parent of it is inactive.
    return _furnitureModeUIController->IsShowing && GetNode().IsActiveInHierarchy();
}

}  // namespace Purrlane

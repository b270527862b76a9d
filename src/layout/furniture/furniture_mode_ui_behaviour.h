#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_card.h"
#include "layout/furniture/furniture_type.h"
#include "shell/ui/strips/scroll_rect_container.h"

namespace Purrlane {

class DataManager;
class FurnitureManager;
class GoalManager;
class FurnitureModeUIController;
class InventoryManager;
class MapContextManager;
class NavigationManager;
class RecycleArea;
class ScrollRectTab;

/// The furniture panel: one card for each kind of furniture, floor and wall that the player owns or may buy, in the
/// table's order and grouped by tabs. The player pulls a card up to take a piece out, shifts the strip down to see
/// more of the room, sells a carried piece on the recycle area, or puts all of a room's furniture away at once.
class FurnitureModeUIBehaviour : public ScrollRectContainer {
public:
    /// Up to this player level the shift buttons stay hidden, and the tutorial's drag hint may show.
    static constexpr float ShowHintLevelCutoff = 3;
    /// While one of these tutorial goals is on, the drag hint leads from the first card of the kind the goal asks for.
    static constexpr const char* ChooseWallGoalID = "t_chooseWall1";
    static constexpr const char* ChooseSeatGoalID = "t_chooseSeat";
    /// Between the left edge and the card that a tab glides to.
    static constexpr float HORIZONTAL_SCROLL_PADDING = 9.5f;
    static constexpr float TabUpdateSeconds = 0.1f;
    static constexpr float TabGlideSeconds = 0.15f;
    static constexpr float ShiftSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void CheckSetup() override;
    void Show(FurnitureType furnitureType) override;
    void HideMenu() override;
    void FinishedAnimatingIn() override;
    void CardWasDraggedOut() override;
    /// The strip scrolls on past its last card until its last tab's first card stands at the start, so that every tab
    /// opens at its start however few cards it holds.
    float ScrollLimit(float lastCardAtEnd) const override;

    /// Binds each card to its kind's stock, hides the cards of kinds not offered and of the floor and wall that the
    /// room on screen has now, and lays the strip out again.
    void RefreshFurnitureCards();
    void RefreshAllCardFields();
    void ShiftUp(bool instant);
    void ShiftDown(bool isTemp, bool instant);
    /// The shift-down button's own press.
    void ShiftDown() { ShiftDown(false, false); }
    void ShiftUpButton() { ShiftUp(false); }
    void NavigateToCategory(const std::vector<FurnitureType>& types);
    /// Marks the shown tabs that hold the type, or the first tab when none does.
    void SetTabToSelectedFurnitureType(FurnitureType type);
    /// A tab shows while some shown card is of its types.
    void UpdateTabs();
    void SetHintTextVisible(bool visible);
    void ShowRecycleArea(bool show);
    /// The clear button's press.
    void ShowRemoveAllFurnitureModal();

    /// The cards that show, in their order along the strip.
    std::vector<Ref<FurnitureCard>> ShownCards() const;
    const std::vector<Ref<FurnitureCard>>& AllCards() const { return _furnitureCards; }
    const std::vector<Ref<ScrollRectTab>>& Tabs() const { return _tabList; }
    /// The first shown card of the kind that the tutorial's placing step asks for (the first shown card when no step
    /// names a kind): where the drag hint leads from.
    Ref<FurnitureCard> TutorialCard() const;
    /// The card stands whole on the screen, not scrolled off either side.
    bool IsCardInView(const FurnitureCard& card) const;
    /// The shown tab whose cards include this type.
    Ref<ScrollRectTab> TabHolding(FurnitureType type) const;
    /// The cards in the order the strip shows them: by `DisplayOrder`, and in table order where two are equal.
    static std::vector<std::string> CardOrder(const std::vector<std::shared_ptr<FurnitureInfoData>>& rows);

    bool IsDownShifted = false;
    float DownShiftedPosition = -350;
    Vec2 ArrowDownShiftedPosition;
    Vec2 ArrowDefaultPosition;
    Ref<Purrlane::RecycleArea> RecycleArea;
    RoutineHandle TabUpdateRoutine;
    Ref<Node> CardParent;

protected:
    void Awake() override;

private:
    static constexpr Vec2 _clearCafeButtonStartPosition{62, 230};
    static constexpr Vec2 _clearCafeButtonLowerPosition{61, -69};

    void BuildAllFurnitureCards();
    Routine TrackTabs();
    void RestartTabTracker();
    /// The type of the first card on screen, or of the last card once the strip is scrolled to its end.
    std::optional<FurnitureType> TypeOnScreen() const;
    /// The kind of piece that the tutorial's placing step on now asks for.
    std::optional<FurnitureType> TutorialFurnitureType() const;
    /// Where the content stands when the shown card of this index is the first at the strip's start.
    float StartOfCard(std::size_t index) const;
    void MoveY(const Ref<Node>& node, Vec2 position, bool instant);
    void SetShiftButtons(bool isDown);
    bool IsShowingPanel() const;

    Ref<Node> _tabs;
    std::vector<Ref<ScrollRectTab>> _tabList;
    Ref<Node> _shiftButtonRoot;
    Ref<Node> _rectBody;
    Ref<Image> _shiftDownButton;
    Ref<Image> _shiftUpButton;
    /// The hint's box, with its text.
    Ref<Node> _removeHintText;
    Ref<Image> _clearCafeButton;
    std::vector<Ref<FurnitureCard>> _furnitureCards;
    /// The tab that the player tapped stays lit until the finger moves the strip.
    bool _isTabChosenByTap = false;

    Inject<Camera> _mainCamera;
    Inject<FurnitureCard::Factory> _furnitureCardFactory;
    Inject<FurnitureManager> _furnitureManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<FurnitureModeUIController> _furnitureModeUIController;
    Inject<DataManager> _dataManager;
    /// Rooms for developers have no grid.
    Inject<NavigationManager> _navigationManager{IfBound};
    Inject<MapContextManager> _mapContextManager;
    /// The tutorial's furniture steps want the drag hint when the panel is in.
    Inject<GoalManager> _goalManager{IfBound};
};

}  // namespace Purrlane

#pragma once

#include <string>
#include <vector>

#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "shell/economy/item_type.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class TutorialUIController;
class BackButtonManager;
class FurnitureManager;
class FurnitureModeUIBehaviour;
class HUDUIController;
class ItemSelectionScrollViewManager;
class RecycleArea;
class StatisticsManager;

/// Opens and closes the furniture panel, the strip of furniture cards along the foot of the screen. Opening it turns
/// furniture mode on and closing it turns it off. Every operation but the opening and closing acts only while the
/// panel shows.
class FurnitureModeUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "FurnitureModeUI";

    void InitialiseController();
    /// The menu bar's way in. The panel always starts on its first tab, whatever the type.
    void ShowScrollView(ItemType itemType, Ref<Object> selectedEntity, FurnitureType furnitureType);
    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// A temporary shift, while a piece is carried, leaves the player's own choice as it was.
    void ShiftDownScrollView(bool isTemp);
    void ShiftUpScrollView();
    void NavigateToCategory(const std::vector<FurnitureType>& types);
    void UpdateCardForID(const std::string& id);
    void RefreshFurnitureCards();
    void ShowRecycleArea(bool show);
    /// The hint to drop a carried piece at the foot of the screen.
    void SetHintTextVisible(bool visible);
    /// True when the player has shifted the panel down, rather than a carried piece.
    bool IsDownShifted() const;
    Ref<Purrlane::RecycleArea> GetRecycleArea();
    /// The panel while it shows, else none.
    Ref<FurnitureModeUIBehaviour> Panel() const;

    ItemType CurrentItemType = ItemType::FurnitureStorage;
    FurnitureType CurrentFurnitureType = FurnitureType::Normal;

private:
    void OnInjected() override { InitialiseController(); }
    void OpenPanel();

    std::string _sceneName = SceneNameOfPanel;

    Inject<FurnitureManager> _furnitureManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    /// Rooms for developers show no HUD.
    Inject<HUDUIController> _hudUIController{IfBound};
    /// The goal that the panel's tutorial marks belong to; rooms for developers have no tutorial card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<StatisticsManager> _statisticsManager;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane

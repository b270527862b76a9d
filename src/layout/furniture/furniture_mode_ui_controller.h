#pragma once

#include <string>
#include <vector>

#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "shell/economy/item_type.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class RecycleArea;

/// Opens and closes the furniture panel, the strip of furniture cards along the foot of the screen. Opening it turns
/// furniture mode on and closing it turns it off. Every operation but the opening and closing acts only while the
/// panel shows.
class FurnitureModeUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "FurnitureModeUI";

    void InitialiseController();
    void ShowScrollView(ItemType itemType, Ref<Object> selectedEntity, FurnitureType furnitureType);
    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    void ShiftDownScrollView(bool isTemp);
    void ShiftUpScrollView();
    void NavigateToCategory(const std::vector<FurnitureType>& types);
    void UpdateCardForID(const std::string& id);
    void RefreshFurnitureCards();
    void ShowRecycleArea(bool show);
    Ref<Purrlane::RecycleArea> GetRecycleArea();
};

}  // namespace Purrlane

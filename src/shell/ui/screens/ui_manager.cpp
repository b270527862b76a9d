/*
 * Keeps the list of canvas resizers and hands them the safe area. FitUIToScreen works on the list
 * from the last ResizeCanvases, so resizers loaded later are missed until that runs again. The
 * card-strip manager is kept only to answer whether its view is open.
 */
#include "shell/ui/screens/ui_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/app/device_manager.h"
#include "shell/ui/screens/canvas_parts.h"
#include "shell/ui/screens/ui_menu_controller.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

namespace Purrlane {

void UIManager::ResizeCanvases() {
    _canvasResizers = Scenes::FindComponents<CanvasResizer>();
    if (_deviceManager->IsTallScreen()) FitUIToScreen();
}

void UIManager::FitUIToScreen() {
    for (const Ref<CanvasResizer>& resizer : _canvasResizers) {
        // A resizer can go with its scene while the list still holds its entry.
        if (resizer) resizer->ResizeCanvas(DeviceManager::ScreenSafeArea());
    }
}

void UIManager::ShowUI() {
    if (_uiMenuController) _uiMenuController->ShowMenu();
}

void UIManager::HideUI() {
    if (_uiMenuController) _uiMenuController->HideMenu();
}

void UIManager::SetManagers(Ref<ItemSelectionScrollViewManager> itemSelectionScrollViewManager) {
    _itemSelectionScrollViewManager = itemSelectionScrollViewManager;
}

bool UIManager::IsItemSelectionScrollviewOpen() const {
    return _itemSelectionScrollViewManager && _itemSelectionScrollViewManager->IsItemSelectionScrollviewOpen();
}

}  // namespace Purrlane

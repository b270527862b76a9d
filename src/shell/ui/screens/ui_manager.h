#pragma once

#include <vector>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CanvasResizer;
class DeviceManager;
class ItemSelectionScrollViewManager;
class UIMenuController;

/// Fits the screens' canvases to the phone's safe area. It lives for the whole run.
class UIManager : public Object {
public:
    /// Collects the active resizers of the loaded scenes, and fits them on a tall screen.
    void ResizeCanvases();
    void FitUIToScreen();
    void ShowUI();
    void HideUI();
    /// The start-up hands over the card-strip manager of the café just before it fits the canvases.
    void SetManagers(Ref<ItemSelectionScrollViewManager> itemSelectionScrollViewManager);
    /// False until the card-strip manager is known.
    bool IsItemSelectionScrollviewOpen() const;

private:
    Inject<DeviceManager> _deviceManager;
    Ref<UIMenuController> _uiMenuController;
    Ref<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    std::vector<Ref<CanvasResizer>> _canvasResizers;
};

}  // namespace Purrlane

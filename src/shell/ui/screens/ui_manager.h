#pragma once

#include <vector>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CanvasResizer;
class DeviceManager;
class UIMenuController;

/// Fits the screens' canvases to the phone's safe area. It lives for the whole run.
class UIManager : public Object {
public:
    /// Collects the active resizers of the loaded scenes, and fits them on a tall screen.
    void ResizeCanvases();
    void FitUIToScreen();
    void ShowUI();
    void HideUI();
    bool IsItemSelectionScrollviewOpen() const;

private:
    Inject<DeviceManager> _deviceManager;
    Ref<UIMenuController> _uiMenuController;
    // TODO(ItemSelectionScrollViewManager): keep the card-strip manager (SetManagers) and ask it whether a strip is
    // open
    std::vector<Ref<CanvasResizer>> _canvasResizers;
};

}  // namespace Purrlane

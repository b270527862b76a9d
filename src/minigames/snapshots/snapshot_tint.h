#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class SnapshotModeUIController;
class UISceneController;

/// The soft tint over the café while snapshot mode is open. It steps aside for each capture.
class SnapshotTint : public Component {
public:
    void Show();
    void Hide();

protected:
    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleShown(UISceneController&) { Show(); }
    void HandleHidden(UISceneController&) { Hide(); }
    void HandleSnapshotComplete(bool) { Show(); }

    Inject<SnapshotModeUIController> _snapshotModeUIController;
};

}  // namespace Purrlane

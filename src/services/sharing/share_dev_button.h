#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;
class ShareIncentiveManager;

/// A developer's button in the café, there only with `--dev`: each tap switches the share reward on or off, so that
/// a paid share can be tried again without waiting a day.
class ShareDevButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void ToggleShareReward();

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
    Inject<ShareIncentiveManager> _shareIncentiveManager;
};

}  // namespace Purrlane

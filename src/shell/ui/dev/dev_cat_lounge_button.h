#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;

/// A developer's button in the café, there only with `--dev`: it opens the lounge on its own, in the scene
/// "CatLounge", whose own button leads back.
class DevCatLoungeButton : public Component {
public:
    static constexpr const char* CatLoungeSceneName = "CatLounge";

    void Actions(ActionList& actions) override;
    void SwitchToCatLoungeScene();

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
};

}  // namespace Purrlane

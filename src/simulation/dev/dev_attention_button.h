#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CatAI;
class CatManager;
class GlobalSettings;
class MiniInteractionManager;

/// A developer's button in the café, there only with `--dev`: "Attention" asks a cat for a little moment of attention
/// now rather than in a while, and "Minigame" stands in for the minigames' scheduler and has the free walking cat
/// nearest the middle of the screen wait under an alert for a brushing. The camera then goes to the cat.
class DevAttentionButton : public Component {
public:
    void Actions(ActionList& actions) override;

private:
    void Start() override;
    void AskForAttention();
    void WaitForMinigame();
    void LookAt(const CatAI& mind);

    Inject<GlobalSettings> _globalSettings;
    Inject<CatManager> _catManager;
    Inject<MiniInteractionManager> _miniInteractionManager;
    Inject<Camera> _mainCamera;
};

}  // namespace Purrlane

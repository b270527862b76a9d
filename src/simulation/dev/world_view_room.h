#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/app/startable_manager.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

class CameraBounds;
class CameraController;
class CameraPanner;
class CatNameRenderer;
class PriceTag;
class RewardHeartsRenderer;

/// Binds what the room of the café's world view needs, as the café scene will.
class WorldViewInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<StartableManager> _startableManager;
    Ref<Camera> _camera;
};

/// A cat's animator with a small vocabulary of its own, for the developer's room: it walks, sits, naps after a
/// stretch, and fidgets where a fidget can be seen.
class WorldViewCatAnimator : public AnimatorBase {
public:
    void SetupAnimator();
};

/// A cat of the developer's room. It wanders between rests, peeks its name when tapped, and hands a drag on to the
/// camera, as a café cat does when the drag is not one that picks it up.
class WorldViewCat : public Component, public IPointerClickHandler, public IDragHandler {
public:
    void Fields(Archive& archive) override;
    void OnDrag(PointerEvent& event) override;

private:
    void Start() override;
    void OnPointerClick(PointerEvent& event) override;
    Routine Live();

    Inject<Camera> _mainCamera;
    Ref<WorldViewCatAnimator> _animator;
    Ref<CatNameRenderer> _name;
    Ref<CameraPanner> _panner;
    Rect _floor;
    std::string _catName;
    bool _wanders = true;
};

/// The developer's room for the café's world view: a wide café to pan, cats played through the animation layer, and
/// the world's labels: names, the hearts a session pays, and a price tag that swings when its piece hops.
class WorldViewRoom : public Component, public IGameStartable {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void GameStarted() override;

private:
    void Start() override;
    void LateUpdate() override;
    void HopThePlant();
    Routine ShowTheHearts();

    Inject<StartableManager> _startableManager;
    Ref<CameraController> _camera;
    Ref<CameraBounds> _bounds;
    Ref<PriceTag> _priceTag;
    Ref<Node> _plant;
    Ref<RewardHeartsRenderer> _hearts;
    Ref<Node> _heartsCat;
    Ref<Text> _view;
    int _hops = 0;
};

}  // namespace Purrlane

#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_manager.h"
#include "shell/app/loading_screen_ui.h"

namespace Purrlane {

class CameraBounds;
class CloseAllTooltipsContainer;
class TutorialUIContainer;
class CloseAllWindowsContainer;
class DoorBehaviour;
class DebugCommands;
class ErrorHandlerManager;
class SoftGuidance;
class ExpansionDefinitions;
class FurnitureBounds;
class NavigationGrid;
class WaitingAreaBounds;
class WorldBounds;
class CollectableCanvas;
class FloatyTextCanvas;
class VIPPortraitDirectory;
class VIPTraitUnlockFeedback;
class GameManager;
class StartableManager;

/// The managers, tick entries and screen controllers that the café and the lounge share. Each scene's installer runs
/// these bindings into its own container.
namespace SharedManagerInstaller {
void InstallBindings(Container& container);
}

/// The café scene's installer: the shared managers, then the scene's root object with its `GameManager` and
/// `StartableManager`, and the error capture's object.
class CafeInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<GameManager> _gameManagerInstance;
    Ref<StartableManager> _startableManager;
    Ref<ErrorHandlerManager> _errorHandlerManager;
    Ref<DebugCommands> _debugCommands;
};

/// The objects of the café scene that code asks for: the camera, the loading cover and, as their classes come, the
/// door, the bounds and grids of each map, the canvases and the containers that close every window.
class MainInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    void BindHints(Container& container);

    Ref<Camera> _mainCamera;
    Ref<DoorBehaviour> _cafeDoor;
    Ref<WorldBounds> _cafeWorldBounds, _loungeWorldBounds;
    Ref<FurnitureBounds> _cafeFurnitureBounds, _loungeFurnitureBounds;
    Ref<CameraBounds> _cafeCameraBounds, _loungeCameraBounds;
    Ref<ExpansionDefinitions> _cafeExpansionDefinitions, _loungeExpansionDefinitions;
    Ref<NavigationGrid> _cafeNavigationGrid, _loungeNavigationGrid;
    Ref<WaitingAreaBounds> _waitingAreaBounds;
    Ref<Node> _gameEntitiesRoot;
    Ref<LoadingScreenUI> _loadingScreenUI;
    Ref<AudioManager> _audioManager;
    Ref<CollectableCanvas> _collectableCanvas;
    Ref<FloatyTextCanvas> _floatyTextCanvas;
    Ref<VIPTraitUnlockFeedback> _vipTraitUnlockFeedback;
    Ref<VIPPortraitDirectory> _vipPortraitDirectory;
    Ref<CloseAllWindowsContainer> _closeAllWindowsContainer;
    Ref<CloseAllTooltipsContainer> _closeAllTooltipsContainer;
    Ref<SoftGuidance> _softGuidance;
    Ref<TutorialUIContainer> _tutorialUIContainer;
};

/// The scene objects that the café and the lounge would share. They have none yet, so it binds nothing.
class SharedSceneObjectInstaller : public Installer {
public:
    void InstallBindings(Container&) override {}
};

/// The factories that make the café's objects from their templates, each under its root.
class SharedFactoryInstaller : public Installer {
public:
    void Fields(Archive& archive) override;
    void InstallBindings(Container& container) override;

private:
    Ref<Node> _catsRoot;
    Ref<Node> _customersRoot;
    Ref<Node> _furnitureRoot;
    Ref<Node> _miscInteractiblesRoot;
    /// Where the floating notes go when they are given no parent.
    Ref<Node> _floatyTextCanvas;
    /// Where the pickups fly from and to.
    Ref<Node> _collectableCanvas;
};

}  // namespace Purrlane

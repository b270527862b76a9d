/*
 * Builds the scene that the interface tests share: an installer binds the managers, and a
 * controller named in the bindings drives a tiny screen scene defined from text. The constructor
 * must set KeepsLoaded before it loads the café-like scene, because the container creates the
 * controller during that load and the flag is copied then. After one frame the test body starts.
 */
#include "shell/ui/ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

namespace Purrlane {
namespace {

class TestUiInstaller : public Installer {
public:
    // Filled from the "audio" entry of the scene text below, which names the node holding the
    // AudioManager.
    void Fields(Archive& archive) override { archive("audio", _audio); }

    void InstallBindings(Container& container) override {
        container.BindInstance(_audio);
        container.Bind<InputBlocker::Factory>();
        container.Bind<InputBlockerController>();
        container.Bind<InputBlockerManager>();
        container.Bind<ModalDialogueController>();
        container.Bind<ModalDialogueManager>();
        container.Bind<ItemSelectionScrollViewManager>();
        // Eager, so the controller is made with the container instead of at a test's first
        // request.
        container.Bind<TestScreenController>().Eager();
    }

private:
    Ref<AudioManager> _audio;
};
REGISTER_COMPONENT(TestUiInstaller);

// Adds nothing to UIBehaviour; it gives the test scene a root component that its JSON can name.
class TestScreenRoot : public UIBehaviour {};
REGISTER_COMPONENT(TestScreenRoot);

}  // namespace

void TestScreenController::OnInjected() {
    SceneName = "TestScreenUI";
    // The container makes this object, so a test cannot pass it an argument; the static flag
    // carries the choice instead.
    ShouldKeepUILoadedWhenHiding = KeepsLoaded;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

UiFixture::UiFixture(bool keepScreenLoaded) {
    TestScreenController::KeepsLoaded = keepScreenLoaded;
    StartProject();
    SceneFiles::Define(
        "TestScreenUI",
        R"({"components": {"Canvas": {"layer": "UI"}, "TestScreenRoot": {}}, "children": [{"name": "Card"}]})");
    LoadScene(R"({"components": {"TestUiInstaller": {"audio": "Audio"}}, "children": [
        {"name": "Camera", "components": {"Camera": {}}}, {"name": "Audio", "components": {"AudioManager": {}}},
        {"name": "Palette", "template": "Palette"}]})",
              "TestCafe");
    Frames();
}

void UiFixture::Tap(Node& node) {
    Tap(node.WorldRect().Center());
}

void UiFixture::Tap(Vec2 worldPoint) {
    const Vec2 screenPoint = Engine::Screen::FromWorld(worldPoint);
    Input::FeedPress(screenPoint);
    // Press and release fall in different frames, so the interface sees the press before it ends.
    Frames();
    Input::FeedRelease(screenPoint);
    Frames();
}

}  // namespace Purrlane

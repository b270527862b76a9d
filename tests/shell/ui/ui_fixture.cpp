#include "shell/ui/ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Purrlane {
namespace {

class TestUiInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<InputBlocker::Factory>();
        container.Bind<InputBlockerController>();
        container.Bind<InputBlockerManager>();
        container.Bind<ModalDialogueController>();
        container.Bind<ModalDialogueManager>();
        container.Bind<TestScreenController>().Eager();
    }
};
REGISTER_COMPONENT(TestUiInstaller);

class TestScreenRoot : public UIBehaviour {};
REGISTER_COMPONENT(TestScreenRoot);

}  // namespace

void TestScreenController::OnInjected() {
    SceneName = "TestScreenUI";
    ShouldKeepUILoadedWhenHiding = KeepsLoaded;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

UiFixture::UiFixture(bool keepScreenLoaded) {
    TestScreenController::KeepsLoaded = keepScreenLoaded;
    StartProject();
    SceneFiles::Define(
        "TestScreenUI",
        R"({"components": {"Canvas": {"layer": "UI"}, "TestScreenRoot": {}}, "children": [{"name": "Card"}]})");
    LoadScene(R"({"components": {"TestUiInstaller": {}}, "children": [
        {"name": "Camera", "components": {"Camera": {}}}, {"name": "Palette", "template": "Palette"}]})",
              "TestCafe");
    Frames();
}

void UiFixture::Tap(Node& node) {
    Tap(node.WorldRect().Center());
}

void UiFixture::Tap(Vec2 worldPoint) {
    const Vec2 screenPoint = Engine::Screen::FromWorld(worldPoint);
    Input::FeedPress(screenPoint);
    Frames();
    Input::FeedRelease(screenPoint);
    Frames();
}

}  // namespace Purrlane

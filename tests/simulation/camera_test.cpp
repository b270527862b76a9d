/*
 * Pans a camera over a bounded café, by calls to its controller and by finger drags fed in as
 * screen pixels, and checks where it comes to rest. Each test loads the café through LoadCafe,
 * which hands the bounds to the controller and runs a frame. A pan sets a target that the camera
 * glides to over later frames, so tests call Settle before comparing final positions. The expected
 * limits are the bounds' half width less the view's half width.
 */
#include "engine/input/input.h"
#include "simulation/camera/camera_controller.h"
#include "simulation/camera/camera_panner.h"
#include "simulation/world_fixture.h"

namespace Purrlane {
namespace {

/// Hands every drag that reaches it on to the camera, as a cat or a card does with a drag that is not theirs.
class HandsDragsOn : public Component, public IDragHandler {
public:
    // Counts the drag and then offers the same event to the panner, which can take over from
    // there; the count shows that the drag did reach this component first.
    void OnDrag(PointerEvent& event) override {
        ++Drags;
        Scenes::FindComponent<CameraPanner>()->GrabInProgressDrag(event);
    }
    int Drags = 0;
};
REGISTER_COMPONENT(HandsDragsOn);

class CameraTest : public WorldFixture {
protected:
    void LoadCafe(bool stretchy = false) {
        // The bounds reach from -6.5 to 6.5 across and -5 to 5 up, and a view of half height 5
        // fills that height. The cat's collider covers y from -2 to -1. The panner's collider lies
        // behind everything by its very low order, so a press on the cat goes to the cat.
        LoadWorld(R"({"name": "Bounds", "size": [13, 10], "components": {"CameraBounds": {}}},
                     {"name": "Cat", "position": [0, -2],
                      "components": {"HandsDragsOn": {}, "BoxCollider": {"size": [1, 1], "offset": [0, 0.5]}}})",
                  std::string(R"({"Camera": {}, "CameraController": {"CameraStretchy": )") +
                      (stretchy ? "true" : "false") +
                      R"(}}, "children": [{"name": "CameraPanner", "components": {"CameraPanner": {},
                      "BoxCollider": {"size": [40, 30], "layer": "Background", "order": -1000000}}}])");
        controller = ComponentAt<CameraController>("MainCamera");
        controller->SetCameraBounds(ComponentAt<CameraBounds>("Bounds"));
        Frames();
    }
    Vec2 Position() const { return NodeAt("MainCamera").Position(); }
    // One second is enough for the glide to end, so positions can be compared almost exactly.
    void Settle() { RunFor(1); }

    /// A drag in screen pixels from the lower left, a step a frame.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Input::FeedPress(from);
        Frames();
        // Counting from 1 to steps makes the last move land exactly on the end point. Each move
        // gets its own frame, so it is handled as a separate step.
        for (int step = 1; step <= steps; ++step) {
            Input::FeedMove(Math::Lerp(from, to, static_cast<float>(step) / steps));
            Frames();
        }
        Input::FeedRelease(to);
        Frames();
    }

    Ref<CameraController> controller;
};

TEST_F(CameraTest, ATallScreenSeesMoreOfTheCafe) {
    struct Case {
        int Width, Height;
        Vec2 Size;
    };
    // The half width is the half height times the screen's aspect: 5 * 720 / 1280 = 2.8125 and 5.8
    // * 720 / 1600 = 2.61.
    for (const auto& [width, height, size] : {Case{720, 1280, {2.8125f, 5}}, Case{720, 1600, {2.61f, 5.8f}}}) {
        // The screen size is set before the café loads, and each case loads it anew.
        _host.ScreenWidth = width;
        _host.ScreenHeight = height;
        LoadCafe();
        EXPECT_NEAR(controller->GetCameraSize().x, size.x, 1e-3f) << height;
        EXPECT_FLOAT_EQ(controller->GetCameraSize().y, size.y);
        EXPECT_FLOAT_EQ(Camera::Main()->HalfHeight(), size.y);
    }
}

TEST_F(CameraTest, PanningStopsAtTheEdgeAndNeverMovesUpOrDown) {
    LoadCafe();
    controller->PanByVector({10, 3});
    Settle();
    EXPECT_FLOAT_EQ(Position().x, 6.5f - 2.8125f);
    EXPECT_FLOAT_EQ(Position().y, 0);
    // This starts from the edge, not from the 10 asked for: 3.6875 - 1 = 2.6875. Had the excess
    // been kept, the camera would still be at the edge.
    controller->PanByVector({-1, -4});
    Settle();
    EXPECT_FLOAT_EQ(Position().x, 6.5f - 3.8125f);
    EXPECT_FLOAT_EQ(Position().y, 0);

    controller->PanToPoint({-20, 0});
    // Looks at every frame of the glide, since a view that swung past the edge and came back would
    // still end in the right place.
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        ASSERT_GE(Camera::Main()->View().Min.x, -6.5f - 1e-4f) << "the view never leaves the bounds";
    }
    EXPECT_FLOAT_EQ(Position().x, -6.5f + 2.8125f);
}

TEST_F(CameraTest, AStretchyCameraGoesAtMostTwoPastTheEdgeAndSpringsBack) {
    LoadCafe(true);
    const float edge = 6.5f - 2.8125f;
    controller->PanByVector({edge + 1.5f, 0});
    EXPECT_FLOAT_EQ(controller->TargetPoint().x, edge + 1.5f);
    // Together the two pans ask for 3 past the edge, and the target is held at 2. The target
    // changes at once, so no frame is needed before the check.
    controller->PanByVector({1.5f, 0});
    EXPECT_FLOAT_EQ(controller->TargetPoint().x, edge + 2);
    // From edge + 2 this leads to -edge - 5, which is held at -edge - 2.
    controller->PanByVector({-2 * edge - 7, 0});
    EXPECT_FLOAT_EQ(controller->TargetPoint().x, -edge - 2) << "held on the side it was dragged to";
    Settle();
    EXPECT_NEAR(Position().x, -edge - 2, 1e-3f);
    // Letting go moves the target back to the edge at once, while the camera itself takes some
    // frames to follow.
    controller->Release();
    EXPECT_FLOAT_EQ(controller->TargetPoint().x, -edge);
    RunFor(0.05f);
    EXPECT_GT(Position().x, -edge - 2) << "it glides back, not jumps";
    EXPECT_LT(Position().x, -edge);
    Settle();
    EXPECT_FLOAT_EQ(Position().x, -edge);
}

TEST_F(CameraTest, TheWorldFollowsTheFingerAndAHandedDragPansToo) {
    LoadCafe();
    // The screen is 1280 pixels high and shows 10 units, so one unit is 128 pixels.
    const float pixelsPerUnit = 1280.0f / 10;
    // Pressed clear of the cat, so the panner gets the drag itself. The 400 pixels downwards must
    // have no effect.
    Drag({200, 700}, {200 + pixelsPerUnit, 300});
    Settle();
    EXPECT_NEAR(Position().x, -1, 1e-3f) << "dragging right moves the camera left";
    EXPECT_FLOAT_EQ(Position().y, 0);

    // The middle of the cat's collider, converted only after the camera has settled, because the
    // screen point depends on where the camera stands.
    const Vec2 cat = Engine::Screen::FromWorld({0, -1.5f});
    const Vec2 camera = Position();
    Drag(cat, cat - Vec2(pixelsPerUnit, 0));
    EXPECT_GT(ComponentAt<HandsDragsOn>("Cat")->Drags, 0);
    Settle();
    // The first of ten steps goes to the cat before the camera takes over, so 0.9 of the one unit
    // is left to pan.
    EXPECT_NEAR(Position().x, camera.x + 0.9f, 0.02f) << "after its first step, the drag was the camera's";
}

TEST_F(CameraTest, NewBoundsTakeTheCameraInAtOnceAndItSettlesOnTheNearSide) {
    LoadCafe();
    controller->PanByVector({10, 0});
    Settle();
    NodeAt("Bounds").SetPosition({-20, 0});
    // The bounds now reach from -26.5 to -13.5, far to the left of the camera. The nearest place
    // where the view fits is -13.5 - 2.8125 = -16.3125, on the right side.
    controller->HandleOnCameraBoundsUpdated();
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        ASSERT_LE(Camera::Main()->View().Max.x, -20 + 6.5f + 1e-4f) << "in the new area from the first frame";
    }
    EXPECT_FLOAT_EQ(Position().x, -20 + 3.6875f);

    controller->LockCamera = true;
    // The point lies within the range the camera could reach, so only the lock keeps it where it
    // is.
    controller->PanToPoint({-19, 0});
    Settle();
    EXPECT_FLOAT_EQ(Position().x, -20 + 3.6875f) << "a locked camera stays";
}

}  // namespace
}  // namespace Purrlane

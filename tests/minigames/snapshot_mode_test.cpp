/*
 * Drives snapshot mode in a running offline café and checks where the frame may go, what the saved
 * picture looks like, who counts as a subject and what is hidden during a capture. The fixture
 * opens the mode and waits for its content; the tests then reach that content through static
 * helpers that look it up afresh on each call. A capture is still under way when the call that
 * starts it returns, so the tests run the game until IsCapturing() is false before they read the
 * file at LastSavePath() or look at the restored controls.
 */
#include <gmock/gmock.h>

#include "customers/visits/customer_instance.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "minigames/snapshots/snapshot_widget.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

/// A café with two cats about and one in storage, with snapshot mode open.
class SnapshotModeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        // Naming std::pair in the first entry lets the list's element type be deduced; the bare
        // braces after it are converted to that type.
        for (const auto& [id, inWorld] : {std::pair{"CAT_001", true}, {"CAT_004", true}, {"CAT_006", false}}) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = id;
            cat->IsInWorld = inWorld;
            cat->PositionX = 2;
            cat->PositionY = -3;
            world.CatInstanceDB->AddInstance(cat);
        }
        ASSERT_TRUE(OpenCafeOn(world));
        Mode().ShowUI();
        // Content() is part of the condition because the helpers below dereference it. A fatal
        // failure in SetUp keeps the test body from running, so no test starts with the mode half
        // open.
        ASSERT_TRUE(RunUntil([] { return Mode().IsShowing && !Mode().IsAnimatingIn && Mode().Content(); }, 5));
        Frames(2);
    }

    static SnapshotModeUIController& Mode() { return Cafe<SnapshotModeUIController>(); }
    static SnapshotUIBehaviour& Content() { return *Mode().Content(); }
    static SnapshotWidget& Frame() { return *Content().Frame(); }
    // The name has to exist somewhere below the frame's node, since the result is dereferenced at
    // once.
    static Node& Part(std::string_view name) { return *Frame().GetNode().FindInDepth(name); }
    static Ref<Node> Cat(const std::string& id) {
        return Get<WorldManager>().GetCatForItemID(id)->Behaviour->GetNode();
    }

    /// Presses the shutter and waits for the picture's end.
    bool TakePicture() {
        Frame().SnapshotTaken();
        return RunUntil([] { return !Content().IsCapturing(); }, 2);
    }
    static bool IsSharePromptQueued() { return Cafe<ModalDialogueManager>().IsSnapshotShareDialogOpen(); }
};

TEST_F(SnapshotModeTest, TheFrameStopsWithItsEdgeOnTheScreensEdge) {
    const Camera& camera = *Camera::Main();
    // Half the frame's size as a fraction of the screen, which is the nearest its centre may come
    // to an edge in viewport units. With half.y at 0.1, for instance, the centre's y could run
    // from 0.1 to 0.9.
    const Vec2 half = Frame().GetNode().Size() * 0.5f * Frame().ScaleFactor() / Screen::Size();
    struct Case {
        Vec2 target, expected;
    };
    // Viewport points; where both edges are crossed, the upper edge wins.
    for (const auto& [target, expected] :
         {Case{{-0.5f, 2}, {half.x, 1 - half.y}}, Case{{1.5f, -1}, {1 - half.x, half.y}},
          Case{{0.5f, 0.5f}, {0.5f, 0.5f}}, Case{{0.3f, 0.99f}, {0.3f, 1 - half.y}}}) {
        // The widget works in world units and the cases in viewport units, so each target is
        // converted there and back; the tolerance below absorbs the rounding. The last case moves
        // one axis only: x stays at 0.3 while y is pulled back from 0.99.
        const Vec2 valid = camera.WorldToViewport(Frame().GetNearestValidPosition(camera.ViewportToWorld(target)));
        EXPECT_NEAR(valid.x, expected.x, 1e-4f) << target.x << "," << target.y;
        EXPECT_NEAR(valid.y, expected.y, 1e-4f) << target.x << "," << target.y;
    }
}

TEST_F(SnapshotModeTest, SmallResizesTheFrameAndTheWholeCafeReturnsToTheSizeBefore) {
    Content().HandleSetCameraSizeSmall();
    EXPECT_EQ(Frame().GetNode().Size(), Vec2(290, 209));
    // The mask follows the frame at three quarters of its size in numbers, here a scale of 217.5
    // by 156.75.
    EXPECT_EQ(Part("Mask").Scale(), Vec2(290, 209) * 0.75f);
    ASSERT_TRUE(TakePicture());
    const Bitmap framed = Bitmap::FromPng(*Files::Read(Content().LastSavePath())).value();
    EXPECT_EQ(framed.Width(), 290);
    EXPECT_EQ(framed.Height(), 209);

    // Choosing the large size starts a capture by itself, with no press of the shutter. Large
    // lasts only as long as that capture, so the next two checks must come before the game runs
    // on.
    Content().HandleSetCameraSizeLarge();
    EXPECT_EQ(Frame().CurrentSize, SnapshotCameraSize::Large);
    EXPECT_EQ(Frame().LargeDimensions, (std::pair<float, float>{720, 1280}));
    ASSERT_TRUE(RunUntil([] { return !Content().IsCapturing(); }, 2));
    EXPECT_EQ(Frame().CurrentSize, SnapshotCameraSize::Small) << "back to the size before";
    EXPECT_EQ(Frame().GetNode().Size(), Vec2(290, 209));
    const Bitmap panorama = Bitmap::FromPng(*Files::Read(Content().LastSavePath())).value();
    EXPECT_EQ(panorama.Height(), 1280 - 128) << "the bottom tenth is cut";
    EXPECT_GT(panorama.Width(), 720) << "the café is wider than one view";
    // In a PNG the signature, the chunk's length and type, the width and the height fill bytes 0
    // to 23, and the bit depth is byte 24. Byte 25 is the colour type, where 2 means RGB without
    // alpha.
    EXPECT_EQ((*Files::Read(Content().LastSavePath()))[25], 2) << "8-bit RGB";
}

TEST_F(SnapshotModeTest, CatsCountByAPointHalfAUnitUpAndCustomersAUnitUp) {
    const Rect frame = Frame().WorldRect();
    const auto customerAt = [](Vec2 position) {
        auto customer = std::make_shared<CustomerInstance>();
        // The y position goes into the ID so that the three customers, who share an x, stay
        // distinct.
        customer->ItemID = "CUSTOMER_AT_" + std::to_string(position.y);
        customer->IsInWorld = true;
        customer->PositionX = position.x;
        customer->PositionY = position.y;
        Get<WorldManager>().AddCustomer(customer);
        return customer->ItemID;
    };
    const float x = frame.Center().x, bottom = frame.Min.y;
    // Raised by 0.5, this cat's point lies 0.05 above the bottom edge and the next cat's 0.05
    // below it. The customers are raised by 1, which puts the first 0.1 inside and the second 0.1
    // outside.
    Cat("CAT_001")->SetPosition({x, bottom - 0.45f});  // feet below the frame, raised point inside
    Cat("CAT_004")->SetPosition({x, bottom - 0.55f});
    Get<WorldManager>().GetCatForItemID("CAT_006")->PositionX = x;  // in storage, never counted
    const std::string inside = customerAt({x, bottom - 0.9f});
    customerAt({x, bottom - 1.1f});
    customerAt({x, frame.Max.y - 1.0f});  // raised onto the top edge, which is out

    std::vector<std::string> ids;
    for (const auto& subject : Content().CollectSubjects(frame)) ids.push_back(subject.ItemID);
    // ElementsAre also fixes the length and the order, so the cat has to come before the customer.
    EXPECT_THAT(ids, ElementsAre("CAT_001", inside));
    EXPECT_EQ(Content().CollectSubjects(frame).front().SnapshotObjectiveType, SnapshotObjectiveType::Cat);
}

TEST_F(SnapshotModeTest, TheControlsHideForTheCaptureAndComeBackWithASharePrompt) {
    // The tint is hidden by switching off its renderer, so its node's active state would not tell.
    const auto tintShows = [] {
        const Ref<Node> tint = Content().GetNode().FindInDepth("SnapshotTint");
        return tint->GetComponent<Renderer>()->IsEnabled();
    };
    std::vector<bool> duringCapture;
    // The hidden state can be seen only from inside this event, as the controls are back once the
    // wait below ends. If the event never came, the list would stay empty and fail the match. The
    // handler writes to a local by reference, so the capture has to finish within this test.
    Mode().OnSnapshotReady.Subscribe(&Content(), [&] {
        duringCapture = {Content().SideButtons()->IsActive(), Part("Corners").IsActive(), Part("Guidance").IsActive(),
                         tintShows(), Part("Mask").IsActive()};
    });
    Frame().SnapshotTaken();
    EXPECT_TRUE(Mode().HandleBackButton()) << "the key is taken, but waits for the picture";
    ASSERT_TRUE(RunUntil([] { return !Content().IsCapturing(); }, 2));
    EXPECT_TRUE(Mode().IsShowing);
    EXPECT_THAT(duringCapture, ElementsAre(false, false, false, false, true)) << "the mask stays";
    EXPECT_TRUE(Content().SideButtons()->IsActive());
    EXPECT_TRUE(Part("Corners").IsActive());
    EXPECT_TRUE(Part("Guidance").IsActive());
    EXPECT_TRUE(tintShows());
    EXPECT_TRUE(IsSharePromptQueued());
    for (const Ref<Node>& node : Content().LastCaptureSources()) {
        EXPECT_NE(node->GetScene().Name, "HUDUI") << node->Path();
        EXPECT_NE(node->GetScene().Name, SnapshotModeUIController::SceneNameOfSnapshotMode) << node->Path();
    }
}

TEST_F(SnapshotModeTest, APictureThatCannotBeWrittenWarnsRestoresTheControlsAndOffersNoShare) {
    // A folder where the picture should go: the file can never replace it.
    std::filesystem::create_directories(Content().GetImageLocation() + ".png");
    // True means only that the capture has ended, not that a file was written; a failed write must
    // still bring it to its end.
    ASSERT_TRUE(TakePicture());
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("could not be saved")));
    EXPECT_TRUE(Content().SideButtons()->IsActive());
    EXPECT_TRUE(Part("Corners").IsActive());
    EXPECT_FALSE(IsSharePromptQueued());
    EXPECT_TRUE(Cafe<ModalDialogueController>().ContainsOrIsShowingDialogueOfType<ModalDialogueBase>())
        << "the player hears of it";
    EXPECT_TRUE(Mode().IsShowing) << "the mode stays open for another try";
}

}  // namespace
}  // namespace Purrlane

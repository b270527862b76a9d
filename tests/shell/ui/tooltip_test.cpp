/*
 * Taps a HUD node that owns a tooltip and follows the tooltip, its controller and the shared
 * backdrop as they open and close. The scene puts target and tooltip on separate canvases, since
 * the sorting orders decide whether a second tap reaches the target or stops at the backdrop. The
 * pop animations take about a third of a second, so the tests check once during a pop and again
 * after it, and the sounds recorded by WidgetTest show which pops were started.
 */
#include "shell/ui/tooltips/tooltip.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shell/ui/widget_test.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class TooltipTest : public WidgetTest {
protected:
    void LoadTips() {
        LoadUi(R"({"name": "Hud", "components": {"Canvas": {"layer": "HUD", "order": 850}}, "children": [
                    {"name": "Coins", "position": [0, -300], "size": 100, "components": {"Image": {"touch": true},
                     "TooltipTarget": {"targetTooltip": "Tips/Tooltip", "tooltipOffset": [0, 0.5]}}}]},
                  {"name": "Tips", "components": {"Canvas": {"layer": "HUD", "order": 900}},
                   "children": [{"name": "Tooltip", "template": "Tooltip", "with": {"text": "Fish coins buy furniture"}}]})");
    }
    void Tap(std::string_view path) {
        const Vec2 screen = Screen::FromWorld(NodeAt(path).Position());
        Input::FeedPress(screen);
        Frames();
        // No frame runs after the release, so the tooltip has not reacted yet when this returns;
        // the caller runs the frames it wants.
        Input::FeedRelease(screen);
    }
    static Node& Tip() { return NodeAt("Tips/Tooltip"); }
    static Node& Backdrop() { return NodeAt("TooltipBackdrop"); }
};

TEST_F(TooltipTest, ATapPopsTheTooltipOverABackdropAndASecondTapClosesItAtOnce) {
    LoadTips();
    auto& controller = *Scenes::Active().GetContainer().Resolve<TooltipController>();
    int shown = 0;
    controller.OnShown.Subscribe(&_owner, [&](auto&&...) { ++shown; });
    Tap("Coins");
    Frames();
    ASSERT_TRUE(Tip().IsActive());
    const auto tooltip = Tip().GetComponent<Tooltip>();
    EXPECT_TRUE(tooltip->IsActive);
    EXPECT_TRUE(controller.UIBehaviour.Get() == tooltip.Get()) << "the open tooltip is the controller's menu";
    EXPECT_TRUE(controller.IsShowing);
    EXPECT_EQ(shown, 1);
    // The 0.5 of the target's tooltipOffset is added in world units to the target's own position.
    EXPECT_NEAR(Tip().Position().y, NodeAt("Coins").Position().y + 0.5f, 1e-4);
    // One frame in, the tooltip is still growing; it reaches full size in the run below.
    EXPECT_LT(Tip().Scale().x, 1);
    EXPECT_TRUE(Backdrop().IsActive());
    const auto canvas = Backdrop().GetComponent<Canvas>();
    EXPECT_EQ(canvas->SortingLayer(), "HUD");
    // Below the 850 of the target's canvas and the 900 of the tooltip's. Above 850 it would catch
    // the second tap before the target could.
    EXPECT_EQ(canvas->SortingOrder(), 805);
    RunFor(0.35f);
    EXPECT_EQ(Tip().Scale(), Vec2(1));

    Tap("Coins");
    RunFor(0.35f);
    EXPECT_FALSE(Tip().IsActive()) << "the backdrop lies below the target's canvas";
    EXPECT_FALSE(tooltip->IsActive);
    EXPECT_EQ(shown, 1) << "closing is no showing";
    EXPECT_FALSE(Backdrop().IsActive()) << "the backdrop goes with the last open tooltip, so that it eats no tap";
    EXPECT_THAT(Played, ElementsAre("event:/UI/UI_window_scale_in", "event:/UI/UI_window_scale_out"));
}

TEST_F(TooltipTest, ClosingEveryTooltipPopsOutEvenOnesAlreadyClosed) {
    LoadTips();
    Tap("Coins");
    RunFor(0.1f);
    // Comes 0.1 s after the first tap, while the tooltip is still popping in.
    Tap("Coins");
    RunFor(0.32f);
    EXPECT_FALSE(Tip().IsActive()) << "a second tap during the pop-in pops it out at once";
    // Forgets the sounds of the two taps, so that what is heard next belongs to HideAllTooltips.
    Played.clear();
    Scenes::Active().GetContainer().Resolve<TooltipController>()->HideAllTooltips();
    Frames();
    EXPECT_FALSE(Backdrop().IsActive());
    // The pop-out and its sound run even though the tooltip was already inactive.
    EXPECT_THAT(Played, ElementsAre("event:/UI/UI_window_scale_out"));
    RunFor(0.4f);
    EXPECT_FALSE(Tip().IsActive());
}

}  // namespace
}  // namespace Purrlane

/*
 * Plays animated widgets forward and reads their fill, colour, size and position back at chosen
 * moments. Each test loads a small scene first and takes its widgets from that. RunFor and Frames
 * move the time, so an expectation before them shows what a call does at once and one after them
 * what the animation does.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "shell/ui/widget_test.h"
#include "shell/ui/widgets/animated_progress_bar.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shell/ui/widgets/four_segment_bar.h"
#include "shell/ui/widgets/scrolling_image.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class EffectsWidgetsTest : public WidgetTest {};

TEST_F(EffectsWidgetsTest, TheBarFillsForASecondAndTurnsGreenOnlyWhenFull) {
    LoadUi(R"({"name": "Bar", "template": "ProgressBar"})");
    const auto bar = ComponentAt<AnimatedProgressBar>("Bar");
    struct Case {
        float From, To, FillAtOnce, FillAfter;
        bool IsGreen;
    };
    // The cases share one bar, so a new run has to clear the finished flag the last one left set.
    // A target above 1 starts no fill: from 0.5 to 1.2 the bar stays at 0.5, counts as finished at
    // once and still turns green.
    for (const auto& [from, to, fillAtOnce, fillAfter, isGreen] :
         {Case{0.2f, 0.6f, 0.2f, 0.6f, false}, Case{0.5f, 1, 0.5f, 1, true}, Case{0.5f, 1.2f, 0.5f, 0.5f, true}}) {
        SCOPED_TRACE(to);
        const RoutineHandle filling = _owner.StartRoutine(bar->AnimateProgressBarOverTime(from, to, 7));
        EXPECT_EQ(bar->StaticBar->FillAmount(), fillAtOnce);
        EXPECT_EQ(bar->ProgressBarHasFinished, to > 1);
        // 0.9 s and then 1.1 s lie on either side of the one-second fill, which the third argument
        // of 7 does not stretch.
        RunFor(0.9f);
        EXPECT_EQ(filling.IsRunning(), to <= 1);
        RunFor(0.2f);
        EXPECT_FALSE(filling.IsRunning());
        EXPECT_TRUE(bar->ProgressBarHasFinished);
        EXPECT_FLOAT_EQ(bar->StaticBar->FillAmount(), fillAfter);
        EXPECT_EQ(bar->GreenBar->GetNode().IsActive(), isGreen);
    }

    const RoutineHandle filling = _owner.StartRoutine(bar->AnimateProgressBarOverTime(0, 1, 1));
    Frames(3);
    // The skip sets the fill at once, while the routine ends by the next frame. Green follows the
    // target of 1, not the 0.9 shown.
    bar->SkipAnimation(0.9f);
    EXPECT_EQ(bar->StaticBar->FillAmount(), 0.9f);
    Frames();
    EXPECT_FALSE(filling.IsRunning());
    EXPECT_TRUE(bar->GreenBar->GetNode().IsActive()) << "its target was full";
}

TEST_F(EffectsWidgetsTest, ASegmentFillsOnlyItsOwnStretchAndColoursWhenFull) {
    LoadUi(R"({"name": "Needs", "template": "SegmentBar"})");
    const auto bar = ComponentAt<FourSegmentBar>("Needs");
    const auto segment = ComponentAt<Image>("Needs/Segment2");
    bar->SetSegmentFillAndColour(2, 0.5f);
    // Both fills fit a linear stretch from 0.263 to 0.484: half of its 0.221 is 0.1105, which
    // gives 0.3735.
    EXPECT_FLOAT_EQ(segment->FillAmount(), 0.3735f);
    EXPECT_EQ(segment->GetColor(), *Color::ParseHex("#E2A867"));
    bar->SetSegmentFillAndColour(2, 1);
    EXPECT_FLOAT_EQ(segment->FillAmount(), 0.484f);
    EXPECT_EQ(segment->GetColor(), *Color::ParseHex("#68AE62"));
    bar->SetSegmentFillAndColour(5, 1);
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("There is no bar segment number 5"));
}

TEST_F(EffectsWidgetsTest, ANoteFitsItsBoxToItsLastTextRisesAndIsGoneInItsTime) {
    LoadUi("");
    auto& notes = *Scenes::Active().GetContainer().Resolve<FloatyTextBehaviour::Factory>();
    const auto blank = notes.Create("", {0, 0}, 1, nullptr, false, 100);
    EXPECT_EQ(blank->Text(), "") << "the template's own text";

    const auto note = notes.Create("WIDGETS_CHEER", {0, 1}, 2.5f, nullptr, true, 100);
    EXPECT_TRUE(note->GetNode().IsInside(NodeAt("Notes")));
    EXPECT_EQ(note->Text(), "Purr-fect!");
    note->SetText("Hurried along");
    Frames();
    // The blank note was made first and may still have its label here, so the last one found is
    // the new note's.
    const Vec2 label = NodeAt("Notes").GetComponentsInChildren<Text>().back()->GetNode().Size();
    EXPECT_LT(glm::distance(note->GetNode().Size(), label + Vec2(note->HorizontalPadding, note->VerticalPadding)),
              1e-3f);

    const float start = note->GetNode().AnchoredPosition().y;
    RunFor(2.4f);
    ASSERT_TRUE(note);
    EXPECT_GT(note->GetNode().AnchoredPosition().y, start + 50) << "quickly at first, then slower";
    EXPECT_LT(note->GetNode().AnchoredPosition().y, start + 100);
    // 2.4 s and 0.2 s pass the note's 2.5 s life, and the handle then tests false.
    RunFor(0.2f);
    EXPECT_FALSE(note);

    // A note at the screen's edge slides in, whole, and still rises.
    const Rect view = Screen::View();
    const auto edge = notes.Create("Hurried along", {view.Max.x - 0.1f, 0}, 2.5f, nullptr, false, 100);
    Frames(2);
    EXPECT_LE(edge->GetNode().WorldRect().Max.x, view.Max.x + 1e-4f);
    EXPECT_GT(edge->GetNode().WorldRect().Min.x, view.Min.x);
    const Vec2 slid = edge->GetNode().Position();
    RunFor(1);
    EXPECT_NEAR(edge->GetNode().Position().x, slid.x, 1e-3f);
    EXPECT_GT(edge->GetNode().Position().y, slid.y + 0.1f);
}

TEST_F(EffectsWidgetsTest, APatternDriftsAndAGlowPulsesAtItsSpeed) {
    LoadUi(
        R"({"name": "Paws", "size": 200, "components": {"Image": {"sprite": "Kit/paw_pattern", "mode": "Tiled"}, "ScrollingImage": {}}},
              {"name": "Glow", "size": 100, "components": {"Image": {"color": "gold 0.2"}, "ImageEbbing": {"ebb": true}}})");
    const auto paws = ComponentAt<Image>("Paws");
    const auto glow = ComponentAt<Image>("Glow");
    const Vec2 offset = paws->TextureOffset;
    std::vector<float> alphas;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        alphas.push_back(glow->GetColor().A);
    }
    // With 24 frames to 0.8 s, as below, 60 frames last 2 s, so the pattern drifts by 1 a second
    // on each axis.
    EXPECT_NEAR(paws->TextureOffset.x - offset.x, -2, 1e-4);
    EXPECT_NEAR(paws->TextureOffset.y - offset.y, 2, 1e-4);
    const auto top = std::ranges::max_element(alphas) - alphas.begin();
    EXPECT_NEAR(top, 24, 2) << "0.8 s up";
    // The low point is searched for from the peak on, as the glow also starts out faint. A pulse
    // takes about 49 frames, so the 60 hold one peak.
    EXPECT_NEAR(std::ranges::min_element(alphas.begin() + top, alphas.end()) - alphas.begin() - top, 25, 2);

    ComponentAt<ImageEbbing>("Glow")->Ebb = false;
    Frames();
    EXPECT_EQ(glow->GetColor().A, 0);
}

}  // namespace
}  // namespace Purrlane

/*
 * Checks the small widgets that accompany things in the world: a name that fades, reward hearts, a
 * swinging price tag, ebbing texts and a shadow. Each test gets a fresh scene from SetUp, finds
 * nodes and components in it by path, and lets time pass with RunFor or Frames. Where a check
 * follows a call with no frame between, the effect has to be there at once. The curve test needs
 * no node, as it samples a static function.
 */
#include "engine/rig/rig.h"
#include "simulation/widgets/cat_name_renderer.h"
#include "simulation/widgets/price_tag.h"
#include "simulation/widgets/reward_hearts_renderer.h"
#include "simulation/widgets/shadow_behaviour.h"
#include "simulation/widgets/text_effects.h"
#include "simulation/world_fixture.h"

namespace Purrlane {
namespace {

class WidgetsTest : public WorldFixture {
protected:
    // Node names serve as paths, so "Hint/Line" is the child of Hint, and renaming a node breaks
    // the lookups. Hint and Quiet differ only in ColorEbb, which makes Quiet the control for the
    // test of text effects. The name widget can be fetched only once the scene is loaded.
    void SetUp() override {
        LoadWorld(
            R"({"name": "Cat", "position": [1, -1], "components": {"Rig": {"rig": "cat", "skin": "003", "animation": "Sit_Idle"}}},
                     {"name": "Name", "template": "CatName"},
                     {"name": "Hearts", "template": "RewardHearts"},
                     {"name": "Tag", "template": "PriceTag"},
                     {"name": "Sofa", "position": [2, 0]},
                     {"name": "Shadow", "template": "Shadow"},
                     {"name": "Hint", "components": {"TextEffects": {"ColorEbb": true}}, "children": [
                       {"name": "Line", "components": {"TextMesh": {"text": "Swipe"}}}]},
                     {"name": "Quiet", "components": {"TextEffects": {}}, "children": [
                       {"name": "Line", "components": {"TextMesh": {"text": "Swipe"}}}]})");
        name = ComponentAt<CatNameRenderer>("Name");
        name->SetText("Toffee");
    }
    // Asks the label below the widget, since that is the node that hiding switches off.
    bool NameShows() const { return NodeAt("Name/Label").IsActive(); }

    Ref<CatNameRenderer> name;
};

// Counted from the first call, the alpha is below 1 at 0.7 s, full at 0.9 s and 3.9 s, and falling
// at 4.1 s. The label still shows at 5.55 s and is gone at 5.7 s, on either side of 4 + 1.67 s.
TEST_F(WidgetsTest, APeekFadesInHoldsFadesOutAndASecondPeekExtendsTheHold) {
    EXPECT_FALSE(NameShows());
    name->PeekAtWidget(4);
    EXPECT_TRUE(NameShows());
    RunFor(0.7f);
    EXPECT_LT(name->Alpha(), 1) << "a fade-in takes about 0.83 s";
    RunFor(0.2f);
    EXPECT_GE(name->Alpha(), 1);
    RunFor(3.0f);
    EXPECT_GE(name->Alpha(), 1) << "held until 4 s after the call";
    RunFor(0.2f);
    EXPECT_LT(name->Alpha(), 1);
    RunFor(1.45f);
    EXPECT_TRUE(NameShows());
    RunFor(0.15f);
    EXPECT_FALSE(NameShows()) << "gone after a fade-out of about 1.67 s";
    EXPECT_FALSE(name->IsWidgetActive());

    name->PeekAtWidget(4);
    RunFor(2);
    // The first peek would run out 2 s from here. Only the new 10 s may count, so the name is
    // still full after 9.9 s and fading after 10.1 s.
    name->PeekAtWidget(10);
    RunFor(9.9f);
    EXPECT_GE(name->Alpha(), 1);
    RunFor(0.2f);
    EXPECT_LT(name->Alpha(), 1);
    // The shadow is a text of its own and has to fade along with the label.
    EXPECT_EQ(ComponentAt<ShadowedTextMesh>("Name/Label")->ShadowText()->GetColor().A, name->Alpha());
}

TEST_F(WidgetsTest, TheOwnersWishComesBackAfterAModeButAHiddenOrDisabledWidgetStaysAway) {
    name->TryShow();
    EXPECT_TRUE(NameShows());
    // The mode hides the label but leaves the owner's wish to show it standing, so leaving the
    // mode brings it back without another TryShow.
    name->HandleFurnitureModeSet(true);
    EXPECT_FALSE(NameShows());
    name->HandleFurnitureModeSet(false);
    EXPECT_TRUE(NameShows());

    name->HandleSnapshotModeEntered();
    // Hide takes the wish back even while a mode already keeps the label away, so leaving the mode
    // restores nothing.
    name->Hide();
    name->HandleSnapshotModeExited();
    EXPECT_FALSE(NameShows());

    name->HandleSnapshotModeEntered();
    name->ForceShow();
    EXPECT_TRUE(NameShows()) << "whatever the modes";
    // ForceShow overrules the modes only at the moment it is called; the next mode to be entered
    // hides the label again.
    name->HandleSnapshotModeEntered();
    EXPECT_FALSE(NameShows());

    name->SetWidgetDisabled(true);
    name->TryShow();
    EXPECT_FALSE(NameShows());
    name->SetWidgetDisabled(false);
    EXPECT_FALSE(NameShows()) << "enabling shows nothing by itself";
    EXPECT_THROW(name->SetSortingLayer("Default"), NotSupported);
}

TEST_F(WidgetsTest, AWidgetFollowsTheBoneOfItsLatestCallOnly) {
    const auto rig = ComponentAt<Rig>("Cat");
    // This follower has to be replaced by the next call. If both ran on, the tail would pull the
    // name away from its place above the head.
    name->StartFollowBehaviour(NodeAt("Cat"), "Tail1", {0, 0});
    name->StartFollowBehaviour(NodeAt("Cat"), "Head", {0, 1});
    RunFor(0.5f);
    EXPECT_NEAR(glm::distance(NodeAt("Name").Position(), rig->BonePosition("Head") + Vec2(0, 1)), 0, 0.05f);
    NodeAt("Cat").SetPosition({-2, -1});
    Frames(2);
    EXPECT_NEAR(glm::distance(NodeAt("Name").Position(), rig->BonePosition("Head") + Vec2(0, 1)), 0, 0.05f);

    NodeAt("Cat").SetActive(false);
    // The cat stands at y = -1, so a follower with an offset of 3 would lift the name to about 2
    // or higher. Staying below 1 shows that none was started.
    name->StartFollowBehaviour(NodeAt("Cat"), "Head", {0, 3});
    Frames();
    EXPECT_LT(NodeAt("Name").Position().y, 1) << "an inactive entity gets no follower, and the old one is gone";
}

TEST_F(WidgetsTest, HeartsAppearOneAfterAnotherAndCentreWhatTheOwnerShows) {
    const auto hearts = ComponentAt<RewardHeartsRenderer>("Hearts");
    EXPECT_FALSE(hearts->PinkHeart->GetNode().IsActive());
    EXPECT_FALSE(hearts->CatHeart->GetNode().IsActive());
    hearts->SetWidgetActive(true);
    // The hearts are active at once but start at scale 0, so being active does not yet mean being
    // visible.
    EXPECT_EQ(hearts->PinkHeart->GetNode().Scale().y, 0);
    RunFor(0.3f);
    EXPECT_GT(hearts->PinkHeart->GetNode().Scale().y, hearts->OrangeHeart->GetNode().Scale().y) << "the pink one first";
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(hearts->WillGiveXP->GetNode().Scale().y, 0.55f);

    const Vec2 pink = hearts->PinkHeart->GetNode().LocalPosition();
    const Vec2 orange = hearts->OrangeHeart->GetNode().LocalPosition();
    const Vec2 xp = hearts->WillGiveXP->GetNode().LocalPosition();
    ASSERT_LT(orange.x, xp.x) << "all three stand in a row";
    // Half the distance between two places. With places at -1, 0 and 1 it is 0.5, so two hearts
    // stand at -0.5 and 0.5, and a single one takes the middle place.
    const Vec2 shift{(orange.x - pink.x) / 2, 0};
    struct Case {
        bool Orange, Xp;
        Vec2 Pink, Other, Star;
    };
    for (const auto& [showsOrange, showsXp, wantPink, wantOther, wantStar] :
         {Case{false, false, orange, orange, {}}, Case{true, false, pink + shift, orange + shift, {}},
          Case{false, true, pink + shift, {}, orange + shift}, Case{true, true, pink, orange, xp}}) {
        hearts->OrangeHeart->GetNode().SetActive(showsOrange);
        hearts->WillGiveXP->GetNode().SetActive(showsXp);
        // Aligning goes by which nodes are active, so it must follow the SetActive calls. The
        // rounds build on one another, and the last expects the first layout again, so the places
        // must not drift with repeated calls.
        hearts->AlignHearts();
        EXPECT_EQ(hearts->PinkHeart->GetNode().LocalPosition(), wantPink) << showsOrange << showsXp;
        if (showsOrange) EXPECT_EQ(hearts->OrangeHeart->GetNode().LocalPosition(), wantOther);
        if (showsXp) EXPECT_EQ(hearts->WillGiveXP->GetNode().LocalPosition(), wantStar);
    }

    // The cat heart takes the pink one's place, so the two are not shown together.
    hearts->SetCatHeartActive(true);
    EXPECT_TRUE(hearts->CatHeart->GetNode().IsActive());
    EXPECT_FALSE(hearts->PinkHeart->GetNode().IsActive());
    hearts->SetTimeActive(true, "0:12");
    EXPECT_EQ(hearts->InteractionTimeText->GetText(), "0:12");
    hearts->SetAllHeartsInactive();
    EXPECT_FALSE(hearts->CatHeart->GetNode().IsActive());
}

TEST_F(WidgetsTest, ASmoothCurveSamplesFromTheFirstPointToTheLast) {
    const std::vector<Vec2> points{{0, 0}, {1, 2}, {2, 0}};
    struct Case {
        float Smoothness;
        std::size_t Count;
    };
    // The smoothness is rounded, with halves going to the even number, kept at 1 or more and
    // multiplied by the three points. So 0.5 gives 3 samples, 2.5 gives 6 and 3.5 gives 12.
    for (const auto& [smoothness, count] : {Case{2, 6}, Case{0.5f, 3}, Case{2.5f, 6}, Case{3.5f, 12}}) {
        const auto curve = StringRenderer::MakeSmoothCurve(points, smoothness);
        ASSERT_EQ(curve.size(), count) << smoothness;
        EXPECT_EQ(curve.front(), points.front());
        EXPECT_EQ(curve.back(), points.back());
    }
    // Three samples fall at 0, 0.5 and 1. The middle one weighs the points by 0.25, 0.5 and 0.25,
    // which gives x = 0.5 + 0.5 and y = 1.
    const auto three = StringRenderer::MakeSmoothCurve(points, 1);
    EXPECT_EQ(three[1], Vec2(1, 1)) << "the middle of a quadratic curve";
    EXPECT_THAT(StringRenderer::MakeSmoothCurve({{3, 4}}, 1), testing::ElementsAre(Vec2(3, 4)));
}

TEST_F(WidgetsTest, APriceTagHangsLeftOfItsPieceSwingsAfterItAndIsPulledAlongByAJump) {
    const auto tag = ComponentAt<PriceTag>("Tag");
    Node& sofa = NodeAt("Sofa");
    tag->SetTarget(sofa, {-0.5f, 0.6f}, 0.5f);
    tag->SetText("120");
    // SetTarget places the tag without waiting for a frame. The string ends at the sofa's (2, 0)
    // plus the offset, (1.5, 0.6), and the tag hangs another 0.5 to the left.
    EXPECT_EQ(NodeAt("Tag").Position(), Vec2(1, 0.6f));
    Frames();
    EXPECT_FLOAT_EQ(NodeAt("Tag").Rotation(), 25) << "at rest";
    const auto line = ComponentAt<LineRenderer>("Tag/TagStringRenderer/Line");
    ASSERT_EQ(line->Points.size(), 6u);
    EXPECT_EQ(line->Points.back(), Vec2(1.5f, 0.6f));
    EXPECT_EQ(NodeAt("Tag/PriceTagRenderer/Canvas/PriceText").GetComponent<Text>()->GetText(), "120");

    sofa.SetPosition({2, 0.3f});
    Frames();
    EXPECT_NE(NodeAt("Tag").Rotation(), 25) << "it tilts as it moves";
    RunFor(2);
    EXPECT_NEAR(glm::distance(NodeAt("Tag").Position(), Vec2(1, 0.9f)), 0, 0.01f) << "and settles";

    // A jump is capped: the tag is pulled a fifth of the way at once, then catches up and swings a little past.
    sofa.SetPosition({12, 0.3f});
    Frames();
    // The tag's place moves from x = 1 to x = 11, and a fifth of those 10 units puts it at 3 or
    // beyond after one frame.
    EXPECT_GE(NodeAt("Tag").Position().x, 1 + 10 * 0.2f - 0.01f);
    // Each frame is checked, because the swing past x = 11 is over before the tag settles. It has
    // to stay within 1 unit.
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        ASSERT_LT(NodeAt("Tag").Position().x, 12) << frame;
    }
    EXPECT_NEAR(glm::distance(NodeAt("Tag").Position(), Vec2(11, 0.9f)), 0, 0.05f);

    // A null target ends the following but leaves the tag where it is, so moving the sofa
    // afterwards has no effect on it.
    tag->SetTarget(nullptr, {}, 0);
    const Vec2 stopped = NodeAt("Tag").Position();
    sofa.SetPosition({0, 0});
    RunFor(0.5f);
    EXPECT_EQ(NodeAt("Tag").Position(), stopped);
}

TEST_F(WidgetsTest, TextsEbbOnlyWhereTheEffectIsOn) {
    const auto hint = ComponentAt<TextMesh>("Hint/Line"), quiet = ComponentAt<TextMesh>("Quiet/Line");
    RunFor(0.75f);
    // At 0.75 s the ebb is almost at its brightest: 0.6 + 0.4 × sin(1.5) is about 0.999.
    EXPECT_NEAR(hint->GetColor().A, 0.6f + 0.4f * std::sin(2 * 0.75f), 0.03f);
    ComponentAt<TextEffects>("Quiet")->RestartEffect();
    EXPECT_EQ(quiet->GetColor().A, 1);
    // The restart sets the colour itself, with no frame in between, and the sine of 0 leaves the
    // alpha at 0.6.
    ComponentAt<TextEffects>("Hint")->RestartEffect();
    EXPECT_NEAR(hint->GetColor().A, 0.6f, 1e-5f) << "a new ebb from its start";
}

TEST_F(WidgetsTest, AShadowCoversTheFootprintWithSomeToSpare) {
    const auto shadow = ComponentAt<ShadowBehaviour>("Shadow");
    const auto sprite = ComponentAt<SpriteRenderer>("Shadow/ShadowRenderer");
    shadow->SetSize({0.9f, 0.4f});
    shadow->SetOpacity(0.2f);
    EXPECT_NEAR(sprite->Bounds().Size().x, 1.1f, 0.03f);
    EXPECT_NEAR(sprite->Bounds().Size().y, 0.6f, 0.03f);
    EXPECT_EQ(sprite->GetColor(), Color::White().WithAlpha(0.2f));
    // Hiding switches off the renderer and not its node, so the check asks the sprite whether it
    // is enabled.
    shadow->SetShadowVisible(false);
    EXPECT_FALSE(sprite->IsEnabled());
}

}  // namespace
}  // namespace Purrlane

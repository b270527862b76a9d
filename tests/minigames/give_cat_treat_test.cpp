/*
 * Plays the treat game in a café opened with chosen cats, and checks who gets fed, what is refused
 * and when progress moves. A test reads the traits at the places and on the boxes, then drags a
 * box onto a cat with pointer input, so the game itself finds the target from where the treat is
 * let go. Time is run forward by hand, because progress follows a drop with a delay.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "minigames/games/treats/cat_treat_mg_cat.h"
#include "minigames/games/treats/minigame_give_cat_treat.h"
#include "minigames/games/treats/treat_mg_treat_box.h"
#include "simulation/cats/cat_info_data.h"
#include "treat_fixture.h"

namespace Purrlane {
namespace {

using testing::UnorderedElementsAreArray;

class GiveCatTreatTest : public TreatGamesTest {
protected:
    // The game is made for the first name in `cats`, so the list must not be empty.
    Ref<MinigameGiveCatTreat> Open(const std::vector<std::string>& cats) {
        StartCafe(cats);
        const auto game = Make<MinigameGiveCatTreat>("MinigameGiveCatTreat", cats.front());
        RunFor(2);  // The cats run in and the boxes slide up.
        return game;
    }

    static std::vector<CatTrait> PlaceTraits(const MinigameGiveCatTreat& game) {
        std::vector<CatTrait> traits;
        for (const auto& cat : game.Cats()) traits.push_back(cat->DesiredTrait());
        return traits;
    }
    static std::vector<CatTrait> BoxTraits(const MinigameGiveCatTreat& game) {
        std::vector<CatTrait> traits;
        for (const auto& box : game.Boxes()) traits.push_back(box->BoxTrait);
        return traits;
    }
    /// The first box with the trait, or with another when `matching` is false.
    static Ref<TreatMGTreatBox> BoxFor(const MinigameGiveCatTreat& game, CatTrait trait, bool matching = true) {
        for (const auto& box : game.Boxes()) {
            // Comparing the two booleans can turn the test round: for Friendly with `matching`
            // false, a Playful box gives false == false and is picked. Used boxes are skipped, so
            // repeated calls hand out the next box of a shared trait.
            if ((box->BoxTrait == trait) == matching && !box->TreatGivenSuccessfully) return box;
        }
        // Empty when no unused box fits. `Give` dereferences its box, so ask only for a trait
        // still on offer.
        return {};
    }
    void Give(const Ref<TreatMGTreatBox>& box, const Ref<CatTreatMGCat>& cat) {
        Drag(ScreenPointOf(box->GetNode()), ScreenPointOf(cat->GetNode()));
    }
};

struct CatChoice {
    std::vector<std::string> Cats;
    /// The first trait of each place's cat; places 0 and 1 in either order.
    std::vector<CatTrait> Traits;
};

class GiveCatTreatChoiceTest : public GiveCatTreatTest, public testing::WithParamInterface<CatChoice> {};

TEST_P(GiveCatTreatChoiceTest, ShowsTheCatAtTheMiddleAndPutsTheirTraitsOnTheBoxes) {
    const CatChoice& choice = GetParam();
    const auto game = Open(choice.Cats);
    ASSERT_EQ(game->Cats().size(), 3u);
    EXPECT_EQ(game->Cats()[2]->Instance, CatRecord(choice.Cats.front()));
    EXPECT_THAT(PlaceTraits(*game), UnorderedElementsAreArray(choice.Traits));
    // Order does not count but repeats do: two Friendly places need two Friendly boxes.
    EXPECT_THAT(BoxTraits(*game), UnorderedElementsAreArray(PlaceTraits(*game)));
    for (const auto& cat : game->Cats()) {
        ASSERT_TRUE(cat->CatSkeletonAnimation);
        EXPECT_EQ(cat->CatSkeletonAnimation->SkinName(), cat->ResourceTag());
        EXPECT_EQ(cat->CatSkeletonAnimation->CurrentAnimation(), "Minigame_Treat_Idle");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cafes, GiveCatTreatChoiceTest,
    testing::Values(
        // Three traits: one cat of each.
        CatChoice{{"CAT_003", "CAT_001", "CAT_010"}, {CatTrait::Friendly, CatTrait::Playful, CatTrait::Chill}},
        // The other Friendly cat is only taken once no other trait is left, and then two boxes say Friendly.
        CatChoice{{"CAT_003", "CAT_015", "CAT_001"}, {CatTrait::Friendly, CatTrait::Friendly, CatTrait::Playful}},
        // A lone cat fills every place.
        CatChoice{{"CAT_003"}, {CatTrait::Friendly, CatTrait::Friendly, CatTrait::Friendly}}));

TEST_F(GiveCatTreatTest, EitherBoxOfASharedTraitFeedsEitherCat) {
    const auto game = Open({"CAT_003", "CAT_015"});
    for (const int place : {0, 1, 2}) {
        const auto cat = game->Cats()[place];
        // All places want Friendly here, so each takes the first unused box, whichever cat put its
        // trait there.
        Give(BoxFor(*game, CatTrait::Friendly), cat);
        EXPECT_TRUE(cat->Satisfied) << "place " << place;
    }
}

TEST_F(GiveCatTreatTest, ATreatLetGoOverTwoCatsGoesToTheLaterOne) {
    const auto game = Open({"CAT_003", "CAT_001", "CAT_010"});
    const auto first = game->Cats()[0], later = game->Cats()[1];
    // Both cats now lie under one drop point, so only the game's rule for overlaps can decide
    // between them.
    later->GetNode().SetAnchoredPosition(first->GetNode().AnchoredPosition());
    Frames();
    Ref<CatTreatMGCat> target;
    game->OnTreatDropped.Subscribe(&_owner, [&](Ref<CatTreatMGCat> cat, bool) { target = cat; });
    Give(BoxFor(*game, later->DesiredTrait()), first);
    EXPECT_EQ(target, later);
    EXPECT_TRUE(later->Satisfied);
    EXPECT_FALSE(first->Satisfied);
}

TEST_F(GiveCatTreatTest, ProgressStepsAShortWhileAfterEachRightTreatAndARefusalBlocksTheBoxes) {
    const auto game = Open({"CAT_003", "CAT_001", "CAT_010"});
    const auto reference = game->Cats()[2];

    // A wrong treat is turned down: no progress, and for a while no box can be pressed and the cat takes nothing.
    Give(BoxFor(*game, reference->DesiredTrait(), false), reference);
    EXPECT_FALSE(reference->Satisfied);
    EXPECT_TRUE(reference->IsRunningFeedback);
    // This box has the right trait, so only the refusal can keep it from being lifted.
    Input::FeedPress(ScreenPointOf(BoxFor(*game, reference->DesiredTrait())->GetNode()));
    Frames();
    EXPECT_FALSE(game->DraggingTreat);
    Input::FeedRelease(ScreenPointOf(reference->GetNode()));
    RunFor(1.3f);
    Give(BoxFor(*game, reference->DesiredTrait()), reference);
    EXPECT_FALSE(reference->Satisfied) << "still refusing";
    RunFor(1.6f);
    EXPECT_FLOAT_EQ(game->CurrentProgress, 0);

    const float expected[] = {1.0f / 3, 2.0f / 3};
    // Places 0 and 1 are fed and place 2 stays hungry, so the game is not finished here. Each
    // third arrives between 1.0 and 1.3 after the drop: place 0 reads 0 and then 1/3, place 1
    // reads 1/3 and then 2/3.
    for (int place = 0; place < 2; ++place) {
        const auto cat = game->Cats()[place];
        Give(BoxFor(*game, cat->DesiredTrait()), cat);
        EXPECT_TRUE(cat->Satisfied);
        RunFor(1.0f);
        EXPECT_FLOAT_EQ(game->CurrentProgress, place / 3.0f) << "not yet";
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(game->CurrentProgress, expected[place]);
    }
    // A box whose treat was taken stays down and cannot be pressed again.
    const auto used = BoxFor(*game, game->Cats()[0]->DesiredTrait(), true);
    // The three traits differ in this café, so once its single box is used there is none left to
    // find.
    EXPECT_EQ(used, nullptr);
    for (const auto& box : game->Boxes()) {
        if (box->TreatGivenSuccessfully)
            EXPECT_FLOAT_EQ(box->GetNode().AnchoredPosition().y, TreatMGTreatBox::LoweredY);
    }
}

}  // namespace
}  // namespace Purrlane

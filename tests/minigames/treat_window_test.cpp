/*
 * Plays the two treat games inside the minigame window with fed finger input and checks what
 * reaches the player's token balance. Both tests note the balance after the café has started, open
 * a game for a cat, drag treats, and wait for the window to close by itself before they compare.
 */
#include <gmock/gmock.h>

#include "minigames/games/treats/cat_treat_mg_cat.h"
#include "minigames/games/treats/minigame_give_cat_treat.h"
#include "minigames/games/treats/minigame_throw_cat_treat.h"
#include "minigames/games/treats/throwable_cat_treat.h"
#include "minigames/games/treats/treat_mg_treat_box.h"
#include "shell/economy/inventory_manager.h"
#include "treat_fixture.h"

namespace Purrlane {
namespace {

/// Both games opened in the minigame window, as a tap on a waiting cat opens them, and played to their end.
class TreatWindowTest : public TreatGamesTest {
protected:
    static std::int64_t Tokens() { return Cafe<InventoryManager>().GetCurrency(Currency::Tokens); }
};

TEST_F(TreatWindowTest, FeedingEveryCatPaysTheTokensOnceAndClosesTheWindow) {
    StartCafe({"CAT_003", "CAT_001", "CAT_010"});
    const std::int64_t before = Tokens();
    const auto game = OpenInWindow<MinigameGiveCatTreat>("CAT_003", MinigameType::GiveCatTreat);
    ASSERT_TRUE(game);
    for (const auto& cat : game->Cats()) {
        for (const auto& box : game->Boxes()) {
            // Skipping a box that has already fed a cat lets two cats with the same desired trait
            // be served from two different boxes.
            if (box->BoxTrait != cat->DesiredTrait() || box->TreatGivenSuccessfully) continue;
            Drag(ScreenPointOf(box->GetNode()), ScreenPointOf(cat->GetNode()));
            break;
        }
        EXPECT_TRUE(cat->Satisfied);
    }
    ASSERT_TRUE(RunUntil([] { return !WindowIsOpen(); }, 10));
    RunFor(2);
    EXPECT_GT(Tokens(), before);
    const std::int64_t paid = Tokens();
    // Leaves three more seconds for a second payment to show up; the balance must stay where the
    // first one put it.
    RunFor(3);
    EXPECT_EQ(Tokens(), paid);
}

TEST_F(TreatWindowTest, SixMissedThrowsCloseTheWindowWithoutTokens) {
    StartCafe({"CAT_003"});
    const std::int64_t before = Tokens();
    const auto game = OpenInWindow<MinigameThrowCatTreat>("CAT_003", MinigameType::ThrowCatTreat);
    ASSERT_TRUE(game);
    for (int miss = 0; miss < 6 && game; ++miss) {
        const Vec2 treat = ScreenPointOf(game->ThrowableCatTreat()->GetNode());
        // Each miss moves 60 along y in four steps of 15, starting from wherever the treat is by
        // then.
        Drag(treat, treat + Vec2(0, 60), 4);
        RunFor(1.5f);
    }
    ASSERT_TRUE(RunUntil([] { return !WindowIsOpen(); }, 5));
    RunFor(2);
    EXPECT_EQ(Tokens(), before);
    EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameActive);
}

}  // namespace
}  // namespace Purrlane

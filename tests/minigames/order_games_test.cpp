/*
 * Tests the games in which a guest's order is put together and served. One fixture needs only the
 * engine and checks the order draws, the recipes and the colour mixing. The other opens a café
 * with a waiting guest, starts a game through the minigame manager, and drags ingredients to the
 * dish and the dish to the order card with fed mouse input. Results are read from the game's
 * progress, its card, the event counts and the token balance, with time run forward wherever a
 * window, a card or a piece has to move first.
 */
#include <gmock/gmock.h>

#include <map>

#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/looks/customer_component_instance.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/framework/minigame_container.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/games/orders/mg_order.h"
#include "minigames/games/orders/minigame_make_coffee.h"
#include "minigames/games/orders/minigame_make_salad.h"
#include "minigames/games/orders/minigame_make_smoothie.h"
#include "minigames/games/orders/minigame_make_sundae.h"
#include "minigames/games/orders/minigame_make_waffles.h"
#include "minigames/games/orders/order_dishes.h"
#include "minigames/games/orders/serve_customer_mg_draggable.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

// The café starts at this moment, and the guest's arrival and the last delivery are set to it too,
// so neither lies in the past when a test begins.
const DateTime Opening(2027, 3, 2, 11, 0, 0);
// Each part ID becomes one component of the guest's looks in `SetUp`.
const std::vector<std::string> Looks{"196",
                                     "197",
                                     "Skins_2",
                                     "Hairstyles_wrap-rose",
                                     "Eyes_lashes-blue",
                                     "Mouths_grin",
                                     "Noses_button",
                                     "Brows_fine",
                                     "Shirts_jumper-teal",
                                     "Pants_jeans-navy",
                                     "Shoes_strapped-berry"};

class OrderDrawsTest : public EngineTest {};

TEST_F(OrderDrawsTest, EveryOrderOfEveryGameComesUpAboutAsOftenAndTheCountMemberNever) {
    for (const int count :
         {MinigameMakeCoffee::OrderCount, MinigameMakeSalad::OrderCount, MinigameMakeSundae::OrderCount,
          MinigameMakeSmoothie::OrderCount, MinigameMakeWaffles::OrderCount}) {
        // The number of draws grows with the number of orders, so each order is expected 400 times
        // whatever the game. The tolerance of 400 / 4 = 100 accepts 300 to 500. With even draws
        // the standard deviation stays below 20, so chance alone hardly ever fails this.
        constexpr int DrawsEach = 400;
        std::map<int, int> seen;
        for (int i = 0; i < DrawsEach * count; ++i) ++seen[DrawOrderType(count)];
        // The map holds only orders that were drawn, so its size shows that none was left out.
        // This has to be an ASSERT, since the lines below read its first and last entries, which
        // an empty map does not have.
        ASSERT_EQ(static_cast<int>(seen.size()), count) << count << " orders";
        EXPECT_EQ(seen.begin()->first, 0);
        EXPECT_EQ(seen.rbegin()->first, count - 1) << "the last order comes up, and the count member never";
        for (const auto& [order, times] : seen)
            EXPECT_NEAR(times, DrawsEach, DrawsEach / 4.0) << order << " of " << count;
    }
    // The tables end where their enumerations' count members say.
    EXPECT_EQ(MinigameMakeCoffee::OrderCount, static_cast<int>(MinigameMakeCoffee::DrinkType::NUM_DRINKS));
    EXPECT_EQ(MinigameMakeSmoothie::RecipeOf(MinigameMakeSmoothie::SmoothieType::SaPmKaBb).size(), 4u);
    // `ElementsAre` compares the sequence as well, so reordering a recipe's table fails here even
    // when its ingredients stay the same.
    EXPECT_THAT(MinigameMakeSundae::RecipeOf(MinigameMakeSundae::SundaeType::ChCa),
                testing::ElementsAre(MinigameMakeSundae::Ingredient::Cherries, MinigameMakeSundae::Ingredient::Candy));
    EXPECT_THAT(MinigameMakeCoffee::RecipeOf(MinigameMakeCoffee::DrinkType::WhiteTeaS),
                testing::ElementsAre(MinigameMakeCoffee::Ingredient::Tea, MinigameMakeCoffee::Ingredient::Sugar,
                                     MinigameMakeCoffee::Ingredient::Milk));
}

TEST_F(OrderDrawsTest, TheBlenderTakesTheFirstColourWholeAndMixesEachFurtherOneInAtSixtyPerCent) {
    const Color green{0.4f, 0.7f, 0.4f, 1}, pink{1, 0.4f, 0.5f, 1};
    // With `false` the colour already there is ignored: red comes out as 0.4, where mixing into
    // white would give 0.4 * 1 + 0.6 * 0.4 = 0.64.
    const Color first = Blender::Mix(Color::White(), green, false);
    EXPECT_FLOAT_EQ(first.R, green.R);
    EXPECT_FLOAT_EQ(first.G, green.G);
    // The newcomer weighs more than all that was there before, so the order of the fruits matters.
    // Here red is 0.4 * 0.4 + 0.6 * 1 = 0.76, green 0.28 + 0.24 = 0.52 and blue 0.16 + 0.3 = 0.46.
    const Color second = Blender::Mix(first, pink, true);
    EXPECT_FLOAT_EQ(second.R, 0.4f * green.R + 0.6f * pink.R);
    EXPECT_FLOAT_EQ(second.G, 0.4f * green.G + 0.6f * pink.G);
    EXPECT_FLOAT_EQ(second.B, 0.4f * green.B + 0.6f * pink.B);
    EXPECT_FLOAT_EQ(second.A, 1);
}

/// A café with one waiting guest, for whom the order games are opened as a tap on their offer would, and played with
/// the mouse.
class OrderGameTest : public GameTest {
protected:
    // The guest and the cat are written into the world before the café opens on it, so they are
    // part of the save it starts from and nobody has to walk in first.
    void SetUp() override {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = 4;
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = Opening;
        const auto cat = AddCat(world, "CAT_003");
        cat->PositionX = 1;
        cat->PositionY = -2;
        auto guest = std::make_shared<CustomerInstance>();
        // `Guest` looks the customer up by this ID, so the two must stay the same.
        guest->InstanceID = "mia";
        guest->IsInWorld = guest->Arrived = true;
        guest->DesiredLevel = 1;
        guest->PositionX = 0.5f;
        guest->PositionY = -1;
        guest->ArriveTime = Opening;
        guest->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
        guest->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
        guest->RandomCustomerInstance->FirstName = "Mia";
        for (const std::string& part : Looks) {
            auto component = std::make_shared<CustomerComponentInstance>();
            component->PartID = part;
            guest->RandomCustomerInstance->Components.push_back(component);
        }
        guest->DesiredTraits = {CatTrait::Playful};
        guest->RandomCustomerInstance->Age = 30;
        guest->RandomCustomerInstance->OccupationID = "32";
        // Name, looks, age and occupation were filled in by hand above, and this flag marks them
        // as already generated.
        guest->HasRandomInstanceGenerated = true;
        world.CustomerInstanceDB->AddInstance(guest);
        // A failure here is fatal in `SetUp`, so the test body does not run without its café.
        ASSERT_TRUE(OpenCafeOn(world));
        // No other minigame is offered meanwhile.
        Cafe<MinigameManager>().StopMinigames = true;
    }

    // Looked up anew on each call, and `Open` allows for it being null.
    static std::shared_ptr<CustomerInstance> Guest() { return Get<WorldManager>().GetCustomerForInstanceID("mia"); }

    /// The game, once its window has come in and it has begun.
    template <class Game>
    Ref<Game> Open(MinigameType type) {
        // The guest's behaviour has to exist before a game can be made for them. ASSERT cannot be
        // used in a function that returns a value, so each failure gives a null game, which the
        // tests check before going on.
        if (!RunUntil([] { return Guest() && Guest()->Behaviour.As<CustomerBehaviour>(); }, 10)) return nullptr;
        if (!Cafe<MinigameManager>().CreateMinigame(Guest(), type)) return nullptr;
        Ref<Game> game;
        // Polls until the game can really be played: the window is there, it holds a game of the
        // wanted type, the card shows its icons and the dish has begun. The checks run left to
        // right, so each one guards the dereference in the next.
        const bool begun = RunUntil(
            [&] {
                const Ref<MinigameContainer> window = Cafe<MinigameController>().GetMinigameContainer();
                game = window ? window->ActiveMinigame().template As<Game>() : Ref<Game>();
                return game && game->CustomerOrderCard && !game->CustomerOrderCard->Icons().empty() && Dish(*game) &&
                       Dish(*game)->_minigameHasBegun;
            },
            5);
        // When the time runs out `game` may already point to a game that has not begun, so null is
        // returned in its place.
        return begun ? game : nullptr;
    }
    static Ref<ServeCustomerDish> Dish(ServeCustomerMinigame& game) {
        return game.GetNode().GetComponentInChildren<ServeCustomerDish>();
    }
    // Ingredients are plain numbers here, taken from each game's own enumeration, so a number
    // means something only together with its game. The result is null when no piece carries it,
    // and `DropIngredient` does not check for that.
    static Ref<ServeCustomerMGDraggable> Piece(ServeCustomerMinigame& game, int ingredient) {
        for (const auto& piece : game.GetNode().GetComponentsInChildren<ServeCustomerMGDraggable>())
            if (piece->myIngredient == ingredient) return piece;
        return nullptr;
    }
    /// A real drag with the mouse, from the node's middle to another's, in a few moves.
    void Drag(Node& from, Node& to) {
        // Both ends are read before the press, so a target that moves during the drag is not
        // followed. Let it come to rest first, as the coffee test does with the card.
        const Vec2 start = Screen::FromWorld(from.Position()), end = Screen::FromWorld(to.Position());
        Input::FeedPress(start);
        Frames();
        // The moves reach 25, 50, 75 and 100 per cent of the way with a frame after each, so the
        // game sees a drag and not a jump. The last one already lies on the release point.
        for (int step = 1; step <= 4; ++step) {
            Input::FeedMove(glm::mix(start, end, static_cast<float>(step) / 4));
            Frames();
        }
        Input::FeedRelease(end);
        Frames();
        // The piece springs back.
        RunFor(0.3f);
    }
    void DropIngredient(ServeCustomerMinigame& game, int ingredient) {
        Drag(Piece(game, ingredient)->GetNode(), Dish(game)->GetNode());
    }
    /// Draws orders until one of the wanted size comes up, as a new game would draw it.
    static void RedrawUntil(ServeCustomerMinigame& game, const std::function<bool(std::size_t)>& wanted) {
        // An order that already fits is kept without a new draw. The limit of 200 draws keeps a
        // size that never comes up from looping forever.
        for (int i = 0; i < 200 && !wanted(game.NeededIngredients().size()); ++i) {
            // A game draws once; what the card still lacked from the last draw goes with it.
            game.CustomerOrderCard->Needs.clear();
            game.MakeOrderDecision();
        }
        // ASSERT leaves only this helper, which must return void for it. The calling test is
        // marked as failed but runs on.
        ASSERT_TRUE(wanted(game.NeededIngredients().size()));
    }
    static bool WindowOpen() { return Cafe<MinigameController>().GetMinigameContainer() != nullptr; }
};

TEST_F(OrderGameTest, ShortOrdersUseTheTwoSlotCardAndLongerOnesTheFourSlotCard) {
    const Ref<MinigameMakeSalad> game = Open<MinigameMakeSalad>(MinigameType::MakeSalad);
    ASSERT_TRUE(game);
    // Covers both sides of the limit: 2 ingredients take the small card, 3 and 4 the large one.
    for (const std::size_t size : {2u, 3u, 4u}) {
        RedrawUntil(*game, [size](std::size_t n) { return n == size; });
        const Ref<MGOrder> card = game->CustomerOrderCard;
        EXPECT_EQ(card->ContentsInUse()->Name, size < 3 ? MGOrder::Contents2x1Name : MGOrder::Contents2x2Name);
        EXPECT_EQ(card->Icons().size(), size);
        // The card keeps the game's own sequence, which is what lets icon k be checked against
        // ingredient k below.
        EXPECT_EQ(card->AllIngredients, game->NeededIngredients());
        for (std::size_t k = 0; k < size; ++k)
            EXPECT_EQ(card->Icons()[k]->GetSprite(), game->IngredientSprites[card->AllIngredients[k]]);
    }
}

TEST_F(OrderGameTest, ThreeIngredientsLandInQuartersAndAWrongOneChangesNothingButTheTimeOfLastProgress) {
    const Ref<MinigameMakeSalad> game = Open<MinigameMakeSalad>(MinigameType::MakeSalad);
    ASSERT_TRUE(game);
    RedrawUntil(*game, [](std::size_t n) { return n == 3; });
    const std::vector<int> needed = game->NeededIngredients();
    // Finds the smallest ingredient number the order does not need: for an order of 0, 1 and 3 it
    // stops at 2. The order must leave at least one of the game's ingredients out, or there is no
    // piece to drop.
    int wrong = 0;
    while (std::ranges::count(needed, wrong) > 0) ++wrong;
    EXPECT_EQ(game->CurrentProgress, 0);
    EXPECT_EQ(game->SoftGuidenceText, "MINIGAME_SALAD_EXPLANATION_1");

    // Without this wait the time since the last progress could be below 1 anyway, and the check
    // after the wrong drop would prove nothing.
    RunFor(3);
    DropIngredient(*game, wrong);
    EXPECT_EQ(game->CurrentProgress, 0);
    EXPECT_LT(game->GetSecondsSinceLastProgress(), 1) << "a wrong drop restarts the wait for the guidance line";
    EXPECT_TRUE(game->IncorrectFeedback()->GetNode().IsActive());
    EXPECT_EQ(game->CustomerOrderCard->Needs.size(), 3u);
    EXPECT_TRUE(Piece(*game, wrong)->GetNode().IsActive());
    RunFor(1);
    EXPECT_FALSE(game->IncorrectFeedback()->GetNode().IsActive()) << "the flash is over";

    for (std::size_t i = 0; i < needed.size(); ++i) {
        // Fetched before the drop, because the drop switches the piece's node off and the checks
        // below still need it.
        const Ref<ServeCustomerMGDraggable> piece = Piece(*game, needed[i]);
        DropIngredient(*game, needed[i]);
        // Three ingredients give 0.25, 0.5 and 0.75, so a complete dish alone does not fill the
        // progress; it still has to be served.
        EXPECT_FLOAT_EQ(game->CurrentProgress, 0.25f * static_cast<float>(i + 1));
        EXPECT_EQ(game->SoftGuidenceText,
                  i + 1 < needed.size() ? "MINIGAME_SALAD_EXPLANATION_1" : "MINIGAME_SALAD_EXPLANATION_2");
        EXPECT_FALSE(piece->GetNode().IsActive()) << "its empty bowl stands in its place";
        // The empty bowl is a sibling of the piece, so it is found through their parent.
        EXPECT_TRUE(piece->GetNode().Parent()->Find(ServeCustomerDish::EmptyBowlName)->IsActive());
        EXPECT_EQ(game->CustomerOrderCard->Needs.size(), needed.size() - i - 1);
    }
    EXPECT_TRUE(game->GuidanceArrow()->IsActiveInHierarchy()) << "the arrow points from the dish to the card";
}

TEST_F(OrderGameTest, TheFinishedCupCarriedToTheCardServesTheGuestAndPaysOnce) {
    const Ref<MinigameMakeCoffee> game = Open<MinigameMakeCoffee>(MinigameType::Coffee);
    ASSERT_TRUE(game);
    // At least two ingredients are needed, so that the cup is still unfinished after the first.
    RedrawUntil(*game, [](std::size_t n) { return n >= 2; });
    const std::vector<int> needed = game->NeededIngredients();
    WorldManager& world = Get<WorldManager>();
    // The counts and the balance are taken before play and compared as differences, so what the
    // café starts with does not matter.
    const int minigames = world.GetEventCount(TrackedEvent::Minigame);
    const int coffees = world.GetEventCount(TrackedEvent::CoffeeMinigameCompleted);
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);

    // Half made: the cup dropped on the card goes back to the table.
    DropIngredient(*game, needed[0]);
    Drag(Dish(*game)->GetNode(), game->CustomerOrderCard->GetNode());
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Dish(*game)->GetNode().Position(), Dish(*game)->StartPos);
    // A jug stays on the table, and a second splash of it is turned away.
    DropIngredient(*game, needed[0]);
    // The contents still hold one entry after two drops of the same ingredient.
    EXPECT_EQ(Dish(*game)->contents.size(), 1u);

    // Starts at 1, as the first ingredient is already in the cup.
    for (std::size_t i = 1; i < needed.size(); ++i) DropIngredient(*game, needed[i]);
    RunFor(1);  // The card comes down to meet the cup.
    Drag(Dish(*game)->GetNode(), game->CustomerOrderCard->GetNode());
    // The events are counted as soon as the cup is let go, while the tokens are checked only after
    // the window has closed.
    EXPECT_EQ(world.GetEventCount(TrackedEvent::Minigame), minigames + 1);
    EXPECT_EQ(world.GetEventCount(TrackedEvent::CoffeeMinigameCompleted), coffees + 1);
    ASSERT_TRUE(RunUntil([] { return !WindowOpen(); }, 8));
    RunFor(2);
    EXPECT_GT(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens) << "the tokens are paid";
    // Counted again after the window has closed and time has passed, so a second reward on the way
    // out would show.
    EXPECT_EQ(world.GetEventCount(TrackedEvent::Minigame), minigames + 1);
}

TEST_F(OrderGameTest, TheSmoothieShowsItsMixInTheServedGlass) {
    const Ref<MinigameMakeSmoothie> game = Open<MinigameMakeSmoothie>(MinigameType::MakeSmoothie);
    ASSERT_TRUE(game);
    RedrawUntil(*game, [](std::size_t n) { return n == 2; });
    // The smoothie's dish is a `Blender`, which adds the liquid colour and the two roots used
    // below.
    const Ref<Blender> blender = Dish(*game).As<Blender>();
    const std::vector<int> needed = game->NeededIngredients();
    DropIngredient(*game, needed[0]);
    // A copy, taken before the second fruit changes the colour, so the two can be compared at the
    // end.
    const Color first = blender->LiquidColour();
    DropIngredient(*game, needed[1]);
    // The last ingredient swaps the blender for the served glass, whose liquid has an image of its
    // own and must be given the mixed colour.
    EXPECT_FALSE(blender->BlenderRoot()->IsActive());
    ASSERT_TRUE(blender->DrinkRoot()->IsActive());
    const Color mixed = blender->DrinkRoot()->Find("Liquid")->GetComponent<Image>()->GetColor();
    EXPECT_FLOAT_EQ(mixed.R, blender->LiquidColour().R);
    EXPECT_FLOAT_EQ(mixed.G, blender->LiquidColour().G);
    EXPECT_FLOAT_EQ(mixed.B, blender->LiquidColour().B);
    // Two fruits may share a channel, never all three.
    EXPECT_TRUE(mixed.R != first.R || mixed.G != first.G || mixed.B != first.B) << "the second fruit changes the mix";
}

TEST_F(OrderGameTest, EachGameOffersItsOwnSuccessWordsBesideTheSixGenericOnes) {
    // The sizes are the six generic keys plus the game's own: 6 + 5 = 11, and 6 + 4 = 10 for
    // waffles. The generic ones come first in the list.
    const std::vector<std::pair<MinigameType, std::size_t>> games{{MinigameType::Coffee, 11},
                                                                  {MinigameType::MakeSalad, 11},
                                                                  {MinigameType::MakeSundae, 11},
                                                                  {MinigameType::MakeSmoothie, 11},
                                                                  {MinigameType::MakeWaffles, 10}};
    for (const auto& [type, keys] : games) {
        // Opened through the shared base type, so one loop serves all five games.
        const Ref<ServeCustomerMinigame> game = Open<ServeCustomerMinigame>(type);
        ASSERT_TRUE(game) << EnumName(type);
        EXPECT_EQ(game->MinigameSuccessText.size(), keys) << EnumName(type);
        EXPECT_EQ(game->MinigameSuccessText.front(), "MINIGAME_GENERIC_FEEDBACK_1");
        EXPECT_TRUE(game->PortraitTarget()) << "the guest looks on from the card";
        Cafe<MinigameManager>().DestroyMinigame(false);
        // The window must be gone before the next round, or `Open` would meet the previous game's
        // window.
        ASSERT_TRUE(RunUntil([] { return !WindowOpen(); }, 5));
    }
}

TEST_F(OrderGameTest, AGuestWhoLeavesEndsTheGameWithItsTokensButNoMinigameEvent) {
    const Ref<MinigameMakeWaffles> game = Open<MinigameMakeWaffles>(MinigameType::MakeWaffles);
    ASSERT_TRUE(game);
    const int minigames = Get<WorldManager>().GetEventCount(TrackedEvent::Minigame);
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    // Raises the leaving event directly, so the test need not wait for the guest's patience to run
    // out.
    Guest()->Behaviour.As<CustomerBehaviour>()->CustomerMind()->OnCustomerStartLeave.Raise();
    ASSERT_TRUE(RunUntil([] { return !WindowOpen(); }, 8));
    RunFor(2);
    EXPECT_GT(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens);
    // Tokens are paid even so, but the game does not count as a completed one.
    EXPECT_EQ(Get<WorldManager>().GetEventCount(TrackedEvent::Minigame), minigames);
}

TEST_F(OrderGameTest, APauseInTheMiddleOfADragPutsThePieceBackInItsPlace) {
    const Ref<MinigameMakeSundae> game = Open<MinigameMakeSundae>(MinigameType::MakeSundae);
    ASSERT_TRUE(game);
    const Ref<ServeCustomerMGDraggable> piece = Piece(*game, game->NeededIngredients().front());
    const Vec2 start = Screen::FromWorld(piece->GetNode().Position());
    Input::FeedPress(start);
    Frames();
    Input::FeedMove(start + Vec2(0, 120));
    Frames();
    // The piece must really be away from its place here, or finding it there after the pause would
    // prove nothing.
    ASSERT_NE(piece->GetNode().Position(), piece->StartPos);
    // No frame runs between pausing and resuming, so the pause itself has to end the drag. The
    // button is still down at this point.
    _runtime->SetPaused(true);
    _runtime->SetPaused(false);
    RunFor(0.3f);
    EXPECT_EQ(piece->GetNode().Position(), piece->StartPos);
    EXPECT_FALSE(piece->selected);
    // The release comes after the drag has been dropped, and must neither move the piece nor put
    // it in the dish.
    Input::FeedRelease(start + Vec2(0, 120));
    RunFor(0.3f);
    EXPECT_EQ(Dish(*game)->contents.size(), 0u);
}

}  // namespace
}  // namespace Purrlane

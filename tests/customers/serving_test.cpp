/*
 * Plays the serving of guests from the drag of a cat to the note left behind, and checks hearts,
 * experience, wishes, drawing order and seats on the way. StartCafe builds a world of cats,
 * guests, VIPs and furniture and opens it; Cat, Customer, Body and Mind then look things up by ID
 * afresh at each call, because a guest may leave between frames. Serve waits for the guest,
 * selects them and assigns the cat, in that order, since a guest who isn't selected refuses a cat.
 * The last test lets a simulated player run the café for a long time and gathers faults instead of
 * stopping at the first.
 */
#include <gmock/gmock.h>

#include <optional>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_cell.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {
namespace {

using enum CatTrait;

// The café's clock starts here and the saved guests arrive at this very moment, so none has used
// up any waiting time when a test begins.
const DateTime Opening(2027, 1, 1, 10, 0, 0);

// ID becomes the instance ID unchanged, and the tests use it to find the guest again. The defaults
// describe a plain guest who wants a level-1 Friendly cat; tests with several guests give each a
// position of its own.
struct Guest {
    const char* ID;
    int DesiredLevel = 1;
    std::vector<CatTrait> Wishes{Friendly};
    bool IsPicky = false;
    const char* DesiredCat = "";
    Vec2 Position{0.5f, -1.0f};
};

/// A VIP waiting in the café, and the wishes the player has found out so far.
struct VIPVisit {
    // Names the row in the VIP table and serves as the instance ID too.
    const char* ID;
    std::vector<CatTrait> Unlocked;
    Vec2 Position{0.5f, -1.0f};
};

/// A piece of furniture standing in the café.
struct Piece {
    const char* ID;
    Vec2 Position;
};

/// A café with a few walking cats and waiting guests, started from a hand-written save; the player's level decides
/// whether a visit earns the experience star.
class ServingTest : public GameTest {
protected:
    // Fills the world completely before opening it. A failed opening ends this helper but not the
    // test that called it.
    void StartCafe(const std::vector<std::pair<const char*, int>>& cats, const std::vector<Guest>& guests,
                   int playerLevel = 1, const std::vector<VIPVisit>& vips = {},
                   const std::vector<Piece>& furniture = {}) {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld(playerLevel);
        float x = -2;
        for (const auto& [id, level] : cats) {
            const auto cat = AddCat(world, id, level);
            // The step is added before use: the first cat stands at x = -1, the next at 0, then 1,
            // so they don't lie on top of each other.
            cat->PositionX = x += 1;
            cat->PositionY = -2;
        }
        for (const Guest& saved : guests) {
            auto guest = std::make_shared<CustomerInstance>();
            guest->InstanceID = saved.ID;
            guest->IsInWorld = guest->Arrived = true;
            guest->DesiredLevel = saved.DesiredLevel;
            guest->DesiredTraits = saved.Wishes;
            guest->IsPicky = saved.IsPicky;
            guest->DesiredCatID = saved.DesiredCat;
            guest->PositionX = saved.Position.x;
            guest->PositionY = saved.Position.y;
            guest->ArriveTime = Opening;
            guest->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            world.CustomerInstanceDB->AddInstance(guest);
        }
        for (const VIPVisit& visit : vips) {
            const auto row = Get<DataManager>().VIPCustomerDB.GetByID(visit.ID);
            // The instance is built from the table row, and Data keeps the row itself at hand. A
            // missing ID would be dereferenced here, so the tests must name rows that exist.
            auto vip = std::make_shared<VIPCustomerInstance>(*row);
            vip->Data = row;
            vip->InstanceID = visit.ID;
            vip->UnlockedTraits = visit.Unlocked;
            // Both counts follow from the list: one unlocked wish gives one paragraph and one
            // revealed field.
            vip->NoParagraphsUnlocked = vip->NoFieldsRevealed = static_cast<int>(visit.Unlocked.size());
            // A VIP with nothing unlocked is on the first visit, which is treated differently from
            // later ones. An empty or a filled Unlocked list is thus how a test picks between the
            // two.
            vip->HasDoneFirstSession = !visit.Unlocked.empty();
            vip->IsInWorld = vip->Arrived = true;
            vip->PositionX = visit.Position.x;
            vip->PositionY = visit.Position.y;
            vip->ArriveTime = Opening;
            vip->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            world.VIPCustomerDB->AddInstance(vip);
        }
        for (const Piece& placed : furniture) PlaceFurniture(world, placed.ID, placed.Position);
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Opens the café again without building a new world, so what SaveGame wrote is what comes
    // back; the tests use it as a restart.
    void LoadCafe() { ASSERT_TRUE(OpenCafe()); }

    static std::shared_ptr<CatInstance> Cat(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    static std::shared_ptr<CustomerInstance> Customer(const char* id) {
        return Get<WorldManager>().GetCustomerForInstanceID(id);
    }
    static Ref<CustomerBehaviour> Body(const char* id) {
        const auto customer = Customer(id);
        // A guest who left gives a readable error instead of a null access. An ASSERT can't stand
        // here, because it needs a function that returns void.
        if (!customer) throw std::runtime_error(std::string(id) + " has left");
        return customer->Behaviour.As<CustomerBehaviour>();
    }
    static CustomerAI& Mind(const char* id) { return *Body(id)->CustomerMind(); }
    // The hearts hang on the cat, not on the guest it is held over, hence the lookup by cat ID.
    static Ref<RewardHeartsRenderer> Widget(const char* catID) {
        return Cat(catID)->Behaviour.As<CatBehaviour>()->RewardHeartsRenderer;
    }
    static std::vector<std::shared_ptr<CollectibleInstance>> Notes() {
        std::vector<std::shared_ptr<CollectibleInstance>> notes;
        for (const auto& pickup : Get<WorldManager>().GetAllCollectables()) {
            // World pickups may be of other kinds; those with customer components are the notes.
            if (pickup->CustomerComponents) notes.push_back(pickup);
        }
        return notes;
    }
    static std::int64_t Hearts() { return Cafe<InventoryManager>().GetCurrency(Currency::Hearts); }

    /// Waits until the guest stands in the waiting area, as the player finds them.
    void WaitForService(const char* id) {
        ASSERT_TRUE(RunUntil([&] { return Mind(id).CurrentAction == CustomerAction::WaitForService; }, 20)) << id;
    }
    /// Tapping the guest opens the strip and selects them; the drop serves them with the cat.
    void Serve(const char* guest, const char* cat) {
        WaitForService(guest);
        // Has to come before the question below, which an unselected guest answers with no.
        Body(guest)->IsSelected = true;
        // Stops before the assignment if the guest refuses, so that a wrong setup isn't forced
        // through.
        ASSERT_TRUE(Body(guest)->CanAssignCat(Cat(cat))) << guest << " takes " << cat;
        Body(guest)->AssignCat(Cat(cat));
    }
};

TEST_F(ServingTest, TheBonusHeartIsATenthOfTheBaseRoundedUp) {
    // 25 gives 2.5 and so 3, 45 gives 4.5 and so 5, and 5 gives 0.5 and so 1. An exact tenth stays
    // as it is, 10 giving 1, and nothing earns nothing: there is no least bonus of one heart.
    for (const auto& [base, bonus] : std::vector<std::pair<int, int>>{{25, 3}, {45, 5}, {5, 1}, {10, 1}, {0, 0}}) {
        EXPECT_EQ(CustomerAI::PreviewBonusHearts(base), bonus) << base;
    }
}

TEST_F(ServingTest, ADraggedCatPreviewsItsHeartsBonusTimeAndStarAndTheLeaveHidesThem) {
    // An uncommon level-8 cat with the wished trait: 45 hearts for 37.5 minutes, a bonus of 5 and the star.
    StartCafe({{"CAT_007", 8}, {"CAT_001", 8}}, {{"guest", 8, {Gentle}}}, 3);
    WaitForService("guest");
    const Ref<RewardHeartsRenderer> widget = Widget("CAT_007");
    const Ref<ThoughtBubble> bubble = Mind("guest").BehaviourThoughtBubble.As<ThoughtBubble>();
    ASSERT_TRUE(widget && bubble);

    // The cat is only held over the guest here; no visit starts, so the same guest can be tried
    // with another cat further down.
    Body("guest")->DraggingCatEnter(Cat("CAT_007"));
    // Gives the widget and the bubble some frames to react before they are read.
    Frames(20);
    EXPECT_TRUE(widget->WantsToShow);
    EXPECT_EQ(widget->BaseHeartsText->GetText(), "45");
    EXPECT_TRUE(widget->OrangeHeart->GetNode().IsActive());
    EXPECT_EQ(widget->BonusHeartsText->GetText(), "5");
    // The expected text comes from the game's own formatter, so this checks the duration and not
    // how it is worded.
    EXPECT_EQ(widget->InteractionTimeText->GetText(),
              TimeManager::GetFriendlyTimeString(TimeSpan::FromMinutes(37.5), true));
    EXPECT_TRUE(widget->WillGiveXP->GetNode().IsActive());
    EXPECT_EQ(widget->WillGiveXPText->GetText(), "+8XP") << "a plain guest's star is its wished level";
    EXPECT_TRUE(bubble->TraitMatchIcon()->GetNode().IsActiveInHierarchy()) << "the bubble lights its match";
    // The carried cat's hearts pass over the guest's level star: they sort in front of the star and its number,
    // so that the two counts never print through each other.
    const Ref<Node> star = Body("guest")->GetNode().FindInDepth("Star");
    ASSERT_TRUE(star);
    const auto starIcon = star->GetComponent<SpriteRenderer>();
    const Ref<Node> level = star->FindInDepth("Level");
    // The star may lack its number; an empty Ref then reaches the assertion below instead of a
    // null access here.
    const auto starLevel = level ? level->GetComponent<TextMesh>() : Ref<TextMesh>();
    ASSERT_TRUE(starIcon && starLevel);
    for (const auto& icon : {widget->PinkHeart, widget->OrangeHeart, widget->WillGiveXP}) {
        // Sorting orders compare only within one layer, so a higher order would mean nothing if
        // the layers differed.
        EXPECT_EQ(icon->SortingLayer(), starIcon->SortingLayer());
        // Must be greater than both: an equal order would leave open which one is drawn on top.
        EXPECT_GT(icon->SortingOrder(), std::max(starIcon->SortingOrder(), starLevel->SortingOrder()));
    }

    Body("guest")->DraggingCatExit();
    Frames(20);
    EXPECT_FALSE(widget->WantsToShow);
    EXPECT_FALSE(bubble->TraitMatchIcon()->GetNode().IsActiveInHierarchy());

    // Another trait: hearts and time, but no bonus heart and no match.
    Body("guest")->DraggingCatEnter(Cat("CAT_001"));
    Frames(20);
    EXPECT_TRUE(Widget("CAT_001")->WantsToShow);
    // The widget itself shows, so the hidden orange heart means that there is no bonus, not that
    // there is no preview.
    EXPECT_FALSE(Widget("CAT_001")->OrangeHeart->GetNode().IsActive());
    EXPECT_FALSE(bubble->TraitMatchIcon()->GetNode().IsActiveInHierarchy());
    Body("guest")->DraggingCatExit();
}

TEST_F(ServingTest, APickyGuestShowsNothingOverACatItWouldRefuse) {
    // A picky guest stays only while a cat it would take is free.
    StartCafe({{"CAT_001", 3}, {"CAT_003", 1}}, {{"picky", 1, {Friendly}, true}}, 3);
    WaitForService("picky");
    // CAT_001 has another trait than the wished one. CAT_003 is never dragged; it is there so that
    // the guest has a reason to stay.
    Body("picky")->DraggingCatEnter(Cat("CAT_001"));
    Frames(20);
    EXPECT_FALSE(Widget("CAT_001")->WantsToShow);
}

TEST_F(ServingTest, ADroppedCatServesOnlyASelectedWaitingGuestItSuits) {
    StartCafe({{"CAT_003", 2}, {"CAT_001", 5}, {"CAT_004", 1}, {"CAT_010", 3}},
              {{"plain", 3, {Friendly}, false, "", {0.5f, -1}},
               {"picky", 1, {Friendly}, true, "", {-0.5f, -1}},
               {"regular", 1, {Chill}, false, "CAT_010", {1.5f, -1}}});
    // All three are waiting and selected before the table runs, so a refusal in it can't come from
    // either of these.
    for (const char* id : {"plain", "picky", "regular"}) {
        WaitForService(id);
        Body(id)->IsSelected = true;
    }
    struct Case {
        const char* Why;
        const char* Guest;
        const char* Cat;
        bool Accepted;
    };
    // The cases just ask and never assign, so none of them changes the answer to the next.
    for (const Case& c : {
             Case{"a level-2 cat is too young for a guest wanting level 3", "plain", "CAT_003", false},
             Case{"a level-5 cat suits a plain guest whatever its trait", "plain", "CAT_001", true},
             Case{"a picky guest takes its trait at any level when it wants level 1", "picky", "CAT_003", true},
             Case{"a picky guest refuses another trait", "picky", "CAT_001", false},
             Case{"a regular takes only the cat it came for", "regular", "CAT_010", true},
             Case{"even a fitting cat is not the one a regular came for", "regular", "CAT_004", false},
         }) {
        EXPECT_EQ(Body(c.Guest)->CanAssignCat(Cat(c.Cat)), c.Accepted) << c.Why;
    }
    // Asks about the level alone: the guest wants 3, so level 5 passes and level 2 does not.
    EXPECT_TRUE(Mind("plain").DoesCatMeetsLevelRequirement(Cat("CAT_001")));
    EXPECT_FALSE(Mind("plain").DoesCatMeetsLevelRequirement(Cat("CAT_003")));

    // The same guest and cat were accepted in the table above, so this refusal comes from the
    // missing selection and nothing else.
    Body("plain")->IsSelected = false;
    EXPECT_FALSE(Body("plain")->CanAssignCat(Cat("CAT_001"))) << "a guest the player has not picked";
    Body("plain")->IsSelected = true;
    Body("plain")->AssignCat(Cat("CAT_001"));
    // No frame has run since the drop: the session exists as soon as the cat is assigned.
    EXPECT_TRUE(Mind("plain").InteractionInstance);
    EXPECT_EQ(Get<WorldManager>().GetAllCatInteractions().size(), 1u);
    EXPECT_FALSE(Body("plain")->CanAssignCat(Cat("CAT_004"))) << "a guest with a cat already";
}

TEST_F(ServingTest, AVIPsFirstVisitFindsOutOnlyItsFirstWishAndQuietly) {
    // VIP_001 wishes Cuddly first (CAT_004); VIP_002 wishes Sleepy (CAT_012) last of four.
    StartCafe({{"CAT_004", 1}, {"CAT_012", 1}}, {}, 1, {{"VIP_001", {}, {0.5f, -1}}, {"VIP_002", {}, {-0.5f, -1}}});
    // The test rests on these two table rows. If the data changes, it stops here with a clear
    // cause instead of failing in the checks below.
    ASSERT_EQ(Get<DataManager>().VIPCustomerDB.GetByID("VIP_001")->DesiredTrait1, Cuddly);
    ASSERT_EQ(Get<DataManager>().VIPCustomerDB.GetByID("VIP_002")->DesiredTrait4, Sleepy);
    Serve("VIP_001", "CAT_004");
    Serve("VIP_002", "CAT_012");
    // The cast isn't checked at run time; it holds because StartCafe created these guests as VIP
    // instances.
    const auto first = std::static_pointer_cast<VIPCustomerInstance>(Customer("VIP_001"));
    const auto other = std::static_pointer_cast<VIPCustomerInstance>(Customer("VIP_002"));
    EXPECT_EQ(first->UnlockedTraits, std::vector<CatTrait>{Cuddly}) << "the first wish is found out";
    // The paragraph is counted while the revealed fields stay at 0, so on a first visit the two
    // counts part.
    EXPECT_EQ(first->NoParagraphsUnlocked, 1);
    EXPECT_EQ(first->NoFieldsRevealed, 0) << "quietly: the bio shows nothing new";
    EXPECT_TRUE(other->UnlockedTraits.empty()) << "another wish finds out nothing on the first visit";
    EXPECT_EQ(other->NoParagraphsUnlocked, 0);
}

TEST_F(ServingTest, ALaterDiscoveryCountsAParagraphAndANonVIPLearnsNothing) {
    StartCafe({{"CAT_007", 1}, {"CAT_003", 1}}, {{"guest", 1, {Friendly}, false, "", {-1, -1}}}, 1,
              {{"VIP_001", {Cuddly}}});
    // CAT_007 brings Gentle, another wish of this VIP. Cuddly was unlocked in the save, so this is
    // not a first visit.
    Serve("VIP_001", "CAT_007");
    const auto record = std::static_pointer_cast<VIPCustomerInstance>(Customer("VIP_001"));
    // The new wish is added behind the old one, and the count goes from the saved 1 to 2.
    EXPECT_EQ(record->UnlockedTraits, (std::vector<CatTrait>{Cuddly, Gentle}));
    EXPECT_EQ(record->NoParagraphsUnlocked, 2);

    WaitForService("guest");
    // Called directly, as a plain guest has no record to unlock a wish in; the call must end in a
    // log line and no more.
    Mind("guest").UnlockNewCatTrait(Friendly);
    EXPECT_THAT(Logged(LogType::Log), testing::Contains("Can't unlock a trait for non-VIP customer."));
}

TEST_F(ServingTest, ATapInTheFrameTheGuestWaitsForTheRewardLeavesOneNote) {
    StartCafe({{"CAT_003", 1}}, {{"guest", 1, {Friendly}}});
    Serve("guest", "CAT_003");
    // Kept here because the guest and its mind may be gone by the time the note is compared with
    // the session.
    const auto session = Mind("guest").InteractionInstance;
    ASSERT_TRUE(session);
    // Returns as soon as the guest begins to wait for the reward, so the tap below falls before
    // another frame. The limit is the length of the visit and 10 s more.
    ASSERT_TRUE(RunUntil([&] { return Mind("guest").CurrentAction == CustomerAction::WaitForReward; },
                         static_cast<float>(session->SessionTime.TotalSeconds()) + 10));
    Mind("guest").HandleBehaviourTap();
    // Time for the tap and for the guest's own waiting to play out; if both paid, two notes would
    // lie here.
    Frames(3);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    // The guest may already have left, and the null check has to come first for the second half to
    // be valid.
    EXPECT_TRUE(Customer("guest") == nullptr || Customer("guest")->Paid);
    EXPECT_EQ(notes[0]->CurrencyAmount, session->InteractionBaseReward);
    EXPECT_EQ(notes[0]->CatID, "CAT_003");
    EXPECT_EQ(notes[0]->TimeTaken, session->SessionTime);
}

TEST_F(ServingTest, TheBonusHeartAndStarArePaidOnceAcrossARestart) {
    // Level 3 opens the star; a level-3 cat with the first wish earns 5 hearts and a bonus of 1.
    StartCafe({{"CAT_003", 3}}, {{"guest", 3, {Friendly}}}, 3);
    // Read before serving, since the checks compare with the balance at the start and not with a
    // fixed sum.
    const std::int64_t before = Hearts();
    Serve("guest", "CAT_003");
    // The guest is marked as paid first and the heart reaches the balance later, so the two are
    // awaited one after the other.
    ASSERT_TRUE(RunUntil([&] { return Customer("guest")->PaidBonus; }, 5));
    EXPECT_FALSE(Cat("CAT_003")->GiveXPForNextMatch) << "the star is spent on this visit";
    ASSERT_TRUE(RunUntil([&] { return Hearts() == before + 1; }, 10)) << "the bonus heart flies to the counter";

    // Saved after the heart has arrived and while the visit still runs: the restart resumes a
    // visit whose bonus is already paid.
    Get<PersistenceManager>().SaveGame();
    LoadCafe();
    // Leaves a second heart the time to fly to the counter, if one were wrongly sent.
    RunFor(5);
    EXPECT_TRUE(Customer("guest")->PaidBonus);
    EXPECT_EQ(Hearts(), before + 1) << "no second bonus after the restart";
    EXPECT_TRUE(Get<WorldManager>().GetAllCollectables().empty());
}

TEST_F(ServingTest, AMinigameOfferClosesTenSecondsBeforeTheEndAndWithItsCustomer) {
    // A level-1 visit with a common cat lasts 20 s.
    StartCafe({{"CAT_003", 1}, {"CAT_001", 1}},
              {{"early", 1, {Friendly}, false, "", {0.5f, -1}}, {"late", 1, {Friendly}, false, "", {-0.5f, -1}}});
    // Both visits begin close together; the first tests the closing by time, the second the
    // closing by removal.
    Serve("early", "CAT_003");
    Serve("late", "CAT_001");
    Frames(3);
    Mind("early").StartWaitingForMinigame(MinigameType::Coffee);
    EXPECT_TRUE(Mind("early").CanRunMinigame) << "offered with the whole visit ahead";
    // Stops at the first check that finds the offer closed, so the time left, read next, is close
    // to the moment of closing: between 9 and 10 s.
    ASSERT_TRUE(RunUntil([&] { return !Mind("early").CanRunMinigame; }, 20));
    const TimeSpan left = Mind("early").InteractionInstance->GetTimeLeftInInteraction();
    EXPECT_LE(left.TotalSeconds(), 10.0);
    EXPECT_GT(left.TotalSeconds(), 9.0) << "withdrawn 10 s before the end, not at it";
    ASSERT_TRUE(
        RunUntil([&] { return Mind("early").InteractionInstance->GetTimeLeftInInteraction().TotalSeconds() < 7; }, 5));
    // An offer made too late is to be withdrawn by the next frame, which is why one frame runs
    // before the check.
    Mind("early").StartWaitingForMinigame(MinigameType::Coffee);
    Frames();
    EXPECT_FALSE(Mind("early").CanRunMinigame) << "7 s from the end, an offer does not stay open";

    // A customer taken out of the café ends its open offer at once.
    Mind("late").StartWaitingForMinigame(MinigameType::MakeSalad);
    ASSERT_TRUE(Mind("late").CanRunMinigame);
    // Taken before the removal, because Mind looks the customer up and would throw once it has
    // gone.
    const Ref<CustomerAI> late = Body("late")->CustomerMind();
    Cafe<CustomerManager>().RemoveCustomer(Customer("late"));
    // No frame runs between the offer and this check. A frame could close the offer through the
    // time limit and hide whether the removal did it.
    EXPECT_FALSE(late->CanRunMinigame);
}

/// What the soak below finds wrong: each kind once, with the first time it was seen.
class Faults {
public:
    void Note(const std::string& kind, double at, const std::string& detail) {
        // The insert succeeds the first time a kind is seen, so a fault that recurs each second
        // gives one line, such as "arrivals stalled at 431 s: room for a customer". The seconds
        // are cut, not rounded.
        if (_kinds.insert(kind).second)
            _lines.push_back(kind + " at " + std::to_string(static_cast<int>(at)) + " s: " + detail);
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::set<std::string> _kinds;
    // In the order in which the kinds first appeared, so the first line is the earliest fault.
    std::vector<std::string> _lines;
};

/// Two hours on the café's clock: the player serves whoever waits with whichever free cat they take, a stretch of
/// play at a time, between pauses and restarts in which visits run out in the background. Customers keep coming, and
/// no cell of the floor and no seat stays held for someone who has gone.
TEST_F(ServingTest, AGuestWhoSitsDownWithHerCatIsDrawnOverTheSeatWithTheCatInFrontOfHer) {
    StartCafe({{"CAT_003", 8}}, {{"guest", 8}}, 1, {}, {{"FURN_004", {0.0f, -2.5f}}});  // a pouffe, the only seat
    Serve("guest", "CAT_003");
    std::shared_ptr<CatInteractionInstance> session;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The session is looked up in each pass and kept once found, so it can still be read
            // if its record leaves the world's list.
            for (const auto& running : Get<WorldManager>().GetAllCatInteractions()) {
                if (running->CustomerID == "guest") session = running;
            }
            // The history must be known not to be empty before its last entry is read. The prefix
            // accepts any of the animations whose names begin this way.
            return session && session->TargetFurnitureInteraction() && !session->AnimationHistory.empty() &&
                   session->AnimationHistory.back().starts_with("Chair_Hold");
        },
        1200))
        << "she has sat down with the cat";
    const auto seat = session->TargetFurnitureInteraction()->FurnitureBehaviour->Animator()->Renderer();
    const auto customer = Body("guest")->Renderer().As<CustomerAnimator>();
    const auto cat = Cat("CAT_003")->Behaviour.As<CatBehaviour>()->CatMind().As<AIBase>()->Animator.As<CatAnimator>();
    // All three renderers come through casts and lookups, and the comparisons below dereference
    // them.
    ASSERT_TRUE(seat && customer && cat);
    // Her legs lie over the cushion: at the seat's own order the seat would cover her from the hips down.
    EXPECT_GT(customer->BaseRenderer->SortingOrder(), seat->SortingOrder());
    // From back to front the order is seat, guest, cat and the guest's right arm, each strictly
    // above the one before.
    EXPECT_GT(cat->BaseRenderer->SortingOrder(), customer->BaseRenderer->SortingOrder()) << "the cat lies on her lap";
    EXPECT_GT(customer->RArmRenderer->SortingOrder(), cat->BaseRenderer->SortingOrder()) << "her near arm holds it";
}

TEST_F(ServingTest, AGuestWhoCarriesHerCatToAChairFromBehindIsDrawnInFrontOfItOnceHerFeetAreOnIt) {
    // The only seat is a chair standing where the grid puts a chair; she starts each walk just behind it, so that the
    // walk that takes the chair ends by cutting across its footprint to the seat in front.
    const Vec2 chair{0.4f, -2.3f};
    // 1.2 units above the chair on the y axis and at the same x, so the way to the seat in front
    // leads across the chair.
    const Vec2 behind{0.4f, -1.1f};
    StartCafe({{"CAT_003", 2}}, {{"guest", 2}}, 1, {}, {{"FURN_001", chair}});
    WaitForService("guest");
    const auto guest = Customer("guest");
    const auto body = Body("guest");
    const auto customer = body->Renderer().As<CustomerAnimator>();
    const auto catBody = Cat("CAT_003")->Behaviour.As<CatBehaviour>();
    const auto cat = catBody->CatMind().As<AIBase>()->Animator.As<CatAnimator>();
    // Created by hand instead of through Serve, so that the test itself decides when a walk begins
    // and can repeat it from the same spot.
    const auto session = CatInteractionInstance::Create(
        &Cafe<InteractionManager>(), &Cafe<NavigationManager>(), &Get<TimeManager>(), &Cafe<FurnitureManager>(),
        &Get<DataManager>(), guest, nullptr, &Cafe<CustomerManager>(), Cat("CAT_003"), &Cafe<MapBoundsManager>(),
        &Cafe<MapContextManager>());
    // Fixes the cat to her skeleton, so it is carried along and its drawing order can be checked
    // during the walk.
    catBody->AttachToCustomerBone(body, customer->SkeletonView, CatInteractionInstance::CatBoneName);
    catBody->LockBoneAttachment();

    // A frame's drawing order follows where she stood when the frame sorted, before her step in it: the frames that
    // count are those that begin and end with her feet on the footprint.
    int framesOnTheFootprint = 0;
    std::vector<std::string> drawnBehind;
    // Where her feet were at the previous look; empty at the start of each walk.
    std::optional<Vec2> lastFeet;
    // Ends as soon as a walk has taken the seat. With half of them going elsewhere, the chance
    // that all 40 miss it is about one in a trillion.
    for (int walk = 0; walk < 40 && !session->TargetFurnitureInteraction(); ++walk) {
        // Half of the walks go to a random point instead; each starts again from behind the chair.
        body->GetNode().SetPosition(behind);
        // Drops what is left of the previous walk, which could otherwise pull her away from the
        // starting point.
        body->CancelMove();
        session->SetInteractionState(CatInteractionState::Standing_Hold);
        // The history grows over all the walks, so the end of this one shows as one more "Moved"
        // than before, not as the first.
        const auto walksBefore = std::ranges::count(session->AnimationHistory, "Moved");
        // Without this, the jump back behind the chair would be judged against a position from the
        // walk before.
        lastFeet.reset();
        body->CustomerMind()->RunTask(session->RunMoveLogic());
        ASSERT_TRUE(RunUntil(
            [&] {
                // Null until the walk has chosen a seat; frames before that, and walks to a random
                // point, aren't judged.
                const auto seat = session->TargetFurnitureInteraction();
                if (seat && seat->FurnitureBehaviour) {
                    const auto piece = seat->FurnitureBehaviour;
                    const Rect footprint =
                        Rect::FromCenter(piece->GetNode().Position(), piece->NavigationObstacle->GetHitboxSize());
                    const Vec2 feet = body->GetNode().Position();
                    // Has to be read before lastFeet is overwritten on the next line, or each
                    // frame would be compared with itself.
                    const bool wasOnIt = lastFeet && footprint.Contains(*lastFeet);
                    lastFeet = feet;
                    if (wasOnIt && footprint.Contains(feet)) {
                        ++framesOnTheFootprint;
                        const int chairOrder = piece->Animator()->Renderer()->SortingOrder();
                        // An equal order counts as behind too, since it wouldn't settle who is
                        // drawn on top. Either of the two being wrong is enough.
                        if (customer->BaseRenderer->SortingOrder() <= chairOrder ||
                            cat->BaseRenderer->SortingOrder() <= chairOrder) {
                            drawnBehind.push_back(std::to_string(feet.x) + ", " + std::to_string(feet.y));
                        }
                    }
                }
                return std::ranges::count(session->AnimationHistory, "Moved") > walksBefore;
            },
            30))
            << "walk " << walk << " ends";
    }
    ASSERT_TRUE(session->TargetFurnitureInteraction()) << "one of the walks takes the chair";
    // Guards the check below, which would also pass if no frame had been judged.
    EXPECT_GT(framesOnTheFootprint, 0) << "her last steps cross the chair's footprint";
    EXPECT_THAT(drawnBehind, testing::IsEmpty()) << "she and the cat in her arms would pass through the chair's back";
    // The visit is never played to its end, so the test gives the seat back itself.
    session->FreeTargetSeat();
}

TEST_F(ServingTest, TwoHoursOfServingWithPausesAndRestartsNeverStallAndHoldNothingForTheGone) {
    StartCafe({{"CAT_003", 3}, {"CAT_001", 3}, {"CAT_010", 3}, {"CAT_006", 3}, {"CAT_007", 3}, {"CAT_004", 3}}, {}, 3,
              {},
              {{"FURN_004", {-2.2f, -1.1f}},   // a pouffe
               {"FURN_161", {-0.8f, -1.1f}},   // a toy
               {"FURN_001", {0.6f, -1.1f}},    // a chair
               {"FURN_186", {2.0f, -1.1f}},    // a toy
               {"FURN_003", {1.8f, -2.9f}}});  // a sofa for two
    // Twelve stretches of 150 s played and 450 s away make 7200 s, the two hours, of which 30
    // minutes are played.
    constexpr int Stretches = 12;
    constexpr int PlayedSeconds = 150;
    // Far longer than a visit, so those running at the pause are over on return.
    constexpr double AwaySeconds = 450;
    // Within this, a café with room for a customer sees one walk in: a cadence of 7 s and checks every 3 s.
    constexpr int LongestWaitForArrival = 30;
    Faults faults;
    int served = 0, arrivals = 0;
    // Counts the played seconds and leaves out the time away, so the times in the fault lines are
    // times of play.
    double played = 0;

    const auto serveWhoWaits = [&](int second) {
        for (const auto& customer : Get<WorldManager>().GetAllCustomersInWorld()) {
            const Ref<CustomerBehaviour> body = customer->Behaviour.As<CustomerBehaviour>();
            const Ref<CustomerAI> mind = body ? body->CustomerMind() : nullptr;
            if (!mind || mind->CurrentAction != CustomerAction::WaitForService) continue;
            // Some are served at once, others after a while, so that some wait through a pause or a restart.
            if ((second + static_cast<int>(customer->InstanceID.size())) % 4 != 0) continue;
            // Asked anew for each guest, because the guest served just before has taken a cat. The
            // filter above gives a guest one chance in four seconds: with an ID of 10 characters,
            // at seconds 2, 6, 10 and so on.
            for (const auto& cat : Cafe<CatManager>().GetAllFreeCatsInWorld()) {
                body->IsSelected = true;
                if (body->CanAssignCat(cat)) {
                    // The hand that lifts a cat interrupts whatever it was doing.
                    cat->Behaviour.As<CatBehaviour>()->CatMind()->FullInterrupt();
                    body->AssignCat(cat);
                    ++served;
                    // One cat is enough; going on would offer the others to a guest who is already
                    // served.
                    break;
                }
                // A refusal takes the selection back, so a guest whom no free cat suits isn't left
                // selected.
                body->IsSelected = false;
            }
        }
    };
    const auto checkNothingHeldForTheGone = [&] {
        const Ref<NavigationGrid> grid = Cafe<MapBoundsManager>().GetCurrentNavigationGrid();
        const Rect area = Cafe<MapBoundsManager>().GetCurrentWorldBounds()->Bounds();
        for (const NavigationCell* cell : grid->GetCellsInBounds(area, true).Cells) {
            if (cell->NavigationState != NavigationState::Reserved) continue;
            // A cell may have several owners, and one that no longer exists is enough for a fault.
            if (std::ranges::any_of(cell->Owners, [](ObjectId owner) { return !owner.IsAlive(); })) {
                faults.Note("a cell held by someone gone", played, cell->ToString());
            }
        }
        const auto sessions = Get<WorldManager>().GetAllCatInteractions();
        for (const auto& piece : Get<WorldManager>().GetAllFurnitureInWorld()) {
            if (!piece->Behaviour) continue;
            for (const Ref<FurnitureInteraction>& seat :
                 piece->Behaviour->GetNode().GetComponentsInChildren<FurnitureInteraction>(Include::Inactive)) {
                // Seats on inactive nodes are searched as well, so a seat can't escape the check
                // by being switched off.
                if (!seat->Occupied) continue;
                // A visit holds its seat until it is over and its record is gone with its customer.
                const bool visit = std::ranges::any_of(sessions, [&](const auto& session) {
                    // The session alone isn't enough: its customer must still be found too, or the
                    // seat counts as held for someone gone.
                    return session->TargetFurnitureInteraction() == seat &&
                           Get<WorldManager>().GetCustomerForInstanceID(session->CustomerID);
                });
                // Cats also use furniture on their own, without a visit, so an occupied seat may
                // belong to a cat whose mind is aiming at it.
                const bool cat = std::ranges::any_of(Get<WorldManager>().GetAllCats(), [&](const auto& record) {
                    const auto body = record->Behaviour.template As<CatBehaviour>();
                    return body && body->CatMind() && body->CatMind()->TargetFurnitureInteraction == seat;
                });
                if (!visit && !cat) faults.Note("a seat held by someone gone", played, piece->ItemID);
            }
        }
    };

    for (int stretch = 0; stretch < Stretches; ++stretch) {
        // Starts from 0 in each stretch, so the time away doesn't count as a stall.
        int roomFor = 0;
        // Read again after each pause or restart; otherwise a change in the background would look
        // like an arrival in the first second.
        std::size_t present = Get<WorldManager>().GetAllCustomersInWorld().size();
        for (int second = 0; second < PlayedSeconds; ++second, ++played) {
            Frames(Runtime::FramesPerSecond);
            const std::size_t now = Get<WorldManager>().GetAllCustomersInWorld().size();
            // Compares once a second, so a guest who comes in as another leaves isn't counted. The
            // total is a lower bound.
            if (now > present) ++arrivals;
            // Counts the seconds in a row in which a customer could have come and none did. An
            // arrival or a full café sets it back to 0, and the 31st such second is a fault.
            roomFor = now > present || !Cafe<CustomerManager>().ShouldCustomerArrive() ? 0 : roomFor + 1;
            present = now;
            if (roomFor > LongestWaitForArrival) faults.Note("arrivals stalled", played, "room for a customer");
            // Serving comes after the count of arrivals and before the check of cells and seats,
            // so the check also sees the visits begun in this second.
            serveWhoWaits(second);
            checkNothingHeldForTheGone();
        }
        // True for stretches 3, 7 and 11: three restarts from a save, and nine pauses in the
        // running game.
        if (stretch % 4 == 3) {
            Get<PersistenceManager>().SaveGame();
            // The clock moves on between saving and loading, so the loaded café finds its visits
            // overdue.
            _host.Advance(AwaySeconds);
            LoadCafe();
        } else {
            auto& pause = Cafe<GamePauseManager>();
            pause.TriggerOnGamePaused();
            _host.Advance(AwaySeconds);
            pause.TriggerOnGameResumed();
        }
        // Checked before any frame runs, so whatever ended in the background must have let go
        // during the resume or the load itself.
        checkNothingHeldForTheGone();
    }
    EXPECT_THAT(faults.Lines(), testing::IsEmpty());
    // Visits of 90 s, three customers at a time, in 30 minutes of play.
    EXPECT_GT(served, 40);
    // Three visits of 90 s side by side fit about 60 times into 1800 s, so 40 leaves room for
    // walking in and waiting.
    EXPECT_GT(arrivals, 40);
}

}  // namespace
}  // namespace Purrlane

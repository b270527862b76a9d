/*
 * Checks the sessions in which a guest holds a cat: what they pay, how long they last, how they
 * play out on both bodies, how they are drawn and what a save keeps of them. Each test first calls
 * StartCafe, which puts cats, guests and sessions into a world and opens the café on it, and then
 * reaches the live records through static lookups by ID. The tables on hearts and lengths work on
 * loose cats and guests that never enter that world. The other tests run frames of the café and
 * look at the session, the guest's body and the cat's body together.
 */
#include <gmock/gmock.h>

#include "customers/body/customer_animator.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/rig/rig.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"

namespace Purrlane {
namespace {

// The starts of saved sessions are counted back from this moment, so a session 10 seconds old has
// to come out of the save with a start of exactly 09:59:50.
const DateTime Opening(2027, 1, 1, 10, 0, 0);

// Tests fill this by position, as in {"guest-1", 8} for the ID and the wished level, so reordering
// the fields changes what the tests say.
struct SavedGuest {
    const char* ID;
    int DesiredLevel = 1;
    std::vector<CatTrait> Wishes{CatTrait::Friendly};
    bool IsPicky = false;
    Vec2 Position{0.5f, -1.0f};
};

// GuestID need not belong to a SavedGuest. Naming a guest who is not in the save is how a test
// makes an orphaned session.
struct SavedSession {
    const char* GuestID;
    const char* CatID;
    double SecondsAgo = 10;
    // This is not the length a restart works out in the save test, which is 300 for a picky guest
    // with a level 5 cat, so a length taken over from the save would show.
    double SavedLength = 100;
};

/// The café of a player with a few cats and guests, started from a hand-written save.
class SessionsTest : public GameTest {
protected:
    void StartCafe(const std::vector<std::pair<const char*, int>>& cats, const std::vector<SavedGuest>& guests = {},
                   const std::vector<SavedSession>& sessions = {}) {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld();
        // A cat has been brushed here before, so none asks for a new player's first brushing as the café opens.
        world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::Minigame, 1);
        float x = -2;
        for (const auto& [id, level] : cats) {
            const auto cat = AddCat(world, id, level);
            // x is raised before it is stored, so the first cat stands at -1, the second at 0, and
            // so on in a row.
            cat->PositionX = x += 1;
            cat->PositionY = -2;
        }
        for (const SavedGuest& saved : guests) {
            auto guest = std::make_shared<CustomerInstance>();
            guest->InstanceID = saved.ID;
            guest->IsInWorld = true;
            guest->Arrived = true;
            guest->DesiredLevel = saved.DesiredLevel;
            guest->DesiredTraits = saved.Wishes;
            guest->IsPicky = saved.IsPicky;
            guest->PositionX = saved.Position.x;
            guest->PositionY = saved.Position.y;
            // The arrival equals the clock at opening, so none of the guest's waiting time has
            // passed when a test begins.
            guest->ArriveTime = Opening;
            guest->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            guest->HasPaired = std::ranges::any_of(sessions, [&](auto& s) { return s.GuestID == saved.ID; });
            world.CustomerInstanceDB->AddInstance(guest);
        }
        for (const SavedSession& saved : sessions) {
            auto session = std::make_shared<CatInteractionInstance>();
            session->CustomerID = saved.GuestID;
            session->CatID = saved.CatID;
            session->InteractionStartTime = Opening - TimeSpan::FromSeconds(saved.SecondsAgo);
            session->SessionTime = TimeSpan::FromSeconds(saved.SavedLength);
            // The match counts as already played, which is the state of a session that a save
            // caught midway.
            session->HasDoneMatchAnimation = true;
            world.CatInteractionInstanceDB->AddInstance(session);
        }
        // ASSERT_TRUE may only stand in a function returning void, so this helper can hand nothing
        // back. A failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Takes no world, unlike StartCafe, so the café opens on what the last SaveGame wrote. Look
    // records up again afterwards instead of using pointers from before.
    void LoadCafe() { ASSERT_TRUE(OpenCafe()); }

    static InteractionManager& Sessions() { return Cafe<InteractionManager>(); }
    static std::shared_ptr<CatInstance> Cat(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    static std::shared_ptr<CustomerInstance> Guest(const char* id) {
        return Get<WorldManager>().GetCustomerForInstanceID(id);
    }
    // Searches the world's sessions by the guest's ID and gives null when there is none, which is
    // what the check for a dropped orphan relies on.
    static std::shared_ptr<CatInteractionInstance> SessionOf(const char* guestID) {
        for (const auto& session : Get<WorldManager>().GetAllCatInteractions()) {
            if (session->CustomerID == guestID) return session;
        }
        return nullptr;
    }
    // The cat is built from its database row but never added to the world, so Cat() does not find
    // it and its level can be chosen per case.
    static std::shared_ptr<CatInstance> LooseCat(const char* id, int level) {
        auto cat = std::make_shared<CatInstance>(Get<DataManager>().CatsDB.GetByID(id));
        cat->ItemID = id;
        cat->Level = level;
        return cat;
    }
    // The two arguments are independent, so a VIP can have told paragraphs while its first session
    // still counts as undone. The table of lengths needs that: VIP(2, false) stays 7200 seconds,
    // VIP(1, false) only 20.
    static std::shared_ptr<VIPCustomerInstance> VIP(int paragraphs, bool shownAsVIP) {
        auto vip = std::make_shared<VIPCustomerInstance>(*Get<DataManager>().VIPCustomerDB.GetByID("VIP_001"));
        vip->NoParagraphsUnlocked = paragraphs;
        vip->HasDoneFirstSession = shownAsVIP;
        vip->Data = Get<DataManager>().VIPCustomerDB.GetByID("VIP_001");
        // Set for a known VIP only. The unknown one in the table of hearts is expected to earn no
        // bonus.
        if (shownAsVIP) vip->UnlockedTraits = {CatTrait::Cuddly};
        return vip;
    }
    // Reads the node of the live body and not the PositionX and PositionY of the record, so the
    // record must have a Behaviour.
    static Vec2 PositionOf(const std::shared_ptr<ItemInstance>& record) {
        return record->Behaviour->GetNode().Position();
    }
};

// The guest stays outside the world and carries just the fields that decide pay and length. The
// order of the wishes matters, as only the first can earn a plain guest a bonus.
std::shared_ptr<CustomerInstance> Plain(int desiredLevel, std::vector<CatTrait> wishes, bool picky = false,
                                        const char* desiredCat = "") {
    auto guest = std::make_shared<CustomerInstance>();
    guest->DesiredLevel = desiredLevel;
    guest->DesiredTraits = std::move(wishes);
    guest->IsPicky = picky;
    guest->DesiredCatID = desiredCat;
    return guest;
}

// Each bonus above zero in the table is a tenth of the base, rounded up: 5 gives 1, 11 gives 2, 55
// gives 6. The doubling has to come first, because a top cat's 110 gives 11, while a tenth of the
// undoubled 55 would give only 6.
TEST_F(SessionsTest, HeartsComeFromTheRightRowAndOnlyTheFirstWishEarnsABonus) {
    StartCafe({{"CAT_003", 1}});
    using enum CatTrait;
    struct Case {
        const char* Why;
        std::shared_ptr<CustomerInstance> Customer;
        const char* CatID;
        int CatLevel;
        int Base, Bonus;
    };
    // Where a case is about whose level picks the row, the two levels differ. With a level 5 cat,
    // a guest wishing for level 3 pays 5 and a picky one wishing for level 1 pays 11, so reading
    // the wrong level changes the number.
    const std::vector<Case> cases{
        {"a plain guest is paid by its wished level", Plain(3, {Friendly}), "CAT_003", 5, 5, 1},
        {"a second wish sounds the match but pays no bonus", Plain(3, {Shy, Friendly}), "CAT_003", 5, 5, 0},
        {"a picky guest is paid by the cat's level", Plain(1, {Friendly}, true), "CAT_003", 5, 11, 2},
        {"a guest wanting one cat is paid by its wished level", Plain(3, {Friendly}, false, "CAT_003"), "CAT_003", 5, 5,
         1},
        {"the cat's rarity picks the column", Plain(4, {Gentle}), "CAT_007", 4, 12, 2},
        {"a top cat earns double before the bonus is taken", Plain(10, {Friendly}), "CAT_003", 10, 110, 11},
        {"a VIP not yet known is paid by the cat's level", VIP(0, false), "CAT_010", 2, 3, 0},
        {"a known VIP is paid the top row's common hearts and any wish counts", VIP(1, true), "CAT_012", 3, 55, 6},
        {"a VIP who told all pays double", VIP(4, true), "CAT_004", 10, 220, 22},
    };
    for (const Case& c : cases) {
        const auto cat = LooseCat(c.CatID, c.CatLevel);
        EXPECT_EQ(Sessions().GetFinalBaseRewardForInteraction(*c.Customer, *cat), c.Base) << c.Why;
        EXPECT_EQ(Sessions().GetFinalBonusRewardForInteraction(*c.Customer, *cat), c.Bonus) << c.Why;
    }
}

// Pay and length choose their rows separately. The guest who wants one cat pays 5 by its own level
// 3 in the table of hearts, yet stays 300 seconds here by the cat's level 5, so the two choices
// must not be merged.
TEST_F(SessionsTest, ASessionsLengthFollowsItsOwnRowsAndItsCatsTraitSetsItsSleepiness) {
    StartCafe({{"CAT_003", 1}});
    struct Case {
        const char* Why;
        std::shared_ptr<CustomerInstance> Customer;
        const char* CatID;
        int CatLevel;
        double Seconds;
        float FallAsleep;
    };
    // The same level 5 cat gives 90 seconds to a guest wishing for level 3 and 300 to a picky one.
    // The chance of falling asleep changes with the cat and not with the guest: 0.6 for CAT_012,
    // 0.2 for the others.
    const std::vector<Case> cases{
        {"a plain guest stays as long as its wished level's row", Plain(3, {}), "CAT_003", 5, 90, 0.2f},
        {"a picky guest stays by the cat's level", Plain(1, {}, true), "CAT_003", 5, 300, 0.2f},
        {"a guest wanting one cat stays by the cat's level, though paid by its own", Plain(3, {}, false, "CAT_003"),
         "CAT_003", 5, 300, 0.2f},
        {"an uncommon cat stays longer", Plain(2, {}), "CAT_012", 2, 70, 0.6f},
        {"a VIP who has begun to open up stays two hours", VIP(2, false), "CAT_010", 1, 7200, 0.2f},
        {"a VIP who told one paragraph on a first visit keeps the table", VIP(1, false), "CAT_010", 1, 20, 0.2f},
    };
    for (const Case& c : cases) {
        // Length and sleepiness are settled during creation from the guest, the cat, the session
        // manager and the clock, so the other collaborators may be null here. The walking test
        // further down passes nearly all of them.
        const auto session =
            CatInteractionInstance::Create(&Sessions(), nullptr, &Get<TimeManager>(), nullptr, nullptr, c.Customer,
                                           nullptr, nullptr, LooseCat(c.CatID, c.CatLevel), nullptr, nullptr);
        EXPECT_DOUBLE_EQ(session->SessionTime.TotalSeconds(), c.Seconds) << c.Why;
        EXPECT_FLOAT_EQ(session->P_FALL_ASLEEP, c.FallAsleep) << c.Why;
        // No frame runs between Create and this line, so the start is still the current time and
        // the whole length is left.
        EXPECT_EQ(session->InteractionStartTime, Get<TimeManager>().GetTime());
        EXPECT_DOUBLE_EQ(session->GetTimeLeftInInteraction().TotalSeconds(), c.Seconds);
    }
}

TEST_F(SessionsTest, ACatDroppedOnAGuestPlaysItsMatchThenStaysUntilTheTimeIsUpAndIsHandedBack) {
    StartCafe({{"CAT_003", 2}}, {{"guest-1", 2, {CatTrait::Friendly}}});
    const auto guest = Guest("guest-1");
    ASSERT_TRUE(guest && guest->Behaviour);
    const auto body = guest->Behaviour.As<CustomerBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return body->HasReachedTarget; }, 20)) << "she has taken her place to wait";
    // As serving does: she stands still, and the cat comes from the player's finger, not from a walk.
    body->CustomerMind()->MoveInterrupt();
    Cat("CAT_003")->Behaviour.As<CatBehaviour>()->CatMind()->MoveInterrupt();
    // Her facing is fixed because the cat's place depends on it: the check below expects the cat
    // 0.8 to the left of her.
    body->Renderer().As<CustomerAnimator>()->SetFaceLeft(true);

    const auto session = Sessions().CreateNewCatInteraction(guest, Cat("CAT_003"));
    EXPECT_EQ(Sessions().CreateNewCatInteraction(guest, Cat("CAT_003")), session) << "one session a guest";
    EXPECT_EQ(Get<WorldManager>().GetAllCatInteractions().size(), 1u);
    EXPECT_TRUE(guest->HasPaired);
    EXPECT_DOUBLE_EQ(session->SessionTime.TotalSeconds(), 45);

    // The match, the rewards and the registration are checked after a few frames and not right
    // after creation, since the session plays its part in the running café.
    Frames(3);
    ASSERT_FALSE(session->AnimationHistory.empty());
    // StartCafe says nothing about the guest's sex, so the match may come from either set.
    EXPECT_TRUE(InteractionManager::PerfectMatchAnimationPairsFemale.contains(session->AnimationHistory.front()) ||
                InteractionManager::PerfectMatchAnimationPairsMale.contains(session->AnimationHistory.front()))
        << session->AnimationHistory.front();
    // Level 2 pays 3, and a tenth of that rounds up to a bonus of 1.
    EXPECT_EQ(session->InteractionBaseReward, 3);
    EXPECT_EQ(session->InteractionBonusReward, 1);
    EXPECT_TRUE(Sessions().IsRegistered(session));
    const Vec2 spot = PositionOf(guest) + Vec2{-0.8f, 0};
    EXPECT_NEAR(glm::distance(PositionOf(Cat("CAT_003")), spot), 0, 0.01f) << "the cat jumps in front of her";

    // The limit of 60 leaves room beyond the session's 45 seconds. The end need not fall on the
    // exact moment, so the next check asks for at least the full length.
    ASSERT_TRUE(RunUntil([&] { return session->InteractionHasConcluded; }, 60));
    EXPECT_GE(Get<TimeManager>().GetTime() - session->InteractionStartTime, session->SessionTime);
    EXPECT_GT(session->AnimationHistory.size(), 3u) << "pairs followed the match";
    EXPECT_FALSE(Sessions().IsRegistered(session));
    // Being handed back means that all three ties are undone: the bone attachment, the interaction
    // flag and the locked sorting order. A tie left behind would keep the cat bound to a guest
    // whose session is over.
    const auto cat = Cat("CAT_003")->Behaviour.As<CatBehaviour>();
    EXPECT_FALSE(cat->IsAttachedToCustomerBone);
    EXPECT_FALSE(cat->IsInteractingWithCustomer);
    EXPECT_TRUE(cat->CatMind().As<AIBase>()->Animator.As<CatAnimator>()->ShouldUpdateRendererSortingOrder);

    // Concluding ends the play and the registration. The test removes the session's record from
    // the world with this separate call.
    Sessions().DestroyCatInteractionInstance(session);
    EXPECT_TRUE(Get<WorldManager>().GetAllCatInteractions().empty());
}

// Offsets count from the guest's base renderer, and a higher one is drawn further in front. While
// she holds the cat, her right arm at 5 covers its body at 3 but not its ear at 7 or head at 9.
// While she pats it, the arm at 8 lies over the whole cat, whose parts are at 2, 4 and 6.
TEST_F(SessionsTest, TheCatIsDrawnBetweenTheGuestsBackAndNearArmAndInFrontOfItWhilePatted) {
    StartCafe({{"CAT_003", 8}}, {{"guest-1", 8}});
    const auto session = Sessions().CreateNewCatInteraction(Guest("guest-1"), Cat("CAT_003"));
    Frames(2);
    const auto customer = Guest("guest-1")->Behaviour.As<CustomerBehaviour>()->Renderer().As<CustomerAnimator>();
    const auto cat = Cat("CAT_003")->Behaviour.As<CatBehaviour>()->CatMind().As<AIBase>()->Animator.As<CatAnimator>();
    struct Case {
        const char* CatAnimation;
        int CatBody, CatEar, CatHead, RightArm;
    };
    // Holding and patting are each tried under two animation names, so the choice has to cover the
    // kind of animation and not one exact name.
    for (const Case& c : {Case{"Stand_Hold", 3, 7, 9, 5}, Case{"Chair_Hold_Sleep", 3, 7, 9, 5},
                          Case{"Stand_Pat", 2, 4, 6, 8}, Case{"Stand_Pat_Pre", 2, 4, 6, 8}}) {
        // No unlock comes between the rounds, so each lock must overwrite the offsets of the one
        // before, as when the arm goes from 5 to 8.
        session->LockRendererSortingOrders(c.CatAnimation);
        // Read after the lock, because every offset below is measured against the order her base
        // has at that moment.
        const int base = customer->BaseRenderer->SortingOrder();
        EXPECT_FALSE(customer->ShouldUpdateRendererSortingOrder);
        EXPECT_EQ(cat->BaseRenderer->SortingOrder() - base, c.CatBody) << c.CatAnimation;
        EXPECT_EQ(cat->LEarRenderer->SortingOrder() - base, c.CatEar) << c.CatAnimation;
        EXPECT_EQ(cat->HeadRenderer->SortingOrder() - base, c.CatHead) << c.CatAnimation;
        EXPECT_EQ(customer->BackRenderer->SortingOrder() - base, CustomerAnimator::BACK_OFFSET_DEFAULT);
        EXPECT_EQ(customer->LArmRenderer->SortingOrder() - base, CustomerAnimator::L_ARM_OFFSET_DEFAULT);
        EXPECT_EQ(customer->RArmRenderer->SortingOrder() - base, c.RightArm) << c.CatAnimation;
    }
    session->UnlockRendererSortingOrders();
    EXPECT_TRUE(customer->ShouldUpdateRendererSortingOrder);
    EXPECT_TRUE(cat->ShouldUpdateRendererSortingOrder);
}

// The end of a walk could put back an idle pose or let the cat sort itself again. The test
// therefore expects the holding state, the holding animation and the holding offsets 3, 9 and 5 of
// the drawing test above.
TEST_F(SessionsTest, ACarriedCatStaysInHerArmsAndBetweenHerBodyAndNearArmWhenTheWalkEnds) {
    StartCafe({{"CAT_003", 2}}, {{"guest-1", 2}});
    const auto guest = Guest("guest-1");
    const auto body = guest->Behaviour.As<CustomerBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return body->HasReachedTarget; }, 20));
    const auto customer = body->Renderer().As<CustomerAnimator>();
    const auto catBody = Cat("CAT_003")->Behaviour.As<CatBehaviour>();
    const auto cat = catBody->CatMind().As<AIBase>()->Animator.As<CatAnimator>();
    // A session held standing, walked by hand rather than by the loop's draws.
    const auto session = CatInteractionInstance::Create(&Sessions(), &Cafe<NavigationManager>(), &Get<TimeManager>(),
                                                        &Cafe<FurnitureManager>(), &Get<DataManager>(), guest, nullptr,
                                                        &Cafe<CustomerManager>(), Cat("CAT_003"),
                                                        &Cafe<MapBoundsManager>(), &Cafe<MapContextManager>());
    // Attachment, lock and state are set by hand before the walk starts, as this session has not
    // gone through the steps that would normally put the cat in her arms.
    catBody->AttachToCustomerBone(body, customer->SkeletonView, CatInteractionInstance::CatBoneName);
    catBody->LockBoneAttachment();
    session->SetInteractionState(CatInteractionState::Standing_Hold);
    // The walk runs as a task of the guest's mind, so it only gets on while RunUntil below lets
    // frames pass.
    body->CustomerMind()->RunTask(session->RunMoveLogic());
    // The walk adds "Moved" to the history when it ends, so the test can wait for that entry
    // without knowing where she goes.
    ASSERT_TRUE(RunUntil([&] { return session->FindInAnimationHistory("Moved", 0); }, 60)) << "the walk ends";

    EXPECT_EQ(session->InteractionState(), CatInteractionState::Standing_Hold);
    EXPECT_EQ(customer->SkeletonView->CurrentAnimation(), "Stand_Hold") << "she holds the cat, not stands idle";
    EXPECT_FALSE(cat->ShouldUpdateRendererSortingOrder) << "the cat is not sorted by its own feet, behind her";
    const int base = customer->BaseRenderer->SortingOrder();
    EXPECT_EQ(cat->BaseRenderer->SortingOrder() - base, 3);
    EXPECT_EQ(cat->HeadRenderer->SortingOrder() - base, 9);
    EXPECT_EQ(customer->RArmRenderer->SortingOrder() - base, 5);
    // This session is never concluded, so a seat taken as the walk's target has to be given back
    // by hand.
    session->FreeTargetSeat();
}

TEST_F(SessionsTest, ASaveKeepsOneLineOfHistoryAndARestartRecomputesTheLengthAndDropsOrphans) {
    // The guest is picky and wishes for level 1, so a length of 300 can only come from the cat's
    // level 5. CAT_001 is really in the café, which leaves the missing guest as the reason for
    // dropping the second session.
    StartCafe({{"CAT_003", 5}, {"CAT_001", 1}}, {{"guest-1", 1, {CatTrait::Friendly}, true}},
              {{"guest-1", "CAT_003"}, {"gone-guest", "CAT_001"}});
    const auto session = SessionOf("guest-1");
    ASSERT_TRUE(session);
    EXPECT_FALSE(SessionOf("gone-guest")) << "its customer has left the world";
    EXPECT_TRUE(Sessions().InteractionsLoaded);
    EXPECT_DOUBLE_EQ(session->SessionTime.TotalSeconds(), 300) << "the picky guest's length follows the cat's level";
    EXPECT_FALSE(session->InteractionShouldConclude);

    // At least three entries are needed first, or trimming the history to one would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return session->AnimationHistory.size() >= 3; }, 120));
    // Copied before saving, because SaveGame also cuts down the history of the live session.
    const std::string last = session->AnimationHistory.back();
    Get<PersistenceManager>().SaveGame();
    EXPECT_THAT(session->AnimationHistory, testing::ElementsAre(last)) << "the running session is trimmed too";
    const Json saved = Json::Parse(Files::Read(_dataFolder.Path / "WorldInstance.json").value());
    // The orphan is gone by now, so the first item must be the session of guest-1.
    const Json& record = saved["CatInteractionInstanceDB"]["Items"].AsArray().at(0);
    EXPECT_EQ(record["CustomerID"].AsString(), "guest-1");
    EXPECT_EQ(record["AnimationHistory"].AsArray().size(), 1u);
    // The length is stored in whole seconds and the start in DateTime's binary form. The start is
    // still 10 seconds before Opening: the restart worked out a new length but did not begin the
    // session anew.
    EXPECT_EQ(record["SessionTimeProxy"].AsInt64(), 300);
    EXPECT_EQ(DateTime::FromBinary(record["InteractionStartTimeProxy"].AsInt64()), Opening - TimeSpan::FromSeconds(10));

    // The level changes in the running café and is saved, so the reload has to work out the length
    // from level 6: 600 seconds instead of 300.
    Cat("CAT_003")->Level = 6;
    Get<PersistenceManager>().SaveGame();
    LoadCafe();
    EXPECT_DOUBLE_EQ(SessionOf("guest-1")->SessionTime.TotalSeconds(), 600) << "a cat that grew stays longer";
}

}  // namespace
}  // namespace Purrlane

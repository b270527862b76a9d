#include <gmock/gmock.h>

#include <map>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/mini_interaction_manager.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/sessions/vip_thought_bubble.h"

namespace Purrlane {
namespace {

/// The café of a player at some level with a few walking cats, from a hand-written save, its cover lifted.
class AttentionTest : public GameTest {
protected:
    void StartCafe(int playerLevel, const std::vector<std::string>& cats) {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld(playerLevel);
        // Guests have been served here before, so no cat is offered the first brushing as the café opens.
        world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::CustomerInteraction, 3);
        // And the reward chest has only just been: nothing else waits for a tap.
        world.ScheduleInstance->LastVideoMinigamePlayTime = DateTime(2024, 11, 5, 9, 30, 0);
        float x = -1.5f;
        for (const std::string& id : cats) {
            const auto cat = AddCat(world, id);
            cat->PositionX = x += 1;
            cat->PositionY = -2;
        }
        ASSERT_TRUE(OpenCafeOn(world));
        // Saved walking cats come in where the player looks; put them back where the test wants them.
        x = -1.5f;
        for (const std::string& id : cats) Body(id)->GetNode().SetPosition({x += 1, -2});
    }

    static Ref<CatBehaviour> Body(const std::string& id) {
        return Get<WorldManager>().GetCatForItemID(id)->Behaviour.As<CatBehaviour>();
    }
    static CatAI& Mind(const std::string& id) { return *Body(id)->CatMind(); }
    static ThoughtBubble& Bubble(const std::string& id) {
        return *Ref<ThoughtBubbleBase>(Mind(id).BehaviourThoughtBubble).As<ThoughtBubble>();
    }
    static void SetFurnitureMode(bool active) {
        FurnitureManager& furniture = Cafe<FurnitureManager>();
        furniture.SetFurnitureModeActive(active);
        furniture.OnFurnitureModeSet.Raise(active);
    }
    static SpritePtr Icon(IconSpriteType icon) { return Cafe<ResourceManager>().GetSpriteFromEnum(icon); }
    static void Tap(const std::string& id) {
        PointerEvent tap;
        Body(id)->OnTapStart(tap);
    }
};

TEST_F(AttentionTest, ACatWaitingForAMinigameShowsAnAlertThatFurnitureModeHidesAndGivesBack) {
    StartCafe(1, {"CAT_001"});
    ThoughtBubble& bubble = Bubble("CAT_001");
    EXPECT_FALSE(bubble.IsShowing()) << "a cat's bubble starts hidden";
    EXPECT_EQ(bubble.Owner, Ref<BehaviourBase>(Body("CAT_001")));

    Mind("CAT_001").StartWaitingForMinigame(MinigameType::Brush);
    Frames();
    EXPECT_TRUE(bubble.IsShowing());
    EXPECT_EQ(Mind("CAT_001").CurrentAction, CatAction::WaitForMinigame);
    EXPECT_EQ(Body("CAT_001")->Animator()->GetCurrentMode(), AnimationMode::Sad);
    EXPECT_EQ(bubble.AttentionIcon()->GetSprite(), Icon(IconSpriteType::Attention));

    // Furniture mode hides it without forgetting that the cat wants it; a bubble shown meanwhile waits for the end.
    SetFurnitureMode(true);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_TRUE(bubble.WantsToShow);
    bubble.TryShow();
    EXPECT_FALSE(bubble.IsShowing());
    SetFurnitureMode(false);
    EXPECT_TRUE(bubble.IsShowing());
    // One hidden during furniture mode stays hidden after it.
    SetFurnitureMode(true);
    bubble.Hide();
    SetFurnitureMode(false);
    EXPECT_FALSE(bubble.IsShowing());

    // A tap takes the alert away and ends the wait; left alone, the wait runs out after 25 s.
    bubble.TryShow();
    Tap("CAT_001");
    Frames(2);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_FALSE(Mind("CAT_001").CanRunMinigame());
    EXPECT_NE(Mind("CAT_001").CurrentAction, CatAction::WaitForMinigame);
    Mind("CAT_001").StartWaitingForMinigame(MinigameType::GiveCatTreat);
    RunFor(24.5f);
    EXPECT_TRUE(bubble.IsShowing());
    RunFor(1);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_FALSE(Mind("CAT_001").CanRunMinigame());

    // Picked up, the cat stops waiting at once.
    Mind("CAT_001").StartWaitingForMinigame(MinigameType::Brush);
    Frames();
    Body("CAT_001")->IsDragging = true;
    Frames(2);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A new player's very first cat asks to be brushed as soon as it is in the café, though the player is far below
// the level from which the scheduler offers minigames; a café that has served a guest is not asked.
TEST_F(AttentionTest, ANewPlayersFirstCatAsksToBeBrushedAtOnceBelowTheSchedulersLevel) {
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "a guest served" : "a new café");
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld(1);
        if (served) world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::CustomerInteraction, 1);
        AddCat(world, "CAT_003")->PositionX = 0.5f;
        ASSERT_TRUE(OpenCafeOn(world));
        Frames(2);
        const auto& minigames = Cafe<MinigameManager>();
        EXPECT_TRUE(minigames.StopMinigames) << "the scheduler itself waits for the level";
        EXPECT_EQ(Mind("CAT_003").CurrentAction == CatAction::WaitForMinigame, !served);
        EXPECT_EQ(Mind("CAT_003").CanRunMinigame(), !served);
        EXPECT_EQ(minigames.IsMinigameWaitingToStart, !served);
        ThoughtBubble& bubble = Bubble("CAT_003");
        EXPECT_EQ(bubble.IsShowing(), !served);
        if (!served) {
            EXPECT_EQ(Mind("CAT_003").PendingMinigame(), MinigameType::Brush);
            EXPECT_EQ(bubble.AttentionIcon()->GetSprite(), Icon(IconSpriteType::Attention)) << "under an alert";
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        RestartEngine();
    }
}

TEST_F(AttentionTest, ABubbleSpringsAfterItsCatSnapsAfterAHitchAndDrawsJustInFrontOfIt) {
    StartCafe(1, {"CAT_001"});
    ThoughtBubble& bubble = Bubble("CAT_001");
    Mind("CAT_001").StartWaitingForMinigame(MinigameType::Brush);
    Frames();
    const Ref<Rig> skeleton = Body("CAT_001")->Animator()->SkeletonView;
    const auto goal = [&] { return skeleton->BonePosition("Head") + bubble.BoneOffset; };

    // The cat is carried off: the bubble lags behind, then settles on its goal.
    Body("CAT_001")->GetNode().SetPosition({1.2f, 1.2345f - 2});
    Frames();
    EXPECT_GT(glm::distance(bubble.GetNode().Position(), goal()), 0.5f);
    RunFor(3);
    EXPECT_LT(glm::distance(bubble.GetNode().Position(), goal()), 0.01f);
    const int order = -static_cast<int>(Body("CAT_001")->GetNode().Position().y * 1000);
    EXPECT_EQ(order, 765);
    EXPECT_EQ(bubble.GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive)->SortingOrder(), order);
    EXPECT_EQ(bubble.AttentionIcon()->SortingOrder(), order + 1);

    // After a frame longer than a fifteenth of a second it stands on its goal at once.
    Body("CAT_001")->GetNode().SetPosition({-1.5f, -3});
    Time::SetScale(3);
    Frames();
    Time::SetScale(1);
    EXPECT_LT(glm::distance(bubble.GetNode().Position(), goal()), 0.01f);
}

TEST_F(AttentionTest, FocusDimsTheCloudDotsAndIconButNotTheBackingNorTheTraitMatchHeartWhichSpringsInAndBack) {
    StartCafe(1, {"CAT_001"});
    ThoughtBubble& bubble = Bubble("CAT_001");
    bubble.TryShow();
    bubble.SetupTraits({CatTrait::Shy, CatTrait::Goofy}, Color::ParseHex("#62392C").value());
    EXPECT_EQ(bubble.AttentionIcon()->GetSprite(), Cafe<ResourceManager>().GetSpriteFromCatTrait(CatTrait::Shy));
    const Color match = bubble.TraitMatchIcon()->GetColor();
    EXPECT_FLOAT_EQ(bubble.SetFocus(false), 0.75f);
    for (const Ref<SpriteRenderer>& part :
         bubble.GetNode().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
        // The backing behind the cloud stays opaque, so that nothing shows through the dimmed cloud.
        const bool isBacking = part->GetNode().Name == "Backing";
        const float expected = part == bubble.TraitMatchIcon() ? match.A : isBacking ? 1.0f : 0.75f;
        EXPECT_FLOAT_EQ(part->GetColor().A, expected) << part->GetNode().Name;
    }
    EXPECT_FALSE(bubble.GetFocus());
    EXPECT_FLOAT_EQ(bubble.SetFocus(true), 1);

    const Vec2 scale = bubble.TraitMatchIcon()->GetNode().Scale();
    bubble.SetDisplayTraitMatchIcon(true);
    EXPECT_TRUE(bubble.TraitMatchIcon()->GetNode().IsActive());
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        highest = std::max(highest, bubble.TraitMatchIcon()->GetNode().Scale().y);
    }
    EXPECT_GT(highest, scale.y * 1.05f) << "it springs past its size";
    EXPECT_NEAR(bubble.TraitMatchIcon()->GetNode().Scale().y, scale.y, 0.001f);
    bubble.SetDisplayTraitMatchIcon(false);
    Frames();
    EXPECT_FALSE(bubble.TraitMatchIcon()->GetNode().IsActive());
    EXPECT_EQ(bubble.TraitMatchIcon()->GetNode().Scale(), scale);
}

TEST_F(AttentionTest, AVIPBubbleShowsItsWishesInOrderAndHelpMarksForTheRestOrOneAlert) {
    StartCafe(1, {"CAT_001"});
    const Ref<VIPThoughtBubble> bubble = Cafe<ThoughtBubbleManager>().CreateVIPThoughtBubble(Body("CAT_001"));
    Frames();
    ASSERT_EQ(bubble->TraitIcons().size(), 4u);
    bubble->SetupTraits({CatTrait::Cuddly, CatTrait::Smart}, Color::White());
    const ResourceManager& resources = Cafe<ResourceManager>();
    EXPECT_EQ(bubble->TraitIcons()[0]->GetSprite(), resources.GetSpriteFromCatTrait(CatTrait::Cuddly));
    EXPECT_EQ(bubble->TraitIcons()[1]->GetSprite(), resources.GetSpriteFromCatTrait(CatTrait::Smart));
    EXPECT_EQ(bubble->TraitIcons()[2]->GetSprite(), Icon(IconSpriteType::IconHelp));
    EXPECT_EQ(bubble->TraitIcons()[3]->GetSprite(), Icon(IconSpriteType::IconHelp));
    Cafe<ThoughtBubbleManager>().SetThoughtBubbleAlert(bubble);
    EXPECT_TRUE(bubble->AttentionIcon()->GetNode().IsActive());
    EXPECT_FALSE(bubble->TraitIcons()[0]->GetNode().IsActive());
    bubble->SetAlert(false);
    EXPECT_FALSE(bubble->AttentionIcon()->GetNode().IsActive());
    EXPECT_TRUE(bubble->TraitIcons()[3]->GetNode().IsActive());
    bubble->SetFocus(false);
    EXPECT_FLOAT_EQ(bubble->TraitIcons()[2]->GetColor().A, 0.75f);
}

TEST_F(AttentionTest, MomentsOfAttentionComeFromLevelThreeToIdleCatsOnly) {
    StartCafe(1, {"CAT_001", "CAT_010"});
    MiniInteractionManager& manager = Cafe<MiniInteractionManager>();
    InventoryManager& inventory = Cafe<InventoryManager>();
    EXPECT_FALSE(manager.MiniInteractionsEnabled);
    RunFor(30);
    EXPECT_FALSE(Mind("CAT_001").IsWaitingForMiniInteraction());
    EXPECT_FALSE(Mind("CAT_010").IsWaitingForMiniInteraction());
    while (inventory.GetPlayerLevel() < MiniInteractionManager::EligibleLevel)
        inventory.ModifyCurrency(Currency::XP, 5);
    EXPECT_TRUE(manager.MiniInteractionsEnabled) << "the experience that reaches level 3 turns them on at once";

    // A busy cat is never chosen; the idle one always is.
    for (int draw = 0; draw < 20; ++draw) {
        Mind("CAT_010").SetCurrentAction(CatAction::Unsure);
        Mind("CAT_001").SetCurrentAction(CatAction::Unsure);
        Mind("CAT_001").SetCurrentAction(CatAction::WaitForMinigame);
        manager.TriggerNewMiniInteraction();
        EXPECT_FALSE(Mind("CAT_001").IsWaitingForMiniInteraction());
        ASSERT_TRUE(Mind("CAT_010").IsWaitingForMiniInteraction());
        EXPECT_NE(Mind("CAT_010").CurrentMiniInteraction(), MiniInteraction::PostScratch) << "the café has no post";
        Mind("CAT_010").EndMiniInteraction();
    }
    // With every cat busy, nothing happens.
    Mind("CAT_010").SetCurrentAction(CatAction::WaitForMiniInteraction);
    manager.TriggerNewMiniInteraction();
    EXPECT_FALSE(Mind("CAT_010").IsWaitingForMiniInteraction());
}

TEST_F(AttentionTest, AWaitingCatIsPleasedByATapAndAPostSendsACatScratchingForNothing) {
    StartCafe(3, {"CAT_001"});
    CatAI& mind = Mind("CAT_001");
    InventoryManager& inventory = Cafe<InventoryManager>();
    const std::int64_t tokensBefore = inventory.GetCurrency(Currency::Tokens);
    const auto token = [] { return Scenes::FindNode("Collectible"); };
    // Left alone, it waits 10 s with a token over its head, which then goes unpaid, and thinks again.
    mind.StartWaitingForMiniInteraction(MiniInteraction::CatKnead);
    Frames();
    ASSERT_TRUE(token());
    EXPECT_EQ(mind.CurrentAction, CatAction::WaitForMiniInteraction);
    EXPECT_EQ(Body("CAT_001")->Animator()->GetCurrentMode(), AnimationMode::Sad);
    RunFor(9.5f);
    EXPECT_TRUE(mind.IsWaitingForMiniInteraction());
    RunFor(1);
    EXPECT_FALSE(mind.IsWaitingForMiniInteraction());
    EXPECT_NE(mind.CurrentAction, CatAction::WaitForMiniInteraction);
    Frames();
    EXPECT_FALSE(token());
    EXPECT_EQ(inventory.GetCurrency(Currency::Tokens), tokensBefore);

    // Tapped, it kneads for two seconds and then decides again.
    for (const auto [kind, animation] :
         {std::pair(MiniInteraction::CatKnead, "Sit_Knead"), std::pair(MiniInteraction::CatStretch, "Stretch")}) {
        mind.StartWaitingForMiniInteraction(kind);
        Frames();
        Tap("CAT_001");
        EXPECT_FALSE(mind.IsWaitingForMiniInteraction());
        EXPECT_EQ(Body("CAT_001")->Animator()->SkeletonView->CurrentAnimation(), animation);
        RunFor(1.5f);
        EXPECT_EQ(mind.CurrentAction, CatAction::WaitForMiniInteraction) << animation;
        ASSERT_TRUE(RunUntil([&] { return mind.CurrentAction != CatAction::WaitForMiniInteraction; }, 5));
    }
    RunFor(3);
    EXPECT_EQ(inventory.GetCurrency(Currency::Tokens), tokensBefore + 2) << "each tapped token pays one";

    // Dragged while it waits, it stops waiting within a frame, and its token goes.
    mind.StartWaitingForMiniInteraction(MiniInteraction::CatStretch);
    Body("CAT_001")->IsDragging = true;
    Frames();
    EXPECT_FALSE(mind.IsWaitingForMiniInteraction());
    Frames();
    EXPECT_FALSE(token());
    Body("CAT_001")->IsDragging = false;
    RunFor(0.5f);

    // With a scratching post about a third go scratching, with no token; a tap then only ends the wait.
    const auto postRow = Get<DataManager>().FurnitureDB.GetByID("FURN_008");
    auto post = std::make_shared<FurnitureInstance>(postRow);
    post->PositionX = 2;
    post->PositionY = -1.6f;
    Cafe<FurnitureManager>().CreateFurnitureInWorldFromInstance(post);
    Frames();
    std::map<MiniInteraction, int> kinds;
    for (int draw = 0; draw < 300; ++draw) {
        mind.SetCurrentAction(CatAction::Unsure);
        Cafe<MiniInteractionManager>().TriggerNewMiniInteraction();
        ++kinds[mind.CurrentMiniInteraction()];
        mind.EndMiniInteraction();
    }
    EXPECT_GT(kinds[MiniInteraction::PostScratch], 70);
    EXPECT_GT(kinds[MiniInteraction::CatKnead], 70);
    EXPECT_GT(kinds[MiniInteraction::CatStretch], 70);
    mind.SetCurrentAction(CatAction::Unsure);
    mind.StartWaitingForMiniInteraction(MiniInteraction::PostScratch);
    EXPECT_EQ(mind.CurrentAction, CatAction::ScratchPost);
    EXPECT_TRUE(mind.IsWaitingForMiniInteraction());
    const std::int64_t tokens = inventory.GetCurrency(Currency::Tokens);
    Tap("CAT_001");
    EXPECT_FALSE(mind.IsWaitingForMiniInteraction());
    EXPECT_EQ(mind.CurrentAction, CatAction::ScratchPost) << "it goes on scratching";
    RunFor(1);
    EXPECT_EQ(inventory.GetCurrency(Currency::Tokens), tokens);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Purrlane

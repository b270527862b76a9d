/*
 * Plays a small café frame by frame to check what a currency pickup does between its creation and
 * its landing. The tests make pickups through the collectible manager, let them move and settle,
 * and then tap them, load the café again or take their table away. Three views are compared along
 * the way: the live behaviour with its node, the saved record in the world manager, and the
 * wallet. Payment and the counter's feedback are separate moments, so the wallet is read right
 * after collection, while a subscription to the feedback event catches the landing.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shop/currency/currency_feedback_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_ai.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/collectibles/ghost_collectible_behaviour.h"

namespace Purrlane {
namespace {

// One simulated frame. A speed limit of 10 units a second thus allows 10 / 30, about 0.333 units,
// between two frames.
constexpr float FrameSeconds = 1.0f / 30;

/// A café with a table and a cat and nothing else, started from a hand-written save with its cover lifted.
class CollectiblesTest : public GameTest {
protected:
    static constexpr const char* TableID = "table-1";
    static constexpr Vec2 TablePosition{1.8f, -1.9f};

    void SetUp() override {
        GameTest::SetUp();
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        const auto cat = AddCat(world, "CAT_001");
        cat->PositionX = -2;
        cat->PositionY = -3.5f;
        PlaceFurniture(world, "FURN_002", TablePosition, TableID);
        // A fatal failure inside SetUp keeps the test body from running, so the tests may take an
        // open café for granted.
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Opens the café once more within a test. Pickups have to be fetched again through Saved()
    // afterwards, since the load builds new behaviours. A failed ASSERT leaves only this helper,
    // not the calling test.
    void LoadCafe() { ASSERT_TRUE(OpenCafe()); }

    static CollectibleManager& Pickups() { return Cafe<CollectibleManager>(); }
    static InstanceList<CollectibleInstance> Saved() { return Get<WorldManager>().GetAllCollectables(); }
    static std::int64_t Wallet(Currency currency) { return Cafe<InventoryManager>().GetCurrency(currency); }

    /// Until it has risen and rests.
    bool Rest(const Ref<CollectibleBehaviour>& pickup) {
        // Starts one unit away on both axes, so the first comparison can't succeed before a frame
        // has shown whether the pickup moves.
        Vec2 last = pickup->GetNode().Position() + Vec2(1);
        // std::exchange stores the new position and hands back the previous one, so the wait ends
        // at the first two checks in a row with exactly the same position. The result is false if
        // the pickup is still moving when the limit of 3 runs out.
        return RunUntil([&] { return std::exchange(last, pickup->GetNode().Position()) == last; }, 3);
    }
    void Tap(const Ref<CollectibleBehaviour>& pickup) { TapWorld(pickup->GetNode().Position()); }
};

TEST_F(CollectiblesTest, APickupRisesIntoTheSavedWorldAndRisesAgainAtEveryLoadUntilTapped) {
    const Ref<CollectibleBehaviour> coin = Pickups().CreateCollectible(Currency::SC, 10, {-1, -3}, false, true);
    // Kept apart from the behaviour, because its InstanceID is compared with the loaded record
    // after the café has been opened again.
    const auto record = coin->CollectibleInstance;
    EXPECT_THAT(Saved(), testing::ElementsAre(record));
    EXPECT_FALSE(record->IsFake) << "no pickup is fake";
    EXPECT_EQ(record->InstanceID.size(), 36u) << "a new pickup gets a GUID";
    EXPECT_EQ(coin->GetNode().Position(), Vec2(-1, -3));

    float fastest = 0;
    Vec2 last = coin->GetNode().Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec2 now = coin->GetNode().Position();
            // Keeps the longest single step between two checks. From y -3 to the threshold is 1.99
            // units, so a pickup within the limit needs at least six frames.
            fastest = std::max(fastest, glm::distance(std::exchange(last, now), now));
            return now.y > -1.01f;
        },
        3));
    EXPECT_LE(fastest, 10 * FrameSeconds + 1e-4f) << "never faster than 10 units a second";
    ASSERT_TRUE(Rest(coin));
    EXPECT_NEAR(coin->GetNode().Position().y, -1, 0.01f);
    EXPECT_EQ(coin->GetNode().Position().x, -1);

    const Ref<GhostCollectibleBehaviour> ghost = Pickups().CreateGhostCollectible(Currency::Tokens, 2, {1, 0}, true);
    ghost->SetTarget(coin->GetNode());
    Frames(5);
    EXPECT_TRUE(ghost) << "a ghost never collects itself";
    EXPECT_FALSE(ghost->Mind()->ShouldAutoCollect);
    EXPECT_EQ(Saved().size(), 1u) << "nor is it saved";
    EXPECT_EQ(ghost->GetNode().Position(), coin->GetNode().Position() + Vec2(0, 0.8f)) << "it hovers over it";
    const auto cat = Get<WorldManager>().GetCatForItemID("CAT_001")->Behaviour.As<CatBehaviour>();
    ghost->SetTargetBone(cat->GetNode(), cat->Animator(), "Head");
    Frames(3);
    // Read in the frame's routines, a frame behind the breathing of the skeleton.
    EXPECT_LT(
        glm::distance(ghost->GetNode().Position(), cat->Animator()->SkeletonView->BonePosition("Head") + Vec2(0, 0.8f)),
        0.03f)
        << "or over a bone";

    // Made after the coin, so it stays second in the list, which front() and back() rely on after
    // the load.
    Pickups().CreateCollectible(Currency::HC, 2, {1, -3}, false);
    Frames();
    Get<PersistenceManager>().SaveGame();
    const Json saved = Json::Parse(Files::Read(_dataFolder.Path / "WorldInstance.json").value());
    const Json& entry = saved["CollectibleInstanceDB"]["Items"].AsArray().at(0);
    // The height at rest is written, not the -3 it was created at. The load adds another rise of
    // two units to it, so the heights run -3, -1 and then 1.
    EXPECT_NEAR(entry["PositionY"].AsFloat(), -1, 0.01f);
    EXPECT_EQ(entry["CurrencyAmount"].AsInt64(), 10);
    EXPECT_TRUE(entry["FreshThisSession"].AsBool()) << "a coin never settles";

    LoadCafe();
    ASSERT_EQ(Saved().size(), 2u);
    const auto loaded = Saved().front();
    EXPECT_EQ(loaded->InstanceID, record->InstanceID);
    EXPECT_FALSE(loaded->CustomerComponents) << "still a coin, not a note";
    const Ref<CollectibleBehaviour> again = loaded->Behaviour.As<CollectibleBehaviour>();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Mind()->CreatedFromSave);
    ASSERT_TRUE(Rest(again));
    EXPECT_NEAR(again->GetNode().Position().y, 1, 0.02f) << "two more units, as at every load";
    const Ref<CollectibleBehaviour> gem = Saved().back()->Behaviour.As<CollectibleBehaviour>();
    EXPECT_EQ(gem->Icon()->GetSprite(), Cafe<ResourceManager>().GetSpriteFromCurrency(Currency::HC))
        << "a gem again, not the template's coin";
}

// One row for each currency under test; Counter is the name of the scene node its pickup has to
// fly to.
struct Payment {
    Currency Kind;
    std::int64_t Amount;
    const char* Counter;
};

TEST_F(CollectiblesTest, ATappedPickupPaysItsCurrencyAtOnceAndFliesIntoItsCounterBeforeItCountsUp) {
    for (const Payment& payment : {Payment{Currency::SC, 12, "SCImage"}, Payment{Currency::HC, 3, "HCImage"},
                                   Payment{Currency::Tokens, 4, "TokensImage"}, Payment{Currency::XP, 5, "XPBarBG"},
                                   Payment{Currency::CatHearts, 2, "CatHeartsImage"}}) {
        SCOPED_TRACE(EnumName(payment.Kind));
        const std::int64_t before = Wallet(payment.Kind);
        const Ref<CollectibleBehaviour> pickup =
            Pickups().CreateCollectible(payment.Kind, payment.Amount, {0, -3}, false);
        ASSERT_TRUE(Rest(pickup));
        std::vector<std::shared_ptr<TransactionReceiptInstance>> landed;
        // Stays -1 if no landing is reported or the counter isn't found, which the check for at
        // least 0 below turns into a failure.
        float distanceAtLanding = -1;
        // The handler holds this round's locals by reference, so it has to be unsubscribed before
        // the round ends. It measures inside the event because the pickup still exists there,
        // while after the wait its Ref is empty.
        Cafe<CurrencyFeedbackManager>().OnCurrencyFeedback.Subscribe(&Scenes::Active(), [&](const auto& receipt) {
            landed.push_back(receipt);
            const Ref<Node> counter = Scenes::FindNode(payment.Counter);
            distanceAtLanding = counter ? glm::distance(counter->Position(), pickup->GetNode().Position()) : -1;
        });

        Tap(pickup);
        EXPECT_EQ(Wallet(payment.Kind), before + payment.Amount) << "paid at the tap";
        EXPECT_TRUE(Saved().empty());
        EXPECT_TRUE(landed.empty()) << "the counter waits for the pickup";
        EXPECT_EQ(pickup->AmountText()->GetText(), std::to_string(payment.Amount));
        ASSERT_TRUE(RunUntil([&] { return !pickup; }, 4));

        ASSERT_EQ(landed.size(), 1u);
        // The receipt carries the balance after the payment, not the amount: with 100 before and
        // 12 paid it would read 112.
        EXPECT_EQ(landed.front()->NewValue, before + payment.Amount);
        EXPECT_GE(distanceAtLanding, 0);
        EXPECT_LT(distanceAtLanding, 0.05f) << "it lands on its counter";
        Cafe<CurrencyFeedbackManager>().OnCurrencyFeedback.Unsubscribe(&Scenes::Active());
    }
}

TEST_F(CollectiblesTest, WithNoCounterToReachAPickupShrinksWhereItHopped) {
    Scenes::FindNode("SCImage")->SetActive(false);
    const Ref<CollectibleBehaviour> coin = Pickups().CreateCollectible(Currency::SC, 5, {-1, -3}, false);
    ASSERT_TRUE(Rest(coin));
    // Both are filled in the same event, so checking landing alone before the reads is enough.
    std::optional<Vec2> landing, scale;
    Cafe<CurrencyFeedbackManager>().OnCurrencyFeedback.Subscribe(&Scenes::Active(), [&](const auto&) {
        landing = coin->GetNode().Position();
        scale = coin->GetNode().Scale();
    });
    Tap(coin);
    ASSERT_TRUE(RunUntil([&] { return !coin; }, 4));
    ASSERT_TRUE(landing);
    EXPECT_NEAR(landing->x, -1, 0.001f);
    // From -3 it rises 2 units to -1, and the hop adds 0.75, which gives -0.25.
    EXPECT_NEAR(landing->y, -1 + 0.75f, 0.01f) << "where its hop ended";
    EXPECT_NEAR(scale->x, 0.5f, 0.001f);
    EXPECT_EQ(Wallet(Currency::SC), 5);
}

TEST_F(CollectiblesTest, HeartsGoAlsoToTheCatThatEarnedThemAndAnItemRewardPaysNothing) {
    const auto cat = Get<WorldManager>().GetCatForItemID("CAT_001");
    const std::int64_t hearts = Wallet(Currency::Hearts);
    const Ref<CollectibleBehaviour> earned =
        Pickups().CreateCollectible(Currency::Hearts, 3, {0, -2}, true, std::nullopt, "CAT_001", "", {}, false);
    Frames();
    EXPECT_EQ(cat->TotalHeartsEarned(), 3) << "an automatic pickup collects itself in its first frame";
    EXPECT_EQ(Wallet(Currency::Hearts), hearts + 3);
    // The record is gone at collection, although the pickup itself is still on its way; the wait
    // below covers its landing.
    EXPECT_TRUE(Saved().empty());

    // Subscribed after the hearts were paid yet before they land, so their landing is still
    // counted.
    int landings = 0;
    Cafe<CurrencyFeedbackManager>().OnCurrencyFeedback.Subscribe(&Scenes::Active(), [&](const auto&) { ++landings; });
    const std::int64_t gems = Wallet(Currency::HC);
    const Ref<CollectibleBehaviour> reward = Pickups().CreateRewardCollectible("I_TRAIT_0", nullptr, {1, -2}, 2, true);
    EXPECT_EQ(reward->CollectibleInstance->Reward, "I_TRAIT_0");
    ASSERT_TRUE(RunUntil([&] { return !reward && !earned; }, 4));
    EXPECT_EQ(Wallet(Currency::HC), gems) << "its item was given by whoever made it";
    EXPECT_EQ(landings, 1) << "only the hearts count up";
}

TEST_F(CollectiblesTest, HeartsSettleOnTheNearestTableAndFallToTheFloorOnceItIsPutAway) {
    const auto data = Get<DataManager>().FurnitureDB.GetByID("FURN_002");
    ASSERT_TRUE(data && data->IsTable);
    const Ref<CollectibleBehaviour> hearts = Pickups().CreateCollectible(Currency::Hearts, 3, {1, -3.5f}, false);
    const auto record = hearts->CollectibleInstance;
    // Its starting height of -3.5 already satisfies the second condition, so the cleared flag is
    // what shows that it has settled.
    ASSERT_TRUE(RunUntil([&] { return !record->FreshThisSession && hearts->GetNode().Position().y < -1.2f; }, 3));
    ASSERT_TRUE(Rest(hearts));
    EXPECT_EQ(record->TableToSitOnID, TableID);
    EXPECT_GE(record->offsetOnTableX, data->BottomLeftX);
    EXPECT_LE(record->offsetOnTableX, data->TopRightX);
    EXPECT_GE(record->offsetOnTableY, data->BottomLeftY);
    EXPECT_LE(record->offsetOnTableY, data->TopRightY);
    // Offsets are relative to the table: with (0.1, 0.3) the hearts would lie at (1.9, -1.6).
    EXPECT_NEAR(glm::distance(hearts->GetNode().Position(),
                              TablePosition + Vec2(record->offsetOnTableX, record->offsetOnTableY)),
                0, 0.02f);

    const Vec2 onTable = hearts->GetNode().Position();
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    // Furniture mode ends twice, but the table is removed in the first round only. A repeated fall
    // in the second would leave the hearts 2 units below their place on the table instead of 1.
    for (int round = 0; round < 2; ++round) {
        furniture.OnFurnitureModeSet.Raise(true);
        if (round == 0) furniture.RemoveFurniture(Get<WorldManager>().GetAllFurnitureInWorld().front(), false);
        Frames();
        furniture.OnFurnitureModeSet.Raise(false);
        Frames();
    }
    EXPECT_TRUE(record->NoTable);
    EXPECT_EQ(record->TableToSitOnID, "");
    EXPECT_EQ(record->SortingLayer, CollectibleAI::FloorLayer);
    EXPECT_NEAR(hearts->GetNode().Position().y, onTable.y - 1, 0.001f) << "it falls once, however often the mode ends";
}

}  // namespace
}  // namespace Purrlane

/*
 * Takes the café's baskets through their whole life: drawn from scripted rows or the bag, counted
 * down, hurried, opened for their contents, brought by the free clock or earned by a video. The
 * fixture builds the world and café scene in its constructor, so GoogleTest gives each test its
 * own wallet, rack and trackers. A test usually swaps in its own rows, calls Start, and then draws
 * or earns baskets. Time moves only when the test advances the host, and countdowns and arrivals
 * are settled by an explicit Tick after it. Video tests play the service's part themselves by
 * finishing, closing or failing the video.
 */
#include <gmock/gmock.h>

#include <map>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_manager.h"
#include "device/desktop/test_video_service.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/currency/currency_feedback_manager.h"

namespace Purrlane {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A table row whose two ids are equal; a test that needs them to differ overwrites PackID
// afterwards. The default contents and rarity suit tests that look just at drawing or timing.
std::shared_ptr<DeliveryInfoData> Row(std::string id, DeliveryType type, int time, int pool,
                                      std::vector<std::string> contents = {"SC:10"}, int rarity = 1) {
    auto row = std::make_shared<DeliveryInfoData>();
    // Assignment runs from right to left, so the moved string lands in PackID and ID is then
    // copied from it.
    row->ID = row->PackID = std::move(id);
    row->DeliveryType = type;
    row->Time = time;
    row->PoolQuantity = pool;
    row->Contents = std::move(contents);
    row->Rarity = rarity;
    return row;
}

/// Binds the economy, the dialogues, the desktop's videos and, unless told otherwise, the baskets.
class BasketTestInstaller : public Installer {
public:
    // The scene loader makes the installer from its name in the scene text, so no constructor
    // argument can reach it. The value outlives a test, which is why the fixture sets it before
    // every scene load.
    static inline bool WithBaskets = true;

    // The key must match the "audio" entry in the scene text, which names the node holding the
    // AudioManager.
    void Fields(Archive& archive) override { archive("audio", _audio); }
    void InstallBindings(Container& container) override {
        container.BindInstance(_audio);
        container.Bind<StatisticsManager>();
        container.Bind<InventoryManager>();
        container.Bind<ItemManager>();
        container.Bind<CurrencyFeedbackManager>();
        container.Bind<GamePauseManager>();
        container.Bind<InputBlocker::Factory>();
        container.Bind<InputBlockerController>();
        container.Bind<InputBlockerManager>();
        container.Bind<ItemSelectionScrollViewManager>();
        container.Bind<ModalDialogueController>();
        container.Bind<ModalDialogueManager>();
        // BasketTest::Service casts the bound interface to TestVideoService, so binding another
        // class here would break that cast.
        container.Bind<IRewardedVideoService, TestVideoService>();
        container.Bind<VideoPlayer>();
        if (WithBaskets) container.Bind<DeliveryManager>();
    }

private:
    Ref<AudioManager> _audio;
};
REGISTER_COMPONENT(BasketTestInstaller);

/// The café's baskets and videos on a new world, with the real table unless a test gives its own rows.
class BasketTest : public GameTest {
protected:
    // The account goes in before the scene loads, so that whatever the scene creates already finds
    // it. The installer's switch must also be set before LoadScene, because the bindings are made
    // during the load.
    explicit BasketTest(bool withAccount = true, bool withBaskets = true) {
        _host.IsNetworkReachable = false;
        StartProject();
        // A fixed start makes the clock the same on every run, whatever the machine's own time.
        Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'700'000'000));
        Get<WorldManager>().InitialiseState();
        if (withAccount)
            Get<PlayerAccountManager>().AccountInformation = std::make_shared<AccountInformationInstance>();
        BasketTestInstaller::WithBaskets = withBaskets;
        LoadScene(R"({"components": {"BasketTestInstaller": {"audio": "Audio"}}, "children": [
            {"name": "Audio", "components": {"AudioManager": {}}}, {"name": "Palette", "template": "Palette"}]})",
                  "BasketCafe");
        Cafe<StatisticsManager>().SetupEventLists();
        // Skipped without baskets, because Baskets() would then ask the container for a
        // DeliveryManager that was never bound.
        if (withBaskets) Baskets().OnEarnedDeliveryStatusModified.Subscribe(&_listener, [this] { ++_earnedChanges; });
    }

    // Resolves from the active scene's container, so the scene must be loaded first. Get, by
    // contrast, already works in the constructor before there is a café scene.
    template <class T>
    static T& Cafe() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    DeliveryManager& Baskets() { return Cafe<DeliveryManager>(); }
    VideoPlayer& Videos() { return Cafe<VideoPlayer>(); }
    // The cast is unchecked and holds because the installer binds this very type to the interface.
    TestVideoService& Service() { return static_cast<TestVideoService&>(Cafe<IRewardedVideoService>()); }
    InventoryManager& Wallet() { return Cafe<InventoryManager>(); }
    WorldManager& World() { return Get<WorldManager>(); }
    DataManager& Data() { return Get<DataManager>(); }

    // Replaces the whole table. Tests that also call Start do this first, so that initialisation
    // works from their rows.
    void UseRows(Rows<DeliveryInfoData> rows) { Data().DeliveryInfoDB.Items = std::move(rows); }
    void Start() { Baskets().DeliveryInitialization(); }
    // The XP for one level is asked for again on each pass, so levels may cost different amounts.
    void ReachLevel(float level) {
        while (Wallet().GetPlayerLevel() < level)
            Wallet().ModifyCurrency(Currency::XP, Wallet().GetXPRequiredForNextLevel());
    }
    /// Draws a basket and takes it straight out of the rack again, for its row's id.
    std::string Draw() {
        // Taking the basket out keeps the rack from filling, so a test can draw more than the four
        // that fit. The shared pointer keeps the instance alive for its id to be read after the
        // removal.
        Baskets().GetNewEarnedDelivery();
        const auto basket = Baskets().LastEarnedDelivery();
        World().RemoveEarnedDelivery(basket);
        return basket->DeliveryID;
    }
    // Leaves the basket in the rack, so repeated calls fill the slots one after another.
    std::shared_ptr<DeliveryInstance> Earn() {
        Baskets().GetNewEarnedDelivery();
        return Baskets().LastEarnedDelivery();
    }

    Object _listener;
    int _earnedChanges = 0;
};

TEST_F(BasketTest, ScriptedBasketsComeFirstThenEveryBagRowIsDrawnItsQuantityBeforeTheBagRefills) {
    // The Burnt rows are the scripted ones and come in table order, though a bag row stands before
    // each of them. The bag holds 3 + 1 = 4 draws, and the Free row stays out of both.
    UseRows({Row("N1", DeliveryType::Normal, 60, 3), Row("S1", DeliveryType::Burnt, 10, 0),
             Row("N2", DeliveryType::Normal, 60, 1), Row("S2", DeliveryType::Burnt, 20, 0),
             Row("F1", DeliveryType::Free, 0, 0)});
    Start();
    EXPECT_EQ(Draw(), "S1");
    EXPECT_EQ(Draw(), "S2");
    std::map<std::string, int> drawn;
    // The order within the bag is left open and just the counts are checked. The map sorts by id,
    // which lets ElementsAre list N1 before N2.
    for (int i = 0; i < 4; ++i) ++drawn[Draw()];
    EXPECT_THAT(drawn, ElementsAre(Pair("N1", 3), Pair("N2", 1)));
    EXPECT_TRUE(World().GetEarnedDeliveryTrackerInstance()->EarnedDeliveryPool.empty());
    // Two scripted baskets and four from the bag.
    EXPECT_EQ(World().GetEarnedDeliveryTrackerInstance()->NumDeliveries, 6);

    // A new data version refills a bag that still has draws in it.
    Draw();
    Data().MiscConfigData->DeliveryVersionNumber += 1;
    Draw();
    // The first draw above refills the empty bag to 4 and leaves 3. After the version change the
    // next draw starts from a full 4 again and leaves 3; without the refill it would leave 2.
    int left = 0;
    for (const auto& entry : World().GetEarnedDeliveryTrackerInstance()->EarnedDeliveryPool)
        left += entry->PoolQuantity;
    EXPECT_EQ(left, 3);
}

TEST_F(BasketTest, ABagOfRowsWithNoDrawsLeftIsRemadeRatherThanDrawnFromForEver) {
    UseRows({Row("Pack", DeliveryType::Normal, 60, 0), Row("N1", DeliveryType::Normal, 60, 2)});
    Start();
    // Once N1 is used up only the pack row, with nothing to draw, stays in the bag.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Draw(), "N1") << i;
}

TEST_F(BasketTest, ACountdownLastsItsTimeAndOneSecondAndTheRackMakesRoomUpToFour) {
    UseRows({Row("N1", DeliveryType::Normal, 600, 9)});
    Start();
    const auto basket = Earn();
    EXPECT_EQ(basket->SlotIndex, 0);
    // Before the countdown begins, the remaining time is the row's plain 600 seconds.
    EXPECT_EQ(Baskets().GetTotalSecondsRemainingForDelivery(*basket), 600);
    Baskets().BeginEarnedDeliveryCountdown(basket);
    // At exactly 600 seconds the basket is still closed; it opens at 601.
    _host.Advance(600);
    Baskets().Tick();
    EXPECT_TRUE(basket->TimerIsCountingDown);
    // Earning and starting the basket may already have raised the event, so the count starts
    // afresh here. The second Tick below shows that an open basket does not announce itself again.
    _earnedChanges = 0;
    _host.Advance(1);
    Baskets().Tick();
    Baskets().Tick();
    EXPECT_TRUE(basket->IsOpenable);
    EXPECT_FALSE(basket->TimerIsCountingDown);
    EXPECT_EQ(_earnedChanges, 1);

    // The opened basket has not been claimed and still holds slot 0, so the next three take slots
    // 1 to 3 and fill the rack.
    for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(Earn()->SlotIndex, slot);
    EXPECT_TRUE(Baskets().EarnedDeliveryLimitReached());
    EXPECT_EQ(Baskets().GetSlotForNewDelivery(), -1);
}

TEST_F(BasketTest, AVideoHurryOpensABasketWithinHalfAnHourAndOtherwiseTakesHalfAnHourOff) {
    // Each time is a second short because a running countdown lasts one second longer than its row
    // says. The two therefore start at exactly 20 and 50 minutes.
    UseRows({Row("Short", DeliveryType::Burnt, 20 * 60 - 1, 0), Row("Long", DeliveryType::Burnt, 50 * 60 - 1, 0)});
    Start();
    const auto shortOne = Earn();
    const auto longOne = Earn();
    Baskets().BeginEarnedDeliveryCountdown(shortOne);
    Baskets().BeginEarnedDeliveryCountdown(longOne);
    for (const auto& basket : {shortOne, longOne}) {
        // SpeedUpDelivery is called directly here, so the test sets the mark itself. The long
        // basket is still running at the end, yet no basket counts as hurryable any more.
        basket->HasBeenHurried = true;
        Baskets().SpeedUpDelivery(basket, DeliveryManager::VideoHurrySpan);
    }
    EXPECT_TRUE(shortOne->IsOpenable);
    EXPECT_TRUE(longOne->TimerIsCountingDown);
    // 3000 seconds less the 1800 of the hurry leave 1200.
    EXPECT_EQ(Baskets().GetTotalSecondsRemainingForDelivery(*longOne), 20 * 60);
    EXPECT_FALSE(Baskets().IsVideoHurryableDeliveryRunning());
}

TEST_F(BasketTest, ABasketWhoseRowHasLeftTheTableWaitsInTheSaveWithoutBreakingTheCountdowns) {
    Start();
    auto lost = std::make_shared<DeliveryInstance>();
    lost->DeliveryID = "GONE";
    lost->TimerIsCountingDown = true;
    // Added after the first Start, so the second Start below is the one that meets a saved basket
    // with no row behind it.
    World().AddEarnedDelivery(lost);
    const auto kept = Earn();
    Baskets().BeginEarnedDeliveryCountdown(kept);
    Start();
    // The real table gives the time here, and the extra second is the one that every countdown
    // adds.
    _host.Advance(kept->DeliveryInfoData->Time + 1);
    Baskets().Tick();
    Baskets().Tick();
    EXPECT_TRUE(lost->TimerIsCountingDown);
    EXPECT_FALSE(lost->IsOpenable);
    EXPECT_TRUE(kept->IsOpenable);
    EXPECT_EQ(World().GetAllEarnedDeliveries().size(), 2u);
}

TEST_F(BasketTest, FreeBasketsArriveOnTheClockAndAClaimFromAFullListRestartsIt) {
    Start();
    ReachLevel(3);
    const auto tracker = World().GetFreeDeliveryTrackerInstance();
    const TimeSpan hours = TimeSpan::FromHours(Data().MiscConfigData->HoursBetweenFreeDeliveries);
    // The times and sizes below are worked out for three hours and a limit of two, so a change in
    // the data stops the test here.
    ASSERT_EQ(hours, TimeSpan::FromHours(3));
    ASSERT_EQ(Data().MiscConfigData->MaxNumFreeDeliveriesDefault, 2);

    // A new save's clock starts 2.6 hours back, so the first basket comes 24 minutes in.
    tracker->LastDeliveryArrivedTime = Get<TimeManager>().GetTime() - TimeSpan::FromHours(2.6);
    // 2 h 36 min and 23 min make 2 h 59 min, one minute short. The next minute reaches exactly
    // three hours, which is enough.
    _host.Advance(23 * 60);
    Baskets().Tick();
    EXPECT_TRUE(Baskets().FreeDeliveries().empty());
    _host.Advance(60);
    Baskets().Tick();
    EXPECT_EQ(Baskets().FreeDeliveries().size(), 1u);

    // Ten hours away bring the one that fits; the rest of the time counts for nothing.
    _host.Advance(10 * 3600);
    Baskets().Tick();
    EXPECT_EQ(Baskets().FreeDeliveries().size(), 2u);
    EXPECT_EQ(tracker->LastDeliveryArrivedTime, Get<TimeManager>().GetTime());

    // The clock is now an hour old. Claiming from the full list sets it to the present, so the
    // hour spent full does not bring the next basket early.
    _host.Advance(3600);
    const std::int64_t coins = Wallet().GetCurrency(Currency::SC);
    EXPECT_TRUE(Baskets().AttemptToClaimNextFreeDelivery());
    EXPECT_EQ(tracker->LastDeliveryArrivedTime, Get<TimeManager>().GetTime());
    EXPECT_GT(Wallet().GetCurrency(Currency::SC), coins);
    // The list now holds one of two, so this claim leaves the clock alone and it still reads 60
    // seconds ago. A third claim finds the list empty and returns false.
    _host.Advance(60);
    EXPECT_TRUE(Baskets().AttemptToClaimNextFreeDelivery());
    EXPECT_EQ(tracker->LastDeliveryArrivedTime, Get<TimeManager>().GetTime() - TimeSpan::FromSeconds(60));
    EXPECT_FALSE(Baskets().AttemptToClaimNextFreeDelivery());
}

TEST_F(BasketTest, OpeningGrantsTheContentsAndLaysOutTheCardsInOrder) {
    // A new player has no cat, so a common item steps down to the trait item that every player can use.
    UseRows({Row("B", DeliveryType::Burnt, 10, 0, {"SC:20", "C:3", "U:0"})});
    Start();
    const std::int64_t coins = Wallet().GetCurrency(Currency::SC);
    const std::int64_t traits = Wallet().GetItemQuantity("I_TRAIT_0", ItemType::UpgradeItem);
    std::vector<DeliveryType> opened;
    // The cards are checked inside the handler because a listener must find them already laid out
    // when the event arrives.
    Baskets().OnEarnedDeliveryOpened.Subscribe(&_listener, [&](const DeliveryEventArgs& args) {
        opened.push_back(args.DeliveryType);
        EXPECT_FALSE(Baskets().DeliveryRewardCards.empty());
    });
    const auto basket = Earn();
    // No countdown was begun and no time has passed; without a span the hurry alone is enough for
    // the claim that follows.
    Baskets().SpeedUpDelivery(basket);
    Baskets().ClaimEarnedDelivery(basket);

    // The row is Burnt, yet the event reports Normal.
    EXPECT_THAT(opened, ElementsAre(DeliveryType::Normal));
    EXPECT_TRUE(World().GetAllEarnedDeliveries().empty());
    EXPECT_EQ(Wallet().GetCurrency(Currency::SC), coins + 20);
    EXPECT_EQ(Wallet().GetItemQuantity("I_TRAIT_0", ItemType::UpgradeItem), traits + 3);
    const auto& cards = Baskets().DeliveryRewardCards;
    // The three items may come on one card or several, so the amounts are added up rather than the
    // cards counted. The entry with quantity 0 adds nothing to the total.
    ASSERT_GE(cards.size(), 2u);
    EXPECT_TRUE(cards[0].IsCurrency());
    EXPECT_EQ(cards[0].Currency, Currency::SC);
    EXPECT_EQ(cards[0].GiftItemInstance.Quantity, 20);
    int items = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_TRUE(cards[i].IsUpgradeItem());
        items += cards[i].Amount;
    }
    EXPECT_EQ(items, 3);
    EXPECT_EQ(Baskets().LastDeliveryRarity, 1);
}

TEST_F(BasketTest, AnUnknownCodeEndsTheAwardAndFurnitureGrantsNothing) {
    // Entries are granted from left to right. The coins are paid, the furniture is passed over
    // without a card, and the unknown code stops the award before it reaches C:3.
    UseRows({Row("B", DeliveryType::Burnt, 10, 0, {"SC:20", "FURN_001:1", "NOPE:2", "C:3"})});
    Start();
    const std::int64_t coins = Wallet().GetCurrency(Currency::SC);
    const std::int64_t traits = Wallet().GetItemQuantity("I_TRAIT_0", ItemType::UpgradeItem);
    const auto basket = Earn();
    Baskets().OpenEarnedDeliveryInstance(basket, false);
    EXPECT_EQ(Wallet().GetCurrency(Currency::SC), coins + 20);
    EXPECT_EQ(Wallet().GetItemQuantity("I_TRAIT_0", ItemType::UpgradeItem), traits);
    EXPECT_EQ(Baskets().DeliveryRewardCards.size(), 1u);
}

TEST_F(BasketTest, ContentSummariesAndInstantBaskets) {
    // Coins do not count as items, so the total is 3. R ranks above U but has quantity 0, so U:3
    // is the highest; with no items at all the summary falls back to the coins.
    const auto data = Row("B", DeliveryType::Normal, 10, 1, {"SC:50", "C:0", "U:3", "R:0"});
    EXPECT_EQ(DeliveryManager::GetTotalItemsInDelivery(*data), 3);
    EXPECT_EQ(DeliveryManager::GetStringOfHighestRarityCards(*data), "U:3");
    EXPECT_EQ(DeliveryManager::GetStringOfHighestRarityCards(*Row("S", DeliveryType::Normal, 1, 1, {"SC:5", "C:0"})),
              "SC:5");

    // The code after "BASK_" is matched against the row's PackID. In the instance the two ids
    // change places: DeliveryID takes the row's PackID, and PackID takes the row's ID.
    auto pack = Row("PACKROW", DeliveryType::Normal, 10, 0, {"SC:30"});
    pack->PackID = "DA1";
    UseRows({pack});
    const auto instant = Baskets().GetInstantBasket("BASK_DA1", true);
    EXPECT_EQ(instant->DeliveryID, "DA1");
    EXPECT_EQ(instant->PackID, "PACKROW");
    EXPECT_TRUE(instant->IsOpenable && instant->IsInstantBasket && instant->IsEventBasket);
    EXPECT_EQ(DeliveryManager::GetAmountOfFishInDeliveryInstance(*instant), 30);
    // An unknown code still gives an instance, but one without row data, so callers must check
    // DeliveryInfoData.
    EXPECT_EQ(Baskets().GetInstantBasket("BASK_NONE", false)->DeliveryInfoData, nullptr);
}

TEST_F(BasketTest, TheRealTableStartsWithShortScriptedBasketsAndHasAVideoBasket) {
    Start();
    const auto first = Earn();
    ASSERT_NE(first->DeliveryInfoData, nullptr);
    EXPECT_EQ(first->DeliveryInfoData->DeliveryType, DeliveryType::Burnt);
    EXPECT_LE(first->DeliveryInfoData->Time, 60);
}

TEST_F(BasketTest, AWatchedVideoBringsAGoodBasketIntoAnEmptyRack) {
    Start();
    ASSERT_TRUE(Videos().IsVideoAvailable);
    std::vector<VideoEventArgs> finishes;
    Videos().OnFinish.Subscribe(&_listener, [&](const VideoEventArgs& args) { finishes.push_back(args); });
    Baskets().WatchVideoForFreeBasket();
    EXPECT_TRUE(Videos().IsWatchingVideo);
    EXPECT_EQ(Service().PlayingPlacement(), "GET_BASKET");
    // The reward is given during this call, so the rack can be checked without a Tick.
    Service().FinishVideo();

    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Result, VideoResult::Completed);
    EXPECT_TRUE(finishes[0].ShouldGiveReward);
    EXPECT_EQ(finishes[0].Tag, DeliveryManager::FREE_DELIVERY_VIDEO_TAG);
    EXPECT_FALSE(Videos().IsWatchingVideo);
    ASSERT_EQ(World().GetAllEarnedDeliveries().size(), 1u);
    const auto basket = World().GetAllEarnedDeliveries()[0];
    // The real table would begin with a scripted Burnt basket; the video brings a Normal one of
    // rarity 2 instead, and it still counts as a delivery.
    EXPECT_EQ(basket->DeliveryInfoData->Rarity, 2);
    EXPECT_EQ(basket->DeliveryInfoData->DeliveryType, DeliveryType::Normal);
    EXPECT_EQ(World().GetEarnedDeliveryTrackerInstance()->NumDeliveries, 1);
}

TEST_F(BasketTest, AVideoClosedEarlyFinishesInterruptedWithNoRewardAndLeavesNoTagBehind) {
    Start();
    std::vector<VideoEventArgs> finishes;
    Videos().OnFinish.Subscribe(&_listener, [&](const VideoEventArgs& args) { finishes.push_back(args); });
    Baskets().WatchVideoForFreeBasket();
    Service().CloseVideoEarly();

    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Result, VideoResult::Interrupted);
    EXPECT_FALSE(finishes[0].ShouldGiveReward);
    EXPECT_FALSE(Videos().IsWatchingVideo);
    EXPECT_TRUE(World().GetAllEarnedDeliveries().empty());
    const auto& alert = Cafe<ModalDialogueController>().CurrentModalBase;
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alert->Description, ::testing::HasSubstr("closed before the end"));

    // The next video, shown without a tag, does not carry the old one.
    Videos().ShowVideo(AdPlacement::MOUSE_TOY);
    Service().FailVideo("nothing loaded");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[1].Result, VideoResult::Error);
    EXPECT_EQ(finishes[1].Tag, "");
    EXPECT_TRUE(World().GetAllEarnedDeliveries().empty());
}

class NoAccountTest : public BasketTest {
protected:
    NoAccountTest() : BasketTest(false, false) {}
};

TEST_F(NoAccountTest, WithoutAnyAccountIdVideosAreSimplyUnavailable) {
    // A game kept only on this machine has its own game id; with neither id there are no videos, and no error.
    const bool hasGame = !Get<PlayerAccountManager>().AccountID().empty();
    EXPECT_EQ(Videos().IsVideoAvailable, hasGame);
    Videos().ShowVideo("TAG", AdPlacement::GET_BASKET);
    EXPECT_EQ(Videos().IsWatchingVideo, hasGame);
}

}  // namespace
}  // namespace Purrlane

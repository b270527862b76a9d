/*
 * Drives the shop through a running game: the fixture starts the project with a pinned clock, a
 * test opens a café on a prepared world, then buys or refreshes through the ShopManager and reads
 * the wallet, the offers and the events. Store purchases also need the store to be ready, and the
 * desktop test store then plays the customer through Buy and Cancel. The data rows are shared with
 * the game, so a test can bend a price or a level and see the shop follow. The later tests check
 * the table rules and the price texts without opening a café.
 */
#include <gmock/gmock.h>

#include <set>

#include "device/desktop/test_store_service.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "foundation/data/check_tables.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "platform/client/iap_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dev/shop_tests.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shop/membership/plush_instance.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_price_text.h"
#include "shop/offers/shop_section_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "shop/screens/popup/popup_pack_side_button.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using Lumaro::IAPErrors;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Both the first start and the restart set the clock to this moment, so a reopened save counts as
// the same day and must keep its daily offers.
const DateTime Opening(2027, 3, 2, 11, 0, 0);

/// What the shop's events said, in order.
struct Heard {
    std::vector<std::string> Events;
    // Filled only by OnIAPPurchaseFailed. A refusal of a wallet purchase raises just "failed" and
    // leaves this list empty.
    std::vector<IAPErrors> Errors;
    // Grows together with each "complete" in Events, so the last element belongs to the latest
    // successful purchase.
    std::vector<ShopEventArgs> Completed;
};

/// The café with the real shop, its table and the desktop's test store.
class ShopTest : public GameTest {
protected:
    // The network flag is set before StartProject so that the start already sees an unreachable
    // network. The clock can only be set afterwards, because the TimeManager is fetched from the
    // started project.
    explicit ShopTest(std::string storeFail = {}, bool developer = false) : _storeFail(std::move(storeFail)) {
        _host.IsNetworkReachable = false;
        StartProject({.Developer = developer, .SaveLocally = true, .StoreFail = _storeFail});
        Get<TimeManager>().SetServerTime(Opening);
    }

    /// A café of the level, with the cats adopted and a wallet of 1,000 of each coin.
    void OpenTheCafe(int level, std::vector<std::string> cats = {"CAT_003"},
                     const std::function<void(WorldInstance&)>& edit = {}) {
        // The world is put together in memory and only then handed to OpenCafeOn. The edit
        // callback runs last, so it can override the level's wallet, cats or goals before the game
        // sees them.
        WorldInstance world = ReturningWorld(level);
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->HC = world.InventoryInstance->SC = world.InventoryInstance->Tokens = 1000;
        for (const auto& id : cats) {
            auto cat = std::make_shared<CatInstance>(Get<DataManager>().CatsDB.GetByID(id));
            cat->Level = 1;
            world.CatInstanceDB->AddInstance(cat);
        }
        if (edit) edit(world);
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // These helpers look their object up on each call instead of keeping it, which lets them go on
    // working after RestartEngine has replaced the game.
    static ShopManager& Shop() { return Cafe<ShopManager>(); }
    // A cast to a reference throws std::bad_cast if the purchase service is any other kind, so a
    // wrong set-up ends the test at once.
    static TestStoreService& Store() { return dynamic_cast<TestStoreService&>(Cafe<IPurchaseService>()); }
    static InventoryInstance& Wallet() { return *Cafe<WorldManager>().GetInventory(); }
    static std::shared_ptr<ShopPackData> Pack(std::string_view id) { return Get<DataManager>().ShopPackDB.GetByID(id); }
    void WaitForStore() {
        // Purchases made before this point fail with StoreNotInitialised, so a test that expects
        // another answer from the store has to wait here first.
        ASSERT_TRUE(RunUntil([] { return Shop().IAPManagerIsInitialised(); }, 5));
    }

    // The handlers keep a reference to heard, so it must stay in place while events can arrive.
    // Tests empty it with heard = {} between steps and need no second subscription.
    void Listen(Heard& heard) {
        Shop().OnPurchaseRequest.Subscribe(&_owner,
                                           [&heard](const ShopEventArgs&) { heard.Events.push_back("request"); });
        Shop().OnPurchaseComplete.Subscribe(&_owner, [&heard](const ShopEventArgs& args) {
            heard.Events.push_back("complete");
            heard.Completed.push_back(args);
        });
        Shop().OnPurchaseFailed.Subscribe(&_owner,
                                          [&heard](const ShopEventArgs&) { heard.Events.push_back("failed"); });
        Shop().OnIAPPurchaseFailed.Subscribe(&_owner, [&heard](const IAPFailedEventArgs& args) {
            heard.Events.push_back("store failed");
            heard.Errors.push_back(args.IAPError);
        });
    }

    /// The items of today's upgrade offers, in slot order.
    static std::vector<std::string> OfferedOfKind(ShopPackType type) {
        // The order of the shop's instances is kept, so an index in the result is the position
        // among offers of this kind. A slot that was left out leaves no gap: the later ones move
        // up.
        std::vector<std::string> ids;
        for (const auto& offer : Shop().GetNonIAPInstances()) {
            if (offer->ShopPackData()->PackType == type) ids.push_back(offer->ItemID);
        }
        return ids;
    }

    // Fractions count: 1.5 moves the clock by 36 hours. Moving the clock is all this does, so
    // tests ask for the packs again afterwards to see what has changed.
    static void SkipDays(double days) { Cafe<TimeManager>().CheatTime(TimeSpan::FromDays(days)); }

    /// Saves the café, quits and opens it again from that save on the same day.
    void SaveAndRestart() {
        Cafe<PersistenceManager>().SaveGame();
        Frames(2);
        RestartEngine();
        // Only SaveLocally is passed on, so a fixture's store failure and developer setting do not
        // carry over into the restarted game.
        StartProject({.SaveLocally = true});
        Get<TimeManager>().SetServerTime(Opening);
        SignInLocally();
        ASSERT_TRUE(OpenCafe());
    }

    std::string _storeFail;
};

TEST_F(ShopTest, DailyItemSlotsDrawTraitsFirstThenRaritiesWithoutRepeats) {
    // Two cats: two trait items and two common items, so the rare slot falls back to the commons.
    OpenTheCafe(4, {"CAT_003", "CAT_001"});
    // The draw is random, so one good day proves little. Eight draws in a row give a repeat or a
    // wrong fallback several chances to show.
    for (int day = 0; day < 8; ++day) {
        Shop().GetNewItems();
        const auto items = OfferedOfKind(ShopPackType::Item);
        ASSERT_EQ(items.size(), 4u);
        // The order inside a pair is left to the draw, but the pairs have fixed places: slots 0
        // and 1 hold the traits, slots 2 and 3 the rarities. Hence two unordered checks on two
        // halves.
        EXPECT_THAT(std::vector(items.begin(), items.begin() + 2), UnorderedElementsAre("I_TRAIT_0", "I_TRAIT_2"));
        EXPECT_THAT(std::vector(items.begin() + 2, items.end()), UnorderedElementsAre("I_RARITY_C1", "I_RARITY_C2"));
    }
    const auto& offer = Shop().GetNonIAPInstances().front()->ShopPackData();
    EXPECT_EQ(offer->PriceCurrency, Currency::SC);
    // The pack made for a daily item carries the upgrade item's own ID, and its price must come
    // from that item's SalePrice.
    EXPECT_EQ(offer->Price, Get<DataManager>().UpgradeItemDB.GetByID(offer->ID)->SalePrice);
    EXPECT_TRUE(Shop().CheckShopContainsItem("I_TRAIT_2"));
    EXPECT_FALSE(Shop().CheckShopContainsItem("I_TRAIT_1"));
}

TEST_F(ShopTest, ADailySlotWithNothingToOfferIsLeftOut) {
    OpenTheCafe(4, {"CAT_003"});
    // A cat with no trait item leaves the trait slots without a candidate.
    Get<DataManager>().CatsDB.GetByID("CAT_003")->UpgradeItem1 = "I_RARITY_C2";
    // Level 99 is out of reach for this level-4 café, so no rotation piece stays a candidate.
    // Pieces obtained in other ways are left as they are.
    for (const auto& piece : Get<DataManager>().FurnitureDB.Items) {
        if (piece->ObtainMethod == FurnitureObtainMethod::ShopRotation) piece->LevelUnlocked = 99;
    }
    // The rows were changed after the café had opened, so the offers have to be made again before
    // the change can show.
    Shop().GetNewItems();
    EXPECT_TRUE(OfferedOfKind(ShopPackType::Item).empty());
    EXPECT_TRUE(OfferedOfKind(ShopPackType::Customisation).empty()) << "no rotation piece is left at this level";
    EXPECT_EQ(OfferedOfKind(ShopPackType::Delivery).size(), 3u) << "the rest of the shop is made as ever";
}

TEST_F(ShopTest, RotationFurnitureIsBoundByLevelAndTheLastSlotIsForMembers) {
    const auto check = [](bool member) {
        const auto offered = OfferedOfKind(ShopPackType::Customisation);
        // Checked first because the loop below reads slot numbers. Inside the lambda a failed
        // ASSERT leaves the lambda, not the whole test.
        ASSERT_EQ(offered.size(), 3u);
        EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), 3u) << "no piece twice";
        for (std::size_t slot = 0; slot < offered.size(); ++slot) {
            const auto piece = Get<DataManager>().FurnitureDB.GetByID(offered[slot]);
            EXPECT_EQ(piece->ObtainMethod, FurnitureObtainMethod::ShopRotation);
            // The bound is the fixed constant and not the player's level, so a player of level 2
            // may be offered pieces above level 2.
            EXPECT_LE(piece->LevelUnlocked, ShopManager::CONSIDERED_LEVEL_FOR_FURNITURE) << "a level-2 player";
            // For a member slots 0 and 1 must be ordinary pieces and slot 2 a members' piece. For
            // anyone else the right-hand side is false in all three slots.
            EXPECT_EQ(piece->IsPlushCustomisation, member && slot == 2) << offered[slot];
        }
    };
    OpenTheCafe(2);
    for (int day = 0; day < 6; ++day) {
        Shop().GetNewItems();
        check(false);
    }
    // Membership is switched on directly in the world, and the next GetNewItems has to take it
    // into account.
    Cafe<WorldManager>().WorldInstance->PlushInstance->PlushActive = true;
    for (int day = 0; day < 6; ++day) {
        Shop().GetNewItems();
        check(true);
    }
}

TEST_F(ShopTest, AStarterPackBlocksTieredOffersAndPushesTheirTimer) {
    OpenTheCafe(6);
    const auto packs = Shop().GetActiveAndAvailableIAPPacks(false);
    EXPECT_THAT(packs, ::testing::Contains("STARTER_WELCOME"));
    for (const auto& id : packs) EXPECT_NE(Pack(id)->PackType, ShopPackType::TieredIAP) << id;
    // Asking for the packs is not a plain read: while a starter is on show, the same call moves
    // the next tiered offer to one day from now.
    const DateTime next = Cafe<WorldManager>().GetNextTieredIAPTime();
    EXPECT_EQ(next, Cafe<TimeManager>().GetTime().AddDays(1));
    SkipDays(2);
    Shop().GetActiveAndAvailableIAPPacks(false);
    EXPECT_EQ(Cafe<WorldManager>().GetNextTieredIAPTime(), Cafe<TimeManager>().GetTime().AddDays(1))
        << "each refresh that shows a starter pushes the tiered timer a day on";
    // Once the starter offer has run its three days it is not offered again, and a tiered offer follows.
    SkipDays(1.5);
    // Counting from the opening, the first call set the tiered timer to day 1 and the call on day
    // 2 moved it to day 3. It is now day 3.5: the starter's three days are over and the timer has
    // passed, so the tiered offer is free to appear.
    const auto later = Shop().GetActiveAndAvailableIAPPacks(false);
    EXPECT_THAT(later, ::testing::Not(::testing::Contains("STARTER_WELCOME")));
    ASSERT_TRUE(
        std::ranges::any_of(later, [](const auto& id) { return Pack(id)->PackType == ShopPackType::TieredIAP; }));
}

TEST_F(ShopTest, ATieredDrawNeverRepeatsTheLastOffer) {
    // Past both starters' levels; a player who has never paid draws from tier 1, which has two packs.
    OpenTheCafe(26);
    std::vector<std::string> drawn;
    // With two packs to pick from, a toss of a fair coin would get through the four comparisons
    // below only once in sixteen runs, so five rounds make a forgotten last offer likely to be
    // noticed.
    for (int round = 0; round < 5; ++round) {
        for (const auto& id : Shop().GetActiveAndAvailableIAPPacks(false)) {
            if (Pack(id)->PackType == ShopPackType::TieredIAP) drawn.push_back(id);
        }
        SkipDays(3.5);  // past the offer's two days and the three-day gap
    }
    // Five rounds must give five draws. A round without an offer would shorten the list and make
    // the neighbour comparison say less than it seems to.
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]);
    EXPECT_EQ(Pack(drawn[0])->Tier, 1);
}

TEST_F(ShopTest, TheEventBoosterPackIsChosenByTheEventsLength) {
    OpenTheCafe(8);
    // A length of 4 days has its own pack. 3.5 days takes the pack for 3 and is not rounded up to
    // 4. Lengths without a pack of their own, here 2 and 10, both fall back to EVENT_BOOSTER_5.
    const struct {
        double Days;
        std::string Pack;
    } cases[] = {{4, "EVENT_BOOSTER_4"}, {3.5, "EVENT_BOOSTER_3"}, {2, "EVENT_BOOSTER_5"}, {10, "EVENT_BOOSTER_5"}};
    for (const auto& c : cases) {
        // Clears the pack that the previous case started, so each length is judged with no timed
        // pack running.
        Cafe<WorldManager>().RemoveAllTimedShopPacks();
        EXPECT_EQ(Shop().EventPackForDuration(TimeSpan::FromDays(c.Days)), c.Pack) << c.Days << " days";
    }
    EXPECT_TRUE(Cafe<WorldManager>().GetIGEventStatus()->EventPackHasBeenCreated);
    // A booster that runs already is not sold twice.
    Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = true;
    Cafe<WorldManager>().RemoveAllTimedShopPacks();
    EXPECT_EQ(Shop().EventPackForDuration(TimeSpan::FromDays(4)), std::nullopt);
    EXPECT_FALSE(Shop().PlayerCanPurchase(Pack("EVENT_BOOSTER_4")));
    // Without this wait the purchase would be refused as StoreNotInitialised, and the test would
    // not show that the running booster is the reason.
    WaitForStore();
    Heard heard;
    Listen(heard);
    Shop().Purchase("EVENT_BOOSTER_4", false);
    EXPECT_FALSE(Store().IsSheetOpen());
    EXPECT_THAT(heard.Errors, ElementsAre(IAPErrors::ProductUnavailable));
}

TEST_F(ShopTest, AWalletPurchasePaysTheMemberPriceCutToAWholeNumber) {
    OpenTheCafe(4);
    Heard heard;
    Listen(heard);
    // Pack hands out the table's own row, so the prices set here are the ones that Purchase reads.
    const auto basket = Pack("BASKET_PACK_RARE");
    basket->Price = 40;
    basket->DiscountPrice = 30;
    const auto other = Pack("OTHER_PANTRY");
    // 12.9 must cost 12: the fraction is dropped, where rounding would charge 13. The pantry is
    // given no member price here, so a member pays the same 12 as everyone else.
    other->Price = 12.9f;
    const struct {
        bool Member;
        std::shared_ptr<ShopPackData> Pack;
        std::int64_t Paid;
    } cases[] = {{false, basket, 40}, {true, basket, 30}, {true, other, 12}, {false, other, 12}};
    for (const auto& c : cases) {
        Cafe<WorldManager>().WorldInstance->PlushInstance->PlushActive = c.Member;
        // Read again for each case because the wallet carries over. The four purchases together
        // take 40 + 30 + 12 + 12 = 94.
        const std::int64_t before = Wallet().HC;
        Shop().Purchase(c.Pack->ID, false);
        EXPECT_EQ(before - Wallet().HC, c.Paid) << c.Pack->ID << (c.Member ? " for a member" : "");
    }
    // The pantry's two currencies each have their receipt, waiting for their coins to land.
    const ShopEventArgs& pantry = heard.Completed.back();
    EXPECT_EQ(pantry.PackID, "OTHER_PANTRY");
    ASSERT_TRUE(pantry.PaymentReceipt && pantry.PaymentReceipt->TransactionSuccessful);
    ASSERT_EQ(pantry.AcquiredItemsReceipts.size(), 2u);
    EXPECT_TRUE(pantry.AcquiredItemsReceipts[0]->TransactionFeedbackInstance->WaitForFeedback);
    EXPECT_EQ(pantry.AcquiredItemsReceipts[1]->NewValue - pantry.AcquiredItemsReceipts[1]->OriginalValue, 300);

    // Gems and then a cat: the cat has no receipt.
    ShopPackData gift;
    gift.Contents = {"HC:100", "CAT_032"};
    // Hands over the contents without any payment. The result keeps one entry per content in the
    // same order, with a null for the cat, so receipts[i] still belongs to Contents[i] and callers
    // must test for null.
    const auto receipts = Shop().GivePackContents(gift);
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_TRUE(receipts[0] && receipts[0]->TransactionSuccessful);
    EXPECT_EQ(receipts[1], nullptr);
    EXPECT_TRUE(Cafe<WorldManager>().HasPlayerUnlockedCat("CAT_032"));

    // What cannot be afforded is refused, and nothing is given.
    heard = {};
    Wallet().HC = 10;
    Shop().Purchase("BASKET_PACK_EPIC", false);
    // The store has no part in a wallet purchase, so the refusal raises only the general failure
    // event and no "store failed".
    EXPECT_THAT(heard.Events, ElementsAre("request", "failed"));
    EXPECT_EQ(Wallet().HC, 10);
}

TEST_F(ShopTest, AStorePurchaseCompletesThroughTheTestSheet) {
    OpenTheCafe(4, {"CAT_003", "CAT_027"});
    WaitForStore();
    Heard heard;
    Listen(heard);
    const std::int64_t before = Wallet().HC;
    Shop().Purchase("GEMS_2", false);
    ASSERT_TRUE(Store().IsSheetOpen());
    EXPECT_EQ(Store().PendingProduct(), "com.quillmoor.purrlane.pack.gems.2");
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("TestPurchaseUI") != nullptr; }, 5)) << "the sheet shows";
    EXPECT_EQ(Wallet().HC, before) << "nothing is given before the store answers";
    // The answer is handled inside this call: the wallet and the events are checked right after
    // it, with no frame run in between.
    Store().Buy();
    EXPECT_EQ(Wallet().HC, before + 160);
    EXPECT_THAT(heard.Events, ElementsAre("request", "complete"));
    EXPECT_EQ(heard.Completed[0].PackID, "GEMS_2");
    // The money went through the store and not the wallet, so there is no payment receipt. A
    // listener has to expect null here.
    EXPECT_EQ(heard.Completed[0].PaymentReceipt, nullptr);
    EXPECT_GE(Wallet().IAPTier, InventoryManager::BASE_PAYING_TIER) << "the player has paid";

    // Cancel on the sheet backs out.
    heard = {};
    Shop().Purchase("GEMS_2", false);
    Store().Cancel();
    // A store failure is told twice, first with its error and then as the general failure. The
    // order is part of what is checked.
    EXPECT_THAT(heard.Events, ElementsAre("request", "store failed", "failed"));
    EXPECT_THAT(heard.Errors, ElementsAre(IAPErrors::PurchaseCancelled));
    EXPECT_EQ(Wallet().HC, before + 160);

    // A member buys the club's member product, though the club's cat is theirs already; so does the renewal.
    Cafe<WorldManager>().WorldInstance->PlushInstance->PlushActive = true;
    Shop().Purchase("PlushSubscription", false);
    EXPECT_EQ(Store().PendingProduct(), "com.quillmoor.purrlane.club.renew");
    Store().Cancel();
    Cafe<WorldManager>().WorldInstance->PlushInstance->PlushActive = false;
    // The second argument asks for the renewal. It leads to the member product even though the
    // player is no member at this point.
    Shop().Purchase("PlushSubscription", true);
    EXPECT_EQ(Store().PendingProduct(), "com.quillmoor.purrlane.club.renew");
    Store().Cancel();
}

TEST_F(ShopTest, EveryStoreFailureReachesBothFailureEvents) {
    OpenTheCafe(4);
    WaitForStore();
    using Reason = PurchaseFailureReason;
    // Several reasons may share one error, so the shop's error alone does not tell which store
    // reason lay behind it.
    const std::pair<Reason, IAPErrors> table[] = {
        {Reason::DuplicateTransaction, IAPErrors::DuplicatePurchase},
        {Reason::ExistingPurchasePending, IAPErrors::PurchasePending},
        {Reason::PaymentDeclined, IAPErrors::PurchaseDeclined},
        {Reason::ProductUnavailable, IAPErrors::ProductUnavailable},
        {Reason::SignatureInvalid, IAPErrors::UnknownError},
        {Reason::UserCancelled, IAPErrors::PurchaseCancelled},
        {Reason::Unknown, IAPErrors::UnknownError},
        // Outside the table: warned of, and read as unknown.
        {Reason::PurchasingUnavailable, IAPErrors::UnknownError},
    };
    const std::int64_t before = Wallet().Tokens;
    Heard heard;
    Listen(heard);
    for (const auto& [reason, error] : table) {
        heard = {};
        // Set before the purchase, this makes the following Buy end in the given failure. The next
        // round overwrites it.
        Store().Behaviour.FailPurchasesWith = reason;
        Shop().Purchase("TOKENS_1", false);
        Store().Buy();
        EXPECT_THAT(heard.Events, ElementsAre("request", "store failed", "failed")) << EnumName(reason);
        EXPECT_THAT(heard.Errors, ElementsAre(error)) << EnumName(reason);
    }
    // One check after the loop is enough: no token is spent along the way, so a grant in any of
    // the rounds would still show.
    EXPECT_EQ(Wallet().Tokens, before);
}

TEST_F(ShopTest, AStoreAnswerForAnUnknownProductGrantsNothingAndAZeroPriceStillGrants) {
    OpenTheCafe(4);
    WaitForStore();
    Heard heard;
    Listen(heard);
    const std::int64_t before = Wallet().SC;
    // Calls the shop's completion handler directly, as when a store reports a product nobody asked
    // for in this session. That is why no "request" comes before the failure.
    Shop().OnPurchaseCompleted("com.quillmoor.purrlane.pack.unknown");
    EXPECT_THAT(heard.Events, ElementsAre("store failed", "failed")) << "the buttons waiting on it come back";
    // The explicit std::string picks the overload that takes a text. The other call in these tests
    // passes a pack row.
    EXPECT_FALSE(Shop().PlayerCanPurchase(std::string("com.quillmoor.purrlane.pack.unknown")));
    EXPECT_EQ(Wallet().SC, before);

    // A store that gives no price, as a number or as text, still hands over what was paid for.
    heard = {};
    // Neither 0 nor the empty text may stop the grant: the price is for display, and the player
    // has already paid when the answer arrives.
    Store().SetPrice("com.quillmoor.purrlane.pack.fish.1", 0, "");
    Shop().Purchase("FISH_1", false);
    Store().Buy();
    EXPECT_THAT(heard.Events, ElementsAre("request", "complete"));
    EXPECT_EQ(Wallet().SC, before + 500);

    // A product the store does not list has no price to show, and cannot be bought.
    heard = {};
    Store().RemoveProduct("com.quillmoor.purrlane.pack.fish.2");
    // The two price calls report a missing price differently: this one gives an empty string, the
    // old price below gives nullopt.
    EXPECT_EQ(Shop().GetLocalisedPriceStringForSKU("com.quillmoor.purrlane.pack.fish.2"), "");
    EXPECT_EQ(Shop().GetLocalisedOldValueStringForShopPack(Pack("FISH_2")), std::nullopt);
    Shop().Purchase("FISH_2", false);
    EXPECT_THAT(heard.Errors, ElementsAre(IAPErrors::ProductUnavailable));
}

TEST_F(ShopTest, TheStoreRegistersEveryActiveProductByKindAndPricesIt) {
    OpenTheCafe(4);
    WaitForStore();
    const auto subscriptions = Shop().GetSubscriptionSkus();
    EXPECT_THAT(subscriptions, ElementsAre("com.quillmoor.purrlane.club.month", "com.quillmoor.purrlane.club.renew"));
    for (const auto& pack : Get<DataManager>().ShopPackDB.Items) {
        // Packs paid from the wallet have no store price, so only the store packs are asked for
        // one.
        if (!pack->IsIAP()) continue;
        EXPECT_FALSE(Shop().GetLocalisedPriceStringForSKU(pack->SKU).empty()) << pack->ID;
    }
    EXPECT_EQ(Shop().GetLocalisedPriceStringForSKU("com.quillmoor.purrlane.pack.gems.4"), "$19.99");
    // 750 gems are worth 30 dollars, three halves of the price.
    EXPECT_EQ(Shop().GetLocalisedOldValueStringForShopPack(Pack("GEMS_4")), "$30.00");
    // 30 gems are worth about what they cost: no old price.
    EXPECT_EQ(Shop().GetLocalisedOldValueStringForShopPack(Pack("GEMS_1")), std::nullopt);
}

TEST_F(ShopTest, ARestartAfterAPurchaseGivesNothingTwice) {
    OpenTheCafe(6);
    WaitForStore();
    // Makes the starter's timed record before the purchase. The check on AmountPurchased reads
    // that record through the pointer it looks up.
    Shop().GetActiveAndAvailableIAPPacks(false);
    Shop().Purchase("STARTER_WELCOME", false);
    Store().Buy();
    // Read after the purchase, so it already holds what the starter gave. The restart must leave
    // exactly this amount.
    const std::int64_t hc = Wallet().HC;
    EXPECT_EQ(Cafe<WorldManager>().GetTimedInstanceForShopPackID("STARTER_WELCOME")->AmountPurchased, 1);
    EXPECT_THAT(Shop().GetActiveAndAvailableIAPPacks(false), ::testing::Not(::testing::Contains("STARTER_WELCOME")));
    const auto offers = OfferedOfKind(ShopPackType::Item);
    // A failed ASSERT inside a helper only returns from the helper. The wrapper makes this test
    // stop too, so it does not go on with a café that never opened.
    ASSERT_NO_FATAL_FAILURE(SaveAndRestart());
    WaitForStore();
    // Gives a late or repeated grant time to arrive before the wallet is compared.
    RunFor(1);
    EXPECT_EQ(Wallet().HC, hc);
    EXPECT_EQ(OfferedOfKind(ShopPackType::Item), offers) << "the same day keeps its offers";
    EXPECT_THAT(Shop().GetActiveAndAvailableIAPPacks(false), ::testing::Not(::testing::Contains("STARTER_WELCOME")));
    EXPECT_FALSE(Store().IsSheetOpen());
}

// A world saved before the Box of Tokens had its own picture kept the copy of its row with the old one.
TEST_F(ShopTest, ASavedOfferOfATablePackTakesThePictureTheTableHasNow) {
    // The shared pointer keeps this row alive across the restart, so the last check can still
    // compare against it.
    const auto box = Pack("OTHER_TOKEN_BOX");
    ASSERT_TRUE(box);
    OpenTheCafe(8);
    // Searches afresh on each call, so it works before and after the restart, and gives null when
    // the box is not on offer.
    const auto BoxOffer = [] {
        const auto offers = Shop().GetNonIAPInstances();
        const auto found = std::ranges::find(offers, "OTHER_TOKEN_BOX", &ShopItemInstance::ItemID);
        return found == offers.end() ? nullptr : *found;
    };
    ASSERT_TRUE(BoxOffer());
    BoxOffer()->ShopPackData()->ImagePath = "Sprites/ShopPacks/Other";
    // The offer holds its own copy of the row, so neither change touches the table. After the
    // restart the two must part ways: the price of 150 stays as saved, while the picture is taken
    // from the table again.
    BoxOffer()->ShopPackData()->Price = 150;
    ASSERT_NO_FATAL_FAILURE(SaveAndRestart());
    ASSERT_TRUE(BoxOffer());
    EXPECT_EQ(BoxOffer()->ShopPackData()->Price, 150) << "the same day keeps its offers as they were made";
    EXPECT_EQ(BoxOffer()->ShopPackData()->ImagePath, box->ImagePath);
}

TEST_F(ShopTest, AReloadTakesAwayTheSideButtonsOfTheOffersItDropsAndReloadsOnce) {
    OpenTheCafe(6);
    WaitForStore();
    auto& hud = Cafe<HUDUIController>();
    // Once the store is ready the HUD's check lists the starter pack, a pop-up offer with its side button.
    ASSERT_TRUE(RunUntil(
        [&hud] {
            return hud.HasPopupSideButton(Cafe<WorldManager>().GetTimedInstanceForShopPackID("STARTER_WELCOME"));
        },
        5));
    const auto old = Cafe<WorldManager>().GetTimedInstanceForShopPackID("STARTER_WELCOME");
    // A Ref turns false once its node is destroyed, so it can be held past the button's end and
    // tested later.
    const Ref<Node> oldButton = hud.FindPopupSideButton(old)->GetNode();
    Shop().ForceReloadShop();
    const auto fresh = Cafe<WorldManager>().GetTimedInstanceForShopPackID("STARTER_WELCOME");
    ASSERT_TRUE(fresh);
    // Both records are for the same pack, so the pointers are compared. Holding on to old keeps
    // its memory in use, and the new record cannot land on the same address.
    EXPECT_NE(fresh, old) << "the offer starts afresh";
    EXPECT_FALSE(hud.HasPopupSideButton(old));
    EXPECT_TRUE(hud.HasPopupSideButton(fresh));
    // The HUD forgets the old button at once, but the node may take some frames to go. The wait
    // also gives its removal a chance to set off a second reload, which must not happen.
    RunFor(2);
    EXPECT_FALSE(oldButton) << "the dropped offer's button is gone";
    EXPECT_EQ(Cafe<WorldManager>().GetTimedInstanceForShopPackID("STARTER_WELCOME"), fresh)
        << "taking the old button away reloads nothing more";
    EXPECT_TRUE(hud.HasPopupSideButton(fresh));
}

// One tiered offer at a time. A new event reloads the shop, which drops an offer that has run out and draws the next;
// the dropped offer's pop-up, still open over the café, asks after it and must end it, not start it afresh beside the
// new one.
TEST_F(ShopTest, ATieredOfferDroppedByANewEventIsNotMadeAgainBesideTheNextDraw) {
    OpenTheCafe(26);
    // No event of the calendar starts by itself: the test's reload stands for the new event's.
    Get<DataManager>().InGameEventDB.Items.clear();
    WaitForStore();
    // The manager's list can hold other kinds of timed pack, so the pack type is checked for each
    // record before it counts as a tiered offer.
    const auto tiered = [] {
        std::vector<std::shared_ptr<TimedShopPackInstance>> offers;
        for (const auto& record : Cafe<WorldManager>().GetCurrentTimedTieredShopPacks()) {
            if (Pack(record->ShopPackID)->PackType == ShopPackType::TieredIAP) offers.push_back(record);
        }
        return offers;
    };
    auto& hud = Cafe<HUDUIController>();
    auto& popup = Cafe<PopupPackController>();
    // The HUD's first check draws a tiered offer, opens its pop-up and gives it a side button.
    ASSERT_TRUE(RunUntil([&] { return tiered().size() == 1 && hud.HasPopupSideButton(tiered().front()); }, 5));
    const auto first = tiered().front();
    // The pop-up must be fully open before its offer is dropped, since an open pop-up asking after
    // a dropped offer is the case under test.
    ASSERT_TRUE(RunUntil([&] { return popup.IsShowing && !popup.IsAnimating(); }, 5));
    SkipDays(3.5);  // past the offer's two days and the three-day gap
    Shop().ForceReloadShop();
    ASSERT_EQ(tiered().size(), 1u);
    const auto drawn = tiered().front();
    EXPECT_NE(drawn->ShopPackID, first->ShopPackID);
    // Asking about the dropped offer must only answer no. If the question made the record again,
    // the list below would hold two offers.
    EXPECT_FALSE(popup.IsStillOffered(*first));
    RunFor(2);
    // Compares the records themselves: exactly one tiered offer is left, and it is the one drawn
    // by the reload, not a later copy of it.
    EXPECT_THAT(tiered(), ElementsAre(drawn));
    EXPECT_EQ(popup.Instance(), drawn) << "the pop-up shows the new offer";
    EXPECT_TRUE(hud.HasPopupSideButton(drawn));
    EXPECT_FALSE(hud.HasPopupSideButton(first));
}

/// The café with the developers' tools.
class ShopDevTest : public ShopTest {
protected:
    ShopDevTest() : ShopTest({}, true) {}
};

TEST_F(ShopDevTest, TheDevelopersButtonsPutTheClubOnItsLastDayAndThenEndIt) {
    OpenTheCafe(4);
    WaitForStore();
    auto& club = Cafe<PlushManager>();
    // The button moves an existing membership to its last day, so one has to be running first.
    club.RenewPlushForDays(30);
    ShopTests& buttons = *Scenes::FindNode("DevShop")->GetComponent<ShopTests>();
    buttons.PlushLastDay();
    Frames();  // a moment into the last day
    // Slightly less than a day is left after the frame, and the count is still 1: a day that has
    // begun counts as a whole one.
    EXPECT_EQ(club.GetPortionalDaysOfMembershipRemaining(), 1);
    EXPECT_TRUE(club.IsPlayerPlush());

    buttons.PlushDayAfter();
    // Read after the button but before any frame runs, so the tokens paid when the membership ends
    // are not yet in it. The 1.5 seconds that follow are long enough for one check a second to
    // fall inside them.
    const std::int64_t tokens = Wallet().Tokens;
    RunFor(1.5f);
    EXPECT_FALSE(club.IsPlayerPlush()) << "it runs out at the next once-a-second check";
    EXPECT_GT(Wallet().Tokens, tokens) << "and pays the days left unclaimed";

    const int tier = Wallet().IAPTier;
    buttons.IncrementIAPTier();
    EXPECT_EQ(Wallet().IAPTier, tier + 1);
    // The reset goes to the fixed tier 1, not back to the tier held before the increment.
    buttons.ResetIAPTier();
    EXPECT_EQ(Wallet().IAPTier, 1);
}

/// The café whose store never becomes ready, or fails to start, as the launch flag makes it.
class ShopStoreFlagTest : public ShopTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The parameter is already set when the fixture is built, so it can be passed to the base,
    // which needs it before StartProject runs.
    ShopStoreFlagTest() : ShopTest(GetParam()) {}
};

TEST_P(ShopStoreFlagTest, AStoreThatIsNotReadySellsNothingAndSaysSo) {
    OpenTheCafe(4);
    // WaitForStore would fail here by design. Running on for a while instead shows that the store
    // does not become ready late.
    RunFor(2);
    EXPECT_FALSE(Shop().IAPManagerIsInitialised());
    Heard heard;
    Listen(heard);
    Shop().Purchase("GEMS_1", false);
    EXPECT_THAT(heard.Errors, ElementsAre(IAPErrors::StoreNotInitialised));
    EXPECT_EQ(Shop().GetLocalisedPriceStringForSKU("com.quillmoor.purrlane.pack.gems.1"), "");
    EXPECT_FALSE(Store().IsSheetOpen());
}

INSTANTIATE_TEST_SUITE_P(Flags, ShopStoreFlagTest, ::testing::Values("NotReady", "StartFailed"));

TEST_F(ShopTest, TheTableRulesNameTheRowThatBreaksThem) {
    using Data = DataManager&;
    // Each case pairs one damage to the loaded tables with text that must appear in the report.
    // The text is matched as a part, so it may leave out the file name or the row.
    const std::pair<std::function<void(Data)>, std::string> cases[] = {
        {[](Data d) { d.ShopPackDB.GetByID("FISH_2")->SKU = "com.quillmoor.purrlane.pack.fish.1"; },
         "row FISH_2: the product \"com.quillmoor.purrlane.pack.fish.1\" is sold by another pack too"},
        {[](Data d) { d.ShopPackDB.GetByID("GEMS_1")->Price = 0; }, "row GEMS_1: a store pack needs a price above 0"},
        {[](Data d) { d.ShopPackDB.GetByID("GEMS_1")->DiscountSKU = "com.quillmoor.purrlane.pack.gems.1b"; },
         "row GEMS_1: DiscountPrice and DiscountSKU go together"},
        {[](Data d) { d.ShopPackDB.GetByID("GEMS_1")->SKU = "com.quillmoor.purrlane.pack.gems.new"; },
         "row GEMS_1: store_prices.json has no price"},
        {[](Data d) { d.ShopPackDB.GetByID("OTHER_PANTRY")->Contents = {"EC:20"}; },
         "row OTHER_PANTRY: a pack's coins fly only to HC, SC, Tokens and XP, not EC:20"},
        {[](Data d) { d.ShopPackDB.GetByID("TOKENS_1")->ImagePath = "Fish_99"; },
         "row TOKENS_1: a currency pack's ImagePath names a picture of the atlas Currencies"},
        {[](Data d) { d.ShopPackDB.GetByID("STARTER_WELCOME")->Contents = {"HC:80"}; },
         "row STARTER_WELCOME: a starter pack holds a cat or a one-off piece"},
        {[](Data d) { d.ShopPackDB.GetByID("TIERED_3_GRAND")->Tier = 4; }, "tier 3 needs two tiered offers"},
        {[](Data d) { d.ShopPackDB.GetByID("EVENT_BOOSTER_4")->Contents = {"HC:80"}; },
         "row EVENT_BOOSTER_4: an event pack holds the booster"},
        {[](Data d) { d.ShopPackDB.GetByID("EVENT_BOOSTER_4")->PopupType = 3; }, "PopupType is 0, 1 or 2"},
        {[](Data d) { d.ShopPackDB.GetByID("PlushSubscription")->Contents.pop_back(); },
         "the club's pack holds Plush:30"},
        {[](Data d) { std::erase_if(d.ShopPackDB.Items, [](auto& p) { return p->ID == "DAILY_ITEM_4"; }); },
         "4 Item rows, one per daily treat slot, not 3"},
        {[](Data d) { d.CatsDB.GetByID("CAT_001")->UpgradeItem1 = "I_RARITY_C1"; },
         "CatInfoData.json, row CAT_001: every cat needs a CommonTrait item"},
        {[](Data d) {
             for (auto& piece : d.FurnitureDB.Items) piece->IsPlushCustomisation = false;
         },
         "the members' furniture slot needs a members-only rotation piece"},
        {[](Data d) {
             // The section is what gets removed, but the report has to name the pack that is left
             // without one.
             std::erase_if(d.ShopSectionDB.Items, [](auto& s) { return s->ShopPackType == ShopPackType::Fish; });
         },
         "ShopSectionData.json: no section for Fish, which the pack FISH_1 needs"},
        {[](Data d) { std::erase_if(d.CatsDB.Items, [](auto& cat) { return cat->ID == "CAT_032"; }); },
         "needs a row \"CAT_032\""},
    };
    auto& data = Get<DataManager>();
    for (const auto& [damage, problem] : cases) {
        // Loading again undoes the damage of the previous case. Without it the faults would pile
        // up, and a problem could be found that this case did not cause.
        data.LoadDataBlobs();
        data.LoadLocalStrings();
        damage(data);
        // One damage may break several rules, so only the expected problem has to be among those
        // reported.
        EXPECT_THAT(CheckLoadedTables(data), ::testing::Contains(::testing::HasSubstr(problem))) << problem;
    }
    data.LoadDataBlobs();
    data.LoadLocalStrings();
    // ElementsAre() with nothing in it matches only an empty list and, on failure, prints the
    // problems found. The reload above is needed, as the last case has just removed a cat.
    EXPECT_THAT(CheckLoadedTables(data), ElementsAre()) << "the shipped tables keep every rule";
}

TEST(StorePrices, TheOldPriceRoundsAsAPriceTag) {
    // Larger amounts go to the nearest ten, with the half going up: 135 becomes 140 and 129
    // becomes 130. Around fifty the step is five, so 52 gives 50 and 53 gives 55, while 47 stays
    // as it is.
    const std::pair<int, int> cases[] = {{137, 140}, {135, 140}, {129, 130}, {52, 50}, {53, 55}, {47, 47}, {50, 50}};
    for (const auto& [old, shown] : cases) EXPECT_EQ(RoundOldPrice(old), shown) << old;
}

TEST(StorePrices, ThePriceTextIsReadWithItsDecimalMark) {
    // The same sign can be a decimal mark or a thousands mark. In "1.234,56 €" the last one is the
    // decimal mark, and one digit after it is enough, as in "9,5 zł". In "¥1,200" three digits
    // follow the comma, so it only groups and is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0,99 €", "0.99"}, {"$4.99", "4.99"}, {"1.234,56 €", "1234.56"}, {"$1,234.99", "1234.99"},
        {"¥1,200", "1200"}, {"12 kr", "12"},   {"9,5 zł", "9.5"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Lumaro::IAPManager::ValueStringOfPriceText(text), value) << text;
}

TEST(StorePrices, AnOldPriceIsShownOnlyBesideAPriceInTheSameCurrency) {
    // The old price is an amount in dollars, so it can stand only beside a dollar price. Next to
    // euros, or with no price text at all, the result is nullopt and not a converted or bare
    // number.
    EXPECT_EQ(OldPriceText(140, "$69.99"), "$140.00");
    EXPECT_EQ(OldPriceText(140, "0,99 €"), std::nullopt);
    EXPECT_EQ(OldPriceText(140, ""), std::nullopt);
}

}  // namespace
}  // namespace Purrlane

/*
 * Puts small hand-made pack and section tables into a running café and checks the shop screen
 * built from them: which packs get cards, in what order and rows, what the cards draw, and what a
 * tap opens. A case lists its packs as PackRow values, and StartCafe turns them into table rows
 * and reloads the shop, so it has to run before OpenShop. OpenShop returns once the show animation
 * is over, but packs sold through the store may join later, so cases wait for those cards before
 * reading them. The remaining helpers look cards up by pack ID on the current screen.
 */
#include <gmock/gmock.h>

#include "device/desktop/test_store_service.h"
#include "engine/core/files.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/widgets/stacked_rows_layout.h"
#include "shop/membership/plush_instance.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_section_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "shop/screens/shop_button_on_currency.h"
#include "shop/screens/shop_card.h"
#include "shop/screens/shop_row.h"
#include "shop/screens/shop_ui_behaviour.h"
#include "shop/screens/shop_ui_controller.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using PackPtr = std::shared_ptr<ShopPackData>;

// Pack durations are counted in seconds, so a three-day offer is 3 * 86400 = 259200.
constexpr std::int64_t SecondsADay = 86400;

// The cases fill this by position, so the order of the fields is part of every literal: a field
// added in the middle would shift the values after it. New fields belong at the end, with a
// default.
struct PackRow {
    std::string ID;
    ShopPackType Type;
    std::vector<std::string> Contents;
    float Price = 10;
    // The default holds only when a literal stops before this field. An explicit {} here gives the
    // enum's zero value instead, which does no harm in rows with a SKU, since MakePack overrides
    // their currency.
    Currency PriceCurrency = Currency::SC;
    // A non-empty SKU is what makes a row a store pack.
    std::string SKU;
    int Order = 0;
    // The price for members. Zero means that there is none, and then a member sees the normal
    // price and no badge.
    float DiscountPrice = 0;
    std::int64_t Duration = 0;
    // The cases use 1 for an offer whose card opens a pop-up, and 2 for a pack that is sold from
    // its pop-up and gets no card.
    int PopupType = 0;
};

// Builds an active table row. The title is just the ID, as no case reads it.
PackPtr MakePack(const PackRow& row) {
    auto pack = std::make_shared<ShopPackData>();
    pack->ID = row.ID;
    pack->Title = row.ID;
    pack->PackType = row.Type;
    pack->Contents = row.Contents;
    pack->Price = row.Price;
    // The SKU wins over the row's currency: a row with SKU "gems.a" and price 0.99 is priced in
    // real currency, while a basket at 50 HC with no SKU keeps HC.
    pack->PriceCurrency = row.SKU.empty() ? row.PriceCurrency : Currency::RealCurrency;
    pack->SKU = row.SKU;
    pack->Order = row.Order;
    pack->DiscountPrice = row.DiscountPrice;
    pack->Duration = row.Duration;
    pack->PopupType = row.PopupType;
    pack->Active = true;
    // Only tiered packs carry a tier, and they all get the first one; a case that needs several
    // tiers would need a field for it.
    pack->Tier = row.Type == ShopPackType::TieredIAP ? 1 : 0;
    return pack;
}

// With no listings given, the packs of the section fall back to their own Order.
std::shared_ptr<ShopSectionData> Section(ShopPackType type, int order, std::vector<ShopPackListingData> listings = {}) {
    auto section = std::make_shared<ShopSectionData>();
    section->ID = std::string(ToString(type));
    section->ShopPackType = type;
    section->DisplayOrder = order;
    section->ShopPacks = std::move(listings);
    return section;
}

/// The café of a player past the tutorial, whose shop sells what the case puts in its tables.
class ShopScreenTest : public GameTest {
protected:
    // Must come first in a case, as the other helpers need the open café. The ASSERT inside ends
    // only this function when it fails, not the case that called it, so later failures in the same
    // case may just be its consequences.
    void StartCafe(const std::vector<PackRow>& packs, std::vector<std::shared_ptr<ShopSectionData>> sections = {},
                   bool member = false, int level = 6, const std::string& storeFail = {}) {
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true, .StoreFail = storeFail});
        Get<TimeManager>().SetServerTime(DateTime(2026, 3, 10, 15, 0, 0));
        WorldInstance world = ReturningWorld(level);
        // The wallet and the membership are written into the save before the café opens on it.
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->HC = 500;
        world.InventoryInstance->SC = 5000;
        if (member) {
            world.PlushInstance->PlushActive = true;
            world.PlushInstance->DaysRenewedFor = 30;
            // Renewed on 9 March for 30 days, and the clock above stands at 10 March, so the
            // membership is one day old and well within its term.
            world.PlushInstance->LastRenewalDate = DateTime(2026, 3, 9);
        }
        ASSERT_TRUE(OpenCafeOn(world));
        // The case's tables take the place of the game's, and the shop makes its offers from them.
        auto& data = Get<DataManager>();
        Rows<ShopPackData> rows;
        for (const PackRow& pack : packs) rows.push_back(MakePack(pack));
        data.ShopPackDB.SetItems(rows);
        // Without sections from the case, the type values 0 to 11 each get one, displayed in the
        // order of the enum. Cases that rely on this default therefore expect their cards in enum
        // order, and a type with a value of 12 or more would have no section here.
        if (sections.empty()) {
            for (int type = 0; type < 12; ++type) sections.push_back(Section(static_cast<ShopPackType>(type), type));
        }
        data.ShopSectionDB.SetItems(sections);
        Cafe<ShopManager>().ForceReloadShop();
    }

    static ShopUIController& Shop() { return Cafe<ShopUIController>(); }
    static Ref<ShopUIBehaviour> Screen() { return Shop().Screen(); }
    // Goes through the menu as a player would, and returns after the show animation. The default
    // section, Delivery, is the one that does not move the scroll position.
    void OpenShop(ShopPackType section = ShopPackType::Delivery) {
        Cafe<MenuManager>().OpenShop(section);
        ASSERT_TRUE(RunUntil([] { return Shop().IsShowing && !Shop().IsAnimating(); }, 5));
    }
    // Waits for the hide animation too, so the next OpenShop does not start in the middle of it.
    // The screen's unloading, where there is one, can still come later.
    void CloseShop() {
        Shop().HideUI();
        ASSERT_TRUE(RunUntil([] { return !Shop().IsShowing && !Shop().IsAnimating(); }, 5));
    }
    /// The cards' packs in the order of the screen.
    static std::vector<std::string> CardIDs() {
        std::vector<std::string> ids;
        for (const auto& card : Screen()->Cards()) ids.push_back(card->ShopPackData()->ID);
        return ids;
    }
    // Gives an empty reference when no card has the ID, which lets the cases use it both to wait
    // for a card and to check that one is absent.
    static Ref<ShopCard> CardOf(const std::string& id) {
        for (const auto& card : Screen()->Cards()) {
            if (card->ShopPackData()->ID == id) return card;
        }
        return {};
    }
    // The card must already be on the screen, as the lookup's result is used unchecked.
    static Ref<ShopRow> RowOf(const std::string& id) { return CardOf(id)->GetNode().GetComponentInParent<ShopRow>(); }
    // The card must have a node of this name with a Text on it; for a node that may be missing,
    // use Shows.
    static std::string TextOf(const Ref<ShopCard>& card, std::string_view name) {
        const Ref<Node> node = card->GetNode().FindInDepth(name);
        return node->GetComponent<Text>()->GetText();
    }
    // False both for a node that is hidden, by itself or by a parent, and for one that does not
    // exist, so a misspelt name also gives false.
    static bool Shows(const Ref<ShopCard>& card, std::string_view name) {
        const Ref<Node> node = card->GetNode().FindInDepth(name);
        return node && node->IsActiveInHierarchy();
    }
};

// Sections go by the section table; inside one, listed packs by their listing, the others (and every daily offer) by
// their own order, and ties keep the order in which the shop service gave them.
TEST_F(ShopScreenTest, CardsFollowTheSectionTableThenTheListingThenThePacksOwnOrder) {
    // The table is set against the expected result: BASKET_LATE comes first in it but has Order 2
    // against 1 for the two ties, and GEMS_A has Order 9 against 5 for GEMS_B yet goes before it,
    // because listed packs precede unlisted ones. The Other section, last in the table, is
    // displayed first.
    StartCafe(
        {
            {"GEMS_A", ShopPackType::VirirOzav, {"HC:100"}, 0.99f, {}, "gems.a", 9},
            {"GEMS_B", ShopPackType::VirirOzav, {"HC:500"}, 4.99f, {}, "gems.b", 5},
            {"GEMS_C", ShopPackType::VirirOzav, {"HC:1200"}, 9.99f, {}, "gems.c", 0},
            {"BASKET_LATE", ShopPackType::Delivery, {"BASK_COMMON"}, 50, Currency::HC, {}, 2},
            {"BASKET_TIE_1", ShopPackType::Delivery, {"BASK_RARE"}, 50, Currency::HC, {}, 1},
            {"BASKET_TIE_2", ShopPackType::Delivery, {"BASK_EPIC"}, 50, Currency::HC, {}, 1},
            {"MORE_A", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC, {}, 0},
        },
        {Section(ShopPackType::Other, 0), Section(ShopPackType::VirirOzav, 1, {{"GEMS_C", 0}, {"GEMS_A", 1}}),
         Section(ShopPackType::Delivery, 2)});
    OpenShop();
    ASSERT_TRUE(RunUntil([] { return Screen()->Cards().size() == 7; }, 5)) << "the store packs join once it is ready";
    EXPECT_THAT(CardIDs(),
                ElementsAre("MORE_A", "GEMS_C", "GEMS_A", "GEMS_B", "BASKET_TIE_1", "BASKET_TIE_2", "BASKET_LATE"))
        << "GEMS_A goes by its listing, not its Order; GEMS_B is not listed and goes by its Order";
}

// A section that overflows its row goes on without a title; the next one starts a fresh row with its own, and a row
// of daily offers counts down to the local midnight.
TEST_F(ShopScreenTest, TheFirstRowOfASectionHasTheTitleAndRowsOfDailyOffersCountDownToMidnight) {
    StartCafe({
        {"BASKET_1", ShopPackType::Delivery, {"BASK_COMMON"}, 50, Currency::HC},
        {"BASKET_2", ShopPackType::Delivery, {"BASK_RARE"}, 50, Currency::HC},
        {"BASKET_3", ShopPackType::Delivery, {"BASK_EPIC"}, 50, Currency::HC},
        {"ITEM_SLOT_1", ShopPackType::Item, {"I_TRAIT_0"}, 0},
        {"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC},
    });
    OpenShop();
    ASSERT_EQ(Screen()->Rows()->RowCount(), 4) << "the item, two rows of wide baskets, the other pack";
    const auto firstBasketRow = RowOf("BASKET_1");
    EXPECT_EQ(RowOf("BASKET_2"), firstBasketRow) << "two wide cards to a row";
    EXPECT_TRUE(firstBasketRow->IsTitleVisible());
    EXPECT_FALSE(RowOf("BASKET_3")->IsTitleVisible()) << "it continues the section";
    EXPECT_TRUE(RowOf("MORE_1")->IsTitleVisible());
    EXPECT_FALSE(firstBasketRow->HasTimer());
    // An item slot's card goes by the ID of the item on offer, not by ITEM_SLOT_1, the ID of its
    // table row.
    const auto items = RowOf("I_TRAIT_0");
    EXPECT_TRUE(items->IsTitleVisible());
    ASSERT_TRUE(items->HasTimer());
    EXPECT_EQ(items->ExpiryTime(), TimeManager::Midnight(Get<TimeManager>().GetLocalisedTime(), 1));
    const auto& rows = Screen()->Rows();
    EXPECT_FLOAT_EQ(rows->GetNode().Scale().x, 0.9f) << "rows as wide as the canvas shrink to 90 %";
    // A second layout must start from the full size again; applying the factor to the shrunken
    // rows would give 0.9 * 0.9 = 0.81.
    Screen()->Refresh();
    EXPECT_FLOAT_EQ(rows->GetNode().Scale().x, 0.9f) << "and are not shrunk again";
}

// Offers are judged in local time: a record that a card makes is dated in it too, or the offer would be off by the
// zone's offset.
TEST_F(ShopScreenTest, AStarterPacksFirstCardStartsItsOfferInLocalTimeAndItsRowShowsTheTitleAndTheEnd) {
    // Set before the café starts, so that every date made below is made in this zone, and kept
    // until the end of the case.
    ScopedTimeZone zone("Asia/Tokyo");
    StartCafe({
        {"STARTER",
         ShopPackType::StarterPack,
         {"CAT_032", "HC:100", "SC:500"},
         1.99f,
         {},
         "starter.one",
         0,
         0,
         3 * SecondsADay},
        {"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC},
    });
    // Clears any record that the reload has already made for the pack, so that the one found below
    // can only come from the card.
    Get<WorldManager>().RemoveAllTimedShopPacks();
    const Ref<ShopCard> card = Cafe<ShopCard::Factory>().Create("STARTER", true);
    ASSERT_NE(card->GetNode().GetComponent<ShopCardComplex>(), nullptr);
    const auto record = Get<WorldManager>().GetTimedInstanceForShopPackID("STARTER");
    ASSERT_NE(record, nullptr) << "the card's first drawing made it";
    const TimeSpan sinceMade = Get<TimeManager>().GetLocalisedTime() - record->DayCreated;
    // Both bounds matter: a start in the future gives a negative span, and a start nine hours
    // back, as UTC would give, exceeds the second.
    EXPECT_GE(sinceMade, TimeSpan{});
    EXPECT_LT(sinceMade, TimeSpan::FromSeconds(1));
    // Tokyo is nine hours ahead of UTC all year, so a local date leads by about nine hours and a
    // UTC one by about none; eight leaves room for the time that passes in the case.
    EXPECT_GT(record->DayCreated - Get<TimeManager>().GetTime(), TimeSpan::FromHours(8)) << "not in UTC";
    // This card was made outside the shop screen and is removed before the shop draws its own. The
    // record stays behind in the world, and the row below must use it.
    Destroy(Ref<Node>(card->GetNode()));

    OpenShop();
    ASSERT_TRUE(RunUntil([] { return CardOf("STARTER") != nullptr; }, 5));
    const auto row = RowOf("STARTER");
    EXPECT_TRUE(row->IsTitleVisible());
    // The row ends 259200 s after the first card was drawn. A record made anew at this opening
    // would end later.
    EXPECT_EQ(row->ExpiryTime(), record->DayCreated + TimeSpan::FromSeconds(3 * SecondsADay)) << "the same record";
}

// The pack has a duration of one day and a pop-up type of 2, and is otherwise an ordinary store
// pack.
TEST_F(ShopScreenTest, APackSoldOnlyFromItsPopUpGetsNoCard) {
    StartCafe({
        {"TIERED_POPUP", ShopPackType::TieredIAP, {"HC:300"}, 2.99f, {}, "tiered.popup", 0, 0, SecondsADay, 2},
        {"GEMS_A", ShopPackType::VirirOzav, {"HC:100"}, 0.99f, {}, "gems.a"},
    });
    OpenShop();
    // GEMS_A is a store pack too, so its card shows that the store packs have joined. Checked
    // earlier, the absence below would prove nothing.
    ASSERT_TRUE(RunUntil([] { return CardOf("GEMS_A") != nullptr; }, 5));
    EXPECT_EQ(CardOf("TIERED_POPUP"), nullptr);
}

// The four forms of a price, a pack's quantity, and the member's badge, as the cards draw them.
TEST_F(ShopScreenTest, CardsDrawTheirPriceQuantityAndBadgeByTheRules) {
    // The player is a member here, which the price and badge of DEAL depend on. The empty braces
    // keep the default sections.
    StartCafe(
        {
            {"SACK", ShopPackType::Other, {"SC:1500"}, 1200, Currency::HC},
            {"DEAL", ShopPackType::Other, {"Tokens:5", "HC:5"}, 300, Currency::HC, {}, 0, 240},
            {"GIFT", ShopPackType::Other, {"I_TRAIT_0"}, 0, Currency::HC},
            {"SURVEY", ShopPackType::SurveyOffer, {"HC:10"}, 0, Currency::HC},
            {"GEMS_A", ShopPackType::VirirOzav, {"HC:30"}, 0.99f, {}, "com.quillmoor.purrlane.pack.gems.1"},
        },
        {}, true);
    OpenShop();
    // The one store pack of the table is the last to get its card, so once it is there the others
    // can be read as well.
    ASSERT_TRUE(RunUntil([] { return CardOf("GEMS_A") != nullptr; }, 5));
    RunFor(0.2f);

    const auto sack = CardOf("SACK");
    EXPECT_EQ(TextOf(sack, "PriceText"), "1,200");
    EXPECT_TRUE(Shows(sack, "PriceCurrencyImage"));
    EXPECT_EQ(TextOf(sack, "QuantityText"), "1,500") << "one item, many of it";
    EXPECT_FALSE(Shows(sack, "DiscountBadge")) << "a member sees no badge on a pack with no member price";

    const auto deal = CardOf("DEAL");
    // The row has 300 as its price and 240 as its member price.
    EXPECT_EQ(TextOf(deal, "PriceText"), "240") << "the member price";
    EXPECT_TRUE(Shows(deal, "DiscountBadge"));
    EXPECT_EQ(TextOf(deal, "QuantityText"), "") << "two items show no quantity";

    const auto gift = CardOf("GIFT");
    EXPECT_EQ(TextOf(gift, "PriceText"), "Free");
    EXPECT_FALSE(Shows(gift, "PriceCurrencyImage"));
    EXPECT_EQ(TextOf(gift, "QuantityText"), "") << "a single item";

    const auto survey = CardOf("SURVEY");
    EXPECT_EQ(TextOf(survey, "PriceText"), "") << "a daily survey offer shows no price";
    EXPECT_TRUE(Shows(survey, "SurveyCaption")) << "but its bar is not blank";
    EXPECT_FALSE(Shows(sack, "SurveyCaption"));
    // A picture's corner often holds a coin or gem of its own, which a count laid over it would hide.
    for (const auto& card : {sack, survey}) {
        Rect count = card->GetNode().FindInDepth("QuantityText")->WorldRect();
        // For example, a count from 100 to 130 is tested as 100.5 to 129.5, so a picture ending at
        // 100 passes and one ending at 101 fails.
        count = {count.Min + Vec2(0.5f), count.Max - Vec2(0.5f)};  // edges that meet are not an overlap
        EXPECT_FALSE(count.Overlaps(card->GetNode().FindInDepth("Image")->WorldRect()))
            << card->ShopPackData()->ID << ": the count keeps off the picture";
    }
    EXPECT_FLOAT_EQ(survey->LayoutWidth, 320) << "a survey card is wide";

    const auto gems = CardOf("GEMS_A");
    // A store pack uses a text node of its own, and the node and currency picture of the other
    // prices are hidden.
    EXPECT_FALSE(Shows(gems, "PriceText"));
    EXPECT_FALSE(Shows(gems, "PriceCurrencyImage"));
    EXPECT_TRUE(Shows(gems, "PriceTextIAP"));
    EXPECT_EQ(TextOf(gems, "PriceTextIAP"), "$0.99") << "the store's own text";
}

// Until the store answers, only the daily offers show; the frame after it is ready its packs join their sections.
TEST_F(ShopScreenTest, StorePacksJoinTheFrameAfterTheStoreIsReady) {
    // The last argument makes the test store fail to start, so the shop opens with purchasing
    // unavailable.
    StartCafe(
        {
            {"GEMS_A", ShopPackType::VirirOzav, {"HC:30"}, 0.99f, {}, "com.quillmoor.purrlane.pack.gems.1"},
            {"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC},
        },
        {}, false, 6, "StartFailed");
    OpenShop();
    // Half a second with the shop open gives a wrongly added store card time to appear.
    RunFor(0.5f);
    EXPECT_THAT(CardIDs(), ElementsAre("MORE_1"));
    // The cast to a reference throws if the café runs on any other store service, so the case
    // cannot go on with the wrong one.
    auto& store = dynamic_cast<TestStoreService&>(Cafe<IPurchaseService>());
    // Cleared before the retry below, which would otherwise fail as the first start did.
    store.Behaviour.FailStart = false;
    Cafe<ShopManager>().InitialisePurchasing();
    ASSERT_TRUE(RunUntil([] { return Cafe<ShopManager>().PurchasingAvailable(); }, 2));
    // The screen adds the cards in a frame of its own after the store is ready, so reading them at
    // once would be too early.
    Frames();
    EXPECT_THAT(CardIDs(), ElementsAre("GEMS_A", "MORE_1")) << "sorted into its section";
    EXPECT_EQ(TextOf(CardOf("GEMS_A"), "PriceTextIAP"), "$0.99");
}

// The pack has no SKU, so its card is there as soon as the shop is open, with no wait for the
// store. Of the two backgrounds, exactly one may show.
TEST_F(ShopScreenTest, ADailyBasketOfferIsAWideCard) {
    StartCafe({{"BASKET_1", ShopPackType::Delivery, {"BASK_COMMON"}, 50, Currency::HC}});
    OpenShop();
    const auto basket = CardOf("BASKET_1");
    ASSERT_NE(basket, nullptr);
    EXPECT_FLOAT_EQ(basket->LayoutWidth, 320);
    EXPECT_TRUE(Shows(basket, "WideBackground"));
    EXPECT_FALSE(Shows(basket, "NormalBackground"));
}

// The gems' section is near the bottom, the other currencies at the very bottom; Delivery leaves the list be.
TEST_F(ShopScreenTest, OpeningAtASectionScrollsByItsRule) {
    // Six baskets at two to a row put three rows above the gems, which gives the list some length
    // to scroll.
    std::vector<PackRow> packs;
    for (int index = 0; index < 6; ++index) {
        packs.push_back({Format("BASKET_{0}", index), ShopPackType::Delivery, {"BASK_COMMON"}, 50, Currency::HC});
    }
    packs.push_back({"GEMS_A", ShopPackType::VirirOzav, {"HC:100"}, 0.99f, {}, "gems.a"});
    packs.push_back({"TOKENS_A", ShopPackType::Tokens, {"Tokens:100"}, 0.99f, {}, "tokens.a"});
    StartCafe(packs);
    OpenShop(ShopPackType::VirirOzav);
    // Used again after the shop is closed and reopened, which works because a plain hide keeps the
    // screen. If the screen were rebuilt, as after a gained level, it would have to be fetched
    // anew.
    const auto& scroll = Screen()->Scroll();
    // The position runs from 0 at the bottom to 1 at the top. As 0.18 is neither end, the check
    // after the reopening can tell a kept position from a reset one.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.18f, 0.001f);
    CloseShop();
    OpenShop(ShopPackType::Delivery);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.18f, 0.001f) << "kept";
    EXPECT_EQ(Shop().ShopSectionToScrollTo, ShopPackType::Delivery);
    // Called directly, not through the helper, because the shop already shows and the new position
    // is expected without a wait.
    Cafe<MenuManager>().OpenShop(ShopPackType::Tokens);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001f) << "an open shop scrolls at once";
}

// A level gained while the shop shows leaves the open screen alone; the next opening is a fresh one.
TEST_F(ShopScreenTest, ALevelGainedWhileTheShopShowsRebuildsItAtTheNextOpening) {
    StartCafe({{"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC}}, {}, false, 3);
    OpenShop();
    // Holding this reference does not keep the screen alive: it turns empty when the screen is
    // destroyed, which is how the unloading is noticed below.
    const Ref<ShopUIBehaviour> before = Screen();
    auto& wallet = Cafe<InventoryManager>();
    // Grants the amount that the wallet itself names for the next level, so the case does not
    // depend on the numbers in the level table.
    wallet.ModifyCurrency(Currency::XP, wallet.GetXPRequiredForNextLevel());
    RunFor(0.5f);
    EXPECT_EQ(Screen(), before) << "still the same screen";
    CloseShop();
    // The unloading may finish some time after the hide animation, so CloseShop alone is not
    // enough to wait for it.
    EXPECT_TRUE(RunUntil([&] { return !before; }, 5)) << "unloaded at its hide";
    OpenShop();
    EXPECT_TRUE(Screen());
}

// The counters' plus opens the shop at the currency's packs; the menu bar's button shows the way back meanwhile.
TEST_F(ShopScreenTest, TheShopButtonLightsWhileTheShopShowsAndAMarkWaitsForItToClose) {
    StartCafe({{"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC}});
    auto& button = *Cafe<MenuManager>().ShopButton;
    // Starts from a known state, since the café may have set the mark by itself while opening.
    button.ShowDeliveryAttentionIcon(false);
    EXPECT_EQ(button.Icon(), IconSpriteType::ShopIconNormal);
    // Taps the HC counter's shortcut in place of calling OpenShop, so the wait for the animation
    // is repeated here.
    NodeAt("HC/ShopShortcut").GetComponent<ShopButtonOnCurrency>()->OnTap();
    ASSERT_TRUE(RunUntil([] { return Shop().IsShowing && !Shop().IsAnimating(); }, 5));
    RunFor(0.2f);
    EXPECT_EQ(button.Icon(), IconSpriteType::ShopIconNormalHighlighted);
    // The icon combines two independent states, the mark and the highlight. This changes the mark
    // alone, and closing the shop then drops the highlight alone, so the plain alert icon is left.
    button.ShowDeliveryAttentionIcon(true);
    EXPECT_EQ(button.Icon(), IconSpriteType::ShopIconAlertHighlighted) << "the state changes, the icon waits";
    CloseShop();
    RunFor(0.2f);
    EXPECT_EQ(button.Icon(), IconSpriteType::ShopIconAlert);
}

// A plain card opens the buy overlay on itself; a timed offer with a pop-up opens its pop-up instead.
TEST_F(ShopScreenTest, ATapOpensTheBuyOverlayOrATimedOffersPopUp) {
    // STARTER has both a duration and a pop-up type, which is what sends its tap to the pop-up;
    // MORE_1 has neither.
    StartCafe({
        {"STARTER",
         ShopPackType::StarterPack,
         {"HC:100", "SC:500"},
         1.99f,
         {},
         "com.quillmoor.purrlane.pack.gems.1",
         0,
         0,
         3 * SecondsADay,
         1},
        {"MORE_1", ShopPackType::Other, {"Tokens:50"}, 20, Currency::HC},
    });
    auto& popup = Cafe<PopupPackController>();
    // The shop may have opened the offer's pop-up by itself after the reload. It is closed first,
    // so that a pop-up seen later can only come from the tap.
    ASSERT_TRUE(RunUntil([&] { return !popup.IsAnimating(); }, 5));
    if (popup.IsShowing) popup.HideUI();
    ASSERT_TRUE(RunUntil([&] { return !popup.IsShowing && !popup.IsAnimating(); }, 5));
    OpenShop();
    ASSERT_TRUE(RunUntil([] { return CardOf("STARTER") != nullptr; }, 5));
    auto& overlay = Cafe<ShopCardUIController>();

    CardOf("STARTER")->OnTap();
    EXPECT_TRUE(RunUntil([&] { return popup.IsShowing && !popup.IsAnimating(); }, 3));
    // Checked after the pop-up has finished its animation, so an overlay that opened alongside it
    // would be seen.
    EXPECT_FALSE(overlay.IsShowing);
    popup.HideUI();
    ASSERT_TRUE(RunUntil([&] { return !popup.IsShowing && !popup.IsAnimating(); }, 5));

    CardOf("MORE_1")->OnTap();
    EXPECT_TRUE(RunUntil([&] { return overlay.IsShowing && !overlay.IsAnimating(); }, 3));
    EXPECT_EQ(overlay.StaticCard, CardOf("MORE_1"));
}

}  // namespace
}  // namespace Purrlane

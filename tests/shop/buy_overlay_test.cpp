/*
 * Drives the buy overlay of the shop end to end inside a running café, from a tap on the buy
 * button to the wallet, the store sheet and the dialogues that follow. The fixture starts the café
 * with a chosen wallet, hangs a real shop card, hands it to the overlay and waits until the panel
 * is at rest. Tests then tap through the panel, raise shop events or answer dialogues, and read
 * the result from the scene and the managers. StartCafe has to run first, because the accessors
 * reach into the café it opens. Waits are bounded by a number of seconds, so a state that is not
 * reached fails the test instead of hanging it.
 */
#include <gmock/gmock.h>

#include "device/desktop/test_store_service.h"
#include "engine/core/files.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/currency/purchase_more_currency_base.h"
#include "shop/membership/plush_instance.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/buy/shop_card_info_panel.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/opening/purchased_shop_pack.h"
#include "shop/screens/results/failed_purchase_ui.h"
#include "shop/screens/shop_card.h"
#include "shop/screens/shop_ui_behaviour.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

using PackPtr = std::shared_ptr<ShopPackData>;

/// The café of a player well past the tutorial, with a wallet to shop from, and the buy overlay opened on cards made
/// as the shop makes them.
class BuyOverlayTest : public GameTest {
protected:
    // The wallet is written into the world before the café opens on it, so the managers start with
    // these balances. An ASSERT in here returns from this helper alone; the calling test carries
    // on after the recorded failure.
    void StartCafe(std::int64_t gems = 500, std::int64_t coins = 5000, std::int64_t tokens = 2000) {
        StartOffline(DateTime(2026, 3, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->HC = gems;
        world.InventoryInstance->SC = coins;
        world.InventoryInstance->Tokens = tokens;
        world.InventoryInstance->Level = 12;
        ASSERT_TRUE(OpenCafeOn(world));
        // Subscribed once the café is open, since the shop manager is one of its services. It
        // counts requests to buy, not completed purchases, and that includes requests a test
        // raises itself.
        Cafe<ShopManager>().OnPurchaseRequest.Subscribe(&_owner, [this](const ShopEventArgs&) { ++_requests; });
    }

    // The cast is to a reference, so a service of another type throws std::bad_cast here instead
    // of yielding null.
    static TestStoreService& Store() { return dynamic_cast<TestStoreService&>(Cafe<IPurchaseService>()); }
    static ShopCardUIController& Overlay() { return Cafe<ShopCardUIController>(); }
    // Looked up afresh on each call because the overlay is unloaded and opened again within a
    // test. The result can be empty, so callers test it before tapping.
    static Ref<ShopCardInfoPanel> Panel() { return Overlay().GetShopCardInfoPanel(); }
    static std::int64_t Held(Currency currency) { return Cafe<InventoryManager>().GetCurrency(currency); }

    // Takes the first active match in table order, so the choice follows the data. Null means no
    // match, which the caller has to handle.
    static PackPtr FirstPack(const std::function<bool(const ShopPackData&)>& wanted) {
        for (const PackPtr& pack : Get<DataManager>().ShopPackDB.Items) {
            if (pack->Active && wanted(*pack)) return pack;
        }
        return nullptr;
    }
    // Free packs are left out because a price of zero would prove nothing about paying, and timed
    // packs because their availability depends on more than the price.
    static PackPtr PackPricedIn(Currency currency) {
        return FirstPack([currency](const ShopPackData& pack) {
            return pack.PriceCurrency == currency && pack.Price > 0 &&
                   !ShopCard::Factory::IsTimedPackType(pack.PackType);
        });
    }
    // Answers the shop's own offer instance and not its pack, so the card is built from the live
    // offer. Offers without pack data are passed over; null means none of that type is on sale.
    static std::shared_ptr<ShopItemInstance> DailyOffer(ShopPackType type) {
        for (const auto& offer : Cafe<ShopManager>().GetNonIAPInstances()) {
            if (offer->ShopPackData() && offer->ShopPackData()->PackType == type) return offer;
        }
        return nullptr;
    }

    /// The card as the shop hangs it, on the shop's own canvas layer, and the overlay opened on it.
    template <class Offer>
    void OpenOn(const Offer& offer) {
        _card = Cafe<ShopCard::Factory>().Create(offer, true, NodeAt("PurchaseResultsCanvas"));
        ASSERT_TRUE(_card);
        // The overlay takes its card from StaticCard, so it is set before ShowUI.
        Overlay().StaticCard = _card;
        Overlay().ShowUI();
        // Shown and at rest are both required: a tap sent during the opening animation would test
        // something else.
        ASSERT_TRUE(RunUntil([] { return Overlay().IsShowing && !Overlay().IsAnimating(); }, 5));
        ASSERT_TRUE(Panel());
    }
    // For a PackPtr this non-template overload wins over the template, and passing on the ID then
    // selects the template. Offer instances go to the template directly.
    void OpenOn(const PackPtr& pack) { OpenOn(pack->ID); }
    void Close() {
        Overlay().HideUI();
        // Waits for the unload and not just for hiding, so that the next OpenOn cannot find nodes
        // of the previous panel.
        ASSERT_TRUE(RunUntil([] { return !Overlay().IsLoaded; }, 5));
    }
    // Also false when there is no panel, so a test expecting false should first assert that the
    // panel exists.
    static bool Confirming() { return Panel() && Panel()->IsConfirming(); }
    // Visibility counts the parents too. A button can show and still not respond, which
    // BuyButtonResponds tells apart.
    static bool BuyButtonShows() {
        const Ref<CustomButton> button =
            NodeAt("ShopCardInfoPanel/SizeAndScale/BuyButton").GetComponent<CustomButton>();
        return button->GetNode().IsActiveInHierarchy();
    }
    static bool BuyButtonResponds() {
        return NodeAt("ShopCardInfoPanel/SizeAndScale/BuyButton").GetComponent<CustomButton>()->IsInteractable();
    }
    /// The currency of the not-enough dialogue queued or shown, if there is one.
    static std::optional<Currency> PromptedCurrency() {
        const auto& dialogues = Cafe<ModalDialogueController>();
        // The pointer cast gives null both for no dialogue and for one of another kind, and either
        // ends in nullopt.
        if (const auto* prompt = dynamic_cast<const PurchaseMoreCurrencyBase*>(dialogues.CurrentModalBase.get())) {
            return prompt->Currency;
        }
        return std::nullopt;
    }

    /// Opens the overlay on something priced in that currency: a store pack or a gem-priced pack of the table, or one
    /// of today's treats (fish coins) or furniture (tokens). Answers its price.
    float OpenPricedIn(Currency currency) {
        const ShopPackType daily = currency == Currency::SC ? ShopPackType::Item : ShopPackType::Customisation;
        if (currency == Currency::SC || currency == Currency::Tokens) {
            const auto offer = DailyOffer(daily);
            // The comma records the failure and then answers 0. An ASSERT would not compile here,
            // because it returns without a value and this method returns a float. No overlay has
            // been opened in that case.
            if (!offer) return ADD_FAILURE() << "no daily offer for " << EnumName(currency), 0;
            OpenOn(offer);
            return offer->ShopPackData()->Price;
        }
        const PackPtr pack = PackPricedIn(currency);
        if (!pack) return ADD_FAILURE() << "the shop sells nothing for " << EnumName(currency), 0;
        OpenOn(pack);
        return pack->Price;
    }
    /// Waits for a dialogue to have come in, so that it takes an answer.
    [[nodiscard]] bool DialogueIsUp() {
        auto& dialogues = Cafe<ModalDialogueController>();
        return RunUntil(
            [&] {
                // The controller and its panel animate separately, so both must be at rest. The
                // panel is tested for null before it is read, which makes the order of the
                // conditions matter.
                return dialogues.IsShowing && !dialogues.IsAnimating() && dialogues.CurrentModalPanel &&
                       !dialogues.CurrentModalPanel->IsAnimating;
            },
            3);
    }
    /// Answers the dialogue on screen once it has come in, and waits for it to go.
    void Answer(bool accepted) {
        ASSERT_TRUE(DialogueIsUp());
        Cafe<ModalDialogueManager>().CloseModalDialogue(accepted);
        ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsShowing; }, 3));
    }

    // Held by the fixture so a test can still inspect the shop's card after the overlay has
    // closed.
    Ref<ShopCard> _card;
    int _requests = 0;
};

// Gems need a second tap while the note floats; a second tap after it has gone starts again. Fish coins and tokens
// buy at once; so do store packs, unless the tuning asks them to be confirmed too.
TEST_F(BuyOverlayTest, TheBuyButtonConfirmsGemsAndWhatTheTuningAsksAndBuysTheRestAtOnce) {
    StartCafe();
    // Gap is the time in seconds between two taps; a negative one means a single tap. Requests is
    // the total expected after the last tap.
    struct Case {
        const char* Name;
        Currency PricedIn;
        bool TapToConfirmIAPs;
        float Gap;
        int Requests;
    };
    const Case cases[] = {
        {"gems, two taps 1 s apart", Currency::HC, false, 1, 1},
        {"gems, two taps 3 s apart", Currency::HC, false, 3, 0},
        {"fish coins", Currency::SC, false, -1, 1},
        {"tokens", Currency::Tokens, false, -1, 1},
        {"store, not confirmed", Currency::RealCurrency, false, -1, 1},
        {"store, confirmed, two taps", Currency::RealCurrency, true, 1, 1},
        {"store, confirmed, one tap", Currency::RealCurrency, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The tuning is shared data, so each case writes it, or the value of the case before would
        // carry over.
        Get<DataManager>().MiscConfigData->TapToConfirmIAPs = c.TapToConfirmIAPs;
        const float price = OpenPricedIn(c.PricedIn);
        // A fatal assertion in OpenOn leaves only that helper, so a missing panel is caught here
        // and the remaining cases still run.
        if (!Panel()) continue;
        // Store packs are not paid from the wallet; for them the gem balance is merely a filler
        // and is not compared below.
        const std::int64_t before = Held(c.PricedIn == Currency::RealCurrency ? Currency::HC : c.PricedIn);
        _requests = 0;
        Panel()->OnBuyButtonTapped();
        if (c.Gap >= 0) {
            EXPECT_TRUE(Confirming()) << "the first tap only asks";
            EXPECT_EQ(_requests, 0);
            RunFor(c.Gap);
            // Time has passed since the first tap, so the panel is fetched and checked again.
            if (Panel()) Panel()->OnBuyButtonTapped();
        }
        EXPECT_EQ(_requests, c.Requests);
        if (c.PricedIn != Currency::RealCurrency) {
            // With no request the product is 0 and the balance must be untouched; with one request
            // a price of 40 must take exactly 40.
            const auto paid = static_cast<std::int64_t>(price) * c.Requests;
            EXPECT_EQ(Held(c.PricedIn), before - paid) << "the price is taken once for each purchase";
        }
        // In the 3 s case zero requests could also mean that the second tap was ignored. A
        // standing confirmation shows that it was taken as a new first tap.
        if (c.Gap > ShopCardInfoPanel::ConfirmationLife) EXPECT_TRUE(Confirming()) << "the late tap asks again";
        // A store purchase leaves the test store's sheet up: it is answered with a cancel, which says nothing.
        if (Store().IsSheetOpen()) Store().Cancel();
        // Time for a late dialogue to appear, so that its absence means something.
        RunFor(4);
        EXPECT_FALSE(Cafe<ModalDialogueController>().IsShowing);
        // A purchase that uses up the offer closes the overlay by itself, so it is closed here
        // only if it is still up.
        if (Overlay().IsShowing) Close();
    }
}

TEST_F(BuyOverlayTest, AnUnaffordablePriceOpensTheNotEnoughDialogueForItsCurrencyAtTheFirstTap) {
    // An empty wallet makes any price above zero too dear, whichever currency is asked for.
    StartCafe(0, 0, 0);
    for (const Currency currency : {Currency::HC, Currency::SC, Currency::Tokens}) {
        SCOPED_TRACE(EnumName(currency));
        OpenPricedIn(currency);
        ASSERT_TRUE(Panel());
        Panel()->OnBuyButtonTapped();
        // Affordability has to be checked before the confirmation, even for gems, which otherwise
        // ask for a second tap.
        EXPECT_FALSE(Confirming()) << "nothing to confirm";
        EXPECT_EQ(_requests, 0);
        ASSERT_TRUE(RunUntil([] { return PromptedCurrency().has_value(); }, 3));
        EXPECT_EQ(PromptedCurrency(), currency);
        Answer(false);
        EXPECT_TRUE(Overlay().IsShowing) << "a no leaves the player where they were";
        Close();
    }
}

// With 35 gems, a basket at 40 is too dear for a guest; a member sees and pays its member price of 30.
TEST_F(BuyOverlayTest, AClubMemberIsShownAskedAndChargedTheMemberPrice) {
    StartCafe(35);
    const PackPtr basket = Get<DataManager>().ShopPackDB.GetByID("BASKET_PACK_RARE");
    ASSERT_TRUE(basket);
    // The pack in the shared table is edited in place, before any card is made from it, so card
    // and panel both draw these prices.
    basket->Price = 40;
    basket->DiscountPrice = 30;
    auto& club = *Cafe<WorldManager>().WorldInstance->PlushInstance;
    // Looks the text up on each call, since the second opening has a new panel.
    const auto price = [] {
        return NodeAt("ShopCardInfoPanel/SizeAndScale/BuyButton/Face/PriceText").GetComponent<Text>()->GetText();
    };

    club.PlushActive = false;
    OpenOn(basket);
    EXPECT_EQ(price(), "40");
    Panel()->OnBuyButtonTapped();
    ASSERT_TRUE(RunUntil([] { return PromptedCurrency().has_value(); }, 3)) << "35 gems do not pay 40";
    Answer(false);
    Close();

    // Membership changes while the overlay is closed, so the price is read on a fresh opening and
    // the test does not rely on a live redraw.
    club.PlushActive = true;
    OpenOn(basket);
    EXPECT_EQ(price(), "30");
    Panel()->OnBuyButtonTapped();
    EXPECT_TRUE(Confirming()) << "affordable at the member price";
    Panel()->OnBuyButtonTapped();
    // No time runs between the two taps, so the second one falls within the confirmation. 35 gems
    // less the member price of 30 leaves 5; the full 40 could not have been paid.
    EXPECT_EQ(Held(Currency::HC), 5);
}

// The panel grown from a card writes its price as the card does, rounded to a whole number with the thousands marked.
TEST_F(BuyOverlayTest, ThePanelShowsThePriceOfItsCard) {
    StartCafe();
    const PackPtr basket = Get<DataManager>().ShopPackDB.GetByID("BASKET_PACK_RARE");
    ASSERT_TRUE(basket);
    // 12.9 tells rounding from cutting off, which would give 12. 1234.6 rounds up to 1235 and also
    // needs the thousands mark.
    for (const auto& [price, shown] : std::vector<std::pair<float, std::string>>{{12.9f, "13"}, {1234.6f, "1,235"}}) {
        basket->Price = price;
        OpenOn(basket);
        // Card and panel have a price text each, so the card's is searched for below its own node
        // and the panel's by its full path.
        const Ref<Node> onCard = _card->GetNode().FindInDepth("PriceText");
        ASSERT_TRUE(onCard);
        EXPECT_EQ(onCard->GetComponent<Text>()->GetText(), shown) << price;
        EXPECT_EQ(NodeAt("ShopCardInfoPanel/SizeAndScale/BuyButton/Face/PriceText").GetComponent<Text>()->GetText(),
                  shown)
            << price;
        Close();
    }
}

// The buy button shows only while the offer can be bought.
TEST_F(BuyOverlayTest, AnOfferThatCannotBeBoughtShowsNoBuyButton) {
    StartCafe();
    // The table may hold no active event pack, in which case this half is skipped. The starter
    // pack below is required.
    if (const PackPtr booster = FirstPack([](const ShopPackData& p) { return p.PackType == ShopPackType::Event; })) {
        Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = true;
        OpenOn(booster);
        EXPECT_FALSE(BuyButtonShows()) << "the event's booster already runs";
        Close();
        Cafe<WorldManager>().GetIGEventStatus()->EventBoosterActive = false;
        OpenOn(booster);
        EXPECT_TRUE(BuyButtonShows());
        Close();
    }
    const PackPtr starter = FirstPack([](const ShopPackData& p) { return p.PackType == ShopPackType::StarterPack; });
    ASSERT_TRUE(starter);
    OpenOn(starter);
    EXPECT_TRUE(BuyButtonShows()) << "the card's drawing has dated the offer, and it is not bought";
    Close();
    // Stands in for a purchase without going through the store. It follows the first opening
    // because drawing the card is what dates the offer.
    Cafe<ShopManager>().GetTimedShopPackInstanceForShopPack(*starter)->AmountPurchased = 1;
    OpenOn(starter);
    EXPECT_FALSE(BuyButtonShows()) << "a starter pack is bought once";
    Close();
}

TEST_F(BuyOverlayTest, APurchaseElsewhereWakesTheButtonAndRedrawsTheOwnedCount) {
    StartCafe();
    const auto offer = DailyOffer(ShopPackType::Item);
    ASSERT_TRUE(offer);
    OpenOn(offer);
    const std::string owned = NodeAt("CurrentPossessionQuantity").GetComponent<Text>()->GetText();
    auto& shop = Cafe<ShopManager>();
    // Raised straight on the shop, so the panel is told of a purchase it did not start. Nothing is
    // bought by this event.
    shop.OnPurchaseRequest.Raise(ShopEventArgs(offer, nullptr, {}));
    EXPECT_FALSE(BuyButtonResponds()) << "still shown, but asleep while a purchase runs";
    // The failure ends the pending purchase. Without this wake-up the tap below would meet a
    // sleeping button.
    shop.OnPurchaseFailed.Raise(ShopEventArgs(offer, nullptr, {}));
    EXPECT_TRUE(BuyButtonResponds());
    // A real purchase, paid from the 5000 fish coins of StartCafe. It completes within the call,
    // as no time is run before the checks.
    Panel()->OnBuyButtonTapped();
    EXPECT_TRUE(BuyButtonResponds()) << "the purchase has completed";
    EXPECT_TRUE(Overlay().IsShowing) << "an upgrade item can be bought again";
    EXPECT_NE(NodeAt("CurrentPossessionQuantity").GetComponent<Text>()->GetText(), owned);
}

TEST_F(BuyOverlayTest, BuyingTheLastOfAnOfferClosesTheOverlayAndRebuildsTheShop) {
    StartCafe();
    // Without confirmation a single tap goes straight to the store's sheet.
    Get<DataManager>().MiscConfigData->TapToConfirmIAPs = false;
    const PackPtr starter = FirstPack([](const ShopPackData& p) { return p.PackType == ShopPackType::StarterPack; });
    ASSERT_TRUE(starter);
    OpenOn(starter);
    // Store packs depend on the store being ready, so the tap waits until purchasing is available.
    ASSERT_TRUE(RunUntil([] { return Cafe<ShopManager>().PurchasingAvailable(); }, 3));
    Panel()->OnBuyButtonTapped();
    ASSERT_TRUE(RunUntil([] { return Store().IsSheetOpen(); }, 3));
    EXPECT_FALSE(BuyButtonResponds()) << "asleep while the store's sheet is up";
    Store().Buy();
    // Nobody calls Close here: the overlay has to go by itself once the offer is used up.
    ASSERT_TRUE(RunUntil([] { return !Overlay().IsLoaded; }, 10)) << "a starter pack is bought once";
    EXPECT_FALSE(Overlay().StaticCard) << "the overlay has let go of its card";
}

TEST_F(BuyOverlayTest, TheOverlayStaysOpenWhileTheBoughtPackOpensOnIt) {
    StartCafe();
    OpenPricedIn(Currency::SC);
    ASSERT_TRUE(Panel());
    // Set by hand to imitate an opening pack, which keeps this test free of the timing of a real
    // purchase.
    Cafe<ShopUIController>().PurchaseAnimationRunning = true;
    Overlay().UIBehaviour->TriggerOnRequestCloseUI();
    Get<BackButtonManager>().TriggerBackButton();
    // Leaves time for a wrongly started close to show itself.
    RunFor(1);
    EXPECT_TRUE(Overlay().IsShowing) << "neither the cross nor the back key closes it";
    Cafe<ShopUIController>().PurchaseAnimationRunning = false;
    // The same key now closes the overlay, so it was the flag that held it open and not a key
    // without effect.
    Get<BackButtonManager>().TriggerBackButton();
    ASSERT_TRUE(RunUntil([] { return !Overlay().IsLoaded; }, 5));
    EXPECT_TRUE(_card->Card->IsActive()) << "the shop's card is back in its place";
}

// The pack pops off the buy card and the thanks are queued at once; the starter pack is sold out, so the overlay goes
// and the shop is rebuilt without it while the pack opens on.
TEST_F(BuyOverlayTest, AStorePackIsThankedForAtOnceAndOpensOnOnceItsCardHasGone) {
    StartCafe();
    Get<DataManager>().MiscConfigData->TapToConfirmIAPs = false;
    // The first item must be a cat, because the end of the test looks that cat up in the world.
    // The check for empty contents comes before front(), which is undefined on an empty container.
    const PackPtr starter = FirstPack([](const ShopPackData& p) {
        return p.PackType == ShopPackType::StarterPack && !p.Contents.empty() &&
               Get<DataManager>().CatsDB.ContainsID(p.Contents.front());
    });
    ASSERT_TRUE(starter);
    OpenOn(starter);
    ASSERT_TRUE(RunUntil([] { return Cafe<ShopManager>().PurchasingAvailable(); }, 3));
    Panel()->OnBuyButtonTapped();
    ASSERT_TRUE(RunUntil([] { return Store().IsSheetOpen(); }, 3));
    Store().Buy();
    auto& dialogues = Cafe<ModalDialogueController>();
    // No time is run between Buy and these three checks, so the animation, the thanks and the
    // opening pack must all exist by the time Buy returns.
    EXPECT_TRUE(Cafe<ShopUIController>().PurchaseAnimationRunning);
    EXPECT_TRUE(dialogues.ContainsOrIsShowingDialogueOfType(ModalDialogueType::Notification)) << "thanked at once";
    EXPECT_FALSE(Scenes::FindComponents<PurchasedShopPack>().empty()) << "the pack is opening";
    ASSERT_TRUE(RunUntil([] { return !Overlay().IsLoaded; }, 5)) << "sold out";
    // The overlay unloads first and the opening outlives it, so the pack must not depend on the
    // buy card it came from.
    EXPECT_TRUE(Cafe<ShopUIController>().PurchaseAnimationRunning) << "the pack is still opening";
    ASSERT_TRUE(RunUntil([] { return !Cafe<ShopUIController>().PurchaseAnimationRunning; }, 15));
    EXPECT_TRUE(Scenes::FindComponents<PurchasedShopPack>().empty());
    EXPECT_TRUE(Cafe<WorldManager>().GetCatForItemID(starter->Contents.front())) << "the cat is the player's";
}

TEST_F(BuyOverlayTest, AFailedStorePurchaseIsExplainedUnlessThePlayerCancelledOrAlreadyOwnsIt) {
    using enum Lumaro::IAPErrors;
    StartCafe();
    // An empty key is how MessageKeyFor says that nothing should be told to the player.
    for (const auto error : {PurchaseCancelled, PurchaseDeclined, DuplicatePurchase}) {
        EXPECT_EQ(FailedPurchaseUI::MessageKeyFor(error), "") << EnumName(error);
    }
    for (const auto error : {ProductUnavailable, PurchasePending, PurchasingUnavailable, StoreNotInitialised,
                             UnknownError, TransportError}) {
        const std::string key = FailedPurchaseUI::MessageKeyFor(error);
        EXPECT_TRUE(Get<LocalizationManager>().DoesKeyExisit(key)) << EnumName(error) << " has a text to tell";
    }
    auto& shop = Cafe<ShopManager>();
    auto& dialogues = Cafe<ModalDialogueController>();
    shop.OnIAPPurchaseFailed.Raise(IAPFailedEventArgs("", PurchaseCancelled));
    // Gives a dialogue the time to come in before its absence is checked.
    RunFor(1);
    EXPECT_FALSE(dialogues.IsShowing);
    // The same event with an error worth telling does open a dialogue, which shows that the
    // silence above came from the kind of error and not from a missing listener.
    shop.OnIAPPurchaseFailed.Raise(IAPFailedEventArgs("", TransportError));
    ASSERT_TRUE(RunUntil([&] { return dialogues.IsShowing; }, 3));
    EXPECT_EQ(dialogues.CurrentModalBase->ModalType, ModalDialogueType::Error);
}

// Gems are sold near the bottom of the shop, fish coins and tokens at its very end.
TEST_F(BuyOverlayTest, TheNotEnoughDialogueSendsThePlayerToTheSectionThatSellsTheCurrency) {
    StartCafe();
    const std::pair<Currency, float> sections[] = {{Currency::HC, ShopUIBehaviour::ScrollVirirOzav},
                                                   {Currency::SC, ShopUIBehaviour::ScrollBottom},
                                                   {Currency::Tokens, ShopUIBehaviour::ScrollBottom}};
    auto& shop = Cafe<ShopUIController>();
    const auto scrolled = [&shop] {
        return shop.Screen()->GetNode().GetComponentInChildren<ScrollRect>()->NormalizedPosition().y;
    };
    for (const auto& [currency, position] : sections) {
        SCOPED_TRACE(EnumName(currency));
        // The no comes first, while the shop is still closed; a yes leaves it open and the end of
        // the loop closes it again for the next currency.
        for (const bool accepted : {false, true}) {
            Cafe<ModalDialogueManager>().CreatePurchaseMoreCurrencyPrompt(currency);
            ASSERT_TRUE(DialogueIsUp());
            const std::string name =
                Get<LocalizationManager>().GetString(ResourceManager::GetLocalizationKeyForCurrency(currency));
            EXPECT_THAT(NodeAt("PurchaseMoreCurrencyPanel/Heading/Title").GetComponent<Text>()->GetText(),
                        testing::HasSubstr(name))
                << "the title names what is short";
            Cafe<ModalDialogueManager>().CloseModalDialogue(accepted);
            EXPECT_EQ(shop.IsShowing, accepted) << "only a yes opens the shop";
            // The position is read only after the shop has come to rest, as it may still move
            // while animating.
            ASSERT_TRUE(RunUntil([&] { return !Cafe<ModalDialogueController>().IsShowing && !shop.IsAnimating(); }, 5));
            if (!accepted) continue;
            EXPECT_NEAR(scrolled(), position, 0.01f);
            // Moves the list away before closing. Fish coins and tokens share one target, so the
            // tokens case could otherwise pass on the position left by the fish coins.
            shop.Screen()->GetNode().GetComponentInChildren<ScrollRect>()->SetVerticalPosition(1);
            shop.HideUI();
            ASSERT_TRUE(RunUntil([&] { return !shop.IsShowing && !shop.IsAnimating(); }, 5));
        }
    }
}

}  // namespace
}  // namespace Purrlane

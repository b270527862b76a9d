#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/scene/factory.h"
#include "engine/ui/button.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shop/membership/mirrowen_club_member_controller.h"
#include "shop/membership/mirrowen_club_membership_panel.h"
#include "shop/membership/plush_instance.h"
#include "shop/membership/plush_manager.h"
#include "shop/membership/plush_shop_area.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

const DateTime Today{2024, 11, 5};

struct Membership {
    bool Active = false;
    /// Whole days from today's midnight to the end; negative for one that has ended.
    int DaysToEnd = 0;
    /// Days since the last claimed midnight: 0 when today's treats were collected.
    int DaysSinceClaim = 0;
    /// Days since the midnight of the day on which the last one ended.
    int DaysSinceEnd = 100;
};

/// The café at 09:30, offline, with the membership and the club's cat as the save has them.
class ClubScreensTest : public GameTest {
protected:
    void StartCafe(Membership membership, bool ownsClubCat = false) {
        StartOffline(Today + TimeSpan::FromHours(9.5));
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = 6;
        auto& club = *world.PlushInstance;
        club.PlushActive = membership.Active;
        club.DaysRenewedFor = 30;
        club.LastRenewalDate = Today.AddDays(membership.DaysToEnd - 30);
        club.LastBonusCurrencyClaimedDate = Today.AddDays(-membership.DaysSinceClaim);
        club.RenewalCountdownStartTime = Today.AddDays(-membership.DaysSinceEnd);
        if (ownsClubCat) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = "CAT_027";
            cat->Level = 1;
            world.CatInstanceDB->AddInstance(cat);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static MirrowenClubMemberController& Controller() { return Cafe<MirrowenClubMemberController>(); }
    static Ref<MirrowenClubMembershipPanel> Panel() {
        return Controller().UIBehaviour.As<MirrowenClubMembershipPanel>();
    }
    [[nodiscard]] bool PanelSettled() {
        return RunUntil([] { return Controller().IsShowing && !Controller().IsAnimating(); }, 5);
    }
    void OpenPanel() {
        Controller().ShowUI();
        ASSERT_TRUE(PanelSettled());
    }
    static bool Shown(const char* path) {
        return NodeAt(std::string("PlushInfoUI/Container/") + path).IsActiveInHierarchy();
    }
    static std::string TextAt(std::string_view path) { return NodeAt(path).GetComponent<Text>()->GetText(); }

    /// The shop's membership strip, as the shop screen holds it.
    PlushShopArea& MakeArea() {
        const Ref<Node> area =
            Instantiate("PlushShopArea", Scenes::Active().GetContainer(), NodeAt("StatusViewCanvas"));
        Frames(2);
        return *area->GetComponent<PlushShopArea>();
    }
    static bool AreaShows(const char* path) {
        return NodeAt(std::string("StatusViewCanvas/PlushShopArea/") + path).IsActiveInHierarchy();
    }
    static Ref<Text> Quantity(int reward) {
        return NodeAt(Format("StatusViewCanvas/PlushShopArea/MemberYES/ClaimArea/Rewards/Reward{0}/Quantity", reward))
            .GetComponent<Text>();
    }

    const ScopedTimeZone _utc{"Etc/UTC"};
};

struct PanelCase {
    const char* Name;
    Membership Club;
    MirrowenClubMembershipPanel::View View;
    std::vector<const char*> Shown, Hidden;
};

// Each state has its view: the offer with the club's cat, the member's days left with the right word, and the
// renewal with the struck-through normal price.
TEST_F(ClubScreensTest, ThePanelShowsTheViewOfTheMembershipState) {
    using View = MirrowenClubMembershipPanel::View;
    const std::vector<PanelCase> cases{
        {"non-member",
         {},
         View::NonMember,
         {"Buttons/BuySubscription", "Showcase/CatPreview", "PlushLabel", "MembershipPrice"},
         {"Buttons/Renew", "MembershipPrice/PriceLayout/OldPrice", "DaysLeft"}},
        {"member, one day",
         {.Active = true, .DaysToEnd = 1},
         View::Member,
         {"DaysLeft"},
         {"Buttons", "MembershipPrice", "PlushLabel", "Showcase/CatPreview"}},
        {"member, two days", {.Active = true, .DaysToEnd = 2}, View::Member, {"DaysLeft"}, {"Buttons"}},
        {"ended today",
         {.DaysToEnd = 0, .DaysSinceEnd = 0},
         View::Renewal,
         {"Buttons/Renew", "MembershipPrice/PriceLayout/OldPrice", "Showcase/CatPreview"},
         {"Buttons/BuySubscription", "PlushLabel", "DaysLeft"}},
    };
    for (const PanelCase& test : cases) {
        SCOPED_TRACE(test.Name);
        StartCafe(test.Club);
        OpenPanel();
        EXPECT_EQ(Panel()->ShownView(), test.View);
        for (const char* path : test.Shown) EXPECT_TRUE(Shown(path)) << path;
        for (const char* path : test.Hidden) EXPECT_FALSE(Shown(path)) << path;
        RestartEngine();
    }
}

TEST_F(ClubScreensTest, ThePanelWritesTheRewardsThePriceCaptionAndTheDaysLeft) {
    StartCafe({.Active = true, .DaysToEnd = 1});
    OpenPanel();
    const std::string perks = "PlushInfoUI/Container/Showcase/Perks/";
    EXPECT_EQ(TextAt(perks + "InstantCurrencyRoot/Icons/Perk3/Value"), "1,000");
    EXPECT_EQ(TextAt(perks + "DailyCurrencyRoot/Icons/Perk1/Value"), "10");
    EXPECT_EQ(TextAt("PlushInfoUI/Container/MembershipPrice/Words"), "30-day membership");
    EXPECT_EQ(TextAt("PlushInfoUI/Container/DaysLeft/Days"), "1");
    EXPECT_EQ(TextAt("PlushInfoUI/Container/DaysLeft/Words"), "day left");

    Panel()->ClosePanel();
    EXPECT_TRUE(RunUntil([] { return !Controller().IsShowing && !Controller().IsAnimating(); }, 5));
}

// The first check after the last midnight ends the membership, and the panel comes up with the renewal offer.
TEST_F(ClubScreensTest, ThePanelOpensByItselfWhenAMembershipEnds) {
    StartCafe({.Active = true, .DaysToEnd = -1});
    ASSERT_TRUE(PanelSettled());
    EXPECT_FALSE(Cafe<PlushManager>().IsPlayerPlush());
    EXPECT_EQ(Panel()->ShownView(), MirrowenClubMembershipPanel::View::Renewal);
}

// Collected today: the button is covered and cannot be pressed, and the strip shows the daily amounts, faded.
TEST_F(ClubScreensTest, AMemberWhoCollectedTodayFindsTheButtonCovered) {
    StartCafe({.Active = true, .DaysToEnd = 12, .DaysSinceClaim = 0});
    PlushShopArea& area = MakeArea();
    EXPECT_TRUE(AreaShows("MemberYES"));
    EXPECT_FALSE(AreaShows("MemberNOPE"));
    EXPECT_TRUE(AreaShows("MemberYES/ClaimButton/Cover"));
    EXPECT_FALSE(
        NodeAt("StatusViewCanvas/PlushShopArea/MemberYES/ClaimButton").GetComponent<CustomButton>()->IsInteractable());
    for (const auto& [reward, amount] : {std::pair{1, "10"}, {2, "50"}, {3, "100"}}) {
        EXPECT_EQ(Quantity(reward)->GetText(), amount);
        EXPECT_FLOAT_EQ(Quantity(reward)->GetColor().A, 0.5f);
    }
    EXPECT_EQ(TextAt("StatusViewCanvas/PlushShopArea/MemberYES/DailyRewardStatus"), "More treats tomorrow");
    EXPECT_EQ(area.PlushDaysLeft(), 12);
    EXPECT_EQ(TextAt("StatusViewCanvas/PlushShopArea/MemberYES/DaysLeft/Text"), "Days left: 12");
}

// Two days due: the collect button pays them as pickups that fly to the wallet, and then covers itself.
TEST_F(ClubScreensTest, CollectingPaysTheDaysDueAsPickups) {
    StartCafe({.Active = true, .DaysToEnd = 12, .DaysSinceClaim = 2});
    PlushShopArea& area = MakeArea();
    EXPECT_FALSE(AreaShows("MemberYES/ClaimButton/Cover"));
    EXPECT_EQ(TextAt("StatusViewCanvas/PlushShopArea/MemberYES/DailyRewardStatus"), "Today's treats are ready!");
    EXPECT_EQ(Quantity(1)->GetText(), "20");
    EXPECT_EQ(Quantity(3)->GetText(), "200");
    const std::int64_t gems = Cafe<InventoryManager>().GetCurrency(Currency::HC);
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);

    area.HandleClaimCurrencyButtonPressed();
    EXPECT_TRUE(AreaShows("MemberYES/ClaimButton/Cover"));
    EXPECT_EQ(Quantity(1)->GetText(), "10");
    EXPECT_TRUE(RunUntil([&] { return Cafe<InventoryManager>().GetCurrency(Currency::Tokens) == tokens + 200; }, 10));
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::HC), gems + 20);
    EXPECT_FALSE(Cafe<PlushManager>().DailyCurrencyIsAvailable());
}

// The advert makes room for the club's cat only while the player does not have it.
TEST_F(ClubScreensTest, TheAdvertShowsTheClubsCatUntilThePlayerHasIt) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        StartCafe({}, owned);
        MakeArea();
        EXPECT_TRUE(AreaShows("MemberNOPE"));
        EXPECT_EQ(AreaShows("MemberNOPE/ImagesRoot/CatCard"), !owned);
        EXPECT_FLOAT_EQ(NodeAt("StatusViewCanvas/PlushShopArea/MemberNOPE/ImagesRoot/CurrencyRoot").LocalPosition().x,
                        owned ? 0 : 22.25f);
        EXPECT_EQ(TextAt("StatusViewCanvas/PlushShopArea/MemberNOPE/PlushLabel/LabelText"), "Exclusive");
        RestartEngine();
    }
}

TEST_F(ClubScreensTest, TheAdvertOffersASpecialDealTheDayAfterTheEnd) {
    StartCafe({.DaysSinceEnd = 0});
    MakeArea();
    EXPECT_EQ(TextAt("StatusViewCanvas/PlushShopArea/MemberNOPE/PlushLabel/LabelText"), "Special deal");
}

// Offline, the advert does nothing for a non-member; a member's strip still opens the panel.
TEST_F(ClubScreensTest, OfflineOnlyAMemberOpensThePanelFromTheStrip) {
    for (const bool member : {false, true}) {
        SCOPED_TRACE(member ? "member" : "non-member");
        StartCafe({.Active = member, .DaysToEnd = 5});
        PlushShopArea& area = MakeArea();
        area.HandleNopeBackingClicked();
        Frames(3);
        EXPECT_EQ(Controller().IsShowing, member);
        RestartEngine();
    }
}

}  // namespace
}  // namespace Purrlane

/*
 * Drives the VIP customers from table data through arrival, costumes, portraits, album and info
 * page. Most tests call StartCafe, which builds a saved world in memory and opens the café on it,
 * then let time pass with RunFor or RunUntil and read the live managers and UI nodes. Managers
 * reached through Cafe are used only after that call. The table test needs just the loaded
 * project, and the portrait test works on a directory it fills itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "customers/looks/customer_parts_data.h"
#include "customers/vips/vip_info_ui.h"
#include "customers/vips/vip_manager.h"
#include "customers/vips/vip_portrait_directory.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "customers/visits/vip_outfit_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/album/vip_inventory_ui.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

// One fixed moment serves both as the clock's start and as the saved time of the last arrivals, so
// whether a VIP is due never depends on the day the tests run.
const DateTime Start(2024, 11, 5, 9, 30, 0);

struct MetVIP {
    const char* ID;
    // Runs from 0 to 4. Anything above 0 also marks the first session as done when StartCafe
    // builds the record.
    int Paragraphs;
};

/// The café of a player of some level with free cats, who has met some VIPs, started from a hand-written save.
class VIPsTest : public GameTest {
protected:
    // Leaving lastVIP empty means a save that never had a VIP, so one is due at once; passing
    // Start means one has just been, so the clock alone won't bring another for hours. The method
    // has to stay void because ASSERT_TRUE leaves it with a plain return.
    void StartCafe(int playerLevel, const std::vector<MetVIP>& met = {}, DateTime lastVIP = {}) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(playerLevel);
        world.ScheduleInstance->LastUniqueCustomerArrivalTime = Start;
        world.ScheduleInstance->LastVIPArrivalTime = lastVIP;
        for (const char* id : {"CAT_001", "CAT_010", "CAT_006"}) {
            const auto cat = AddCat(world, id);
            cat->PositionX = 1;
            cat->PositionY = -2;
        }
        for (const MetVIP& saved : met) {
            // The row is dereferenced unchecked, so each ID in met must exist in the VIP table.
            const auto row = Get<DataManager>().VIPCustomerDB.GetByID(saved.ID);
            auto vip = std::make_shared<VIPCustomerInstance>(*row);
            vip->InstanceID = std::string("vip-") + saved.ID;
            vip->NoParagraphsUnlocked = saved.Paragraphs;
            vip->HasDoneFirstSession = saved.Paragraphs > 0;
            world.VIPCustomerDB->AddInstance(vip);
        }
        // The café opens on the finished world, so cats, met VIPs and arrival times all have to be
        // in place before this call.
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static VIPManager& VIPs() { return Cafe<VIPManager>(); }
    static DateTime Now() { return Cafe<TimeManager>().GetTime(); }
    /// The next customer to come in; the VIPs are listed last.
    std::shared_ptr<CustomerInstance> NextArrival() {
        const auto present = [] { return Get<WorldManager>().GetAllCustomersInWorld(); };
        // The count is taken once, on entry, and an arrival shows as a larger count. This relies
        // on nobody leaving in the meantime: one out and one in would leave the total unchanged. A
        // wait that runs out gives null, which callers assert on.
        const std::size_t before = present().size();
        if (!RunUntil([&] { return present().size() > before; })) return nullptr;
        return present().back();
    }
    // Unlike NextArrival, this returns at once if somebody is already inside, so it suits a test
    // whose first customer may have come in during an earlier wait.
    std::shared_ptr<CustomerInstance> FirstArrival() {
        const auto present = [] { return Get<WorldManager>().GetAllCustomersInWorld(); };
        if (!RunUntil([&] { return !present().empty(); })) return nullptr;
        return present().front();
    }
};

TEST_F(VIPsTest, TheTwelveVIPsKeepTheRulesOfTheirTables) {
    StartProject();
    const DataManager& data = Get<DataManager>();
    const LocalizationManager& text = Get<LocalizationManager>();
    ASSERT_EQ(data.VIPCustomerDB.Items.size(), 12u);
    std::set<int> levels;
    for (std::size_t i = 0; i < data.VIPCustomerDB.Items.size(); ++i) {
        const VIPCustomerData& vip = *data.VIPCustomerDB.Items[i];
        // IDs must be gapless and in table order, padded to three digits: index 8 gives VIP_009
        // and index 9 gives VIP_010.
        EXPECT_EQ(vip.ID, (i + 1 < 10 ? "VIP_00" : "VIP_0") + std::to_string(i + 1));
        // A set drops duplicates, so its size is 4 only when all four wishes differ.
        const std::set<CatTrait> traits{vip.DesiredTrait1, vip.DesiredTrait2, vip.DesiredTrait3, vip.DesiredTrait4};
        EXPECT_EQ(traits.size(), 4u) << vip.ID << " wishes for the same trait twice";
        EXPECT_GT(vip.LevelUnlocked, 1) << vip.ID << " would come before a new player has a second cat";
        // insert reports false in second when the level is already in the set, which catches two
        // VIPs unlocking together.
        EXPECT_TRUE(levels.insert(vip.LevelUnlocked).second) << vip.ID << " shares its level";
        for (const auto& key :
             {vip.Name, vip.OccupationID, vip.Description1, vip.Description2, vip.Description3, vip.Description4}) {
            EXPECT_TRUE(text.DoesKeyExisit(key)) << vip.ID << ": " << key;
        }
        EXPECT_FALSE(vip.Parts.empty()) << vip.ID;
        for (const auto& part : vip.Parts) EXPECT_TRUE(data.CustomerPartsDB.ContainsID(part->PartID)) << vip.ID;
    }
    for (const auto& outfit : data.VIPOutfitDB.Items) {
        EXPECT_TRUE(data.VIPCustomerDB.ContainsID(outfit->VIPID)) << outfit->ID;
        EXPECT_NE(outfit->EventTheme, EventTheme::None) << outfit->ID << " would replace the VIP's own looks";
        for (const auto& part : outfit->Costume) EXPECT_TRUE(data.CustomerPartsDB.ContainsID(part->PartID));
    }
}

TEST_F(VIPsTest, ADueVIPBelowEveryUnlockLevelBringsAnOrdinaryCustomerAndTheNextIsDueEightHoursOn) {
    StartCafe(2);
    // A save that never had a VIP is due one at once.
    ASSERT_TRUE(RunUntil([] { return VIPs().NextCustomerShouldBeVIP; }, 3));
    // The customer may already have walked in while the flag was awaited, so FirstArrival is used;
    // NextArrival would then wait for a second one.
    const auto customer = FirstArrival();
    ASSERT_TRUE(customer);
    EXPECT_FALSE(customer->IsVIPInstance());
    // The ordinary customer uses up the turn: the flag drops and the last VIP time moves to this
    // arrival, although no VIP came. Otherwise every following arrival would still count as a due
    // VIP.
    EXPECT_FALSE(VIPs().NextCustomerShouldBeVIP);
    const DateTime arrived = Get<WorldManager>().GetLastVIPArrivalTime();
    // The few seconds of slack cover the time that passes between the arrival and this check.
    EXPECT_LE((Now() - arrived).TotalSeconds(), 5.0);
    EXPECT_EQ(VIPs().NextVIPArrivalTime, arrived + TimeSpan::FromHours(VIPManager::HOURS_BETWEEN_VIPS));
}

TEST_F(VIPsTest, ALevelUpThatUnlocksAVIPMakesTheVeryNextArrivalThatVIP) {
    StartCafe(4, {}, Start);
    RunFor(2);
    ASSERT_FALSE(VIPs().NextCustomerShouldBeVIP) << "the last VIP came just now";
    auto& inventory = Cafe<InventoryManager>();
    // Adding exactly the XP still required lifts the player from level 4 to 5, the level that
    // unlocks VIP_001.
    inventory.ModifyCurrency(Currency::XP, inventory.GetXPRequiredForNextLevel());
    ASSERT_EQ(static_cast<int>(inventory.GetPlayerLevel()), 5);
    // No time runs between the XP change and this check, so the level-up itself has to raise the
    // flag, not a later update.
    ASSERT_TRUE(VIPs().NextCustomerShouldBeVIP);
    const auto customer = NextArrival();
    ASSERT_TRUE(customer);
    ASSERT_TRUE(customer->IsVIPInstance())
        << customer->ItemID << " " << Cafe<CustomerManager>().GetCustomerName(*customer);
    EXPECT_EQ(customer->ItemID, "VIP_001");
    EXPECT_EQ(Cafe<CustomerManager>().GetCustomerName(*customer), "Granny Purl");
    // Shared pointers compare by address, so the customer in the café and the kept record must be
    // the same object, not equal copies.
    EXPECT_EQ(Get<WorldManager>().GetVIPCustomerFromID("VIP_001"), customer) << "its record is kept for next time";
}

TEST_F(VIPsTest, DuringAnEventAVIPWearsItsOutfitOfThatThemeAndAfterwardsItsOwnParts) {
    StartCafe(5);
    DataManager& data = Get<DataManager>();
    const auto halloween = std::ranges::find(data.VIPOutfitDB.Items, EventTheme::Halloween, &VIPOutfitData::EventTheme);
    ASSERT_NE(halloween, data.VIPOutfitDB.Items.end());
    const std::string vip = (*halloween)->VIPID;
    auto event = std::make_shared<IGEventData>();
    event->ID = "EVENT_HALLOWEEN";
    event->EventTheme = EventTheme::Halloween;
    // The event status is given only an ID, so the row that carries the theme must be in the table
    // before that ID is set.
    data.InGameEventDB.Items.push_back(event);

    Get<WorldManager>().GetIGEventStatus()->CurrentEventID = event->ID;
    EXPECT_EQ(VIPs().GetPartsForVIPCustomer(vip), (*halloween)->Costume);
    Get<WorldManager>().GetIGEventStatus()->CurrentEventID.clear();
    // Nothing runs between clearing the event and this call, so the parts must follow the current
    // event on each request; a remembered costume would fail here.
    EXPECT_EQ(VIPs().GetPartsForVIPCustomer(vip), data.VIPCustomerDB.GetByID(vip)->Parts);
    // A VIP with no outfit of the running theme wears its own parts.
    const auto other = std::ranges::find_if(data.VIPCustomerDB.Items, [&](const auto& row) {
        return std::ranges::none_of(data.VIPOutfitDB.Items, [&](const auto& outfit) {
            return outfit->VIPID == row->ID && outfit->EventTheme == EventTheme::Halloween;
        });
    });
    ASSERT_NE(other, data.VIPCustomerDB.Items.end());
    // The event was cleared above and has to run again, or own parts would be returned for the
    // trivial reason that no theme is active.
    Get<WorldManager>().GetIGEventStatus()->CurrentEventID = event->ID;
    EXPECT_EQ(VIPs().GetPartsForVIPCustomer((*other)->ID), (*other)->Parts);
}

TEST_F(VIPsTest, APortraitNumberPastTheListGivesTheStranger) {
    VIPPortraitDirectory directory;
    for (int i = 0; i < 10; ++i) directory.VIPPortraits.push_back(std::make_shared<Sprite>());
    // The number in the ID is used directly as the index, so VIP_007 takes entry 7 and entry 0 is
    // left for the stranger. With ten entries the last index is 9, so 12 falls back to 0, as does
    // an ID without a number.
    EXPECT_EQ(directory.GetSpriteForVIPID("VIP_007"), directory.VIPPortraits[7]);
    EXPECT_EQ(directory.GetSpriteForVIPID("VIP_012"), directory.VIPPortraits[0]);
    EXPECT_EQ(directory.GetSpriteForVIPID("VIP"), directory.VIPPortraits[0]);
}

TEST_F(VIPsTest, TheAlbumListsTheVIPsByLevelAndShowsWhatThePlayerHasFoundOut) {
    // Met twice over; VIP_003 (level 9) never met though its level is reached.
    StartCafe(12, {{"VIP_001", 2}, {"VIP_004", 4}}, Start);
    Cafe<VIPInventoryUIController>().ShowUI();
    ASSERT_TRUE(RunUntil([] { return Cafe<VIPInventoryUIController>().IsShowing; }));
    RunFor(1);
    const auto album = NodeAt("VIPInventoryUI").GetComponentInChildren<VIPInventoryUIBehaviour>();
    const auto& cards = album->Cards();
    ASSERT_EQ(cards.size(), 12u);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_LE(cards[i - 1]->Row()->LevelUnlocked, cards[i]->Row()->LevelUnlocked);
    }
    // The search result is dereferenced without an end check, so the ID must belong to one of the
    // twelve cards.
    const auto card = [&](std::string_view id) {
        return *std::ranges::find_if(cards, [&](const auto& c) { return c->Row()->ID == id; });
    };
    const auto wishes = [](const Ref<VIPInventoryCard>& c) {
        std::vector<std::string> shown;
        // The trait nodes are numbered from 1, not 0.
        for (int i = 1; i <= 4; ++i)
            shown.push_back(c->GetNode().Find(Format("Wishes/Trait{0}/Name", i))->GetComponent<Text>()->GetText());
        return shown;
    };
    const auto granny = card("VIP_001");
    EXPECT_EQ(granny->NameShown(), "Granny Purl");
    EXPECT_FALSE(granny->IsLockedPlateShown());
    // Two unlocked paragraphs reveal the first two wishes, in order; the other two stay hidden.
    EXPECT_THAT(wishes(granny), testing::ElementsAre("Cuddly", "Sleepy", "? ? ?", "? ? ?"));

    const auto stranger = card("VIP_003");
    EXPECT_EQ(stranger->NameShown(), "? ? ?");
    EXPECT_EQ(stranger->JobShown(), "? ? ?");
    // The plate depends on level and the name on having met: at level 12 a VIP of level 9 has no
    // plate but remains unnamed.
    EXPECT_FALSE(stranger->IsLockedPlateShown()) << "its level is reached";
    EXPECT_THAT(wishes(stranger), testing::Each(testing::Eq("? ? ?")));
    stranger->HandleCardTapped();
    // Gives a page time to open, so that the check below can't pass merely by looking too early.
    RunFor(1);
    EXPECT_FALSE(Cafe<VIPInfoUIController>().IsShowing) << "a stranger has no page";

    const auto later = card("VIP_012");
    EXPECT_TRUE(later->IsLockedPlateShown());
    EXPECT_EQ(later->GetNode().Find("LockedPlate/Level")->GetComponent<Text>()->GetText(), "Level 30");
}

TEST_F(VIPsTest, TheInfoPageTellsAsMuchOfTheStoryAsTheWishesHaveUnlocked) {
    StartCafe(12, {{"VIP_001", 2}, {"VIP_004", 4}}, Start);
    struct Case {
        const char* ID;
        int Paragraphs;
    };
    for (const Case& shown : {Case{"VIP_001", 2}, Case{"VIP_004", 4}}) {
        auto& info = Cafe<VIPInfoUIController>();
        info.ShowInfoPanel(Get<WorldManager>().GetVIPCustomerFromID(shown.ID),
                           Get<DataManager>().VIPCustomerDB.GetByID(shown.ID));
        // Nodes are read only once the page has finished animating. The matching wait after HideUI
        // lets the second case open from a fully closed page.
        ASSERT_TRUE(RunUntil([&] { return info.IsShowing && !info.IsAnimating(); }));
        RunFor(0.5f);
        // Counts the active paragraph nodes, so VIP_001 must show 2 and VIP_004 all 4. The badge
        // and the unlock prompt exclude each other, switching at 4.
        int paragraphs = 0;
        for (int i = 1; i <= 4; ++i)
            paragraphs += NodeAt(Format("VIPInfoUI/Window/Story/Paragraphs/Paragraph{0}", i)).IsActive() ? 1 : 0;
        EXPECT_EQ(paragraphs, shown.Paragraphs) << shown.ID;
        EXPECT_EQ(NodeAt("VIPInfoUI/Window/DoubleBadge").IsActive(), shown.Paragraphs == 4) << shown.ID;
        EXPECT_EQ(NodeAt("VIPInfoUI/Window/Story/Paragraphs/UnlockPrompt").IsActive(), shown.Paragraphs < 4)
            << shown.ID;
        // The third wish marks the boundary: hidden with 2 paragraphs, known with 4.
        const bool thirdKnown =
            NodeAt("VIPInfoUI/Window/Wishes/Trait3/Name").GetComponent<Text>()->GetText() != "? ? ?";
        EXPECT_EQ(thirdKnown, shown.Paragraphs > 2) << shown.ID;
        info.HideUI();
        ASSERT_TRUE(RunUntil([&] { return !info.IsShowing && !info.IsAnimating(); }));
        RunFor(0.5f);
    }
}

}  // namespace
}  // namespace Purrlane

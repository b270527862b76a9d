/*
 * Logs events and balances through the analytics manager and compares what reaches the desktop's
 * analytics file, as raw text or as the fixture's event list. The tests of the manager first set
 * the highest build allowed to send, because that limit decides whether anything is written. An
 * on-screen label is checked in a small scene of its own, woken by calling the start-up registry
 * by hand. The last test drives the file class directly with a small size limit.
 */
#include "services/reporting/analytics_manager.h"

#include "services/reporting/analytic_info.h"

#include "device/desktop/analytics_file.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game_support/economy_test.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Binds the scene's start-up registry, as the café's installer does.
class StartupOnlyInstaller : public Installer {
public:
    void Fields(Archive& archive) override { archive("startableManager", _startableManager); }
    void InstallBindings(Container& container) override { container.BindInstance(_startableManager); }

private:
    Ref<StartableManager> _startableManager;
};
// Registration lets the scene text below create the installer by its class name.
REGISTER_COMPONENT(StartupOnlyInstaller);

class AnalyticsManagerTest : public EconomyTest {
protected:
    static AnalyticsManager& Analytics() { return Get<AnalyticsManager>(); }

    /// The label, hidden until the game starts; then whether it shows.
    bool InfoShowsOnceTheGameHasStarted() {
        // The "." points the installer at its own node, where the StartableManager sits beside it.
        // The child called Text gives the label the path Info/Text, which the first test reads.
        LoadScene(R"({"components": {"StartupOnlyInstaller": {"startableManager": "."}, "StartableManager": {}},
                      "children": [{"name": "Info", "components": {"AnalyticInfo": {}},
                                    "children": [{"name": "Text", "components": {"Text": {}}}]}]})");
        Frames(1);
        EXPECT_FALSE(NodeAt("Info").IsActive()) << "nothing shows before the start";
        Scenes::FindComponent<StartableManager>()->GameStarted();
        Frames(1);
        // Both the node and the component's own flag must be on, so a label that is merely active
        // in the scene doesn't count.
        return NodeAt("Info").IsActive() && NodeAt("Info").GetComponent<AnalyticInfo>()->IsActive;
    }
};

TEST_F(AnalyticsManagerTest, ANewerBuildThanTheServerAllowsSendsNothing) {
    AllowAnalyticsUpTo(20);  // This build is 22 or 23.
    EXPECT_FALSE(Analytics().ShouldSendAnalytics());
    Analytics().LogAnalytic(TrackedEvent::SessionStarted);
    Analytics().UpdateAllCurrencies();
    // The file must not even exist, which is stricter than finding it empty: neither the event nor
    // the balances may create it.
    EXPECT_FALSE(Files::Exists(AnalyticsFile::CurrentPath()));

    EXPECT_TRUE(InfoShowsOnceTheGameHasStarted());
    EXPECT_EQ(NodeAt("Info/Text").GetComponent<Text>()->GetText(), AnalyticInfo::OffText);
}

TEST_F(AnalyticsManagerTest, RepeatsTheFirstGamesLandmarksUntilTheFirstAssignment) {
    AllowAnalyticsUpTo(1000);
    // Has to come before the first event, since the fl_ copies are made as each event is logged.
    Analytics().SetItsTheFirstLoad();
    Analytics().LogAnalytic(TrackedEvent::NewGameCreated);
    Analytics().LogAnalytic(TrackedEvent::SessionStarted);
    // SpecialEventName replaces the event's name in the file, while goalId stays an ordinary
    // parameter. This goal still gets its fl_ copy; SessionStarted, logged before it, gets none.
    const EventParameters assigned{{"SpecialEventName", "goalId_t_assign1"}, {"goalId", "t_assign1"}};
    Analytics().LogAnalytic(TrackedEvent::GoalComplete, assigned);
    Analytics().LogAnalytic(TrackedEvent::LoadGameScene);

    EXPECT_THAT(AnalyticsEvents(), ElementsAre("NewGameCreated", "fl_NewGameCreated", "SessionStarted",
                                               "goalId_t_assign1 goalId=t_assign1",
                                               "fl_goalId_t_assign1 goalId=t_assign1", "LoadGameScene"));
}

TEST_F(AnalyticsManagerTest, TellsTheAttributionServiceOfCompletePurchasesOnly) {
    AllowAnalyticsUpTo(1000);
    // The price becomes af_revenue, the currency af_currency and the SKU af_content_type; the
    // quantity of 1 is not among the parameters given here.
    Analytics().LogAnalytic(
        TrackedEvent::ShopPurchase,
        {{"ShopPackID", "PACK_HC_1"}, {"ShopPackPrice", "4.99"}, {"CurrencyCode", "EUR"}, {"SKU", "pack_1"}});
    Analytics().LogAnalytic(TrackedEvent::ShopPurchase, {{"ShopPackID", "PACK_SC_1"}});

    const auto text = Files::Read(AnalyticsFile::CurrentPath()).value_or("");
    EXPECT_THAT(text, HasSubstr(R"("service":"attribution","event":"af_purchase","parameters":{"af_currency":"EUR",)"
                                R"("af_revenue":"4.99","af_quantity":"1","af_content_type":"pack_1"})"));
    // Exactly one message: the purchase without price, currency and SKU logs it, and the complete
    // one doesn't.
    EXPECT_EQ(std::ranges::count(Logged(LogType::Log), std::string("No purchase ID for purchase event")), 1);
}

TEST_F(AnalyticsManagerTest, KeepsTheBalancesAsPropertiesOfThePlayer) {
    AllowAnalyticsUpTo(1000);
    const auto inventory = Get<WorldManager>().GetInventory();
    inventory->HC = 12;
    inventory->SC = 345;
    Analytics().UpdateAllCurrencies();

    const auto text = Files::Read(AnalyticsFile::CurrentPath()).value_or("");
    EXPECT_THAT(text, HasSubstr(R"("property":"HC","value":"12")"));
    EXPECT_THAT(text, HasSubstr(R"("property":"SC","value":"345")"));
    // Tokens are not set in this test, so a zero balance is written too rather than skipped.
    EXPECT_THAT(text, HasSubstr(R"("property":"Tokens","value":"0")"));

    EXPECT_FALSE(InfoShowsOnceTheGameHasStarted());
}

TEST_F(AnalyticsManagerTest, TheFileNeverGrowsMuchBeyondItsLimit) {
    AnalyticsFile file(1000);
    // The names and values alone come to 44 characters an event, so 200 events need over 8800
    // bytes. Two files of 1000 can't hold that, and older events have to go.
    for (int i = 0; i < 200; ++i) file.LogEvent("CustomerInteraction", {{"CatID", "CAT_003"}, {"CatTrait", "Chill"}});
    EXPECT_LE(std::filesystem::file_size(AnalyticsFile::CurrentPath()), 1000u);
    // file_size throws when the file is missing, so this line also proves that an old file was set
    // aside.
    EXPECT_LE(std::filesystem::file_size(AnalyticsFile::OldPath()), 1000u);
    EXPECT_THAT(Files::Read(AnalyticsFile::CurrentPath()).value_or(""), HasSubstr("CustomerInteraction"));
}

}  // namespace
}  // namespace Purrlane

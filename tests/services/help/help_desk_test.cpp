/*
 * Checks the help desk's name lookup and category filter, its article parser, and the whole desk
 * running inside a café. In the café tests the ZendeskManager supplies the field texts and starts
 * the desk, whose service and screen both sit beneath one named scene object. Each test calls
 * ManualStart, directly or through OpenHelp, before it looks for either of them. What the player
 * would see is read from the scene's nodes, and requests are read back from the files they are
 * written to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "device/desktop/desktop_help_desk.h"
#include "engine/core/assets.h"
#include "engine/os/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game_support/game_test.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/user_records.h"
#include "services/help/help_desk_screen.h"
#include "services/help/zendesk_manager.h"
#include "shell/app/world_instance.h"

namespace Purrlane {
namespace {

// The value is above 4294967295, so it does not fit in 32 bits and the type must stay 64-bit.
constexpr std::int64_t FAQ = 4310100200;

// A name that is not listed, such as "billing", gets the same answer as "default" and not a zero
// or an error.
TEST(ZendeskManager, AnUnknownArticleNameFallsBackToTheFAQCategory) {
    EXPECT_EQ(ZendeskManager::GetArticleIDFromName("userID"), 4310227454);
    EXPECT_EQ(ZendeskManager::GetArticleIDFromName("FAQCategory"), FAQ);
    EXPECT_EQ(ZendeskManager::GetArticleIDFromName("billing"), ZendeskManager::GetArticleIDFromName("default"));
}

// The filter goes by id alone and does not merge duplicates: of the four given, the second and
// fourth share the FAQ id, and both stay in that order.
TEST(ZendeskManager, TheHelpCentreListsOnlyTheFAQCategoryInTheGivenOrder) {
    const std::vector<HelpDeskCategory> given = {{7, "Wingdale"}, {FAQ, "Ours"}, {8, "Press"}, {FAQ, "Ours again"}};
    const auto kept = ZendeskManager::GetCategoriesOverride(given);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Name, "Ours");
    EXPECT_EQ(kept[1].Name, "Ours again");
}

TEST(DesktopHelpDesk, ReadsAnArticleOnlyWithItsIdSectionTitleAndHeaderEnd) {
    // The blank line after the header and the newline at the end are there to be trimmed; the
    // blank line between the two paragraphs must survive in the body.
    const auto article =
        DesktopHelpDesk::ParseArticle("Id: 12\nSection: 34\nTitle: Naps\n---\n\nCats sleep.\n\nA lot.\n");
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Id, 12);
    EXPECT_EQ(article->SectionId, 34);
    EXPECT_EQ(article->Title, "Naps");
    EXPECT_EQ(article->Body, "Cats sleep.\n\nA lot.");
    // Each text breaks one thing: no Id, a word where the Id's number belongs, no Title, and no
    // line of dashes to end the header. Each must give no article at all, not one with gaps.
    for (const char* broken : {"Section: 34\nTitle: Naps\n---\nText", "Id: twelve\nSection: 34\nTitle: Naps\n---\nText",
                               "Id: 12\nSection: 34\n---\nText", "Id: 12\nSection: 34\nTitle: Naps\nText"})
        EXPECT_FALSE(DesktopHelpDesk::ParseArticle(broken)) << broken;
}

/// A café that saves only on this machine, so that there is no game record and no profile: as a guest plays.
class HelpDeskTest : public GameTest {
protected:
    // The network is switched off before the project starts, so that the start-up already finds
    // none. As this is SetUp and not a constructor, ASSERT can be used, and its failure keeps the
    // test body from running.
    void SetUp() override {
        GameTest::SetUp();
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
        WorldInstance world = ReturningWorld();
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static ZendeskManager& Help() { return Cafe<ZendeskManager>(); }
    static DesktopHelpDesk& Service() {
        // Looked up afresh on each call and dereferenced unchecked, so the desk's object must
        // already be in the scene.
        return *Scenes::FindNode(ZendeskManager::ObjectName)->GetComponentInChildren<DesktopHelpDesk>();
    }
    static HelpDeskScreen& Screen() {
        // Inactive nodes are searched too, so the screen can be found while it is switched off.
        return *Scenes::FindNode(ZendeskManager::ObjectName)->GetComponentInChildren<HelpDeskScreen>(Include::Inactive);
    }
    /// Opens the help desk and waits for the service, as the help button does.
    void OpenHelp() {
        bool ready = false;
        Help().ManualStart({&_owner, [&ready] { ready = true; }});
        ASSERT_TRUE(RunUntil([&ready] { return ready; }, 5));
    }
    static std::vector<std::string> ListedTitles() {
        std::vector<std::string> titles;
        // Rows that are switched off or bear another name are passed over, which leaves the
        // articles actually on show.
        for (const Ref<Node>& row : NodeAt("ListContent").Children())
            if (row->IsActive() && row->Name == HelpDeskScreen::ArticleTemplate)
                titles.push_back(row->Find("Title")->GetComponent<Text>()->GetText());
        return titles;
    }
};

TEST_F(HelpDeskTest, AGuestWithoutRecordsIsUnknownAndWritesFromThePlaceholderAddress) {
    const auto game = Get<PlayerAccountManager>().UserGameData();
    ASSERT_TRUE(!game || game->id == 0) << "a game record numbered 0 is none";
    EXPECT_EQ(Help().FieldText("userID"), "unknown");
    EXPECT_EQ(Help().FieldText("userName"), "unknown");
    EXPECT_EQ(Help().FieldText("userEmail"), ZendeskManager::PlaceholderEmail);
    EXPECT_EQ(Help().FieldText("gameName"), "Mirrowen Purrlane");
    EXPECT_EQ(Help().FieldText("gameVersion"), Host::ApplicationVersion() + " (22)");
    EXPECT_EQ(Help().FieldText("deviceInfo"), Application::DeviceModel() + " " + Application::OperatingSystem());
    EXPECT_EQ(Help().FieldText("favouriteCat"), "unknown");

    // Until here the texts came straight from the manager, with the desk unopened. From here on
    // the same values are read back from the service, to show that they were handed over.
    OpenHelp();
    EXPECT_EQ(Service().IdentityEmail(), ZendeskManager::PlaceholderEmail);
    EXPECT_EQ(Service().IdentityName(), "unknown");
    const std::vector<std::pair<std::int64_t, std::string>> fields = {
        {4310227454, "unknown"},
        {4310227451, "Mirrowen Purrlane"},
        {4310227452, Host::ApplicationVersion() + " (22)"},
        {4310227453, Application::DeviceModel() + " " + Application::OperatingSystem()}};
    // Vectors compare element by element, so the order counts as well. Name and address are not
    // among these fields: they travel as the identity.
    EXPECT_EQ(Service().HiddenFields(), fields);
}

TEST_F(HelpDeskTest, TheGettersReadTheRecordsWhenTheyAreCalled) {
    auto game = std::make_shared<Lumaro::UserGame>();
    auto account = std::make_shared<AccountInformationInstance>();
    // Both records are null here, and the texts must fall back to their placeholders without
    // reading through them.
    Help().InitialiseZendeskMenuActions(nullptr, nullptr, 23, 22);
    EXPECT_EQ(Help().FieldText("userID"), "unknown") << "no record at all";
    EXPECT_EQ(Help().FieldText("userEmail"), ZendeskManager::PlaceholderEmail);
    Help().InitialiseZendeskMenuActions(game, account, 23, 22);
    // The records are filled only after they were handed over, so texts copied at that moment
    // would still be the old ones. The id is also above 2147483647: squeezed into a signed 32-bit
    // number it would read -294967173.
    game->id = 4000000123u;
    account->ProfileName = "Maple";
    account->ProfileEmail = "maple@example.org";
    EXPECT_EQ(Help().FieldText("userID"), "4000000123");
    EXPECT_EQ(Help().FieldText("userName"), "Maple");
    EXPECT_EQ(Help().FieldText("userEmail"), "maple@example.org");
}

TEST_F(HelpDeskTest, TheFirstStartWaitsForTheServiceAndTheSecondOnlyShowsTheScreenAgain) {
    bool ready = false;
    Help().ManualStart({&_owner, [&ready] { ready = true; }});
    const Ref<Node> object = Scenes::FindNode(ZendeskManager::ObjectName);
    ASSERT_TRUE(object);
    // The first start must not answer within the call; the loading page stands in until the
    // service is there.
    EXPECT_FALSE(ready);
    EXPECT_TRUE(NodeAt("LoadingPage").IsActive());
    ASSERT_TRUE(RunUntil([&ready] { return ready; }, 5));
    EXPECT_FALSE(NodeAt("LoadingPage").IsActive());
    EXPECT_EQ(Screen().CurrentPage(), HelpDeskScreen::Page::HelpCentre);

    Screen().Close();
    EXPECT_FALSE(Screen().IsShowing());
    int answers = 0;
    Help().ManualStart({&_owner, [&answers] { ++answers; }});
    // No frame has run since the call, so the second start answers at once.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Screen().IsShowing());
    // Gives a second object, were one added by mistake, time to appear among the roots before they
    // are counted.
    Frames(2);
    int objects = 0;
    for (const Ref<Node>& root : Scenes::AllRoots()) objects += root->Name == ZendeskManager::ObjectName;
    EXPECT_EQ(objects, 1);
    const auto logged = Logged(LogType::Log);
    EXPECT_EQ(std::ranges::count(logged, "Adding ZendeskConfigObject to scene"), 1);
    EXPECT_EQ(std::ranges::count(logged, "ZendeskConfigObject already exists in scene"), 1);
}

TEST_F(HelpDeskTest, TheFrontPageAndTheFAQRequestListEveryArticleOfOurCategoryAndNoOther) {
    OpenHelp();
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::PathOf(DesktopHelpDesk::ArticlesAsset)))
        files += entry.path().extension() == ".txt";
    std::size_t ours = 0;
    for (const HelpDeskSection* section : Service().SectionsOf(FAQ)) ours += section->Articles.size();
    // Starts from our own articles and adds those of the other categories. An article whose
    // section belongs to no category is missed: with 30 files and one such article the sum is 29,
    // and the check below fails.
    std::size_t all = ours;
    for (const HelpDeskCategory& category : Service().Categories())
        if (category.Id != FAQ)
            for (const HelpDeskSection* section : Service().SectionsOf(category.Id)) all += section->Articles.size();
    EXPECT_EQ(all, files) << "an article file that the help centre could not place";
    // Without a lower bound, the comparisons that follow would also hold for an empty help centre,
    // as 0 equals 0.
    EXPECT_GE(ours, 10u);
    EXPECT_EQ(Screen().ListedArticles().size(), ours);
    // The line above asks the screen what it lists; this one counts the rows really standing in
    // the scene.
    EXPECT_EQ(ListedTitles().size(), ours);

    Screen().OpenArticle(Screen().ListedArticles()[0]);
    ASSERT_TRUE(RunUntil([] { return Screen().CurrentPage() == HelpDeskScreen::Page::Article; }, 2));
    // The article's "All questions" asks the manager for the FAQ, which is no article, so its section list shows.
    Scenes::FindNode(ZendeskManager::ObjectName)->GetComponent<ZendeskConfigTemplate>()->OpenFAQPage();
    ASSERT_TRUE(RunUntil([] { return Screen().CurrentPage() == HelpDeskScreen::Page::HelpCentre; }, 2));
    EXPECT_EQ(Screen().ListedArticles().size(), ours);
    EXPECT_FALSE(Screen().IsLoading());
}

TEST_F(HelpDeskTest, ARequestIsKeptInTheDataFolderWithItsIdentityAndHiddenFields) {
    OpenHelp();
    Screen().OpenContactForm();
    Screen().SendRequest();
    EXPECT_EQ(Screen().CurrentPage(), HelpDeskScreen::Page::Contact) << "an empty message is not sent";
    // Even the folder is made only once a request is really kept.
    EXPECT_FALSE(Files::Exists(DesktopHelpDesk::TicketFolder()));

    NodeAt("SubjectField").GetComponent<InputField>()->SetText("The lounge");
    NodeAt("MessageField").GetComponent<InputField>()->SetText("My yoga mat cat will not come down.");
    Screen().SendRequest();
    EXPECT_EQ(Screen().CurrentPage(), HelpDeskScreen::Page::Sent);
    const std::filesystem::path path = Screen().LastRequestPath();
    EXPECT_EQ(path.parent_path(), _dataFolder.Path / "HelpDesk");
    // A file that cannot be read becomes an empty text, so the checks below fail with a message
    // instead of reading a missing value.
    const std::string text = Files::Read(path).value_or("");
    for (const std::string& expected :
         {std::string("From: unknown <") + ZendeskManager::PlaceholderEmail + ">", std::string("Subject: The lounge"),
          std::string("My yoga mat cat will not come down."), std::string("4310227454: unknown"),
          std::string("4310227451: Mirrowen Purrlane"), std::string("sent nowhere")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // A second note in the same second gets a file of its own.
    Screen().OpenContactForm();
    NodeAt("MessageField").GetComponent<InputField>()->SetText("And the karaoke cat sings flat.");
    Screen().SendRequest();
    // Both checks are needed: a new path shows that the second note has its own file, and the next
    // line that the first is still there.
    EXPECT_NE(Screen().LastRequestPath(), path);
    EXPECT_TRUE(Files::Exists(path));
}

}  // namespace
}  // namespace Purrlane

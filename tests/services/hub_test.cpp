/*
 * Checks how news stories reach the player: the date and picture address of a card, the finding of
 * a new story, and the list of cards. The two NewsItem tests call static functions and need no
 * fixture. HubTest starts the project on a fixed clock beside a local server, then loads a scene
 * whose installer binds the news manager and the card factory. Its story tests first put their own
 * rows into the data manager, then ask the news manager or build a list. The picture test makes
 * its cards straight from the factory and lets them download.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/scene/factory.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/news_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/client/platform_server.h"
#include "server/local_server.h"
#include "services/hub/news_item.h"
#include "services/hub/news_manager.h"
#include "services/hub/news_view.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"

namespace Purrlane {
namespace {

TEST(NewsItem, WritesTheDateMonthFirstWithoutPadding) {
    EXPECT_EQ(NewsItem::DateText(DateTime(2021, 3, 5)), "3/5/21");
    EXPECT_EQ(NewsItem::DateText(DateTime(2026, 12, 20, 9)), "12/20/26");
    // The year is its last two digits written as a plain number, so 2009 gives 9 and not 09.
    EXPECT_EQ(NewsItem::DateText(DateTime(2009, 1, 1)), "1/1/9");
}

TEST(NewsItem, TakesAPathForOneOnTheGamesServer) {
    const std::string server = "http://127.0.0.1:8640";
    EXPECT_EQ(NewsItem::ResolveImageAddress("/news/welcome.png", server), server + "/news/welcome.png");
    // A path without a leading slash gets one, so both forms end in the same address.
    EXPECT_EQ(NewsItem::ResolveImageAddress("news/welcome.png", server), server + "/news/welcome.png");
    // A full address is kept as it is, whatever the server.
    EXPECT_EQ(NewsItem::ResolveImageAddress("https://example.org/a.png", server), "https://example.org/a.png");
}

// The StartableManager is read from the scene text through Fields and bound as that very instance,
// while the container makes the news manager itself.
class HubTestInstaller : public Installer {
public:
    void Fields(Archive& archive) override { archive("startableManager", _startableManager); }
    void InstallBindings(Container& container) override {
        container.BindInstance(_startableManager);
        container.Bind<NewsManager>();
        container.Bind<NewsItem::Factory>(FactorySetup{"NewsItem", "NewsItem", {}});
    }

private:
    Ref<StartableManager> _startableManager;
};
REGISTER_COMPONENT(HubTestInstaller);

// The id doubles as the title, so Titles() can tell the stories apart. Without texts, English
// stays null, which is how an untranslated story looks.
std::shared_ptr<NewsData> Story(std::string id, DateTime date, DateTime expiry, bool withTexts = true) {
    auto story = std::make_shared<NewsData>();
    story->ID = id;
    story->IsActive = true;
    story->Date = date;
    story->Expiry = expiry;
    if (withTexts) {
        story->English = std::make_shared<NewsFieldsData>();
        story->English->Title = id;
        story->English->Body = "A story";
    }
    return story;
}

/// The news on a new world, with the game's own server online, on 10 March 2027.
class HubTest : public GameTest {
protected:
    static inline const DateTime Now{2027, 3, 10, 12};

    HubTest() : _server(Backend::ServerOptions{_serverFolder.Path}) {
        StartProject();
        // Story dates are given relative to Now, so this clock decides which of them are current.
        Get<TimeManager>().SetServerTime(Now);
        Get<WorldManager>().InitialiseState();
        // Picture paths without a host are then fetched from the test's own server.
        Get<Lumaro::PlatformServer>().SetUrlBase(_server.Url());
        LoadScene(R"({"components": {"HubTestInstaller": {"startableManager": "."}, "StartableManager": {}},
                      "children": [{"name": "Palette", "template": "Palette"}]})",
                  "HubCafe");
    }

    // Tests subscribe through one call and check through another, so the container must hand back
    // the same manager each time.
    static NewsManager& News() { return *Scenes::Active().GetContainer().Resolve<NewsManager>(); }
    // Replaces the whole table, so a test sees just its own stories. Call it before MakeList(),
    // which fills the list while it is being built.
    static void UseStories(Rows<NewsData> stories) { Get<DataManager>().NewsDB.Items = std::move(stories); }

    /// A news list as the hub's scene holds it, built at once.
    static NewsView& MakeList() {
        SceneFiles::Define("TestNewsList", R"({"components": {"NewsView": {}}, "children": [
            {"name": "NewsViewport", "children": [{"name": "ScrollableContent", "children": [{"name": "Content"}]}]}]})");
        const Ref<Node> list = Instantiate("TestNewsList", Scenes::Active().GetContainer());
        return *list->GetComponent<NewsView>();
    }
    // Reads the titles off the cards, not from the rows, and keeps the order of the list.
    static std::vector<std::string> Titles(const NewsView& list) {
        std::vector<std::string> titles;
        for (const auto& item : list.Items())
            titles.push_back(item->GetNode().Find("StoryTitle")->GetComponent<Text>()->GetText());
        return titles;
    }
    /// A card whose picture is downloaded from that address, once the download has ended.
    NewsItem& CardWithPicture(const std::string& address) {
        NewsItem& card = *Scenes::Active().GetContainer().Resolve<NewsItem::Factory>()->Create(
            {.Title = "Pictured", .Date = Now, .ImageURL = address, .Body = "A story"}, {});
        // Waits for the end of the download, good or bad. ASSERT_TRUE could not stand here,
        // because it needs a function that returns void.
        EXPECT_TRUE(RunUntil([&] { return !card.IsLoadingImage(); }, 10));
        return card;
    }

    // Declared before the server, so the folder exists when the server starts and is removed after
    // the server has gone.
    TemporaryFolder _serverFolder;
    Backend::LocalServer _server;
};

// A new save counts every current story as new; once it is recorded, the next start finds none. A story of the
// future is neither new nor listed.
TEST_F(HubTest, TheNewestCurrentStoryIsNewOnceAndAFutureOneWaitsForItsDate) {
    // With Now on 10 March, Old ran out on 28 February, Current is of 7 March, Earlier of 5 March
    // and Future of 12 March. Two stories are current, yet one event is expected, with the newer
    // date.
    UseStories({Story("Old", Now - TimeSpan::FromDays(40), Now - TimeSpan::FromDays(10)),
                Story("Current", Now - TimeSpan::FromDays(3), Now + TimeSpan::FromDays(20)),
                Story("Earlier", Now - TimeSpan::FromDays(5), Now + TimeSpan::FromDays(20)),
                Story("Future", Now + TimeSpan::FromDays(2), Now + TimeSpan::FromDays(30))});
    std::vector<DateTime> found;
    News().OnNewNewsStoryFound.Subscribe(&_owner, [&](DateTime date) { found.push_back(date); });
    News().CheckForNewNews();
    EXPECT_TRUE(News().NewNews());
    EXPECT_EQ(found, std::vector<DateTime>{Now - TimeSpan::FromDays(3)});
    // The check itself records the date in the world, before anything is marked as read.
    EXPECT_EQ(Get<WorldManager>().GetLastRegisteredNewsStoryDate(), Now - TimeSpan::FromDays(3));

    News().MarkNewNewsRead();
    News().CheckForNewNews();
    EXPECT_FALSE(News().NewNews());
    EXPECT_EQ(found.size(), 1u);

    // The clock moves to 13 March, past Future's date of 12 March, which is also later than the
    // recorded 7 March.
    Get<TimeManager>().CheatTime(TimeSpan::FromDays(3));
    News().CheckForNewNews();
    EXPECT_TRUE(News().NewNews()) << "the future story's date has come";
}

// Newest first, the later row first on a tie; inactive, expired, future and untranslated stories are left out.
TEST_F(HubTest, TheListShowsTheCurrentStoriesInThePlayersLanguageNewestFirst) {
    // The tied, inactive and untranslated stories share this date, so a missing one is left out
    // for its own flaw and not for its age.
    const DateTime day = Now - TimeSpan::FromDays(2);
    auto inactive = Story("Inactive", day, Now + TimeSpan::FromDays(9));
    inactive->IsActive = false;
    UseStories({Story("Older", Now - TimeSpan::FromDays(6), Now + TimeSpan::FromDays(9)),
                Story("TieFirstRow", day, Now + TimeSpan::FromDays(9)),
                Story("TieSecondRow", day, Now + TimeSpan::FromDays(9)),
                Story("Untranslated", day, Now + TimeSpan::FromDays(9), false), inactive,
                Story("Expired", Now - TimeSpan::FromDays(9), Now - TimeSpan::FromSeconds(1)),
                Story("Future", Now + TimeSpan::FromDays(1), Now + TimeSpan::FromDays(9)),
                Story("Newest", Now - TimeSpan::FromHours(1), Now + TimeSpan::FromDays(9))});
    // By date: 10 March 11:00, the two of 8 March with the later row first, then 4 March.
    EXPECT_EQ(Titles(MakeList()), (std::vector<std::string>{"Newest", "TieSecondRow", "TieFirstRow", "Older"}));
}

// A card's title and text are written in the bold face of every other text of the game, not the thin one.
TEST_F(HubTest, ACardWritesItsTitleAndTextInTheGamesOwnFace) {
    UseStories({Story("Bold", Now - TimeSpan::FromDays(1), Now + TimeSpan::FromDays(9))});
    const NewsView& list = MakeList();
    // Stops here on an empty list, where front() below would be undefined.
    ASSERT_EQ(list.Items().size(), 1u);
    for (const char* part : {"StoryTitle", "StoryBody"}) {
        const auto text = list.Items().front()->GetNode().Find(part)->GetComponent<Text>();
        ASSERT_TRUE(text) << part;
        EXPECT_EQ(text->FontFamily(), Font::DefaultFamily) << part;
    }
}

// A picture that comes is shown and counts as loaded. An answer that is no picture, or none at all, hides the
// picture with a warning and leaves it to be tried again; nothing fails.
TEST_F(HubTest, APictureThatIsNotOneIsHiddenAndLeftUnloaded) {
    NewsItem& shown = CardWithPicture("/news/welcome.png");
    EXPECT_TRUE(shown.LoadedNewsImage());
    EXPECT_TRUE(shown.Picture()->GetNode().IsActive());
    ASSERT_TRUE(shown.Picture()->GetSprite());
    const auto served = Bitmap::FromPng(Assets::Read("news/welcome.png").value_or(""));
    ASSERT_TRUE(served);
    // Compares the proportions by cross-multiplying, which needs no division and allows another
    // scale: 200 by 100 matches 400 by 200, as 200 * 200 equals 100 * 400.
    EXPECT_EQ(shown.Picture()->GetSprite()->Size().x * served->Height(),
              shown.Picture()->GetSprite()->Size().y * served->Width())
        << "the whole picture, in its own shape";

    for (const std::string address : {"/pages/help", "/news/missing.png", "http://127.0.0.1:1/news/welcome.png"}) {
        NewsItem& hidden = CardWithPicture(address);
        EXPECT_FALSE(hidden.LoadedNewsImage()) << address;
        EXPECT_FALSE(hidden.Picture()->GetNode().IsActive()) << address;
    }
    // One warning is expected for each hidden picture. The card that loaded must add none, and
    // other warnings are not counted.
    const auto warnings = Logged(LogType::Warning);
    EXPECT_EQ(
        std::ranges::count_if(
            warnings, [](const std::string& line) { return line.find("could not be shown") != std::string::npos; }),
        3);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Purrlane

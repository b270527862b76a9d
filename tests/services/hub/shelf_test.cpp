#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "customers/baskets/delivery_tracker_instances.h"
#include "engine/core/files.h"
#include "engine/os/application.h"
#include "engine/scene/factory.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/quillmoor_shelf_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "server/local_server.h"
#include "services/hub/shelf/email_input_dialogue.h"
#include "services/hub/shelf/quillmoor_game_info_ui_behaviour.h"
#include "services/hub/shelf/quillmoor_game_shelf.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const DateTime Opening(2027, 3, 2, 11, 0, 0);
constexpr auto Forever = std::numeric_limits<std::int64_t>::max();

/// A café of level 3, signed in to the game's own server, whose shelf and info panel are made as the hub makes them.
class ShelfTest : public GameTest {
protected:
    ShelfTest() : _server(Backend::ServerOptions{_serverFolder.Path}) {
        StartProject({.ServerUrl = _server.Url()});
        Get<TimeManager>().SetServerTime(Opening);
    }

    /// A new player's world from the server, grown to level 3 past its welcome.
    void OpenTheCafe(const std::vector<ShelfItemType>& visited = {}) {
        bool loggedIn = false, loaded = false;
        Get<PlayerAccountManager>().Login(std::make_shared<AccountInformationInstance>(),
                                          {&_owner, [&loggedIn] { loggedIn = true; }});
        ASSERT_TRUE(RunUntil([&] { return loggedIn; }, 5));
        Get<PersistenceManager>().LoadGame({&_owner, [&loaded] { loaded = true; }});
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 5));
        WorldInstance& world = *Get<WorldManager>().WorldInstance;
        world.IsNewSave() = false;
        world.InventoryInstance->firstTimePlaying = false;
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = 3;
        world.InventoryInstance->VisitedShelfItems = visited;
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = Opening;
        ASSERT_TRUE(OpenCafe());
    }

    static QuillmoorShelfData& Row(ShelfItemType type) {
        return *Get<DataManager>().QuillmoorShelfDataDB.GetByID(EnumName(type));
    }
    /// Only these rows are active.
    static void KeepOnly(std::initializer_list<ShelfItemType> types) {
        for (const auto& row : Get<DataManager>().QuillmoorShelfDataDB.Items)
            row->Active = std::ranges::find(types, row->ShelfItemType) != types.end();
    }
    /// Runs an event or a sale in that game's calendar for as long as the test lasts.
    static void RunInCalendar(QuillmoorGame game, std::string_view type) {
        auto& settings = Get<PlatformSettingsManager>();
        if (!settings.Data) settings.Data.emplace();
        InnerPlatformSettings& games = settings.Data->settings.platformSettings;
        QuillmoorGameCalendar* calendars[] = {&games.Wingdale, &games.Nightglen, &games.Reefmoor,
                                              &games.Purrlane, nullptr,          &games.Nestholm};
        calendars[static_cast<int>(game)]->calendar.push_back(
            {.id = "1", .type = std::string(type), .startTime = 0, .endTime = Forever});
    }

    /// A shelf as the hub's scene holds it, built in its first frame.
    QuillmoorGameShelf& MakeShelf() {
        SceneFiles::Define("TestShelf",
                           R"({"components": {"QuillmoorGameShelf": {}}, "children": [{"name": "Content"}]})");
        const Ref<Node> shelf = Instantiate("TestShelf", Scenes::Active().GetContainer());
        Frames(1);
        return *shelf->GetComponent<QuillmoorGameShelf>();
    }
    static QuillmoorGameInfoUIBehaviour& MakeInfoPanel(QuillmoorGameShelf& shelf) {
        SceneFiles::Define("TestShelfInfo", R"({"components": {"QuillmoorGameInfoUIBehaviour": {}}, "children": [
            {"name": "Description", "children": [{"name": "Text", "components": {"Text": {}}}]}]})");
        const Ref<Node> panel = Instantiate("TestShelfInfo", Scenes::Active().GetContainer());
        auto& info = *panel->GetComponent<QuillmoorGameInfoUIBehaviour>();
        shelf.SetReferences(info);
        return info;
    }
    static std::vector<ShelfItemType> Shown(const QuillmoorGameShelf& shelf) {
        std::vector<ShelfItemType> shown;
        for (const auto& [type, game] : shelf.Games()) {
            if (game->GetNode().IsActive()) shown.push_back(type);
        }
        return shown;
    }
    static std::int64_t Gems() { return Get<WorldManager>().WorldInstance->InventoryInstance->HC; }
    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }
    /// Reads the thanks or the error, and tells which it was.
    [[nodiscard]] std::string Answer() {
        if (!RunUntil([] { return Dialogues().IsShowing; }, 5)) return "none";
        const std::string title = Dialogues().CurrentModalBase->Title;
        Frames(15);  // Its way in.
        Dialogues().TriggerCloseOfCurrentDialogue(true);
        EXPECT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));
        return title;
    }

    TemporaryFolder _serverFolder;
    Backend::LocalServer _server;
};

// Three games, none visited, one of them with an event: one drawn at random carries the gift of its first visit, and
// never a calendar tag; the event game shows its label when it is not the one drawn. All three fit on the shelf.
TEST_F(ShelfTest, TheGiftGameIsDrawnAndTheOthersShowWhatTheirCalendarsSay) {
    OpenTheCafe();
    KeepOnly({ShelfItemType::Wingdale, ShelfItemType::Nightglen, ShelfItemType::Reefmoor});
    RunInCalendar(QuillmoorGame::Nightglen, "event");
    std::set<ShelfItemType> drawn;
    for (int build = 0; build < 12; ++build) {
        QuillmoorGameShelf& shelf = MakeShelf();
        ASSERT_TRUE(shelf.HasIncentivisedGame());
        drawn.insert(shelf.IncentivisedGame());
        EXPECT_THAT(Shown(shelf),
                    ElementsAre(ShelfItemType::Wingdale, ShelfItemType::Nightglen, ShelfItemType::Reefmoor));
        for (const auto& [type, game] : shelf.Games()) {
            const bool isGift = type == shelf.IncentivisedGame();
            EXPECT_EQ(game->IsGiftTagShown(), isGift) << EnumName(type);
            EXPECT_EQ(game->TagText(), !isGift && type == ShelfItemType::Nightglen ? "New event!" : "")
                << EnumName(type);
        }
        Destroy(shelf.GetNode());
    }
    EXPECT_EQ(drawn.size(), 3u);
}

// Every game visited, so none carries a gift. Those with a tag and Hearthpals always stand on the shelf, topped up at
// random to four; with more than four tagged, four of them are drawn.
TEST_F(ShelfTest, TaggedGamesAndHearthpalsComeFirstOnAShelfOfFour) {
    const std::vector<ShelfItemType> games = {ShelfItemType::Wingdale, ShelfItemType::Nightglen,
                                              ShelfItemType::Reefmoor, ShelfItemType::Facebook,
                                              ShelfItemType::Nestholm, ShelfItemType::Hearthpals};
    OpenTheCafe(games);
    Row(ShelfItemType::Facebook).IsSocialNetwork = false;
    RunInCalendar(QuillmoorGame::Wingdale, "weekendBonus");
    RunInCalendar(QuillmoorGame::Nestholm, "weekendBonus");
    std::set<ShelfItemType> fillers;
    for (int build = 0; build < 12; ++build) {
        QuillmoorGameShelf& shelf = MakeShelf();
        EXPECT_FALSE(shelf.HasIncentivisedGame());
        EXPECT_EQ(shelf.GameOf(ShelfItemType::Wingdale)->TagText(), "Sale!");
        std::vector<ShelfItemType> shown = Shown(shelf);
        std::erase_if(shown, [](ShelfItemType type) {
            return type == ShelfItemType::Twitter || type == ShelfItemType::Email || type == ShelfItemType::Instagram;
        });
        ASSERT_EQ(shown.size(), 4u);
        for (const auto type : {ShelfItemType::Wingdale, ShelfItemType::Nestholm, ShelfItemType::Hearthpals})
            EXPECT_THAT(shown, testing::Contains(type)) << EnumName(type);
        for (const auto type : shown) fillers.insert(type);
        Destroy(shelf.GetNode());
    }
    EXPECT_EQ(fillers.size(), 6u) << "every untagged game gets its turn";

    // This game's own calendar tags Hearthpals and the game that stands in for Facebook: five tagged, four shown.
    RunInCalendar(QuillmoorGame::Purrlane, "event");
    RunInCalendar(QuillmoorGame::Reefmoor, "event");
    QuillmoorGameShelf& crowded = MakeShelf();
    std::vector<ShelfItemType> shown = Shown(crowded);
    EXPECT_EQ(
        std::ranges::count_if(shown, [&](ShelfItemType type) { return !crowded.GameOf(type)->IsSocialNetwork(); }), 4);
}

// A row switched off for this platform is offered nowhere: a game is not on the shelf, and a social link gets no
// entry at all, so that it can neither linger after the shelf's draw nor be visited.
TEST_F(ShelfTest, ARowOffForThisPlatformGetsNoEntry) {
    OpenTheCafe();
    Row(ShelfItemType::Reefmoor).Android = false;
    Row(ShelfItemType::Facebook).Android = false;
    Row(ShelfItemType::Twitter).Active = false;
    QuillmoorGameShelf& shelf = MakeShelf();
    EXPECT_THAT(shelf.GetAvailableShelfGames(), ElementsAre(ShelfItemType::Wingdale, ShelfItemType::Nightglen,
                                                            ShelfItemType::Nestholm, ShelfItemType::Hearthpals));
    EXPECT_THAT(shelf.GetAvailableSocialNetworks(), ElementsAre(ShelfItemType::Email, ShelfItemType::Instagram));
    for (const auto type : {ShelfItemType::Reefmoor, ShelfItemType::Facebook, ShelfItemType::Twitter})
        EXPECT_FALSE(shelf.GameOf(type)) << EnumName(type);
    EXPECT_EQ(Shown(shelf).size(), 5u);
}

// A game's first visit opens its page on the game's own server, thanks and pays; the second opens the page only.
// A social link pays once too, and the next unvisited link takes its place; with all of them visited, none shows.
TEST_F(ShelfTest, AVisitPaysOnceAndAVisitedLinkMakesRoom) {
    OpenTheCafe();
    Row(ShelfItemType::Nightglen).Reward = "HC:20";
    KeepOnly({ShelfItemType::Nightglen, ShelfItemType::Facebook, ShelfItemType::Twitter});
    QuillmoorGameShelf& shelf = MakeShelf();
    QuillmoorGameInfoUIBehaviour& info = MakeInfoPanel(shelf);
    std::vector<std::string> opened;
    Application::Requests::Get().OnUrlOpened.Subscribe(&_owner, [&](const std::string& url) { opened.push_back(url); });

    const std::int64_t before = Gems();
    info.SetGame(ShelfItemType::Nightglen);
    info.PlayGame();
    EXPECT_EQ(Answer(), "Thank you!");
    EXPECT_EQ(Gems(), before + 20);
    info.SetGame(ShelfItemType::Nightglen);
    info.PlayGame();
    EXPECT_EQ(Answer(), "none");
    EXPECT_EQ(Gems(), before + 20);
    EXPECT_THAT(opened, ElementsAre(_server.Url() + "/pages/nightglen", _server.Url() + "/pages/nightglen"));

    const auto socials = Shown(shelf);
    ASSERT_EQ(socials.size(), 2u);
    const ShelfItemType first = socials[1];
    const ShelfItemType second = first == ShelfItemType::Facebook ? ShelfItemType::Twitter : ShelfItemType::Facebook;
    info.SetGame(first);
    info.PlayGame();
    EXPECT_EQ(Answer(), "Thank you!");
    EXPECT_EQ(Gems(), before + 25);
    EXPECT_THAT(Shown(shelf), ElementsAre(ShelfItemType::Nightglen, second));
    // The visited link cannot pay again, should it ever be opened once more.
    info.SetGame(first);
    info.PlayGame();
    EXPECT_EQ(Answer(), "none");
    info.SetGame(second);
    info.PlayGame();
    EXPECT_EQ(Answer(), "Thank you!");
    EXPECT_EQ(Gems(), before + 30);
    EXPECT_THAT(Shown(shelf), ElementsAre(ShelfItemType::Nightglen));
}

// The first description of a game with a gift invites a visit; a visited game keeps its own text only.
TEST_F(ShelfTest, AnUnvisitedGameInvitesItsFirstVisit) {
    OpenTheCafe({ShelfItemType::Wingdale});
    QuillmoorGameShelf& shelf = MakeShelf();
    QuillmoorGameInfoUIBehaviour& info = MakeInfoPanel(shelf);
    const auto description = [&info] {
        return info.GetNode().Find("Description/Text")->GetComponent<Text>()->GetText();
    };
    info.SetGame(ShelfItemType::Reefmoor);
    EXPECT_THAT(description(), testing::EndsWith("\n\nPay Reefmoor a first visit and take 5 gems home to your café."));
    info.SetGame(ShelfItemType::Wingdale);
    EXPECT_THAT(description(), testing::Not(testing::HasSubstr("first visit")));
    info.SetGame(ShelfItemType::Instagram);
    EXPECT_THAT(description(), testing::HasSubstr("take 5 gems"));
}

/// The letter's sign-up as the hub holds it.
class NewsletterTest : public ShelfTest {
protected:
    EmailInputDialogue& MakeDialogue() {
        SceneFiles::Define("TestLetter", R"({"active": false, "components": {"EmailInputDialogue": {}}, "children": [
            {"name": "Container", "children": [{"name": "InputField", "components": {"InputField": {}}}]}]})");
        const Ref<Node> dialogue = Instantiate("TestLetter", Scenes::Active().GetContainer());
        auto& letter = *dialogue->GetComponent<EmailInputDialogue>();
        letter.Show({&_owner, [this] { ++_successes; }});
        Frames(1);
        return letter;
    }

    int _successes = 0;
};

// An empty address is refused at once, with nothing asked of the server. A second press while the server answers,
// and any press after the sign-up went through, is ignored: the letter pays its 10 gems once, after its thanks.
TEST_F(NewsletterTest, TheSignUpPaysOnceHoweverOftenItIsPressed) {
    OpenTheCafe();
    EmailInputDialogue& letter = MakeDialogue();
    const std::int64_t before = Gems();
    letter.HandleEmailSubmitted();
    EXPECT_FALSE(letter.IsRequestInFlight());
    EXPECT_EQ(Answer(), "Oh dear");

    letter.Field()->SetText("keeper@example.com");
    letter.HandleEmailSubmitted();
    EXPECT_TRUE(letter.IsRequestInFlight());
    letter.HandleEmailSubmitted();
    ASSERT_TRUE(RunUntil([&] { return !letter.IsRequestInFlight(); }, 5));
    EXPECT_TRUE(letter.HasSubscribed());
    EXPECT_EQ(_successes, 1);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(Answer(), "Thank you!");
    EXPECT_EQ(Gems(), before + 10);
    letter.HandleEmailSubmitted();
    Frames(10);
    EXPECT_FALSE(Dialogues().IsShowing);
    EXPECT_EQ(_successes, 1);
    EXPECT_EQ(Gems(), before + 10);
    EXPECT_TRUE(RunUntil([&] { return !letter.GetNode().IsActive(); }, 2));
}

}  // namespace
}  // namespace Purrlane

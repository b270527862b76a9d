#include "shell/app/game_manager.h"
#include "platform/accounts/player_account_manager.h"

#include "customers/baskets/delivery_tracker_instances.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "engine/scene/scene_files.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/strips/scroll_rect_card.h"
#include "shop/currency/status_panel.h"
#include "simulation/widgets/price_tag.h"

namespace Purrlane {
namespace {

using testing::Contains;

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() { StartOffline(DateTime(2024, 11, 5, 9, 30, 0)); }

    void LogIn() { SignInLocally(); }

    static void LoadCafeScene() { Scenes::LoadNow("MainScene"); }
    static GameManager& Game() { return *Scenes::FindComponent<GameManager>(); }
    static WorldInstance& World() { return *Get<WorldManager>().WorldInstance; }
    static InventoryInstance& Wallet() { return *World().InventoryInstance; }
    static bool IsStartedUp() { return Game().StartupStep() == GameManager::StartupSteps; }

    static Json SavedWorld() {
        return Json::Parse(Files::Read(Host::Current().DataFolder / PersistenceManager::SAVE_FILE_NAME).value_or("{}"));
    }
};

TEST_F(GameManagerTest, ANewSaveIsGivenItsGiftsOnceAndTheCoverLiftsLast) {
    std::vector<std::string> played;
    Audio::OnPlayed().Subscribe(&_owner, [&](const std::string& path) { played.push_back(path); });
    LogIn();
    LoadCafeScene();
    Frames(1);
    // The café's music starts behind the cover.
    EXPECT_THAT(played, Contains("event:/Music/bgm_cafe"));
    // With local saving the café reads its own save; the quit action is there from the first frame.
    EXPECT_TRUE(Get<BackButtonManager>().HasBackButtonAction(GameManager::QuitTag));
    EXPECT_TRUE(World().IsNewSave());

    ASSERT_TRUE(RunUntil([] { return Cafe<StartableManager>().IsGameStarted(); }, 5));
    // The gifts come before the game starts, and the cover stays forced until the last steps.
    EXPECT_EQ(Game().StartupStep(), 17);
    EXPECT_EQ(Wallet().SC, 5);
    EXPECT_FALSE(Wallet().firstTimePlaying);
    EXPECT_TRUE(Wallet().HCHasBeenBalancedToServer);
    EXPECT_TRUE(Cafe<LoadingScreenUI>().ForceLoadingScreen);
    const DateTime now = Get<TimeManager>().GetTime();
    const TimeSpan headStart = now - World().FreeDeliveryTrackerInstance->LastDeliveryArrivedTime;
    EXPECT_GE(headStart, TimeSpan::FromHours(2.6));
    EXPECT_LT(headStart, TimeSpan::FromHours(2.6) + TimeSpan::FromSeconds(2));
    EXPECT_EQ(World().ScheduleInstance->LastUniqueCustomerArrivalTime, now);
    Frames(1);
    EXPECT_EQ(Wallet().LastDayMidnightRefreshDone, GameManager::DailyResetKey(Get<TimeManager>().GetLocalisedTime()));

    // The player can touch the café within five seconds of its loading, the fixed waits included.
    ASSERT_TRUE(RunUntil([] { return !Cafe<LoadingScreenUI>().IsShowing; }, 5 - 1.0f / 30));
    EXPECT_TRUE(IsStartedUp());
    EXPECT_FALSE(World().IsNewSave());
    EXPECT_EQ(World().SavedGameVersion(), Host::ApplicationVersion());
    EXPECT_TRUE(
        Cafe<ModalDialogueController>().ContainsOrIsShowingDialogueOfType(ModalDialogueType::FirstTimeNotification));
    EXPECT_EQ(Preferences::GetInt(GameManager::LowGraphicsModeKey, -1), 0);

    // The save loop writes what was given, and a second start of the same save gives nothing again.
    RunFor(30);
    EXPECT_EQ(SavedWorld()["InventoryInstance"]["SC"].AsInt64(), 5);
    EXPECT_FALSE(SavedWorld()["SaveInformationInstance"]["IsNewSave"].AsBool());
    Preferences::SetInt(GameManager::LowGraphicsModeKey, 1);
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    EXPECT_EQ(Wallet().SC, 5);
    EXPECT_FALSE(
        Cafe<ModalDialogueController>().ContainsOrIsShowingDialogueOfType(ModalDialogueType::FirstTimeNotification));
    EXPECT_EQ(Preferences::GetInt(GameManager::LowGraphicsModeKey), 1);
}

TEST_F(GameManagerTest, WithoutAnAccountTheCafeGoesBackToTheLoginAtOnce) {
    SceneFiles::Define("LoginScene", "{}");
    LoadCafeScene();
    Frames(2);
    EXPECT_EQ(Scenes::Active().Name, "LoginScene");
    EXPECT_THAT(Logged(LogType::Warning), Contains("UserID not set when loading game, returning to Login Scene"));
    EXPECT_FALSE(Preferences::HasKey(GameManager::LowGraphicsModeKey));
    EXPECT_TRUE(World().IsNewSave());
    EXPECT_EQ(Wallet().SC, 0);
}

TEST_F(GameManagerTest, TheWalletOfTheRunningCafeLevelsUpAndIsSavedOnPause) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));

    // Level 2 takes 10 XP and pays 13 fish coins and 50 tokens, on top of the five of the new save.
    Cafe<InventoryManager>().ModifyCurrency(Currency::XP, 12);
    Runtime::Current().SetPaused(true);
    EXPECT_EQ(SavedWorld()["InventoryInstance"]["Level"].AsInt64(), 2);
    EXPECT_EQ(SavedWorld()["InventoryInstance"]["XP"].AsInt64(), 2);
    EXPECT_EQ(SavedWorld()["InventoryInstance"]["SC"].AsInt64(), 18);
    EXPECT_EQ(SavedWorld()["InventoryInstance"]["Tokens"].AsInt64(), 50);
    // The cover goes up at once while the game is away, and fades when it is back.
    EXPECT_TRUE(Cafe<LoadingScreenUI>().IsShowing);
    Runtime::Current().SetPaused(false);
    EXPECT_TRUE(RunUntil([] { return !Cafe<LoadingScreenUI>().IsShowing; }, 2));
}

TEST_F(GameManagerTest, TheHUDOfTheRunningCafeCountsTheWalletUpAndShowsALevelUpWithItsRewards) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    // The welcome goes first, so that the level-up card is next in the queue.
    Input::FeedKey(Key::Back);
    ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsShowing; }, 2));
    const Ref<StatusPanel> panel = Cafe<HUDUIController>().GetStatusPanel();
    ASSERT_TRUE(panel) << "the HUD shows its counters";
    const auto shown = [](std::string_view label) { return NodeAt(label).GetComponent<Text>()->GetText(); };
    EXPECT_EQ(shown("StatusPanel/SC/SCText"), "5");

    // A thousand fish coins count up over log50(1000) = 1.77 s.
    InventoryManager& wallet = Cafe<InventoryManager>();
    wallet.ModifyCurrency(Currency::SC, 1000);
    RunFor(0.8f);
    EXPECT_GT(panel->ShownValue(Currency::SC), 5);
    EXPECT_LT(panel->ShownValue(Currency::SC), 1005);
    RunFor(1.2f);
    EXPECT_EQ(shown("StatusPanel/SC/SCText"), "1,005");

    // Level 2 takes 10 XP and pays 13 fish coins and 50 tokens: the card says so and the counters count them in.
    wallet.ModifyCurrency(Currency::XP, 12);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") != nullptr; }, 5));
    RunFor(3);
    EXPECT_EQ(shown("LevelUpPanel/Container/Level"), "Level 2");
    EXPECT_EQ(shown("LevelUpPanel/Container/Boxes/Box/ItemName"), "13 Fish Coins");
    EXPECT_EQ(shown("StatusPanel/LevelIcon/LevelText"), "2");
    EXPECT_EQ(shown("StatusPanel/SC/SCText"), "1,018");
    EXPECT_EQ(shown("StatusPanel/Tokens/TokensText"), "50");
    EXPECT_EQ(Wallet().SC, 1018);
    EXPECT_EQ(Wallet().Tokens, 50);
}

TEST_F(GameManagerTest, TheCafesFactoriesMakeTheirObjectsWhereTheyBelong) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    const Ref<PriceTag> tag = Cafe<PriceTag::Factory>().Create();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->GetNode().Parent()->Name, "FurnitureRoot");
    const Ref<ScrollRectCard> card = Cafe<ScrollRectCard::Factory>().Create(nullptr);
    EXPECT_TRUE(card);
}

TEST_F(GameManagerTest, APauseDuringTheStartUpSavesNothingAndLeavesTheCoverUp) {
    LogIn();
    LoadCafeScene();
    int pauses = 0;
    Cafe<GamePauseManager>().OnGamePaused.Subscribe(&_owner, [&] { ++pauses; });
    Frames(3);
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(Files::Exists(Host::Current().DataFolder / PersistenceManager::SAVE_FILE_NAME));
    Frames(10);
    EXPECT_TRUE(Cafe<LoadingScreenUI>().IsShowing);
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
}

TEST_F(GameManagerTest, TheBackKeyClosesTheWelcomeFirstAndThenSendsTheGameAway) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    auto& requests = Application::Requests::Get();
    Input::FeedKey(Key::Back);
    Frames(1);
    EXPECT_FALSE(requests.WantsBackground);
    ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsShowing; }, 2));
    Input::FeedKey(Key::Back);
    Frames(1);
    EXPECT_TRUE(std::exchange(requests.WantsBackground, false));
    // The action ends with the café.
    Scenes::LoadNow("Empty");
    EXPECT_FALSE(Get<BackButtonManager>().HasBackButtonAction(GameManager::QuitTag));
}

// The café looks at its connection every 5 s when it saves on this machine too: with no network, the first look after
// the start finds it offline.
TEST_F(GameManagerTest, TheConnectionIsCheckedWhenSavingLocallyToo) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    EXPECT_THAT(Logged(LogType::Log), testing::Not(Contains("Going offline!")));
    RunFor(5.5f);
    EXPECT_THAT(Logged(LogType::Log), Contains("Going offline!"));
}

TEST_F(GameManagerTest, TheDailyResetKeyRunsTheDigitsTogetherUnpadded) {
    const std::pair<DateTime, std::int64_t> cases[] = {
        {{2024, 1, 15}, 2024115}, {{2024, 11, 5}, 2024115}, {{2024, 12, 31}, 20241231}, {{2025, 3, 4}, 202534}};
    for (const auto& [date, key] : cases) EXPECT_EQ(GameManager::DailyResetKey(date), key) << date.ToString();
}

TEST_F(GameManagerTest, APauseIsTimedFromThePauseToTheResume) {
    LogIn();
    LoadCafeScene();
    ASSERT_TRUE(RunUntil(IsStartedUp, 5));
    Runtime::Current().SetPaused(true);
    _host.Advance(90.5);
    Runtime::Current().SetPaused(false);
    EXPECT_EQ(Cafe<GamePauseManager>().PauseDuration, TimeSpan::FromSeconds(90.5));
    EXPECT_THAT(Logged(LogType::Log), Contains("Resumed! Game was paused for 00:01:30.5000000"));
}

}  // namespace
}  // namespace Purrlane

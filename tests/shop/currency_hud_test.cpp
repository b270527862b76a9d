/*
 * Plays with the HUD's counters, level-up cards, reward texts, tooltips and flying pickups in a
 * loaded scene and reads back what the player would see. Each test starts from the scene that
 * SetUp loads; one that needs a special save writes it through Saved() first and calls Open()
 * after that, so the panel first draws those values. Changes then go through Wallet() or through
 * fed taps, and the test lets time run before it reads labels and nodes. The waits matter because
 * a label counts towards the balance and so lags behind it, and their lengths are chosen to fall
 * just before or just after an expected moment.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "progression/events/level_up_modal.h"
#include "progression/events/player_level_up_reward_displayable.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/currency/collectable_ui_behaviour.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/currency/status_panel.h"

namespace Purrlane {
namespace {

/// The room of the HUD's counters, on a new player's wallet, with the real wallet, dialogues and pictures.
class CurrencyHudTest : public GameTest {
protected:
    void SetUp() override {
        // Nobody has logged in, so the platform client keeps the ledger's writes for later.
        _host.IsNetworkReachable = false;
        StartProject();
        Scenes::LoadNow("CurrencyDev");
    }
    /// Lets the panel draw itself from the wallet as it is, and the pictures arrive.
    void Open() {
        // Helpers turning active is the sign that the scene has finished setting up; the extra
        // frame run after it lets the first drawing happen.
        ASSERT_TRUE(RunUntil([] { return NodeAt("Helpers").IsActive(); }));
        Frames();
    }
    template <class T>
    static T& Cafe() {
        // Resolved afresh from the scene's container at each call, so nothing is kept from one
        // test's scene to the next. The scene must already be loaded, as the result of Find is
        // dereferenced at once.
        return *Scenes::Find("CurrencyDev")->GetContainer().Resolve<T>();
    }
    static InventoryManager& Wallet() { return Cafe<InventoryManager>(); }
    // Writing to this record changes the save without going through the wallet, so no count-up or
    // card comes from it. That is why the tests write here before Open() and use Wallet()
    // afterwards.
    static InventoryInstance& Saved() { return *Cafe<WorldManager>().GetInventory(); }
    static StatusPanel& Panel() { return *NodeAt("StatusPanel").GetComponent<StatusPanel>(); }
    static std::string TextAt(std::string_view path) { return NodeAt(path).GetComponent<Text>()->GetText(); }
    void Tap(std::string_view path) {
        // The target is the centre of the node's world rectangle, worked out once, so press and
        // release land on the same point even if the node moves in between.
        const Vec2 screen = Screen::FromWorld(NodeAt(path).WorldRect().Center());
        Input::FeedPress(screen);
        // Press and release are fed in separate frame runs, so the input code sees the finger down
        // before it sees it lifted. The last run lets the tap's handler take effect.
        Frames();
        Input::FeedRelease(screen);
        Frames();
    }
    /// The XP still missing for the next level.
    static std::int64_t ToNextLevel() { return Wallet().GetXPRequiredForNextLevel() - Saved().XP; }
};

TEST_F(CurrencyHudTest, ACountUpThatOverlapsAnOlderOneEndsOnTheBalance) {
    Open();
    Wallet().ModifyCurrency(Currency::SC, 1000);  // counts for log50(1000) = 1.77 s
    RunFor(0.3f);
    Wallet().ModifyCurrency(Currency::SC, 5);  // would end at 0.71 s, long before the first
    RunFor(0.1f);
    Wallet().ModifyCurrency(Currency::SC, -3);
    // 1.4 s have now passed since the gain of 1,000, which needs 1.77 s. If a later change had
    // replaced the older count, the label would already stand on 1,002.
    RunFor(1);
    EXPECT_LT(Panel().ShownValue(Currency::SC), 1002) << "the small changes do not rush the big one";
    // At 2.9 s every one of the three counts is over, and the label must hold 1000 + 5 - 3 =
    // 1,002, not the end value of whichever count finished last.
    RunFor(1.5f);
    EXPECT_EQ(TextAt("SC/SCText"), "1,002");
    EXPECT_EQ(Panel().ShownValue(Currency::SC), 1002);
}

TEST_F(CurrencyHudTest, AnOverlappingXPGainStillAnnouncesTheLevelOfTheOlderGain) {
    Open();
    const auto first = Wallet().ModifyCurrency(Currency::XP, ToNextLevel());
    RunFor(0.2f);
    // ToNextLevel() is read again after the first gain is booked, so this is the gap from level 2
    // to level 3. Together the two gains must fill the bar twice.
    const auto second = Wallet().ModifyCurrency(Currency::XP, ToNextLevel());
    ASSERT_EQ(first->BarFills + second->BarFills, 2);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") != nullptr; }, 5));
    RunFor(3);
    // The cards come one at a time, the lowest level first.
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Level"), "Level 2") << "the older gain's completion ran too";
    // The icon is already at the final level while the card on show is still the one for level 2.
    EXPECT_EQ(TextAt("LevelIcon/LevelText"), "3");
}

TEST_F(CurrencyHudTest, ACountUpTakesLongerForBiggerChangesAndOnlyAGainPops) {
    // One change to one counter, with the time its count should take. The times follow the size of
    // the change: 1.59 s is log50(500), and 2.15 s is log25(1000), so gems count more slowly than
    // fish coins.
    struct Case {
        Currency Currency;
        const char* Label;
        std::int64_t Delta;
        float Seconds;
        const char* Shown;
        const char* Icon;  // popped only by a gain
    };
    const Case cases[] = {
        {Currency::HC, "HC/HCText", 1000, 2.15f, "1,000", "HCImage"},
        {Currency::SC, "SC/SCText", -500, 1.59f, "100", "SCImage"},
        {Currency::Tokens, "Tokens/TokensText", 1, 0.1f, "1", "TokensImage"},
    };
    // Gives the loss something to take from: 600 - 500 leaves the 100 that the second row expects.
    Saved().SC = 600;
    Open();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Label);
        Wallet().ModifyCurrency(row.Currency, row.Delta);
        // A quarter of a second in, the icon of a gain is caught while enlarged past 1.2; after a
        // loss it must not be.
        RunFor(0.25f);
        EXPECT_EQ(NodeAt(row.Icon).Scale().x > 1.2f, row.Delta > 0);
        // Short counts skip this check, since the wait would be negative: 0.1 - 0.25 - 0.15 = -0.3
        // s for the single token.
        if (row.Seconds > 0.5f) {
            // Stops 0.15 s before the expected end, for example at 2.0 s of 2.15 s. The 0.3 s that
            // follow end 0.15 s after it, so the count's length is pinned from both sides.
            RunFor(row.Seconds - 0.25f - 0.15f);
            EXPECT_NE(TextAt(row.Label), row.Shown) << "still counting";
        }
        RunFor(0.3f);
        EXPECT_EQ(TextAt(row.Label), row.Shown);
        RunFor(0.3f);
    }
}

TEST_F(CurrencyHudTest, TheHeartsMeterShowsTheFilledBarUntilTheBasketHasBeenShown) {
    Saved().Hearts = 3;
    Open();
    EXPECT_EQ(TextAt("Hearts/HeartsText"), "3/4");
    Wallet().ModifyCurrency(Currency::Hearts, 3);
    // Asked for after the gain, when the bar has already moved on, hence the offset of -1. The
    // current bar is offset 0, as used at the end. With 3 of 4 hearts and 3 more, the bar just
    // filled is the one that needed 4.
    const std::int64_t filled = Wallet().GetHeartsNeeded(-1);  // the bar just filled
    RunFor(0.2f);
    const std::string full = std::to_string(filled) + "/" + std::to_string(filled);
    EXPECT_EQ(TextAt("Hearts/HeartsText"), full);
    RunFor(1);
    EXPECT_EQ(TextAt("Hearts/HeartsText"), full) << "until the basket's show is over";
    // Raised by hand in place of the basket's show; the label must change within the call, as no
    // frames run before the next check.
    Cafe<CurrencyFeedbackManager>().OnNewDeliveryFeedbackComplete.Raise();
    EXPECT_EQ(TextAt("Hearts/HeartsText"),
              std::to_string(Saved().Hearts) + "/" + std::to_string(Wallet().GetHeartsNeeded(0)));
}

TEST_F(CurrencyHudTest, TheHeartsHintFadesInLateAndATapOnAnyCounterEndsIt) {
    Open();
    Panel().ShowHeartIconHint();
    // Held as a reference so that the same image can still be asked about after the tap has
    // switched its node off.
    const Ref<Image> hint = NodeAt("TapHeartIconHint").GetComponent<Image>();
    Frames();
    EXPECT_TRUE(hint->GetNode().IsActive());
    // The node is active from the start and only its alpha waits, so being active does not mean
    // being visible.
    EXPECT_EQ(hint->GetColor().A, 0);
    RunFor(7.5f);
    EXPECT_EQ(hint->GetColor().A, 0) << "it waits 8 s";
    // Brings the wait to about 8.4 s, so the fade itself has to be complete within roughly 0.4 s
    // of its start.
    RunFor(0.9f);
    EXPECT_EQ(hint->GetColor().A, 1);
    // The fish coins counter is tapped on purpose: the hint points at the hearts, yet another
    // counter must end it as well.
    Tap("StatusPanel/SC/Rim");
    EXPECT_FALSE(hint->GetNode().IsActive());
}

TEST_F(CurrencyHudTest, ALevelUpCardShowsItsRewardsAndTheNextLevelsAndPaysThem) {
    Open();
    Wallet().ModifyCurrency(Currency::XP, ToNextLevel());
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") != nullptr; }, 5));
    RunFor(3);
    // Read before Confirm is tapped: the rewards are in the save while the card is still open, so
    // closing it is not what pays them.
    EXPECT_EQ(Saved().SC, 13);
    EXPECT_EQ(Saved().Tokens, 50);
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Boxes/Box/ItemName"), "13 Fish Coins");
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Boxes/Box3/ItemName"), "New cat");
    EXPECT_EQ(TextAt("NextLevelBoxes/Box3/ItemName"), "Bigger café") << "no count on the next level's rewards";
    EXPECT_EQ(TextAt("SC/SCText"), "13");

    const auto glow = NodeAt("LevelUpPanel/Container/Board/Bulb1/Glow1").GetComponent<Image>();
    std::set<float> alphas;
    // Takes one alpha value before each frame run, 21 in all. The set keeps them sorted, so its
    // last element is the brightest moment and its first the darkest.
    for (int frame = 0; frame < 21; ++frame, Frames()) alphas.insert(glow->GetColor().A);
    EXPECT_GE(*alphas.rbegin(), 0.7f) << "the bulbs blink";
    EXPECT_LE(*alphas.begin(), 0.05f);
    Tap("LevelUpPanel/Container/Buttons/Confirm");
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") == nullptr; }, 3));
}

TEST_F(CurrencyHudTest, TheLastLevelHasNoNextRewardsAndItsXPReadsMax) {
    // One below the last level, so a single filled bar reaches level 30.
    Saved().Level = 29;
    Open();
    Wallet().ModifyCurrency(Currency::XP, ToNextLevel());
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") != nullptr; }, 5));
    RunFor(3);
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Level"), "Level 30");
    EXPECT_FALSE(NodeAt("NextLevelRewardsTitle").IsActive());
    EXPECT_FALSE(NodeAt("NextLevelBoxes/Box/ItemName").GetComponent<Text>()->IsEnabled());
    // Checked through the hierarchy, because a parent may be what hides the boxes while their own
    // flag stays on.
    EXPECT_FALSE(NodeAt("NextRewardBoxes/NextLevelBoxes").IsActiveInHierarchy()) << "no empty boxes either";
    EXPECT_EQ(TextAt("XP/XPText"), "MAX");
    EXPECT_EQ(NodeAt("XP/StaticBar").GetComponent<Image>()->FillAmount(), 1) << "a full bar";
}

// A gain of two levels used to show the lower level's card only: the second card was taken for a duplicate.
TEST_F(CurrencyHudTest, AGainOfTwoLevelsQueuesACardForEachTheLowestFirstAndEachClosesOnce) {
    Saved().Level = 28;
    Open();
    ModalDialogueController& dialogues = Cafe<ModalDialogueController>();
    // Waits until the card for the given level is up and at rest. Both the controller and the
    // panel must have stopped animating, since a key or tap sent during the opening could be lost.
    // The null checks come first in the condition, as the panel and its node are missing between
    // two cards.
    const auto cardUp = [this, &dialogues](const char* level) {
        return RunUntil(
            [&dialogues, level] {
                return dialogues.IsShowing && !dialogues.IsAnimating() && Scenes::FindNode("LevelUpPanel") &&
                       dialogues.CurrentModalPanel && !dialogues.CurrentModalPanel->IsAnimating &&
                       TextAt("LevelUpPanel/Container/Level") == std::string("Level ") + level;
            },
            15);
    };
    // A big gain counts up for a while before the bar completes.
    const auto receipt = Wallet().ModifyCurrency(Currency::XP, 1'000'000);
    // Even a million XP fills only two bars from level 28, because level 30 is the last.
    ASSERT_EQ(receipt->BarFills, 2);
    ASSERT_TRUE(cardUp("29"));
    // The card on show is not counted, so the one waiting is level 30's.
    EXPECT_EQ(dialogues.QueuedCount(), 1u);
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Boxes/Box/ItemName"), "510 Fish Coins");
    // Another card for a level already announced is a duplicate.
    dialogues.AddModalDialogueToQueue(
        std::make_shared<LevelUpModalBase>("30", "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                                           nullptr, "", ModalDialogueType::LevelUp, OnDialogueDismissedHandler()));
    // Still one: the added card carries level 30, which is already waiting, and so it was dropped.
    EXPECT_EQ(dialogues.QueuedCount(), 1u);

    Cafe<BackButtonManager>().TriggerBackButton();
    ASSERT_TRUE(cardUp("30")) << "the back key closes the first card, and the second follows";
    EXPECT_EQ(TextAt("LevelUpPanel/Container/Boxes/Box2/ItemName"), "40 Gems") << "each card shows its own rewards";
    EXPECT_FALSE(NodeAt("NextLevelRewardsTitle").IsActive()) << "the last level has no next rewards";
    EXPECT_FALSE(NodeAt("NextRewardBoxes/NextLevelBoxes").IsActiveInHierarchy());
    EXPECT_FALSE(NodeAt("NextLevelBoxes/Box/ItemName").GetComponent<Text>()->IsEnabled());
    Tap("LevelUpPanel/Container/Buttons/Confirm");
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("LevelUpPanel") == nullptr; }, 3));
    // Time for a further card to open, if one had been queued, before the test says there is none.
    RunFor(2);
    EXPECT_FALSE(dialogues.IsShowing) << "no third card";
    EXPECT_EQ(dialogues.QueuedCount(), 0u);
}

TEST_F(CurrencyHudTest, TheBulbsLightOneAfterAnotherRoundTheSign) {
    EXPECT_NEAR(LevelUpModalPanel::LightbulbDelay(0), 0.3f, 1e-5);
    // Less the base of 0.3 s, indices 7, 11 and 15 wait 0.6, 1.4 and 2.2 times 0.21875 s. Four
    // bulbs further on therefore means 0.175 s more: 0.43125, 0.60625, 0.78125.
    EXPECT_NEAR(LevelUpModalPanel::LightbulbDelay(7), 0.43125f, 1e-4);
    EXPECT_NEAR(LevelUpModalPanel::LightbulbDelay(11), 0.60625f, 1e-4);
    EXPECT_NEAR(LevelUpModalPanel::LightbulbDelay(15), 2.2f * 0.21875f + 0.3f, 1e-4);
}

TEST_F(CurrencyHudTest, ARewardTextNamesItsRewardAndWhatIsPaid) {
    Open();
    // A reward text and what must be read from it. The currency is compared only for paid rewards,
    // so the HC in the unpaid rows carries no meaning.
    struct Case {
        const char* Text;
        const char* Description;
        int Quantity;
        bool Paid;
        Currency Currency;
    };
    // The rows cover the edges of the format: no number gives a quantity of 1, as does a second
    // colon; spaces round the number are accepted; the key is case-sensitive, so "sc:5" keeps its
    // 5 but pays nothing.
    const Case cases[] = {
        {"SC:250", "REWARD_FISH", 250, true, Currency::SC},
        {"CAT", "GENERIC_CAT_UNLOCKED", 1, false, Currency::HC},
        {"sc:5", "", 5, false, Currency::HC},
        {"HC:5:7", "REWARD_HC", 1, true, Currency::HC},
        {"Tokens: 3 ", "TOKEN_PLURAL", 3, true, Currency::Tokens},
        {"EXPANSION", "REWARD_EXPANSION", 1, false, Currency::HC},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Text);
        PlayerLevelUpRewardDisplayable reward(0, Cafe<ResourceManager>(), {});
        reward.SetRewardString(row.Text);
        EXPECT_EQ(reward.itemDescription, row.Description);
        EXPECT_EQ(reward.itemQuantity, row.Quantity);
        EXPECT_EQ(reward.CurrencyReward, row.Paid);
        if (row.Paid) EXPECT_EQ(reward.Currency, row.Currency);
        // A picture is expected exactly when the reward has a description.
        EXPECT_EQ(reward.itemSprite != nullptr, *row.Description != 0);
    }
}

TEST_F(CurrencyHudTest, ACounterTapTogglesItsTooltipAndAnotherCounterTakesItOver) {
    Open();
    Tap("StatusPanel/SC/Rim");
    RunFor(0.4f);
    ASSERT_TRUE(NodeAt("CurrencyTooltip").IsActive());
    EXPECT_EQ(TextAt("DefaultFormat/Title"), "Fish Coins");
    EXPECT_FALSE(NodeAt("DescriptionRoot/Point3").IsActive());

    // Tapped while the fish coins tooltip is still open: it must switch to gems rather than close.
    Tap("StatusPanel/HC/Rim");
    RunFor(0.4f);
    EXPECT_EQ(TextAt("DefaultFormat/Title"), "Gems");
    const float rightEdge = NodeAt("CurrencyTooltip/BG").WorldRect().Max.x;
    EXPECT_NEAR(rightEdge, Screen::View().Max.x, 0.01f) << "kept on the screen, touching its edge";
    // The background was pushed sideways to stay on the screen, but the pointer must still stand
    // under the gems counter.
    EXPECT_NEAR(NodeAt("CurrencyTooltip/Pointer").Position().x, NodeAt("StatusPanel/HC").Position().x, 0.01f);

    Tap("StatusPanel/HC/Rim");
    RunFor(0.4f);
    EXPECT_FALSE(NodeAt("CurrencyTooltip").IsActive());

    Tap("Lounge");
    // After the tap on Lounge the counter explains cat hearts, and this text uses the third point
    // that the fish coins text leaves hidden.
    Tap("Hearts/TooltipTarget");
    RunFor(0.4f);
    EXPECT_EQ(TextAt("DefaultFormat/Title"), "Cat Hearts");
    EXPECT_TRUE(NodeAt("DescriptionRoot/Point3").IsActive());
}

TEST_F(CurrencyHudTest, TheXPTooltipShowsTheLevelAndWhatTheNextOneBrings) {
    Saved().Level = 7;
    // Far more than the 79 the next level needs, which shows that the tooltip prints the saved
    // number as it is and does not cap it.
    Saved().XP = 1234;
    Open();
    Tap("StatusPanel/XP");
    RunFor(0.4f);
    EXPECT_EQ(TextAt("XPFormat/LevelText"), "Level 7");
    EXPECT_EQ(TextAt("XPFormat/XPText"), "XP 1,234 / 79") << "level 8's experience";
    EXPECT_EQ(TextAt("RewardIcon1/Text"), "Fish Coins") << "level 8's first reward";
    EXPECT_FALSE(NodeAt("DefaultFormat").IsActive());
}

TEST_F(CurrencyHudTest, APickupFliesToItsCounterAndIsPaidOnceOnArrival) {
    Open();
    Tap("DropTokens");
    const Ref<CollectableUIBehaviour> tokens = Scenes::FindComponent<CollectableUIBehaviour>();
    ASSERT_TRUE(tokens);
    const float startY = tokens->GetNode().Position().y;
    Tap("CollectableCanvas/Collectable");
    RunFor(0.5f);
    EXPECT_NEAR(tokens->GetNode().Position().y, startY + 2, 0.11f) << "a flourish up first";
    EXPECT_TRUE(NodeAt("Collectable/RewardValue").IsActive());
    // Starts the flight directly, without waiting for the flourish to lead into it.
    tokens->StartMovingToUIPosition();
    RunFor(1);
    EXPECT_FALSE(NodeAt("Collectable/RewardValue").IsActive()) << "its amount goes before it flies on";
    EXPECT_EQ(Saved().Tokens, 0) << "paid only on arrival";
    // The reference turns false once the pickup is destroyed, which marks its arrival. The payment
    // must have been made by then.
    ASSERT_TRUE(RunUntil([&] { return !tokens; }, 5));
    EXPECT_EQ(Saved().Tokens, 40);
    RunFor(1.5f);
    EXPECT_EQ(TextAt("Tokens/TokensText"), "40");

    Tap("DropHearts");
    const Ref<CollectableUIBehaviour> hearts = Scenes::FindComponent<CollectableUIBehaviour>();
    // Sent off without a tap, so there is no flourish first; within three frames the hearts must
    // already be nearer to their counter, with the amount still showing.
    hearts->StartMovingToUIPosition();
    const float startDistance = glm::length(hearts->GetNode().Position() - NodeAt("HeartsText").Position());
    Frames(3);
    EXPECT_LT(glm::length(hearts->GetNode().Position() - NodeAt("HeartsText").Position()), startDistance)
        << "hearts go straight";
    EXPECT_TRUE(hearts->GetNode().Find("RewardValue")->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !hearts; }, 5));
    EXPECT_EQ(Saved().Hearts, 3);
}

}  // namespace
}  // namespace Purrlane

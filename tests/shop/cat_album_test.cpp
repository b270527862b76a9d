#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/album/cat_info_buttons.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/currency/collectable_ui_behaviour.h"
#include "shop/currency/purchase_more_currency_base.h"
#include "shop/currency/status_panel.h"
#include "shop/offers/shop_manager.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct SavedCat {
    const char* ID;
    int Level;
    std::int64_t Hearts = 0;
};

/// The café of a player with some cats, coins and treats, started from a hand-written save with its cover lifted.
class CatAlbumTest : public GameTest {
protected:
    void StartCafe(const std::vector<SavedCat>& cats, std::int64_t coins, int playerLevel = 1,
                   const std::vector<UpgradeItemProxy>& items = {}) {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        // Past the tutorial, whose card would pay and point things out on its own.
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->SC = coins;
        world.InventoryInstance->Level = playerLevel;
        for (const auto& item : items) world.InventoryInstance->ModifyItem(item.id, item.amount);
        for (const SavedCat& saved : cats) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = saved.ID;
            cat->Level = saved.Level;
            cat->IsInWorld = saved.Level > 0;
            cat->UpdateHeartsForLevel(saved.Hearts);
            world.CatInstanceDB->AddInstance(cat);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static std::shared_ptr<CatInstance> Record(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    static std::int64_t Coins() { return Cafe<InventoryManager>().GetCurrency(Currency::SC); }
    static std::int64_t Held(const std::string& item) {
        return Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID(item);
    }
    static CatInfoUIController& Details() { return Cafe<CatInfoUIController>(); }
    static Ref<CatInfoContainer> Panel() { return Details().UIBehaviour.As<CatInfoContainer>(); }

    void OpenDetails(const char* id) {
        Details().ShowInfoPanel(Record(id), "Idle");
        ASSERT_TRUE(RunUntil([] { return Details().IsShowing && !Details().IsAnimating(); }, 5));
    }
    template <class Button>
    static Button& ButtonOnPanel() {
        return *Panel()->GetNode().GetComponentInChildren<Button>(Include::Inactive);
    }
    /// The words of the floating notes on screen, which then run their course.
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        for (const auto& note : Scenes::FindComponents<FloatyTextBehaviour>()) {
            notes.push_back(note->GetNode().GetComponentInChildren<Text>()->GetText());
        }
        RunFor(3);
        return notes;
    }
    /// Sets the wallet, the treats and the cat's hearts as a case wants them.
    static void Give(std::int64_t coins, const std::vector<UpgradeItemProxy>& items, const char* cat,
                     std::int64_t hearts) {
        auto& wallet = Cafe<InventoryManager>();
        wallet.ModifyCurrency(Currency::SC, coins - Coins());
        for (const char* item : {"I_TRAIT_2", "I_RARITY_C2"}) {
            std::int64_t wanted = 0;
            for (const auto& given : items) {
                if (given.id == item) wanted = given.amount;
            }
            wallet.ModifyItem(Get<DataManager>().UpgradeItemDB.GetByID(item), wanted - Held(item));
        }
        Record(cat)->UpdateHeartsForLevel(hearts);
    }
};

// The first cat, as a new player finds it: waiting behind the curtains, for the five coins that the game gives.
TEST_F(CatAlbumTest, AdoptingNeedsOnlyTheCoinsOfTheFirstLevelAndBringsTheCatIntoTheCafeWithItsExperience) {
    StartCafe({{"CAT_003", 0}}, 5);
    const auto& catsButton = Cafe<MenuManager>().CatInventoryButton;
    EXPECT_TRUE(catsButton->IsAlerting()) << "from the first frame, before any coin has changed hands";
    OpenDetails("CAT_003");
    EXPECT_TRUE(Panel()->CanLevelUp()) << "no treats or hearts are asked of a cat to be adopted";
    ButtonOnPanel<CatInfoUpgradeCatButton>().UpgradeCat();
    const auto cat = Record("CAT_003");
    EXPECT_EQ(cat->Level, 1);
    EXPECT_EQ(Coins(), 0);
    // The experience's star sets off from the button and is last seen on the level bar, where it is paid.
    const auto stars = Scenes::FindComponents<CollectableUIBehaviour>();
    ASSERT_EQ(stars.size(), 1u);
    const Ref<CollectableUIBehaviour> star = stars.front();
    EXPECT_EQ(star->CurrentCurrency(), Currency::XP);
    const Ref<Node> bar = Cafe<HUDUIController>().GetStatusPanel()->XP();
    ASSERT_TRUE(bar);
    Vec2 lastSeen = star->GetNode().Position();
    float farthest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!star) return true;
            lastSeen = star->GetNode().Position();
            farthest = std::max(farthest, glm::length(lastSeen - bar->Position()));
            return false;
        },
        10));
    ASSERT_GT(farthest, 0.0f);
    EXPECT_LT(glm::length(lastSeen - bar->Position()), 0.05f * farthest) << "it landed on the bar, not mid-screen";
    EXPECT_EQ(Get<WorldManager>().GetInventory()->XP, 5) << "the level-1 row's experience, paid on arrival";
    ASSERT_TRUE(RunUntil([&] { return cat->Behaviour.As<CatBehaviour>() != nullptr; }, 2)) << "it walks in";
    EXPECT_FALSE(catsButton->IsAlerting()) << "nothing more can be done for a cat with no coins left";
}

// Each refusal names the first thing missing and spends nothing; a step that has it all spends it all.
TEST_F(CatAlbumTest, ALevelUpNamesWhatIsMissingAndAStepTakesItsPriceAndStartsTheHeartsAfresh) {
    // Pickle (common, level 1) needs one I_TRAIT_2 and one I_RARITY_C2, 4 hearts and 8 coins for level 2.
    struct Case {
        const char* Name;
        std::int64_t Coins;
        std::int64_t Hearts;
        std::vector<UpgradeItemProxy> Items;
        const char* Note;
    };
    const std::vector<UpgradeItemProxy> both{{"I_TRAIT_2", 1}, {"I_RARITY_C2", 1}};
    const std::vector<Case> refusals{
        {"a treat short", 100, 9, {{"I_TRAIT_2", 1}}, "Some treats are still missing"},
        {"hearts short", 100, 3, both, "This cat needs more hearts first"},
    };
    StartCafe({{"CAT_001", 1}}, 0);
    OpenDetails("CAT_001");
    auto& button = ButtonOnPanel<CatInfoUpgradeCatButton>();
    for (const Case& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        Give(refusal.Coins, refusal.Items, "CAT_001", refusal.Hearts);
        button.UpgradeCat();
        EXPECT_THAT(Notes(), ElementsAre(refusal.Note));
        EXPECT_EQ(Record("CAT_001")->Level, 1);
        EXPECT_EQ(Coins(), refusal.Coins);
        EXPECT_EQ(Held("I_TRAIT_2"), 1);
    }
    // Short of nothing but coins, the player is offered the shop's fish coins instead of a note.
    Give(7, both, "CAT_001", 9);
    button.UpgradeCat();
    EXPECT_THAT(Notes(), ElementsAre());
    const auto* prompt =
        dynamic_cast<const PurchaseMoreCurrencyBase*>(Cafe<ModalDialogueController>().CurrentModalBase.get());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Currency, Currency::SC);
    EXPECT_EQ(Coins(), 7);
    Cafe<ModalDialogueManager>().CloseModalDialogue(false);
    ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsShowing; }, 3));

    Give(20, {{"I_TRAIT_2", 3}, {"I_RARITY_C2", 1}}, "CAT_001", 9);
    button.UpgradeCat();
    const auto cat = Record("CAT_001");
    EXPECT_EQ(cat->Level, 2);
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(Held("I_TRAIT_2"), 2);
    EXPECT_EQ(Held("I_RARITY_C2"), 0);
    EXPECT_EQ(cat->HeartsForLevel(), 0) << "the five hearts beyond the four required are not carried over";
    RunFor(4);
    EXPECT_EQ(Record("CAT_001")->Level, 2) << "one tap, one step";
}

TEST_F(CatAlbumTest, ATopUpTakesASecondTapAndBuysExactlyTheMissingTreats) {
    // From player level 3. Missing: one I_TRAIT_2 at 4 coins and two I_RARITY_C2 at 3; level 3 asks for 2 and 3.
    StartCafe({{"CAT_001", 2, 0}}, 12, 3, {{"I_TRAIT_2", 1}, {"I_RARITY_C2", 1}});
    OpenDetails("CAT_001");
    // A treat on today's shop offers is topped up at its sale price.
    const auto price = [](const std::string& id) {
        const auto item = Get<DataManager>().UpgradeItemDB.GetByID(id);
        if (!item) throw std::out_of_range("no treat " + id);
        return Cafe<ShopManager>().CheckShopContainsItem(id) ? item->SalePrice : item->BasePrice;
    };
    const std::int64_t cost = price("I_TRAIT_2") + 2 * price("I_RARITY_C2");
    EXPECT_EQ(Panel()->TopUpPrice(), cost);
    auto& topUp = ButtonOnPanel<CatInfoGetItemsButton>();
    topUp.TopUpItems();
    EXPECT_THAT(Notes(), ElementsAre("Tap again to confirm"));
    EXPECT_EQ(Coins(), 12) << "the first tap only arms";
    // Three seconds on, a tap arms again, and the next one buys.
    topUp.TopUpItems();
    EXPECT_EQ(Coins(), 12);
    topUp.TopUpItems();
    EXPECT_EQ(Coins(), 12 - cost);
    EXPECT_EQ(Held("I_TRAIT_2"), 2);
    EXPECT_EQ(Held("I_RARITY_C2"), 3);

    // Nothing missing: the tap neither pays nor arms.
    topUp.TopUpItems();
    topUp.TopUpItems();
    EXPECT_EQ(Coins(), 12 - cost);
    EXPECT_THAT(Notes(), ElementsAre());
}

TEST_F(CatAlbumTest, ATopUpWithTooFewCoinsSaysSoAndSpendsNothing) {
    StartCafe({{"CAT_001", 2, 0}}, 5, 3);
    OpenDetails("CAT_001");
    ButtonOnPanel<CatInfoGetItemsButton>().TopUpItems();
    EXPECT_THAT(Notes(), ElementsAre("Not enough fish coins"));
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Held("I_TRAIT_2"), 0);
}

// The back key is never blocked, so it can end the panel in the middle of the reward celebration; the celebration's
// blocker over everything must not outlive it, or no touch would ever reach the game again.
TEST_F(CatAlbumTest, TheCelebrationsBlockerGoesWithThePanelWhenTheBackKeyClosesItHalfWay) {
    StartCafe({{"CAT_003", 1}, {"CAT_001", 1}}, 0);
    OpenDetails("CAT_001");
    Details().TriggerAlternateCatUpgradeFeedbackInUIBehaviour();
    RunFor(0.5f);
    ASSERT_TRUE(Cafe<InputBlockerManager>().AllBlocker()) << "up during the curtains";
    Get<BackButtonManager>().TriggerBackButton();
    ASSERT_TRUE(RunUntil([] { return !Details().IsShowing && !Details().IsAnimating(); }, 3));
    EXPECT_TRUE(RunUntil([] { return !Cafe<InputBlockerManager>().AllBlocker(); }, 1));

    // Left to finish, the celebration lets go by itself.
    OpenDetails("CAT_001");
    Details().TriggerAlternateCatUpgradeFeedbackInUIBehaviour();
    RunFor(0.5f);
    ASSERT_TRUE(Cafe<InputBlockerManager>().AllBlocker());
    EXPECT_TRUE(RunUntil([] { return !Cafe<InputBlockerManager>().AllBlocker(); }, 4));
    EXPECT_TRUE(Details().IsShowing);
}

TEST_F(CatAlbumTest, ACatReceivedAsARewardIsShownOverTheAlbumWithItsCelebration) {
    StartCafe({{"CAT_003", 1}}, 0);
    Cafe<CatManager>().UnlockCatAndDoFeedback(
        std::make_shared<CatInstance>(Get<DataManager>().CatsDB.GetByID("CAT_010")));
    ASSERT_TRUE(RunUntil([] { return Details().IsShowing && Panel() && Panel()->ShownCat(); }, 5));
    EXPECT_EQ(Panel()->ShownCat()->ItemID, "CAT_010");
    EXPECT_TRUE(Cafe<CatInventoryUIController>().IsShowing) << "the album lies under the details";
    EXPECT_TRUE(RunUntil([] { return Cafe<InputBlockerManager>().AllBlocker() != nullptr; }, 2));
    EXPECT_TRUE(RunUntil([] { return !Cafe<InputBlockerManager>().AllBlocker(); }, 5));
}

// The cat's page and the album take the back key at one priority; the page, opened over the album, must answer first
// and leave the album open.
TEST_F(CatAlbumTest, TheBackKeyClosesTheCatsPageBeforeTheAlbumUnderIt) {
    StartCafe({{"CAT_003", 1}, {"CAT_001", 1}}, 0);
    auto& album = Cafe<CatInventoryUIController>();
    album.ShowUI();
    ASSERT_TRUE(RunUntil([&album] { return album.IsShowing && !album.IsAnimating(); }, 5));
    OpenDetails("CAT_001");
    Get<BackButtonManager>().TriggerBackButton();
    ASSERT_TRUE(RunUntil([] { return !Details().IsShowing && !Details().IsAnimating(); }, 3));
    EXPECT_TRUE(album.IsShowing);
    Get<BackButtonManager>().TriggerBackButton();
    EXPECT_TRUE(RunUntil([&album] { return !album.IsShowing; }, 3));
}

TEST_F(CatAlbumTest, TheAlbumShowsEveryCatOfTheCafeAndSortsOwnedCatsFirst) {
    StartCafe({{"CAT_003", 2}, {"CAT_001", 0}, {"CAT_010", 1}, {"CAT_025", 1}}, 0);
    Cafe<CatInventoryUIController>().ShowUI();
    ASSERT_TRUE(RunUntil([] { return Cafe<CatInventoryUIController>().IsShowing; }, 5));
    const auto album = Cafe<CatInventoryUIController>().UIBehaviour.As<CatInventoryUIBehaviour>();
    std::vector<std::string> shown;
    for (const auto& card : album->CardInventory) {
        if (card->GetNode().IsActive()) shown.push_back(card->CatInfoData->ID);
    }
    // Every cat that the café gives by level, and of the event and store cats only the one owned.
    EXPECT_EQ(shown.size(), 28u);
    EXPECT_EQ(std::ranges::count(shown, "CAT_025"), 1);
    EXPECT_EQ(std::ranges::count(shown, "CAT_026"), 0);
    EXPECT_EQ(std::ranges::count(shown, "CAT_027"), 0);

    album->SortCats(CatInventorySortType::Level);
    std::vector<std::string> order;
    for (const auto& card : album->CardInventory) order.push_back(card->CatInfoData->ID);
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(order[0], "CAT_001") << "owned by level: the silhouette at 0 first";
    EXPECT_THAT(std::vector(order.begin() + 1, order.begin() + 3), UnorderedElementsAre("CAT_010", "CAT_025"));
    EXPECT_THAT(std::vector(order.begin() + 3, order.begin() + 6), ElementsAre("CAT_003", "CAT_002", "CAT_004"))
        << "then the level-2 cat, then the rest by number";
    const auto children = album->CardInventory.front()->GetNode().Parent()->Children();
    EXPECT_EQ(children.front(), Ref<Node>(album->CardInventory.front()->GetNode())) << "the grid follows the list";

    // The sort button names its order, in English as the order's name stands.
    const Ref<Node> sortButton = album->GetNode().FindInDepth("SortButton");
    ASSERT_TRUE(sortButton);
    const Ref<Node> sortLabel = sortButton->Find("Text");
    ASSERT_TRUE(sortLabel);
    EXPECT_EQ(sortLabel->GetComponent<Text>()->GetText(), "Number");
    sortButton->GetComponent<CatInventorySortTypeButton>()->ChangeCatSortType();
    EXPECT_EQ(sortLabel->GetComponent<Text>()->GetText(), "Level");
}

}  // namespace
}  // namespace Purrlane

#include <gmock/gmock.h>

#include "engine/os/application.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "services/rating/rate_prompt_dialog_base.h"
#include "services/rating/rate_prompt_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/offers/shop_pack_type.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {
namespace {

using Stage = RatePromptDialogStage;

/// A café past its tutorial, whose album holds that many adopted cats.
class RatePromptTest : public GameTest {
protected:
    void OpenCafeWithCats(int adopted) {
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
        WorldInstance world = ReturningWorld(6);
        world.InventoryInstance->firstTimeGoalSetup = false;
        const auto& cats = Get<DataManager>().CatsDB.Items;
        for (int index = 0; index < adopted; ++index) world.CatInstanceDB->AddInstance(Cat(*cats.at(index)));
        ASSERT_TRUE(OpenCafeOn(world));
        _nextCat = adopted;
        Application::Requests::Get().OnUrlOpened.Subscribe(&_owner,
                                                           [this](const std::string& url) { _opened.push_back(url); });
    }

    static std::shared_ptr<CatInstance> Cat(const CatInfoData& row) {
        auto cat = std::make_shared<CatInstance>();
        cat->ItemID = row.ID;
        cat->Level = 1;
        return cat;
    }
    /// A cat joins the roster, as an event's prize does.
    void Adopt() { Cafe<CatManager>().CreateCatFromInstance(Cat(*Get<DataManager>().CatsDB.Items.at(_nextCat++))); }
    void AdoptUpTo(int adopted) {
        while (_nextCat < adopted) Adopt();
    }
    /// The player taps a menu-bar button and comes back to the café.
    void CloseMenus() {
        Cafe<MenuManager>().DeselectAllButtons(true);
        Frames(2);
    }

    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }
    /// The stage of the rate prompt that shows, once it has come in; none when no rate prompt comes.
    std::optional<Stage> ShownStage() {
        if (!RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 2)) return std::nullopt;
        const auto* prompt = dynamic_cast<const RatePromptDialogBase*>(Dialogues().CurrentModalBase.get());
        return prompt ? std::optional(prompt->Stage) : std::nullopt;
    }
    void Answer(bool accepted) {
        Dialogues().TriggerCloseOfCurrentDialogue(accepted);
        EXPECT_TRUE(RunUntil([] { return !Dialogues().IsShowing || !Dialogues().IsAnimating(); }, 2));
        Frames(3);
    }
    static InventoryInstance& Saved() { return *Get<WorldManager>().WorldInstance->InventoryInstance; }

    int _nextCat = 0;
    std::vector<std::string> _opened;
};

// The 8th cat is adopted while the shop is open: the question waits for the menus to close. A no, and a no to the
// help desk, record only the milestone, so the 14th cat asks again.
TEST_F(RatePromptTest, WaitsForTheMenusAndAsksAgainAtTheNextMilestoneAfterTwoNos) {
    OpenCafeWithCats(7);
    Cafe<MenuManager>().OpenShop(ShopPackType::StarterPack);
    Frames(20);
    Adopt();
    EXPECT_EQ(Saved().LastRatePromptProgress, 8);
    Frames(10);
    EXPECT_FALSE(Dialogues().ContainsOrIsShowingDialogueOfType<RatePromptDialogBase>());

    CloseMenus();
    EXPECT_EQ(ShownStage(), Stage::Start);
    Answer(false);
    EXPECT_EQ(ShownStage(), Stage::Dislike);
    Answer(false);
    EXPECT_EQ(ShownStage(), std::nullopt);
    EXPECT_FALSE(Saved().RatePromptAccepted);
    EXPECT_EQ(Saved().LastRatePromptProgress, 8);

    AdoptUpTo(13);
    CloseMenus();
    EXPECT_EQ(ShownStage(), std::nullopt) << "13 is no milestone";
    Adopt();
    Adopt();
    EXPECT_EQ(Saved().LastRatePromptProgress, 14) << "the 15th cat leaves the 14th's milestone";
    CloseMenus();
    EXPECT_EQ(ShownStage(), Stage::Start);
    Answer(true);
    EXPECT_EQ(ShownStage(), Stage::Like);
    Answer(false);
    EXPECT_EQ(ShownStage(), std::nullopt) << "one question at a milestone";
    EXPECT_FALSE(Saved().RatePromptAccepted);
}

// A yes to the rating opens the store page and ends the prompt for good.
TEST_F(RatePromptTest, AnAcceptedRatingOpensTheStorePageAndEndsThePrompt) {
    OpenCafeWithCats(7);
    Adopt();
    CloseMenus();
    ASSERT_EQ(ShownStage(), Stage::Start);
    Answer(true);
    ASSERT_EQ(ShownStage(), Stage::Like);
    Answer(true);
    EXPECT_TRUE(Saved().RatePromptAccepted);
    ASSERT_EQ(_opened.size(), 1u);
    EXPECT_THAT(_opened[0], ::testing::EndsWith("/pages/store"));

    for (const int milestone : {14, 25}) {
        AdoptUpTo(milestone);
        CloseMenus();
        EXPECT_EQ(ShownStage(), std::nullopt);
        EXPECT_EQ(Saved().LastRatePromptProgress, 8);
    }
}

// The build switch keeps the prompt away and leaves the save alone.
TEST_F(RatePromptTest, TheBuildSwitchShowsAndSavesNothing) {
    OpenCafeWithCats(7);
    Get<GlobalSettings>().DisableRateGamePopup = true;
    Adopt();
    CloseMenus();
    EXPECT_EQ(ShownStage(), std::nullopt);
    EXPECT_EQ(Saved().LastRatePromptProgress, 0);
}

}  // namespace
}  // namespace Purrlane

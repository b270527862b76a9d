#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/unbound_optionals.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "progression/events/screen/event_ui_controller.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/currency.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shell/ui/settings/settings_ui_controller.h"
#include "shop/album/vip_inventory_ui.h"
#include "shop/membership/mirrowen_club_member_controller.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

class WiringTest : public GameTest {
protected:
    /// A returning player's café, offline and saved locally, in a build for players or for developers.
    [[nodiscard]] bool OpenReturningCafe(bool developer = false) {
        _host.IsNetworkReachable = false;
        StartProject({.Developer = developer, .SaveLocally = true});
        Get<TimeManager>().SetServerTime(DateTime(2024, 11, 5, 9, 30, 0));
        Engine::UnboundOptionals().clear();
        WorldInstance world = ReturningWorld(12);
        AddCat(world, "CAT_003");
        return OpenCafeOn(world);
    }

    void ShowSettings() {
        Cafe<SettingsUIController>().ShowUI();
        ASSERT_TRUE(RunUntil(
            [] { return Cafe<SettingsUIController>().IsShowing && !Cafe<SettingsUIController>().IsAnimating(); }, 5));
        Frames(10);
        LookAtWhatShows();
    }

    /// What a launch flag alone binds: the desktop store's failures for a test.
    static std::vector<std::string> UnboundButForLaunchFlags() {
        std::erase(Engine::UnboundOptionals(), "Purrlane::TestStoreBehaviour");
        return Engine::UnboundOptionals();
    }

    /// Notes every button and switch that shows now and answers a finger but whose click reaches nobody, and every
    /// text key that shows as it stands.
    void LookAtWhatShows() {
        const auto look = [this](const Selectable& control, bool reachesSomebody) {
            if (!control.IsInteractable()) return;
            const std::string path = control.GetNode().Path();
            _controlsSeen.insert(path);
            // A handle that the finger drags, such as the developers' cat carrier, is worked without a click.
            const bool isDragged = static_cast<bool>(control.GetNode().GetComponent<IDragHandler>());
            if (!reachesSomebody && !isDragged && std::ranges::find(_deadButtons, path) == _deadButtons.end())
                _deadButtons.push_back(path);
        };
        for (const Ref<CustomButton>& button : Scenes::FindComponents<CustomButton>())
            look(*button, button->HasClickHandler());
        for (const Ref<Button>& button : Scenes::FindComponents<Button>())
            look(*button, button->OnClick.HasSubscribers());
        for (const Ref<Toggle>& toggle : Scenes::FindComponents<Toggle>())
            look(*toggle, toggle->OnValueChanged.HasSubscribers() || toggle->OnChanged.HasSubscribers());
        // A text key shown as it stands is a text that the tables lack.
        static const std::regex rawKey("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (std::regex_match(text->GetText(), rawKey))
                _rawKeys.insert(text->GetNode().Path() + ": " + text->GetText());
        }
    }

    /// Opens a screen of the menu bar as a tap does, lets it settle, and closes it again.
    void OpenAndClose(const Ref<MenuBarButtonDisplayBase>& button) {
        ASSERT_TRUE(button);
        Cafe<MenuManager>().MenuButtonClicked(button);
        const Ref<UISceneController> screen = button->UISceneController;
        ASSERT_TRUE(RunUntil([&] { return screen && screen->IsShowing && !screen->IsAnimating(); }, 5));
        Frames(10);
        LookAtWhatShows();
        Cafe<MenuManager>().MenuButtonClicked(button);
        ASSERT_TRUE(RunUntil([&] { return !screen->IsShowing && !screen->IsAnimating(); }, 5));
    }

    std::vector<std::string> _deadButtons;
    std::set<std::string> _controlsSeen;
    std::set<std::string> _rawKeys;
};

// A collaborator that is only optional because the developers' rooms lack it must be there in the café itself, on
// both maps and behind every screen of the menu bar; every button those screens show does something, every text is
// found, and the tour warns of nothing.
TEST_F(WiringTest, TheCafeAndItsScreensLeaveNoCollaboratorUnboundAndNoButtonDead) {
    ASSERT_TRUE(OpenReturningCafe());
    MenuManager& menus = Cafe<MenuManager>();
    for (const Ref<MenuBarButtonDisplayBase> button :
         {Ref<MenuBarButtonDisplayBase>(menus.ShopButton), Ref<MenuBarButtonDisplayBase>(menus.CatInventoryButton),
          Ref<MenuBarButtonDisplayBase>(menus.DeliveryButton), Ref<MenuBarButtonDisplayBase>(menus.FurnitureButton),
          Ref<MenuBarButtonDisplayBase>(menus.HubButton)}) {
        OpenAndClose(button);
    }
    ShowSettings();
    Cafe<SettingsUIController>().HideUI();
    ASSERT_TRUE(RunUntil([] { return !Cafe<SettingsUIController>().IsLoaded; }, 5));

    // Screens that open from within others: a cat's details over the album, the VIP album, the club and the event.
    Cafe<MenuManager>().OpenCatDetail(Get<WorldManager>().GetCatForItemID("CAT_003"));
    RunFor(2);
    LookAtWhatShows();
    Cafe<MenuManager>().DeselectAllButtons(true);
    RunFor(2);
    Container& cafe = Scenes::Active().GetContainer();
    for (const Ref<UISceneController> screen : {Ref<UISceneController>(cafe.Resolve<VIPInventoryUIController>()),
                                                Ref<UISceneController>(cafe.Resolve<MirrowenClubMemberController>()),
                                                Ref<UISceneController>(cafe.Resolve<EventUIController>())}) {
        screen->ShowUI();
        ASSERT_TRUE(RunUntil([&] { return screen->IsShowing && !screen->IsAnimating(); }, 5));
        Frames(10);
        LookAtWhatShows();
        screen->HideUI();
        ASSERT_TRUE(RunUntil([&] { return !screen->IsShowing && !screen->IsAnimating(); }, 5));
    }

    // The dialogue layer, with both answers.
    Cafe<ModalDialogueManager>().CreatePurchaseMoreCurrencyPrompt(Currency::HC);
    ASSERT_TRUE(RunUntil(
        [] { return Cafe<ModalDialogueController>().IsShowing && !Cafe<ModalDialogueController>().IsAnimating(); }, 5));
    LookAtWhatShows();
    Cafe<ModalDialogueController>().TriggerCloseOfCurrentDialogue();
    ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsLoaded; }, 5));

    Cafe<MapContextManager>().RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([] { return Cafe<MapContextManager>().CurrentMapContext() == MapID::Lounge; }, 10));
    Frames(60);
    OpenAndClose(menus.StationInventoryButton);
    OpenAndClose(menus.LuckyCatButton);

    LookAtWhatShows();
    EXPECT_EQ(UnboundButForLaunchFlags(), std::vector<std::string>());
    EXPECT_GT(_controlsSeen.size(), 50U);
    EXPECT_EQ(_deadButtons, std::vector<std::string>());
    EXPECT_EQ(_rawKeys, std::set<std::string>());
    EXPECT_EQ(Logged(LogType::Warning), std::vector<std::string>());
}

// The developers' three areas of the settings: every button there is bound to its command by its name.
TEST_F(WiringTest, EveryDeveloperButtonOfTheSettingsIsBound) {
    ASSERT_TRUE(OpenReturningCafe(true));
    ShowSettings();
    EXPECT_EQ(UnboundButForLaunchFlags(), std::vector<std::string>());
    EXPECT_GT(_controlsSeen.size(), 60U);
    EXPECT_EQ(_deadButtons, std::vector<std::string>());
    EXPECT_EQ(_rawKeys, std::set<std::string>());
    EXPECT_EQ(Logged(LogType::Warning), std::vector<std::string>());
}

}  // namespace
}  // namespace Purrlane

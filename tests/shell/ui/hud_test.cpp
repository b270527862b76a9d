/*
 * Runs the HUD in a scene built from text and checks its menu bar, hints, hiding and button icons.
 * The fixture's constructor does the whole start-up: project, world state, scene, sprite atlases,
 * then the game-started call, and returns once the HUD has finished animating in. Tests then
 * either tap buttons through simulated input or call the controller and displays directly, and
 * wait with RunFor or RunUntil where an animation lies between the call and its result. The
 * world's state is shared between test and HUD, so a test changes baskets or the level there and
 * then asks the display to refresh.
 */
#include "customers/baskets/delivery_instance.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/factory.h"
#include "engine/scene/scene_files.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "shell/app/audio_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dev/hud_dev_scene.h"
#include "shell/ui/hud/hud_ui_behaviour.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/tooltips/tooltip.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {
namespace {

/// Two screens that the menu bar's buttons open in these tests, in place of the album and the shop.
template <int N>
class MenuTestScreenController : public UISceneController {
private:
    // The scene name is built from N and has to equal a name that HudTest defines, such as
    // MenuTestScreen1 for N = 1. N also makes the two screens separate types, so the container can
    // bind and resolve each on its own. The back button is set up here because it needs the
    // injected manager.
    void OnInjected() override {
        SceneName = "MenuTestScreen" + std::to_string(N);
        InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    }
    Inject<BackButtonManager> _backButtonManager;
};
using FirstScreen = MenuTestScreenController<1>;
using SecondScreen = MenuTestScreenController<2>;

// Empty on purpose: it gives the test screens' scene text a UIBehaviour to put on the root, and
// registering it is what lets the text name it.
class MenuTestScreenRoot : public UIBehaviour {};
REGISTER_COMPONENT(MenuTestScreenRoot);

class HudTestInstaller : public Installer {
public:
    // These keys have to match the ones under HudTestInstaller in the fixture's scene text, where
    // each value is a path to a node: "." is the installer's own node, which also carries the
    // StartableManager, and "Audio" is a child of it.
    void Fields(Archive& archive) override {
        archive("startableManager", _startableManager);
        archive("audio", _audio);
        archive("notes", _notes);
        archive("tooltipBackdrop", _tooltipBackdrop);
    }
    void InstallBindings(Container& container) override {
        container.BindInstance(_startableManager);
        container.BindInstance(_audio);
        // The bindings come from the HUD's dev scene, so the tests and that scene run the same
        // set. The two test screens are added on top, for LinkTheScreens to resolve.
        HudDevInstaller::BindTheHud(container, _notes, _tooltipBackdrop);
        container.Bind<FirstScreen>();
        container.Bind<SecondScreen>();
    }

private:
    Ref<StartableManager> _startableManager;
    Ref<AudioManager> _audio;
    Ref<Node> _notes;
    Ref<CloseAllTooltipsContainer> _tooltipBackdrop;
};
REGISTER_COMPONENT(HudTestInstaller);

/// The real HUD scene over an empty café, started as the café's start-up does.
class HudTest : public GameTest {
protected:
    HudTest() {
        StartProject();
        Get<WorldManager>().InitialiseState();
        for (const char* name : {"MenuTestScreen1", "MenuTestScreen2"}) {
            SceneFiles::Define(name, R"({"components": {"Canvas": {"layer": "UI"}, "MenuTestScreenRoot": {}}})");
        }
        LoadScene(R"({"components": {"HudTestInstaller": {"startableManager": ".", "audio": "Audio", "notes": "Notes",
                                                            "tooltipBackdrop": "TooltipBackdrop"},
                                     "StartableManager": {}},
                      "children": [{"name": "Camera", "components": {"Camera": {}}}, {"name": "Palette", "template": "Palette"},
                                   {"name": "Audio", "components": {"AudioManager": {}}},
                                   {"name": "Notes", "components": {"Canvas": {"layer": "UIFrontEffects"}}},
                                   {"name": "TooltipBackdrop", "template": "TooltipBackdrop"}]})",
                  "TestCafe");
        // As the café's start-up does: the pictures first, then the game-started fan-out.
        _owner.StartRoutine(Scene<AssetBundleManager>().RegisterBundleManifestFromStreamingAssets());
        const RoutineHandle atlases = _owner.StartRoutine(Scene<ResourceManager>().CacheSpriteAtlases());
        // Game start must wait for the atlases, since the HUD's icons are sprites looked up in the
        // ResourceManager. EXPECT is used because a failing ASSERT returns from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(RunUntil([&] { return !atlases.IsRunning(); }));
        Scene<StartableManager>().GameStarted();
        // Waiting out the entry animation lets each test begin with a HUD at rest, so positions
        // read as "at rest" are the final ones.
        EXPECT_TRUE(RunUntil([] { return Hud().IsShowing && !Hud().IsAnimating(); }));
        // Subscribed last, so that a notice sent during start-up is not counted and every test
        // starts from 0.
        Menus().AllMenusClosed.Subscribe(&_owner, [this] { ++_allClosed; });
    }

    template <class T>
    static T& Scene() {
        // Looks in the container of the active scene, so it is of use only after LoadScene, and a
        // test that loads another scene would get that scene's objects.
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    static HUDUIController& Hud() { return Scene<HUDUIController>(); }
    static MenuManager& Menus() { return Scene<MenuManager>(); }
    // The controller holds its behaviour under a more general type, so the HUD's own one is
    // fetched through the node.
    static HUDUIBehaviour& HudRoot() { return *Hud().UIBehaviour->GetNode().GetComponent<HUDUIBehaviour>(); }

    /// The album's button opens the first screen and the shop's the second.
    void LinkTheScreens() {
        Menus().CatInventoryButton->UISceneController = Scene<FirstScreen>();
        Menus().ShopButton->UISceneController = Scene<SecondScreen>();
    }
    void Tap(std::string_view path) {
        // The point is worked out once, before the press, so the release lands on the same spot
        // even if the button moves or scales meanwhile. A frame follows each half, so that press
        // and release are handled in separate frames.
        const Vec2 point = Engine::Screen::FromWorld(NodeAt(path).WorldRect().Center());
        Input::FeedPress(point);
        Frames();
        Input::FeedRelease(point);
        Frames();
    }
    static bool IsLit(std::string_view button) {
        return NodeAt(button).GetComponent<MenuBarButtonDisplayBase>()->IsHighlighted();
    }

    Object _owner;
    int _allClosed = 0;
};

TEST_F(HudTest, TheBarShowsTheCafesButtonsAndSwapsThemInTheLounge) {
    // Lists the active buttons in child order, so the comparisons check the order along the bar as
    // well as which buttons show.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const Ref<Node>& button : HudRoot().MenuBarPanel->GetNode().Children()) {
            if (button->IsActive()) names.push_back(button->Name);
        }
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"CatInventoryButton", "FurnitureButton", "DeliveryButton",
                                                 "ToDoButton", "ShopButton"}));
    // Raised before the switch, so that the hint being off afterwards can only come from the
    // switch itself.
    Hud().ShowStationHint(true);
    // In the lounge the stations take the first place from the cats and the lucky cat takes the
    // third from the deliveries; the other three buttons keep theirs.
    HudRoot().MenuBarPanel->RefreshButtonStatsForMap(MapID::Lounge);
    EXPECT_EQ(shown(), (std::vector<std::string>{"StationInventoryButton", "FurnitureButton", "LuckyCatButton",
                                                 "ToDoButton", "ShopButton"}));
    EXPECT_FALSE(Hud().IsHintOn(HUDUIController::Hint::Station)) << "a map switch puts the lounge's hints off";
    EXPECT_EQ(HudRoot().ToDoButtonDisplay, Ref<ToDoButtonDisplay>(Menus().HubButton));
}

TEST_F(HudTest, AButtonOpensItsScreenClosesItAndLightsWhileItShows) {
    LinkTheScreens();
    Tap("CatInventoryButton");
    EXPECT_TRUE(Scene<FirstScreen>().IsShowing);
    EXPECT_EQ(_allClosed, 0) << "opening is no return to the café";
    EXPECT_FALSE(Menus().AllMenusAreClosed());
    // A tap while the screen is still on its way in does nothing.
    Tap("ShopButton");
    EXPECT_FALSE(Scene<SecondScreen>().IsShowing);
    ASSERT_TRUE(RunUntil([] { return !Scene<FirstScreen>().IsAnimating(); }));
    // The lights are brought up to date at intervals and not by the tap, so a full interval has to
    // pass before they can be read.
    RunFor(MenuManager::HighlightRefreshSeconds);
    EXPECT_TRUE(IsLit("CatInventoryButton"));
    EXPECT_FALSE(IsLit("ShopButton"));

    Tap("CatInventoryButton");
    // The notice goes out with the closing tap, while the screen is still animating out; the scene
    // is unloaded only later, as the last line of this test waits for.
    EXPECT_EQ(_allClosed, 1);
    EXPECT_TRUE(Menus().AllMenusAreClosed());
    EXPECT_FALSE(Menus().CurrentlyOpenMenuBarButton());
    RunFor(MenuManager::HighlightRefreshSeconds);
    EXPECT_FALSE(IsLit("CatInventoryButton")) << "on its way out";
    ASSERT_TRUE(RunUntil([] { return !Scene<FirstScreen>().IsLoaded; }));
}

TEST_F(HudTest, AnotherButtonClosesTheOpenScreenWithoutANoticeAndAButtonWithoutAScreenIsIgnored) {
    LinkTheScreens();
    Tap("CatInventoryButton");
    ASSERT_TRUE(RunUntil([] { return !Scene<FirstScreen>().IsAnimating(); }));
    Tap("ShopButton");
    // Both screens are on at this point: the first is leaving while the second already shows. As
    // one replaces the other, the player has not returned to the café and the count stays at 0.
    EXPECT_TRUE(Scene<FirstScreen>().IsAnimatingOut);
    EXPECT_TRUE(Scene<SecondScreen>().IsShowing);
    EXPECT_EQ(_allClosed, 0);
    EXPECT_EQ(Menus().CurrentlyOpenMenuBarButton(), Ref<MenuBarButtonDisplayBase>(Menus().ShopButton));
    ASSERT_TRUE(RunUntil([] { return !Scene<SecondScreen>().IsAnimating() && !Scene<FirstScreen>().IsLoaded; }));

    // This button was given no screen, so the tap only logs a warning and the open shop screen
    // stays up.
    Tap("DeliveryButton");
    EXPECT_TRUE(Scene<SecondScreen>().IsShowing);
    EXPECT_EQ(Logged(LogType::Warning).back(), "The clicked button doesn't have a UISceneController");
    // Closing everything without a tap also counts as a return to the café, so the notice comes
    // here once.
    Menus().DeselectAllButtons(true);
    EXPECT_EQ(_allClosed, 1);
    EXPECT_TRUE(Scene<SecondScreen>().IsAnimatingOut);
}

TEST_F(HudTest, TheBasketButtonFollowsTheEarnedBasketsAndRubsOutItsChalk) {
    auto& world = Get<WorldManager>();
    const auto icon = NodeAt("DeliveryButton/MenuButtonDisplayContents/ButtonImage").GetComponent<Image>();
    const Ref<Node> paw = NodeAt("DeliveryButton/MenuButtonDisplayContents/CatPaw");
    const auto basket = [&](bool countingDown, bool openable) {
        auto delivery = std::make_shared<DeliveryInstance>();
        delivery->TimerIsCountingDown = countingDown;
        delivery->IsOpenable = openable;
        world.AddEarnedDelivery(delivery);
        return delivery;
    };
    struct Case {
        // Each pair is one basket: whether its timer is counting down, then whether it can be
        // opened.
        std::vector<std::pair<bool, bool>> baskets;
        IconSpriteType icon;
        bool hint;
    };
    // An openable basket wins over one that is counting down, as the third case shows. With a
    // timer running and nothing openable the icon is DeliveryStartOpening; with baskets but no
    // timer it is DeliveryReady. The hint is on exactly in the DeliveryReady cases.
    const Case cases[] = {
        {{{false, false}, {false, false}}, IconSpriteType::DeliveryReady, true},
        {{{true, false}, {false, false}}, IconSpriteType::DeliveryStartOpening, false},
        {{{true, false}, {false, true}}, IconSpriteType::DeliveryReady, true},
        {{}, IconSpriteType::DeliveryQueueEmpty, false},
    };
    for (const Case& c : cases) {
        // The baskets of the case before are taken out first, so each case sees its own list only.
        // The icon is kept on purpose, as it is what the next change starts from.
        for (const auto& delivery : world.GetAllEarnedDeliveries()) world.RemoveEarnedDelivery(delivery);
        for (const auto& [countingDown, openable] : c.baskets) basket(countingDown, openable);
        const SpritePtr before = icon->GetSprite();
        HudRoot().MenuBarPanel->ApplyDeliveryInstanceModifiedFeedback();
        const SpritePtr wanted = Scene<ResourceManager>().GetSpriteFromEnum(c.icon);
        // Read before any time has passed: the hint switches with the call, while the icon waits
        // for the paw.
        EXPECT_EQ(Hud().IsHintOn(HUDUIController::Hint::Delivery), c.hint);
        // If the right icon is already up there is no change to watch, so only the hint is checked
        // for that case.
        if (wanted == before) continue;
        // The paw waits a moment (and for the basket-earned show, which is not on here), then the icon changes
        // between its fourth and fifth stroke, 0.6 s after it set off, and the paw goes back.
        RunFor(DeliveryButtonDisplay::FeedbackWaitSeconds + 0.5f);
        EXPECT_EQ(icon->GetSprite(), before) << static_cast<int>(c.icon);
        EXPECT_FLOAT_EQ(paw->LocalPosition().y, MenuBarButtonDisplayBase::PawUpY);
        // This makes 0.8 s since the paw set off, past the change at 0.6 s. Another 0.6 s brings
        // it to 1.4 s, by when the paw must be back at rest and upright.
        RunFor(0.3f);
        EXPECT_EQ(icon->GetSprite(), wanted) << static_cast<int>(c.icon);
        RunFor(0.6f);
        EXPECT_FLOAT_EQ(paw->LocalPosition().y, MenuBarButtonDisplayBase::PawRestY);
        EXPECT_FLOAT_EQ(paw->Rotation(), 0);
    }
}

TEST_F(HudTest, HintsWaitByLevelAndStopAtTheirCutOffs) {
    using enum HUDUIController::Hint;
    struct Case {
        HUDUIController::Hint hint;
        // The level with its progress as a fraction, while savedLevel holds the whole part: 9.6
        // goes with 9.
        float playerLevel;
        int savedLevel;
        // Seconds before the hint appears; no value means that it is not given at this level any
        // more.
        std::optional<float> wait;
    };
    // The rows sit around the changes. The cat hint waits 1 s at level 1.5, 5 s at 3.2 and is gone
    // at 4. The station hint goes from 1 s at 9.4 to 5 s at 9.6 with the same saved level, so the
    // fraction decides there. The furniture hint still comes after 1 s at level 20.
    const Case cases[] = {
        {Cat, 1.5f, 1, 1.0f},           {Cat, 3.2f, 3, 5.0f},
        {Cat, 4.0f, 4, std::nullopt},   {Close, 3.0f, 3, 2.5f},
        {Close, 4.0f, 4, std::nullopt}, {Delivery, 2.9f, 2, 1.0f},
        {Delivery, 3.0f, 3, 10.0f},     {Delivery, 8.0f, 8, std::nullopt},
        {Furniture, 20, 20, 1.0f},      {Station, 9.4f, 9, 1.0f},
        {Station, 9.6f, 9, 5.0f},       {Station, 10, 10, std::nullopt},
        {LuckyCat, 10, 10, 10.0f},      {LuckyCat, 11, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HUDUIController::HintWait(c.hint, c.playerLevel, c.savedLevel), c.wait)
            << static_cast<int>(c.hint) << " at " << c.playerLevel;
    }

    // A flag's time runs from its last write, and a long frame counts in full.
    Hud().ShowDeliveryHint(true);
    Hud().ShowFurnitureHint(true);
    RunFor(0.5f);
    Hud().ShowDeliveryHint(true);
    EXPECT_FLOAT_EQ(Hud().HintTime(Delivery), 0);
    Hud().RefreshHints(2.5f);
    EXPECT_FLOAT_EQ(Hud().HintTime(Delivery), 2.5f);
    EXPECT_FLOAT_EQ(Hud().HintTime(Furniture), 2.5f);
    Hud().ShowFurnitureHint(false);
    Hud().RefreshHints(1);
    // Switching the flag off puts its time back to 0, and the refresh of 1 s does not add to a
    // hint that is off.
    EXPECT_FLOAT_EQ(Hud().HintTime(Furniture), 0);
}

TEST_F(HudTest, TheHudHidesItsPartsAndPutsThemBackWhereTheyWere) {
    const Node& bar = NodeAt("MenuBarPanelRoot");
    const Node& status = NodeAt("StatusPanelRoot");
    // Copied by value, because bar is a reference to the live node and its position changes below.
    const Vec2 barAtRest = bar.LocalPosition();
    Hud().SetHUDVisible(false);
    // Plain hiding puts the parts at one fixed position, and showing brings back the remembered
    // one.
    EXPECT_EQ(bar.LocalPosition(), HUDUIBehaviour::_offScreenPosition);
    EXPECT_EQ(status.LocalPosition(), HUDUIBehaviour::_offScreenPosition);
    Hud().SetHUDVisible(true);
    EXPECT_EQ(bar.LocalPosition(), barAtRest);

    Hud().SetHUDVisibleForLuckyCatAnimation(false);
    Hud().SetHUDVisibleForLuckyCatAnimation(false);
    Hud().SetHUDVisibleForLuckyCatAnimation(true);
    // Unlike SetHUDVisible, this call shifts by the offset each time, so hides and shows have to
    // be paired: two hides and one show leave the bar one offset away from rest.
    EXPECT_EQ(bar.LocalPosition(), barAtRest + HUDUIBehaviour::_offScreenPosition);
    // The second show evens out the two hides, so that the slide below starts from the resting
    // place.
    Hud().SetHUDVisibleForLuckyCatAnimation(true);

    // Snapshot mode slides the bar's root to y -300 in 0.3 s, and back.
    HudRoot().MenuBarPanel->ShiftDown();
    RunFor(0.4f);
    EXPECT_EQ(bar.AnchoredPosition(), MenuBarPanel::OffscreenPosition);
    HudRoot().MenuBarPanel->ShiftUp();
    RunFor(0.4f);
    EXPECT_EQ(bar.AnchoredPosition(), MenuBarPanel::OnscreenPosition);

    Hud().SetSideButtonsVisible(false);
    EXPECT_FALSE(NodeAt("SideButtonsRoot").IsActive());
    EXPECT_FALSE(NodeAt("SideButtonsDeadZone").IsActive());
    EXPECT_GT(Hud().GetMenuPanelRect().Width(), 700);
}

// The goals button alerts only from level 3: while a goal waits, or until the board is first opened after the
// tutorial pointed at it. While its screen shows, a change of alert only moves the lit icon along.
TEST_F(HudTest, TheGoalsButtonAlertsFromLevelThreeAndKeepsItsAlertWhileLit) {
    using enum IconSpriteType;
    ToDoButtonDisplay& button = *Menus().HubButton;
    // A reference into the world's own inventory, so the assignments below change the level that
    // the button reads.
    auto& level = Get<WorldManager>().WorldInstance->InventoryInstance->Level;
    level = 2;
    button.SetButtonAlertStatus(true, false);
    button.FirstTimeClicked = true;
    // The flag is set before this call because SetButtonAlertStatus is where the icon is worked
    // out again.
    button.SetButtonAlertStatus(false, false);
    EXPECT_EQ(button.Icon(), ToDoIconNormal) << "level 2 never changes the icon";

    level = 3;
    button.FirstTimeClicked = false;
    struct Step {
        bool alert, firstTime, lit;
        IconSpriteType icon;
    };
    for (const Step& step :
         {Step{true, false, false, ToDoIconAlert}, Step{false, false, false, ToDoIconNormal},
          Step{false, true, false, ToDoIconAlert}, Step{false, true, true, ToDoIconAlertHighlighted},
          Step{false, false, true, ToDoIconNormalHighlighted}, Step{true, false, true, ToDoIconAlertHighlighted},
          Step{true, false, false, ToDoIconAlert}}) {
        button.FirstTimeClicked = step.firstTime;
        // Called only on a change of light, so the steps that stay lit test a change of alert
        // alone.
        if (step.lit != button.IsHighlighted()) button.SetButtonHighlightStatus(step.lit);
        button.SetButtonAlertStatus(step.alert, false);
        EXPECT_EQ(button.Icon(), step.icon) << step.alert << step.firstTime << step.lit;
    }
    // Icon() names the wanted icon right away, but the image takes the new sprite only when the
    // paw has passed over it, so the picture itself is checked after a wait.
    RunFor(1.5f);
    EXPECT_EQ(NodeAt("ToDoButton").FindInDepth("ButtonImage")->GetComponent<Image>()->GetSprite(),
              Scene<ResourceManager>().GetSpriteFromEnum(ToDoIconAlert))
        << "the paw has rubbed the alert in";
}

}  // namespace
}  // namespace Purrlane

/*
 * Fills the café's container with its managers, screens, scene objects and factories.
 * `SharedManagerInstaller` registers the managers, then the tick entries, then the screen
 * controllers, and `CafeInstaller` runs it before adding scene objects of its own. `MainInstaller`
 * binds the objects that the scene hands over, some in pairs told apart by map, and
 * `SharedFactoryInstaller` binds the factories for what is spawned during play. In the installers
 * with a `Fields` method, the fields must be loaded before `InstallBindings`, which hands on
 * whatever they hold at that moment.
 */
#include "shell/app/cafe_installer.h"
#include "customers/baskets/delivery_manager.h"
#include "device/desktop/local_game_services.h"
#include "device/desktop/test_store_service.h"
#include "device/desktop/test_survey_wall.h"
#include "device/desktop/test_video_service.h"
#include "platform/client/iap_manager.h"
#include "services/achievements/achievement_toast.h"
#include "services/achievements/achievements_manager.h"
#include "services/achievements/achievements_ui.h"
#include "services/achievements/weekly_leaderboard_ui.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/interstitial_ui_controller.h"
#include "services/ads/survery_offer_manager.h"
#include "services/ads/test_interstitial_ui.h"
#include "services/ads/test_survey_wall_ui.h"
#include "services/ads/test_video_ui.h"
#include "services/ads/video_player.h"
#include "services/store/test_purchase_ui.h"
#include "shell/ui/dev/debug_commands.h"
#include "shop/offers/shop_manager.h"

#include "customers/baskets/delivery_feedback_ui.h"
#include "customers/baskets/rack/delivery_contents_info.h"
#include "customers/baskets/rack/delivery_menu_ui.h"
#include "customers/baskets/reveal/delivery_reward_ui.h"
#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/notes/customer_note.h"
#include "customers/vips/vip_info_ui.h"
#include "customers/vips/vip_manager.h"
#include "customers/vips/vip_portrait_directory.h"
#include "customers/vips/vip_trait_unlock_feedback.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_manager.h"
#include "device/desktop/desktop_picture_share.h"
#include "device/desktop/test_account_publishing.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_bounds.h"
#include "layout/furniture/furniture_card.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "layout/lounge/ad_mouse_manager.h"
#include "layout/lounge/cat_station_ai.h"
#include "layout/lounge/lounge_reward_ui.h"
#include "layout/lounge/lounge_set_furniture_manager.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_inventory_card.h"
#include "layout/lounge/screens/station_inventory_ui_controller.h"
#include "layout/lounge/screens/station_queue_ui_controller.h"
#include "layout/lounge/station_manager.h"
#include "layout/rooms/customisable_preview.h"
#include "layout/rooms/environment_customisation_manager.h"
#include "layout/rooms/expansion_definitions.h"
#include "layout/rooms/expansion_lock_behaviour.h"
#include "layout/rooms/expansion_manager.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_initiator_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/event_ui_controller.h"
#include "progression/events/screen/reward_item.h"
#include "progression/goals/board/goal_card_base.h"
#include "progression/goals/board/goal_popup_ui_controller.h"
#include "progression/goals/board/goal_ui_controller.h"
#include "progression/goals/goal_creator.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/drag_hint.h"
#include "progression/hints/hints_manager.h"
#include "progression/hints/soft_guidance.h"
#include "progression/hints/tap_hint.h"
#include "progression/tutorial/tutorial_ui_container.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/help/zendesk_manager.h"
#include "services/hub/hub_ui_controller.h"
#include "services/hub/news_item.h"
#include "services/hub/news_manager.h"
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"
#include "services/hub/shelf/shelf_game.h"
#include "services/mail/mailbox_manager.h"
#include "services/mail/mailbox_ui.h"
#include "services/notifications/push_notification_manager.h"
#include "services/rating/rate_prompt_manager.h"
#include "services/sharing/picture_saved_notice.h"
#include "services/sharing/share_incentive_manager.h"
#include "services/sharing/share_provider.h"
#include "shell/app/error_handler_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_buttons.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/screens/canvas_parts.h"
#include "shell/ui/settings/settings_ui_controller.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/strips/scroll_rect_card.h"
#include "shell/ui/tooltips/tooltip.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/album/cat_level_up_requirement.h"
#include "shop/album/vip_inventory_ui.h"
#include "shop/currency/collectable_ui_behaviour.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/currency/status_panel.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/lucky_cat/lucky_cat_ui_controller.h"
#include "shop/membership/mirrowen_club_member_controller.h"
#include "shop/membership/plush_manager.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/opening/purchased_shop_pack.h"
#include "shop/screens/pack_content_item_ui.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "shop/screens/popup/popup_pack_item_card.h"
#include "shop/screens/popup/popup_pack_side_button.h"
#include "shop/screens/shop_card.h"
#include "shop/screens/shop_row.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/mini_interaction_manager.h"
#include "simulation/cats/picker/cat_card.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/collectibles/collectable_canvas.h"
#include "simulation/collectibles/collectible_factory.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/entities/door_behaviour.h"
#include "simulation/entities/entity_groups.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/cell_behaviour.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/widgets/price_tag.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {

// These four are registered as components. `SharedManagerInstaller` is not among them here: its
// bindings reach the container through `CafeInstaller`, which calls it.
REGISTER_COMPONENT(CafeInstaller);
REGISTER_COMPONENT(MainInstaller);
REGISTER_COMPONENT(SharedFactoryInstaller);
REGISTER_COMPONENT(SharedSceneObjectInstaller);

namespace {

// Three forms of binding are mixed here. A single type is bound as itself; a pair binds an
// interface to the class that stands behind it in this build, so that users ask for the interface
// and the class can be swapped in one line. `Eager` is for those that have to exist from the start
// without anyone asking for them, such as listeners that would otherwise miss early events. A
// manager that needs a tick also needs an entry in the tick list, since binding it is not enough.
void BindSharedManagers(Container& container) {
    container.Bind<CatManager>();
    container.Bind<CustomerManager>();
    container.Bind<InteractionManager>();
    container.Bind<PartLookupManager>();
    container.Bind<ItemSelectionScrollViewManager>();
    container.Bind<InventoryManager>();
    container.Bind<FurnitureManager>();
    container.Bind<InputBlockerManager>();
    container.Bind<ModalDialogueManager>();
    container.Bind<ThoughtBubbleManager>();
    container.Bind<DeliveryManager>();
    container.Bind<ResourceManager>();
    container.Bind<CollectibleManager>();
    container.Bind<MinigameManager>();
    container.Bind<NavigationManager>();
    container.Bind<ExpansionManager>();
    container.Bind<HintsManager>();
    container.Bind<PushNotificationManager>();
    container.Bind<MinigameInitiatorManager>();
    container.Bind<ItemManager>();
    container.Bind<MiniInteractionManager>();
    container.Bind<ShopManager>();
    // The desktop sells through a test store of its own, whose sheet says that no money is taken.
    container.Bind<IPurchaseService, TestStoreService>();
    container.Bind<Lumaro::IAPManager>();
    // Eager, because it subscribes to the test store's sheet request when it is injected. If it
    // came to life later, a first purchase would raise the request with no one listening, and no
    // sheet would ask for the answer. It casts the bound `IPurchaseService` to `TestStoreService`,
    // so it works only as long as the binding above names that class.
    container.Bind<TestPurchaseUIController>().Eager();
    container.Bind<StatisticsManager>();
    container.Bind<CurrencyFeedbackManager>();
    // With its tick entry, which makes it the first of the tick list.
    container.Bind<MenuManager>();
    container.BindTickable<MenuManager>();
    container.Bind<GoalManager>();
    container.Bind<GoalCreator>();
    container.Bind<VIPManager>();
    container.Bind<GamePauseManager>();
    container.Bind<EnvironmentCustomisationManager>();
    container.Bind<LogHandlerManager>();
    container.Bind<MailboxManager>();
    // Eager, so that it hears the adoptions from the start.
    container.Bind<RatePromptManager>().Eager();
    container.Bind<MailboxUI>().Eager();
    container.Bind<IGEventManager>().Eager();
    container.Bind<NewsManager>().Eager();
    // Eager, so that it counts the membership's days from game start on.
    container.Bind<PlushManager>().Eager();
    container.Bind<ShareIncentiveManager>();
    // The desktop keeps a copy of a shared picture in the pictures folder, for the share sheet and for Twitter.
    container.Bind<IShareSheet, DesktopPictureShare>();
    // The same class as for the share sheet, bound a second time under the interface that
    // `ShareProviderTwitter` takes as its transport. A change of transport for Twitter alone is
    // made in this line and leaves the share sheet as it is.
    container.Bind<ISocialShareService, DesktopPictureShare>();
    container.Bind<ISocialPublishing, TestAccountSocialPublishing>();
    container.Bind<ShareProvider>();
    container.Bind<PictureSavedUIController>().Eager();
    container.Bind<MapBoundsManager>();
    container.Bind<MapContextManager>();
    container.Bind<MapContextSwitchableManager>();
    container.Bind<StationManager>();
    container.Bind<BoostManager>();
    // Eager: it puts itself on the tick list.
    container.Bind<AdMouseManager>().Eager();
    container.Bind<LoungeSetFurnitureManager>();
    // The desktop's survey wall is a card of test surveys.
    container.Bind<ISurveyWall, TestSurveyWall>();
    container.Bind<SurveryOfferManager>();
    container.Bind<TestSurveyWallUIController>().Eager();
    // Eager, so that it hears of every earned basket opened.
    container.Bind<InterstitialManager>().Eager();
    container.Bind<AchievementsManager>();
    // The desktop keeps achievements for a local profile in the data folder, and shows them on screens of its own.
    container.Bind<IGameServices, LocalGameServices>();
    container.Bind<AchievementsUIController>().Eager();
    container.Bind<WeeklyLeaderboardUIController>().Eager();
    container.Bind<AchievementToastUIController>().Eager();
    // The desktop plays test videos of its own, on a card.
    container.Bind<IRewardedVideoService, TestVideoService>();
    // `AudioManager` asks for this player only if it is bound. With this line it finds one and
    // silences both buses during a video; without it the sound service would still work, but the
    // music would play on under an advert.
    container.Bind<VideoPlayer>();
    container.Bind<TestVideoUIController>().Eager();
    container.Bind<TestInterstitialUIController>().Eager();
    container.Bind<AssetBundleManager>();
}

// After `MenuManager`'s, which ticks first.
void BindSharedTickEntries(Container& container) {
    // These entries come second to tenth in the tick list, behind the one for `MenuManager`. Their
    // order decides who sees whose changes within one tick: `CustomerManager` has already run when
    // `CatManager` ticks, while `CustomerManager` sees what the cats did only on the next tick.
    // Put a new entry where its reads and writes fit, not simply at the end. `AdMouseManager` has
    // no line here, because it puts itself on the list.
    container.BindTickable<DeliveryManager>();
    container.BindTickable<CustomerManager>();
    container.BindTickable<CatManager>();
    container.BindTickable<InteractionManager>();
    container.BindTickable<MinigameManager>();
    container.BindTickable<MiniInteractionManager>();
    container.BindTickable<VIPManager>();
    container.BindTickable<IGEventManager>();
    container.BindTickable<AchievementsManager>();
}

// This is not the whole list of screens: the controllers of the test store, the test videos, the
// survey wall, the achievements and the saved-picture notice are bound beside their services in
// `BindSharedManagers`. Nothing here makes a tick entry, so the order of these lines does not
// change the tick list.
void BindSharedScreenControllers(Container& container) {
    // Eager like the membership, basket reward, HUD and lucky cat controllers further down; the
    // other screens in this function are bound without it. A controller that has to hear an event
    // before its screen is first opened belongs with the eager ones.
    container.Bind<SnapshotModeUIController>().Eager();
    container.Bind<StatusPanelController>();
    container.Bind<FurnitureModeUIController>();
    container.Bind<CatSelectionUIController>();
    container.Bind<CatInventoryUIController>();
    container.Bind<CatInfoUIController>();
    container.Bind<InputBlockerController>();
    container.Bind<ModalDialogueController>();
    container.Bind<MinigameController>();
    container.Bind<CurrencyTooltipController>();
    container.Bind<TooltipController>();
    container.Bind<SettingsUIController>();
    container.Bind<GoalUIController>();
    container.Bind<QuillmoorGameShelfController>();
    container.Bind<TutorialUIController>();
    container.Bind<EventUIController>();
    container.Bind<HubUIController>();
    // Eager, so that it hears of a membership that ends at start-up.
    container.Bind<MirrowenClubMemberController>().Eager();
    container.Bind<DeliveryMenuUIController>();
    // Eager, so that it hears of every basket opened, from the rack or not.
    container.Bind<DeliveryRewardUIController>().Eager();
    container.Bind<ShopCardUIController>();
    container.Bind<ShopUIController>();
    container.Bind<PopupPackController>();
    container.Bind<DeliveryFeedbackUIController>();
    // Eager, so that it is registered to show at game start.
    container.Bind<HUDUIController>().Eager();
    container.Bind<GoalPopupUIController>();
    // Eager, so that it hears of the first switch into the lounge and loads its screen behind the cover.
    container.Bind<LuckyCatUIController>().Eager();
    container.Bind<StationInventoryUIController>();
    container.Bind<StationInfoUIController>();
    container.Bind<StationQueueUIController>();
    container.Bind<LoungeRewardUIController>();
    container.Bind<VIPInventoryUIController>();
    container.Bind<VIPInfoUIController>();
    container.Bind<InterstitialUIController>();
}

}  // namespace

// The order counts: the tick list runs in the order of its entries.
void SharedManagerInstaller::InstallBindings(Container& container) {
    BindSharedManagers(container);
    // Has to stay behind the managers, whose function makes the entry for `MenuManager`. With the
    // two calls swapped, `DeliveryManager` would tick first and the menus only after the
    // achievements.
    BindSharedTickEntries(container);
    BindSharedScreenControllers(container);
}

// The strings are the names under which the scene keeps these references, and they follow no
// single spelling: one begins with a capital, the others do not. Renaming a member is free, but
// renaming a string cuts the link to what the scene has stored.
void CafeInstaller::Fields(Archive& archive) {
    archive("GameManagerInstance", _gameManagerInstance);
    archive("startableManager", _startableManager);
    archive("errorHandlerManager", _errorHandlerManager);
    archive("debugCommands", _debugCommands);
}

void CafeInstaller::InstallBindings(Container& container) {
    // Called by name, because this override takes the place of the shared one. Without the call
    // the café would have its four scene objects but none of the managers, tick entries and
    // screens.
    SharedManagerInstaller::InstallBindings(container);
    // These objects already exist in the scene, so the container receives the object itself and
    // not a class to create. Everyone who asks for one of them shares the scene's copy.
    container.BindInstance(_gameManagerInstance);
    container.BindInstance(_startableManager);
    // The scene's own object, which turns every error in the café into the alert, the report and the restart.
    container.BindInstance(_errorHandlerManager);
    container.BindInstance(_debugCommands);
}

// Each reference read here is bound in `InstallBindings`, except `_gameEntitiesRoot`, which serves
// only as the place where `BindHints` starts its search. A new scene object therefore needs two
// lines, one here and one there; with the first alone it is loaded but no one can ask for it.
void MainInstaller::Fields(Archive& archive) {
    archive("mainCamera", _mainCamera);
    archive("CafeDoor", _cafeDoor);
    archive("CafeWorldBounds", _cafeWorldBounds);
    archive("LoungeWorldBounds", _loungeWorldBounds);
    archive("CafeFurnitureBoundsGroup", _cafeFurnitureBounds);
    archive("LoungeFurnitureBoundsGroup", _loungeFurnitureBounds);
    archive("CafeCameraBounds", _cafeCameraBounds);
    archive("LoungeCameraBounds", _loungeCameraBounds);
    archive("CafeExpansionDefinitions", _cafeExpansionDefinitions);
    archive("LoungeExpansionDefinitions", _loungeExpansionDefinitions);
    archive("CafeNavigationGrid", _cafeNavigationGrid);
    archive("LoungeNavigationGrid", _loungeNavigationGrid);
    archive("WaitingAreaBounds", _waitingAreaBounds);
    archive("GameEntitiesRoot", _gameEntitiesRoot);
    archive("LoadingScreenUI", _loadingScreenUI);
    archive("AudioManager", _audioManager);
    // This canvas and the next are also fields of `SharedFactoryInstaller`. Here they are bound
    // for whoever asks for the canvas, there they are the roots given to factories, so the scene
    // has to set them on both installers.
    archive("CollectableCanvas", _collectableCanvas);
    archive("FloatyTextCanvas", _floatyTextCanvas);
    archive("VIPTraitUnlockFeedback", _vipTraitUnlockFeedback);
    archive("VIPPortraitDirectory", _vipPortraitDirectory);
    archive("CloseAllWindowsContainer", _closeAllWindowsContainer);
    archive("CloseAllTooltipsContainer", _closeAllTooltipsContainer);
    archive("SoftGuidance", _softGuidance);
    archive("TutorialUIContainer", _tutorialUIContainer);
}

void MainInstaller::InstallBindings(Container& container) {
    container.BindInstance(_mainCamera);
    container.BindInstance(_cafeDoor);
    // Both maps have an object for the same role, so a binding without a key could not tell them
    // apart. The café's always comes first: `bindByMap(_cafeWorldBounds, _loungeWorldBounds)`
    // files the first under `MapID::Cafe` and the second under `MapID::Lounge`. The parameters are
    // generic, so a swapped pair still compiles and gives each map the bounds of the other.
    const auto bindByMap = [&container](const auto& cafe, const auto& lounge) {
        container.BindInstance(cafe, MapID::Cafe);
        container.BindInstance(lounge, MapID::Lounge);
    };
    // Five calls make ten bindings. Whoever injects one of these must name the map as well, and a
    // further map would need a parameter in the lambda and an argument in each call.
    bindByMap(_cafeWorldBounds, _loungeWorldBounds);
    bindByMap(_cafeFurnitureBounds, _loungeFurnitureBounds);
    bindByMap(_cafeCameraBounds, _loungeCameraBounds);
    bindByMap(_cafeExpansionDefinitions, _loungeExpansionDefinitions);
    bindByMap(_cafeNavigationGrid, _loungeNavigationGrid);
    // From here on the objects have no counterpart per map, so they are bound without a key, as
    // the camera and the door are.
    container.BindInstance(_waitingAreaBounds);
    container.BindInstance(_vipTraitUnlockFeedback);
    container.BindInstance(_vipPortraitDirectory);
    container.BindInstance(_collectableCanvas);
    container.BindInstance(_floatyTextCanvas);
    // The hints are not fields of this installer: they are looked up below the entities' root, so
    // they depend on the names of nodes in the scene.
    BindHints(container);
    container.BindInstance(_closeAllWindowsContainer);
    container.BindInstance(_closeAllTooltipsContainer);
    container.BindInstance(_softGuidance);
    // The scene's own component is bound and not a fresh one, so that the volumes set in the scene
    // are there as defaults when `AudioManager::Setup` looks for stored ones.
    container.BindInstance(_audioManager);
    container.BindInstance(_tutorialUIContainer);
    container.BindInstance(_loadingScreenUI);
    // The one binding in this method that names a class and not an object from the scene.
    // `SharedFactoryInstaller` binds the factory of its configuration template.
    container.Bind<ZendeskManager>();
}

// The hints wait in the direct child "HintsRoot" of the entities' root, the tap and drag hints directly below it.
void MainInstaller::BindHints(Container& container) {
    // A scene without an entities' root gives an empty reference, which is treated like a root
    // without a "HintsRoot" child: the method leaves and binds no hints at all.
    const Ref<Node> root = _gameEntitiesRoot ? _gameEntitiesRoot->Find("HintsRoot") : Ref<Node>();
    if (!root) return;
    container.BindInstance(root->GetComponent<HintsRoot>());
    // Each hint is looked up and bound on its own, so a scene that has only the drag hint still
    // gets that one. The node names must match these strings exactly, since nothing reports a hint
    // that was not found.
    if (const Ref<Node> tap = root->Find("TapHint")) container.BindInstance(tap->GetComponent<TapHint>());
    if (const Ref<Node> drag = root->Find("DragHint")) container.BindInstance(drag->GetComponent<DragHint>());
}

// The first four are plain nodes that sort the spawned objects by kind, the last two are canvases
// for what is drawn as interface. They are not bound here; they only go into the factory setups
// below, so they must be loaded before those are built.
void SharedFactoryInstaller::Fields(Archive& archive) {
    archive("CatsRoot", _catsRoot);
    archive("CustomersRoot", _customersRoot);
    archive("FurnitureRoot", _furnitureRoot);
    archive("MiscInteractiblesRoot", _miscInteractiblesRoot);
    archive("FloatyTextCanvas", _floatyTextCanvas);
    archive("CollectableCanvas", _collectableCanvas);
}

// Binds a factory for each kind of object that is made during play. The factory's type is what a
// user asks for, so a kind without a line here cannot be made through injection. A `FactorySetup`
// carries two names and a root, and `{}` in the last place means that no root is given here. The
// names are plain strings and do not follow the class: `GoalCardBase` goes by "GoalCard" and
// `PackContentItemUI` by "ShopPackContentsItem", so renaming a class must leave them alone.
void SharedFactoryInstaller::InstallBindings(Container& container) {
    container.Bind<CatBehaviour::Factory>(FactorySetup{"Cat", "Cat", _catsRoot});
    container.Bind<CustomerBehaviour::Factory>(FactorySetup{"Customer", "Customer", _customersRoot});
    // Furniture, interactive furniture, price tags and previews share one root. Code that walks
    // the children of `_furnitureRoot` can therefore meet more than furniture.
    container.Bind<FurnitureBehaviour::Factory>(FactorySetup{"Furniture", "Furniture", _furnitureRoot});
    container.Bind<InteractiveFurnitureBehaviour::Factory>(
        FactorySetup{"InteractiveFurniture", "InteractiveFurniture", _furnitureRoot});
    container.Bind<PriceTag::Factory>(FactorySetup{"PriceTag", "PriceTag", _furnitureRoot});
    container.Bind<CustomisablePreview::Factory>(
        FactorySetup{"CustomisablePreview", "CustomisablePreview", _furnitureRoot});
    // The bubbles, the minigame initiators and, at the end of this method, the ad mouse share the
    // root for mixed interactive objects.
    container.Bind<ThoughtBubble::Factory>(FactorySetup{"ThoughtBubble", "ThoughtBubble", _miscInteractiblesRoot});
    container.Bind<VIPThoughtBubble::Factory>(
        FactorySetup{"VIPThoughtBubble", "VIPThoughtBubble", _miscInteractiblesRoot});
    container.Bind<MinigameInitiator::Factory>(
        FactorySetup{"MinigameInitiator", "MinigameInitiator", _miscInteractiblesRoot});
    // The four AI factories have no setup, so no names and no root are given for what they make.
    // `CellBehaviour` and `InputBlocker` below are bound the same way.
    container.Bind<CatAI::Factory>();
    container.Bind<CustomerAI::Factory>();
    container.Bind<CollectibleAI::Factory>();
    container.Bind<CatStationAI::Factory>();
    container.Bind<CollectibleBehaviour::Factory>(FactorySetup{"Collectible", "Collectible", {}});
    container.Bind<FurnitureInteraction::Factory>(FactorySetup{"FurnitureInteraction", "FurnitureInteraction", {}});
    container.Bind<CellBehaviour::Factory>();
    container.Bind<BehaviourBase::ShadowFactory>(FactorySetup{"Shadow", "Shadow", {}});
    // A factory type of its own keeps the ghost apart from the ordinary collectible bound above.
    // The first name differs, while the second is "Collectible" for both, so that second name
    // alone does not tell a ghost from a real one.
    container.Bind<GhostCollectibleBehaviour::GhostFactory>(FactorySetup{"GhostCollectible", "Collectible", {}});
    // The second name comes from the manager's constant and not from a literal, so that this setup
    // and `ZendeskManager` cannot drift apart when the name changes.
    container.Bind<ZendeskConfigTemplate::Factory>(
        FactorySetup{"ZendeskConfigTemplate", ZendeskManager::ObjectName, {}});
    // Takes the floating text canvas as its root, the same field name that `MainInstaller` binds
    // for direct use.
    container.Bind<FloatyTextBehaviour::Factory>(FactorySetup{"FloatyText", "FloatyText", _floatyTextCanvas});
    container.Bind<InputBlocker::Factory>();
    // Shares its canvas with `CustomerNote` further down, which goes by the name
    // "HeartCollectablePanel".
    container.Bind<CollectableUIBehaviour::Factory>(FactorySetup{"Collectable", "Collectable", _collectableCanvas});
    container.Bind<CatLevelUpRequirement::Factory>(FactorySetup{"Requirement", "Requirement", {}});
    container.Bind<NewsItem::Factory>(FactorySetup{"NewsItem", "NewsItem", {}});
    // The general card has a factory and a name of its own beside the special cards that follow.
    // Each kind is asked for by its own factory type, so a request for `ScrollRectCard::Factory`
    // does not lead to a cat or furniture card.
    container.Bind<ScrollRectCard::Factory>(FactorySetup{"Card", "Card", {}});
    container.Bind<CatCard::Factory>(FactorySetup{"CatCard", "CatCard", {}});
    container.Bind<FurnitureCard::Factory>(FactorySetup{"FurnitureCard", "FurnitureCard", {}});
    container.Bind<CatInventoryCard::Factory>(FactorySetup{"CatInventoryCard", "CatInventoryCard", {}});
    container.Bind<StationInventoryCard::Factory>(FactorySetup{"StationInventoryCard", "StationInventoryCard", {}});
    container.Bind<DeliveryRewardCard::Factory>(FactorySetup{"DeliveryRewardCard", "DeliveryRewardCard", {}});
    container.Bind<PopupPackItemCard::Factory>(FactorySetup{"PopupPackItemCard", "PopupPackItemCard", {}});
    container.Bind<PopupPackSideButton::Factory>(FactorySetup{"PopupPackSideButton", "PopupPackSideButton", {}});
    container.Bind<CustomerNote::Factory>(
        FactorySetup{"HeartCollectablePanel", "HeartCollectablePanel", _collectableCanvas});
    container.Bind<ShopCard::Factory>(FactorySetup{"ShopCard", "ShopCard", {}});
    // As with the ghost collectible, two kinds share the second name: the simple and the complex
    // card are both "ShopCard" there and differ in the first name and the factory type.
    container.Bind<ShopCardComplex::Factory>(FactorySetup{"ShopCardComplex", "ShopCard", {}});
    container.Bind<PurchasedShopPack::Factory>(FactorySetup{"PurchasedShopPack", "PurchasedShopPack", {}});
    container.Bind<PurchaseItem::Factory>(FactorySetup{"PurchaseItem", "PurchaseItem", {}});
    container.Bind<ShopRow::Factory>(FactorySetup{"ShopRow", "ShopRow", {}});
    container.Bind<PackContentItemUI::Factory>(FactorySetup{"ShopPackContentsItem", "ShopPackContentsItem", {}});
    container.Bind<GoalCardBase::Factory>(FactorySetup{"GoalCard", "GoalCard", {}});
    container.Bind<DeliverySlot::Factory>(FactorySetup{"DeliverySlot", "DeliverySlot", {}});
    container.Bind<DeliverySlotPlaceHolder::Factory>(
        FactorySetup{"DeliverySlotPlaceHolder", "DeliverySlotPlaceHolder", {}});
    container.Bind<RewardItem::Factory>(FactorySetup{"RewardItem", "RewardItem", {}});
    container.Bind<HighlightedReward::Factory>(FactorySetup{"HighlightedReward", "HighlightedReward", {}});
    container.Bind<ShelfGame::Factory>(FactorySetup{"ShelfGame", "ShelfGame", {}});
    // Bound through the engine's factory template and not through a nested `Factory` name as its
    // neighbours are. Whoever injects it has to ask for this same type.
    container.Bind<Engine::Factory<DeliveryContentsInfo>>(
        FactorySetup{"DeliveryContentsInfo", "DeliveryContentsInfo", {}});
    container.Bind<ExpansionLockBehaviour::Factory>(FactorySetup{"ExpansionLock", "", {}});
    // Unlike the setups around it, this one has a root: the mouse goes with the bubbles and
    // minigame initiators.
    container.Bind<AdMouseBehaviour::Factory>(FactorySetup{"AdMouse", "", _miscInteractiblesRoot});
    container.Bind<VIPInventoryCard::Factory>(FactorySetup{"VIPInventoryCard", "", {}});
}

}  // namespace Purrlane

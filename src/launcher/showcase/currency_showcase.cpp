#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/tooltips/tooltip.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/currency/collectable_ui_behaviour.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/currency/status_panel.h"

namespace Purrlane {

/// Binds the wallet, the dialogues and the HUD's counters as the café scene does, for the currency room.
class CurrencyShowcaseInstaller : public Installer {
public:
    void Fields(Archive& archive) override {
        archive("audio", _audio);
        archive("backdrop", _backdrop);
        archive("collectables", _collectables);
    }

    void InstallBindings(Container& container) override {
        container.BindInstance(_audio);
        container.BindInstance(_backdrop);
        container.Bind<AssetBundleManager>();
        container.Bind<ResourceManager>();
        container.Bind<StatisticsManager>();
        container.Bind<InventoryManager>();
        container.Bind<ItemManager>();
        container.Bind<CurrencyFeedbackManager>();
        container.Bind<InputBlocker::Factory>();
        container.Bind<InputBlockerController>();
        container.Bind<InputBlockerManager>();
        container.Bind<ModalDialogueController>();
        container.Bind<ModalDialogueManager>();
        container.Bind<ItemSelectionScrollViewManager>();
        container.Bind<TooltipController>();
        container.Bind<CurrencyTooltipController>().Eager();
        container.Bind<StatusPanelController>();
        container.Bind<CollectableUIBehaviour::Factory>(FactorySetup{"Collectable", "Collectable", _collectables});
    }

private:
    Ref<AudioManager> _audio;
    Ref<CloseAllTooltipsContainer> _backdrop;
    Ref<Node> _collectables;
};
REGISTER_COMPONENT(CurrencyShowcaseInstaller);

/// A room for the HUD's counters on a fresh wallet: its buttons earn and spend, drop pickups that fly to their
/// counters, and give the XP of a level, whose card then comes.
class CurrencyShowcase : public Component {
public:
    void Fields(Archive& archive) override { archive("helpers", _helpers); }

    void Actions(ActionList& actions) override {
        actions("EarnCoins", this, [this] { _inventoryManager->ModifyCurrency(Currency::SC, 250); });
        actions("SpendCoins", this, [this] { _inventoryManager->ModifyCurrency(Currency::SC, -100); });
        actions("Overlap", this, &CurrencyShowcase::Overlap);
        actions("EarnGems", this, [this] { _inventoryManager->ModifyCurrency(Currency::HC, 15); });
        actions("LevelUp", this, &CurrencyShowcase::LevelUp);
        actions("DropTokens", this, [this] { Drop(Currency::Tokens, 40, {-160, -120}, false); });
        actions("DropHearts", this, [this] { Drop(Currency::Hearts, 3, {0, -160}, false); });
        actions("DropCoins", this, [this] { Drop(Currency::SC, 30, {160, -120}, true); });
        actions("Lounge", this, &CurrencyShowcase::ToggleLounge);
        actions("Hint", this, [this] { Panel()->ShowHeartIconHint(); });
    }

private:
    void Awake() override {
        // What the start-up of the café does first: the tables, and a new player's world.
        _dataManager->LoadDataBlobs();
        _worldManager->InitialiseState();
        _statisticsManager->SetupEventLists();
    }

    void Start() override {
        _audioManager->Setup();
        Audio::Start(this, "event:/Music/bgm_cafe");
        StartRoutine(LoadPictures());
    }

    /// The helpers wait for the pictures, as the café's start-up caches them before the HUD shows.
    Routine LoadPictures() {
        co_await _assetBundleManager->RegisterBundleManifestFromStreamingAssets();
        co_await _resourceManager->CacheSpriteAtlases();
        _helpers->SetActive(true);
    }

    Ref<StatusPanel> Panel() const { return Scenes::FindComponent<StatusPanel>(); }

    /// A big gain and then two small ones while it still counts: the counter must end on the balance.
    void Overlap() {
        _inventoryManager->ModifyCurrency(Currency::SC, 1000);
        _inventoryManager->ModifyCurrency(Currency::SC, 5);
        _inventoryManager->ModifyCurrency(Currency::SC, 7);
    }

    /// Just enough XP for the next level.
    void LevelUp() {
        const std::int64_t needed = _inventoryManager->GetXPRequiredForNextLevel();
        if (needed < 0) return;
        _inventoryManager->ModifyCurrency(Currency::XP, needed - _worldManager->GetInventory()->XP);
    }

    void Drop(Currency currency, std::int64_t amount, Vec2 position, bool autoCollect) {
        _collectables->Create(currency, amount, position, autoCollect);
    }

    void ToggleLounge() {
        _inLounge = !_inLounge;
        Panel()->RefreshMapSpecificUI(_inLounge ? MapID::Lounge : MapID::Cafe);
    }

    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<AudioManager> _audioManager;
    Inject<AssetBundleManager> _assetBundleManager;
    Inject<ResourceManager> _resourceManager;
    Inject<CollectableUIBehaviour::Factory> _collectables;
    Ref<Node> _helpers;
    bool _inLounge = false;
};
REGISTER_COMPONENT(CurrencyShowcase);

}  // namespace Purrlane

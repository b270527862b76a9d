#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shop/album/cat_inventory_card.h"

namespace Purrlane {

class GoalManager;
class AudioManager;
class BackButtonManager;
class CatInfoUIController;
class CatManager;
class DataManager;
class DeviceManager;
class HUDUIController;
class InventoryManager;
class LocalizedText;
class VIPInventoryUIController;
class WorldManager;

/// The orders the album's sort button steps through. The button's label is the text "CAT_SORT_<NAME>", which in English
/// is the name as it stands.
NAMED_ENUM(CatInventorySortType, Number, Level, Discovered, Trait);

/// Opens and closes the cat album, the menu bar's screen of every cat there is. Its cards are made once a run, so
/// the scene stays loaded while the album is away.
class CatInventoryUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfAlbum = "CatInventoryUI";

    /// After a cat is given or unlocked; nothing while the album is away.
    void RefreshCards();
    /// Closes a cat's details first, when they show.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfAlbum;
    Inject<CatInfoUIController> _catInfoUIController;
    Inject<BackButtonManager> _backButtonManager;
};

/// The album's content: a scrolling grid with one card per cat of the table, the number adopted, a sort button and
/// a way to the regulars' album.
class CatInventoryUIBehaviour : public UIBehaviour {
public:
    static constexpr int TallScreenColumns = 2;
    static constexpr int Columns = 3;
    static constexpr int VIPAlbumLevel = 5;
    static constexpr float SlideSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void RefreshCatInventoryCards();
    void SortCats(CatInventorySortType sortType);
    void HandleOnVIPInventoryButtonPressed();
    void OpenMenu();
    void CloseMenu();

    /// The order of `SortCats`: true when `a` comes before `b`.
    static bool ComesBefore(CatInventorySortType sortType, const CatInventoryCard& a, const CatInventoryCard& b);
    /// The number after the last underscore of a cat's id: 3 for "CAT_003".
    static int CatNumber(const std::string& id);

    float OnScreenPosition = 175;
    float OffScreenPosition = -250;
    std::vector<Ref<CatInventoryCard>> CardInventory;

private:
    void Awake() override;
    void BuildCards();
    void HideAllCards();
    void UpdateAdoptedCount();

    Ref<Node> _contentHolder;
    Ref<Node> _iPhoneXAddition;
    Ref<Text> _catsOwned;
    Ref<Node> _vipMenuButton;

    Inject<DeviceManager> _deviceManager;
    Inject<WorldManager> _worldManager;
    Inject<CatInventoryCard::Factory> _catInventoryCardFactory;
    Inject<DataManager> _dataManager;
    Inject<AudioManager> _audioManager;
    Inject<CatManager> _catManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<CatInventoryUIController> _catInventoryUIController;
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<VIPInventoryUIController> _vipInventoryUIController{IfBound};
    /// For the tutorial's analytic when the album slides in.
    Inject<GoalManager> _goalManager{IfBound};
    Inject<LocalizationManager> _localizationManager;
};

/// The album's sort button, which steps through the orders and names the one in use.
class CatInventorySortTypeButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void ChangeCatSortType();

private:
    void Awake() override;

    void ShowSortType();

    Ref<Text> _sortTypeText;
    Ref<LocalizedText> _sortTypeLabel;
    CatInventorySortType _sortType = CatInventorySortType::Number;
    Ref<CatInventoryUIBehaviour> _catInventoryContainer;
};

}  // namespace Purrlane

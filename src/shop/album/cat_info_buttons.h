#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/currency/collectable_ui_behaviour.h"

namespace Purrlane {

class TutorialUIController;
class AudioManager;
class CatInfoContainer;
class CatInfoUIController;
class CatManager;
class CollectableUIBehaviour;
class DataManager;
class InventoryManager;
class MenuManager;
class ModalDialogueManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct CatInstance;

/// The panel's adopt and level-up button: it pays for the shown cat's next level when everything is there, says what
/// is missing when it is not, and sends the step's experience flying to the HUD while the panel celebrates.
class CatInfoUpgradeCatButton : public Component {
public:
    static constexpr float RefusalSeconds = 2.5f;
    static constexpr float RefusalRise = 100;
    static constexpr float AdoptionFollowUpSeconds = 3.5f;
    static constexpr int TutorialLevel = 3;

    void Actions(ActionList& actions) override;
    void UpgradeCat();
    /// Pays for one step and takes it; the new level.
    int LevelUpCat(const std::shared_ptr<CatInstance>& cat, const std::vector<UpgradeItemProxy>& requirements);
    Routine RunCatUpgradeFeedback(std::int64_t xpReward, std::shared_ptr<CatInstance> cat);

private:
    Ref<CatInfoContainer> Panel() const;

    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<CatInfoUIController> _catInfoController;
    Inject<DataManager> _dataManager;
    Inject<CatManager> _catManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    Inject<CollectableUIBehaviour::Factory> _collectibleFactory;
    Inject<StatisticsManager> _statsManager;
    Inject<AudioManager> _audioManager;
    Inject<MenuManager> _menuManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    /// The goal on the tutorial card after an adoption; rooms for developers have no card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

/// The panel's top-up button: for fish coins, it buys the upgrade items that the shown cat's next level still lacks,
/// once a second tap within a moment confirms.
class CatInfoGetItemsButton : public Component {
public:
    static constexpr const char* TOOLTIP_TAP_CONFIRM = "TOOLTIP_TAP_CONFIRM";
    static constexpr const char* TOOLTIP_CANNOT_AFFORD = "UPGRADE_FAILED_REASON3";
    static constexpr float PROMPT_TIMER = 2.5f;
    static constexpr float RefusalRise = 100;

    void Actions(ActionList& actions) override;
    void TopUpItems();
    /// Remembers this tap; true when the last one came less than the timer ago.
    bool IsDoubleTap();
    void ResetDoubleTap() { _tapTime = DateTime(); }

private:
    void OnDisable() override { ResetDoubleTap(); }
    void Say(const char* key);

    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<CatInfoUIController> _catInfoController;
    Inject<DataManager> _dataManager;
    Inject<CatManager> _catManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<StatisticsManager> _statsManager;
    DateTime _tapTime = DateTime();
};

}  // namespace Purrlane

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

class BoostManager;
class CollectibleManager;
class DataManager;

class InventoryManager;
class ItemManager;
class LocalizationManager;
class ModalDialogueManager;
class ResourceManager;
class StationInfoDisableableButtonBehaviour;
class StationInfoNextRewardDisplay;
class StationInfoRequirementTooltip;
class StationLevelAndCapacityTooltip;
class StationLevelAndQueueDisplay;
class StationManager;
class StationPortraitDirectory;
class StationUpgradeRequirementDisplay;
class StatisticsManager;
class Tooltip;
class TooltipController;
struct CatStationInfoData;
struct CatStationInstance;
struct CatStationUpgradeData;

/// One lounge station's details: its portrait, name, level and queue places, and below the top level what the next
/// level asks for, what it brings and the experience it gives, with the buttons that unlock or level it up and buy
/// the missing items for gems. A locked station hides behind its cover and a "???".
class StationInfoUIBehaviour : public UIBehaviour {
public:
    static constexpr const char* UnknownName = "???";
    /// The floating note of a refused level-up starts this far above the button.
    static constexpr float DenialRise = 1.25f;
    static constexpr float ConfirmRise = 1.0f;
    static constexpr float FloatDistance = 100;
    static constexpr int TooltipOrder = 805;
    static constexpr const char* TooltipLayer = "HUD";
    static constexpr const char* CollectibleLayer = "UIFrontEffects";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void CleanUpBeforeHideUI() override;

    void PopulatePanel(std::shared_ptr<CatStationInstance> station);
    void OnStationUpgradeButtonPressed();
    void OnTopupStationUpgradeItemsButtonPressed();
    void OnLevelDisplayTapped();
    void OnCapacityDisplayTapped();
    void OnItemRequirement1IconTapped() { ShowItemTooltip(_itemRequirement1ID); }
    void OnItemRequirement2IconTapped() { ShowItemTooltip(_itemRequirement2ID); }
    void OnItemRequirement3IconTapped() { ShowItemTooltip(_itemRequirement3ID); }
    void OnCatHeartRequirementIconTapped();
    std::int64_t GetStationUpgradeXPReward(int targetLevel) const;
    Routine WaitToCancelTopupConfirmation(float seconds);

    const std::shared_ptr<CatStationInstance>& ShownStation() const { return _stationInstance; }

    // Kept for the screen's own motion; the controller's show and hide move it.
    float AnimationSpeed = 3000;
    float OnScreenPosition = 45;
    float OffScreenPosition = -1500;
    /// The life of the screen's floating notes and of a top-up's wait for its confirming tap.
    float floatyTextTimeout = 2.5f;
    bool topupConfirmationIsActive = false;

private:
    std::shared_ptr<CatStationUpgradeData> UpgradeRowFor(int targetLevel) const;
    void ShowCardSection();
    void ShowItemRequirements(const CatStationUpgradeData& next);
    void ShowCatHeartRequirement(const CatStationUpgradeData& next);
    void ShowNextReward(const CatStationUpgradeData& next);
    void ShowTopupButton();
    void ShowUpgradeButton();
    void ShowDescription();
    void GiveUpgradeReward(std::int64_t xp);
    void ShowItemTooltip(const std::string& itemID);
    /// At the tooltip's own place in the scene.
    void ShowTooltip(Ref<Tooltip> tooltip);
    void Float(const std::string& key, Ref<Node> from, float rise);

    std::shared_ptr<CatStationInstance> _stationInstance;
    std::shared_ptr<CatStationInfoData> _stationInfoData;
    Ref<Text> _stationName;
    Ref<Image> _stationImage;
    Ref<ScrollRect> _scrollRect;
    Ref<StationLevelAndQueueDisplay> _stationLevelAndQueueDisplay;
    Ref<ParticleSystem> _upgradeParticles;
    Ref<Node> _stationUpgradeSection;
    Ref<Node> _requirementsSection;
    Ref<StationUpgradeRequirementDisplay> _requirementDisplay1;
    Ref<StationUpgradeRequirementDisplay> _requirementDisplay2;
    Ref<StationUpgradeRequirementDisplay> _requirementDisplay3;
    Ref<StationUpgradeRequirementDisplay> _requirementDisplay4;
    Ref<Node> _nextRewardSection;
    Ref<StationInfoNextRewardDisplay> _nextRewardDisplay;
    Ref<Text> _nextRewardXPAmount;
    Ref<StationInfoDisableableButtonBehaviour> _topupItemsButton;
    Ref<StationInfoDisableableButtonBehaviour> _upgradeButton;
    Ref<Text> _descriptionText;
    Ref<StationLevelAndCapacityTooltip> _levelAndQueueTooltip;
    Ref<StationInfoRequirementTooltip> _requirementTooltip;
    Ref<StationPortraitDirectory> _stationPortraitDirectory;
    Ref<FloatyTextBehaviour> _topupConfirmationFloatyText;
    std::string _itemRequirement1ID;
    std::string _itemRequirement2ID;
    std::string _itemRequirement3ID;

    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<StationManager> _stationManager;
    Inject<ItemManager> _itemManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<TooltipController> _tooltipController;
    Inject<BoostManager> _boostManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<StatisticsManager> _statisticsManager;
};

}  // namespace Purrlane

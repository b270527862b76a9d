#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

class DataManager;
class DeviceManager;
class FourSegmentBar;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class StationInfoUIController;
class StationLevelAndQueueDisplay;
class StationPortraitDirectory;

struct CatStationInfoData;
struct CatStationInstance;

/// One station of the station list. Unlocked, it shows the station's portrait, name, saying, level, queue places and
/// a bar of what its next level still needs; locked, its cover and the level that opens it, on a brighter backing
/// once that level is reached. An arrow bobs while the station can be unlocked or levelled up.
class StationInventoryCard : public Component {
public:
    class Factory : public Engine::Factory<StationInventoryCard> {
    public:
        using Engine::Factory<StationInventoryCard>::Factory;
        /// A card of the row with no station yet.
        Ref<StationInventoryCard> Create(std::shared_ptr<Purrlane::CatStationInfoData> row, Ref<Node> parent = {});
    };

    static constexpr float TallScreenScale = 0.85f;
    static constexpr float ArrowHighAlpha = 0.85f;
    static constexpr float ArrowLowAlpha = 0.5f;
    static constexpr float ArrowPulseSeconds = 1.5f;
    static constexpr float MessageSeconds = 2.5f;
    static constexpr float MessageRise = 100;
    static constexpr const char* UnknownName = "???";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void SetupCardFields(std::shared_ptr<CatStationInstance> station);
    void OpenStationInfoUI();

    bool ShowsLockedLayout() const { return _lockedStateParent && _lockedStateParent->IsActive(); }
    std::string LockedText() const { return _lockedUnlockLevelText ? _lockedUnlockLevelText->GetText() : ""; }
    bool ShowsAvailableBacking() const;
    bool ShowsArrow() const;

    std::shared_ptr<CatStationInstance> StationInstance;
    std::shared_ptr<Purrlane::CatStationInfoData> CatStationInfoData;

private:
    void Awake() override;
    void SetLockedLayout();
    void SetUnlockedLayout();
    void SetArrow(const Ref<Image>& arrow);
    void SetRequirementsBar();

    Ref<Node> _unlockedStateParent;
    Ref<Text> _unlockedNameText;
    Ref<Text> _unlockedOnelinerText;
    Ref<Image> _unlockedStationImage;
    Ref<Image> _unlockedUpgradeArrow;
    Ref<StationLevelAndQueueDisplay> _unlockedLevelAndQueueDisplay;
    Ref<FourSegmentBar> _unlockedUpgradeRequirementsBar;
    SpritePtr _unlockedStationSprite;
    Ref<Node> _lockedStateParent;
    Ref<Image> _lockedStationImage;
    SpritePtr _lockedStationSprite;
    Ref<Text> _lockedUnlockLevelText;
    Ref<Image> _lockedUnlockArrow;
    Ref<Image> _lockedBacking;
    SpritePtr _lockedUnavailableCardBacking;
    SpritePtr _lockedAvailableCardBacking;
    Ref<StationPortraitDirectory> _stationPortraitDirectory;
    Ref<FloatyTextBehaviour> _floatyTextBehaviour;

    Inject<LocalizationManager> _localizationManager;
    Inject<StationInfoUIController> _stationInfoUIController;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ItemManager> _itemManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<DeviceManager> _deviceManager;
};

}  // namespace Purrlane

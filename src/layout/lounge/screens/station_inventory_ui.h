#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "layout/lounge/screens/station_inventory_card.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class DeviceManager;
class WorldManager;
struct CatStationInfoData;

/// The station list: one card for each lounge station, in the order they unlock, between the counters and the menu
/// bar. It slides up from below the screen.
class StationInventoryUIBehaviour : public UIBehaviour {
public:
    static constexpr float SlideSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void CreateAllCards();
    void PopulateCardsFromData();
    void SetCardsActive(bool active);
    /// The rows in the order of their unlock level; equal levels keep the table's order.
    static std::vector<std::shared_ptr<CatStationInfoData>> RowsInUnlockOrder(
        const std::vector<std::shared_ptr<CatStationInfoData>>& rows);

    float OnScreenPosition = 45;
    float OffScreenPosition = -1500;
    float AnimationSpeed = 3000;
    std::vector<Ref<StationInventoryCard>> CardInventory;

private:
    void Awake() override;

    Inject<WorldManager> _worldManager;
    Inject<StationInventoryCard::Factory> _stationInventoryCardFactory;
    Inject<DataManager> _dataManager;
    Inject<AudioManager> _audioManager;
    Ref<Node> _contentHolder;
    Ref<Node> _cardVerticalLayout;
    Ref<Node> _iPhoneXAddition;
    Inject<DeviceManager> _deviceManager;
    Ref<Text> _catsOwned;
};

}  // namespace Purrlane

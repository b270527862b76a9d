#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/survey_wall.h"
#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class InventoryManager;
class LocalizationManager;
class ModalDialogueManager;
class PlayerAccountManager;
class ShopCardUIController;

/// Ties the survey-wall service to the shop: the survey offer's card opens the wall, and every survey the player
/// finishes there pays hard currency.
class SurveryOfferManager : public Object {
public:
    static constexpr const char* SURVEY_SHOP_ID = "SurveyOfferVirirOzav";

    void OnInjected() override;

    /// At start-up: the service learns the game's token, the player and where to send rewards.
    void DoSetup();
    /// Asks the service for its newest placement; the shop asks each time the survey offer opens.
    void QueuryForNewPlacementObject();
    bool CanDisplaySurveyWall() const;
    void DisplaySurveyWall();

    const std::optional<SurveyPlacement>& CurrentPlacement() const { return _currentPlacementObject; }

private:
    void OnPlacementReady(const SurveyPlacement& placement);
    void OnReceiveReward(const std::vector<SurveyReward>& rewards);

    /// The service's tokens are build settings, one a platform.
    std::string _iOSAPIToken;
    std::string _androidAPIToken;
    std::optional<SurveyPlacement> _currentPlacementObject;

    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<ShopCardUIController> _shopCardUIController;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ISurveyWall> _surveyWall;
};

}  // namespace Purrlane

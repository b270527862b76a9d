/*
 * Keeps the latest usable survey placement and pays out finished surveys. OnInjected reads the
 * tokens, which DoSetup then needs to configure the service, identify the player and register the
 * reward callback. Placements arrive asynchronously after QueryuForNewPlacementObject and are
 * stored for the display methods. Rewards come back through the callback and go straight to the
 * inventory.
 */
#include "services/ads/survery_offer_manager.h"

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/os/application.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/screens/buy/shop_card_info_panel.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"
#include "shop/screens/buy/shop_card_ui_controller.h"

namespace Purrlane {

namespace {

// A setting that isn't a string gives an empty string instead of an error.
std::string BuildSetting(const Json& build, const char* name) {
    const Json& value = build[name];
    return value.IsString() ? value.AsString() : std::string();
}

}  // namespace

void SurveryOfferManager::OnInjected() {
    const Json build = Assets::ReadJson("platform.json");
    _iOSAPIToken = BuildSetting(build, "SurveyWallTokenApple");
    _androidAPIToken = BuildSetting(build, "SurveyWallTokenAndroid");
}

// Must run after OnInjected, or the token would still be empty. Every platform other than Android,
// desktop included, uses the Apple token.
void SurveryOfferManager::DoSetup() {
    const bool android = Application::Platform() == RuntimePlatform::Android;
    _surveyWall->Configure(android ? _androidAPIToken : _iOSAPIToken);
    // A game saved only on this machine has no user-game record, and so no account id: the account's user id
    // stands in, so that the service still knows whom to pay.
    const std::string accountID = _playerAccountManager->AccountID();
    _surveyWall->SetUniqueUserIdentifier(accountID.empty() ? _playerAccountManager->UserID() : accountID);
    _surveyWall->SetRewardCallback({this, &SurveryOfferManager::OnReceiveReward});
}

void SurveryOfferManager::QueuryForNewPlacementObject() {
    _surveyWall->RequestPlacement({this, &SurveryOfferManager::OnPlacementReady});
}

// The first placement is kept whatever it says; after that only one with HasEventAvailable
// replaces it. If A is stored and B arrives without an event, A stays.
void SurveryOfferManager::OnPlacementReady(const SurveyPlacement& placement) {
    if (placement.HasEventAvailable || !_currentPlacementObject) _currentPlacementObject = placement;
    // The info panel may be closed by the time the answer arrives, so both pointers are checked.
    // An open panel is refreshed even when the stored placement didn't change.
    const Ref<ShopCardInfoUIBehaviour> overlay = _shopCardUIController->GetShopCardInfoUIBehaviour();
    if (overlay && overlay->ShopCardInfoPanel) overlay->ShopCardInfoPanel->Refresh();
}

// The optional is tested first because the later conditions dereference it. With no placement
// received yet, the answer is false.
bool SurveryOfferManager::CanDisplaySurveyWall() const {
    return _currentPlacementObject && _currentPlacementObject->PlacementCode != SurveyPlacement::Unusable &&
           _currentPlacementObject->IsSurveyWallAvailable;
}

// Availability is checked again here, so a caller that skipped CanDisplaySurveyWall gets a log
// line and no wall.
void SurveryOfferManager::DisplaySurveyWall() {
    if (_currentPlacementObject && CanDisplaySurveyWall()) {
        _surveyWall->ShowSurveyWall(*_currentPlacementObject);
    } else {
        Log::Info(
            "DisplaySurveyWall Error: Something was wrong with the _currentPlacementObject. You should get this "
            "message if it's set up correctly.");
    }
}

// Each reward is credited and announced by itself: amounts of 5 and 3 add 8 in total and create
// two dialogues. An empty list does nothing.
void SurveryOfferManager::OnReceiveReward(const std::vector<SurveyReward>& rewards) {
    for (const SurveyReward& reward : rewards) {
        _inventoryManager->ModifyCurrency(Currency::HC, reward.Amount);
        _modalDialogueManager->CreateNotificationDialogue(
            _localizationManager->GetString("EARNED_CURRENCY_TITLE"),
            Format(_localizationManager->GetString("EARNED_CURRENCY_DESC"), reward.Amount), false, nullptr);
    }
}

}  // namespace Purrlane

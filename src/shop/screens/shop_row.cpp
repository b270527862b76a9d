/*
 * Runs the title and countdown of one shop row. AddTimer stores the expiry and shows the
 * countdown, and Update redraws it at intervals, but only while the shop is showing. When the time
 * has run out, the redraw asks the shop controller for a reload.
 */
#include "shop/screens/shop_row.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localized_text.h"
#include "shop/screens/shop_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopRow);

void ShopRow::Awake() {
    _title = GetNode().Find("Title");
    _countdown = GetNode().Find("Countdown");
    if (_countdown) _countdownText = _countdown->GetComponentInChildren<Text>(Include::Inactive);
    if (_title) _localizedTitleText = _title->GetComponentInChildren<LocalizedText>(Include::Inactive);
    UpdateCountdownText();
}

void ShopRow::SetLocalisedTitle(const std::string& key) {
    if (_localizedTitleText) _localizedTitleText->SetKeyAndUpdate(key);
}

bool ShopRow::IsTitleVisible() const {
    return _title && _title->IsActive();
}

void ShopRow::SetTitleVisible(bool visible) {
    if (_title) _title->SetActive(visible);
}

bool ShopRow::HasTimer() const {
    return _countdown && _countdown->IsActive();
}

void ShopRow::AddTimer(DateTime expiryTime) {
    // Stored before the redraw below, which works out the remaining time from it.
    _expiryTime = expiryTime;
    if (_title) {
        _title->SetAnchors({0, 1}, {0, 1});
        _title->SetPivot({0, 1});
        _title->SetAnchoredPosition(TITLE_LEFT_ALIGNED_SPACING);
    }
    if (_countdown) _countdown->SetActive(true);
    UpdateCountdownText();
}

void ShopRow::Update() {
    if (!_shopUIController || !_shopUIController->IsShowing) return;
    _timeSinceLastTextUpdate += Time::Delta();
    if (_timeSinceLastTextUpdate < TextUpdateSeconds) return;
    // Time spent with the shop closed is not counted, since Update returns before adding it.
    _timeSinceLastTextUpdate = 0;
    UpdateCountdownText();
}

// A countdown that has run out means that the offers behind it have changed: the shop is made afresh at its next
// opening.
void ShopRow::UpdateCountdownText() {
    if (!_countdownText || !_timeManager) return;
    const TimeSpan remaining = _expiryTime - _timeManager->GetLocalisedTime();
    // Exactly zero already counts as run out. HasTimer keeps rows with a hidden countdown from
    // forcing a reload, as Awake also comes through here before any expiry is set.
    if (HasTimer() && remaining <= TimeSpan{} && _shopUIController) _shopUIController->ForceUIReload();
    _countdownText->SetText(TimeManager::GetFriendlyTimeString(remaining, true));
}

}  // namespace Purrlane

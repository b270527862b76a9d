/*
 * Shows one boost's icon and remaining time for as long as the boost runs. RefreshState decides
 * visibility and caches the answer, and Tick then updates the label until the time is up and calls
 * RefreshState again to hide the element. A boost that starts later is picked up only by another
 * call of RefreshState, since Tick does nothing while the cached answer is false. The boost ID has
 * to be set before that call.
 */
#include "shop/lucky_cat/boosts/hud_element_boost.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/boost_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(HUDElementBoost);

void HUDElementBoost::Fields(Archive& archive) {
    archive("boostID", _boostID);
    archive("icon", BoostIconImage);
    archive("timeLeft", TimeLeftLabelText);
}

void HUDElementBoost::Actions(ActionList& actions) {
    actions("BoostTapped", this, &HUDElementBoost::OnButtonPressed);
}

void HUDElementBoost::RefreshState() {
    const auto data = _boostManager ? _boostManager->GetBoostInfoDataForID(_boostID) : nullptr;
    // Reached both without a boost manager and with an ID that has no row. The element is hidden
    // and leaves the tick list, as it has nothing to count.
    if (!data) {
        Log::Info("HUDElementBoost RefreshState Error: Boostid not found");
        _cachedBoostIsActive = false;
        GetNode().SetActive(false);
        SetTicking(false);
        return;
    }
    _resourceManager->GetSpriteFromBoostIntoImage(data->SpriteName, BoostIconImage);
    _cachedBoostIsActive = _boostManager->IsBoostActive(_boostID);
    GetNode().SetActive(_cachedBoostIsActive);
    SetTicking(true);
}

// The tick list counts registrations made within one frame, so each is made once.
void HUDElementBoost::SetTicking(bool ticking) {
    // The exchange stores the new state and hands back the old one, so asking for the state
    // already held changes nothing.
    if (std::exchange(_isTicking, ticking) == ticking) return;
    if (ticking) {
        _startableManager->RegisterForTickUpdates(this);
    } else {
        _startableManager->UnregisterForTickUpdates(this);
    }
}

void HUDElementBoost::Tick() {
    if (!_cachedBoostIsActive) return;
    // Time gathers even while a parent node is hidden, so the label is brought up to date on the
    // first tick after it shows again.
    _timeSinceLastTextUpdate += Time::Delta();
    if (!GetNode().IsActiveInHierarchy() || _timeSinceLastTextUpdate < TextUpdateSeconds) return;
    // The overshoot can be dropped: the label is read from the game clock, not counted down from
    // this value.
    _timeSinceLastTextUpdate = 0;
    const std::int64_t left = _boostManager->TimeLeftForBoostInSeconds(_boostID);
    if (left <= 0) {
        RefreshState();
        return;
    }
    if (TimeLeftLabelText) {
        TimeLeftLabelText->SetText(TimeManager::GetEventCountdownTimeString(TimeSpan::FromSeconds(left)));
    }
}

void HUDElementBoost::OnButtonPressed() {
    _modalDialogueManager->CreateNotificationDialogue(_localizationManager->GetString(_boostID + "_NAME"),
                                                      _localizationManager->GetString(_boostID + "_DESC"), false, {});
}

void HUDElementBoost::OnDestroy() {
    // The tick list was given a plain pointer to this component, so it has to be taken off before
    // the component is gone.
    SetTicking(false);
}

}  // namespace Purrlane

/*
 * Keeps the HUD's event button in step with the event manager. Manager events show or hide the
 * button and choose its icon, while Tick refreshes the countdown and the badge. Two flags link the
 * paths: one lets Tick control the badge, the other holds a wish to open the event screen until no
 * menu is open. Without an event manager the button neither subscribes nor ticks.
 */
#include "progression/events/screen/event_button_display.h"

#include "engine/core/runtime.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/screen/event_ui_controller.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/menu_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(EventButtonDisplay);

void EventButtonDisplay::Actions(ActionList& actions) {
    actions("OpenEventPanel", this, &EventButtonDisplay::OpenEventPanel);
}

void EventButtonDisplay::OnInjected() {
    if (!_igEventManager) return;
    _igEventManager->OnNewEventStarted.Subscribe(this, &EventButtonDisplay::OnEventStartedHandler);
    _igEventManager->OnEventFinished.Subscribe(this, &EventButtonDisplay::OnEventFinishedHandler);
    _igEventManager->OnEventStatusUpdated.Subscribe(this, &EventButtonDisplay::HandleEventStatusUpdated);
}

// The pictures must be loaded before the status is handled, because that step picks one of them.
// The direct call covers an event that was already running before this button subscribed.
void EventButtonDisplay::Awake() {
    _button = GetNode().Find("Button");
    if (!_button) return;
    _badge = _button->Find("Badge");
    if (const Ref<Node> label = _button->FindInDepth("EventTimerLabel")) _eventTimeLabel = label->GetComponent<Text>();
    if (const Ref<Node> icon = _button->FindInDepth("EventIcon")) _eventIcon = icon->GetComponent<Image>();
    Setup();
    if (_igEventManager) HandleEventStatusUpdated(_igEventManager->EventIsActive);
}

void EventButtonDisplay::Setup() {
    _catnipEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::CatnipEvent);
    _matatabiEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::MatatabiEvent);
    _leavesEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::LeavesEvent);
    _paperballEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::PaperBallEvent);
    _tokenEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::BonusTokenEvent);
    _fishEventSprite = _resourceManager->GetSpriteFromEnum(IconSpriteType::BonusFishEvent);
}

void EventButtonDisplay::Start() {
    if (!_igEventManager) return;
    StartRoutine(RegisterAfterStart());
}

// Ticks begin at once, but Tick leaves the badge alone until _tappedThisSession is set, here after
// two seconds or earlier by opening the screen.
Routine EventButtonDisplay::RegisterAfterStart() {
    _startableManager->RegisterForTickUpdates(this);
    if (_badge) _badge->SetActive(false);
    co_await Seconds(SeenDelaySeconds);
    if (_igEventManager->EventIsActive ||
        _inventoryManager->GetPlayerLevel() >= IGEventManager::MIN_PLAYER_LEVEL_FOR_EVENTS) {
        _tappedThisSession = true;
    }
}

// Mirrors OnInjected and Start under the same test, so that neither the manager nor the ticker
// calls a destroyed button.
void EventButtonDisplay::OnDestroy() {
    if (!_igEventManager) return;
    _startableManager->UnregisterForTickUpdates(this);
    _igEventManager->OnNewEventStarted.Unsubscribe(this);
    _igEventManager->OnEventFinished.Unsubscribe(this);
    _igEventManager->OnEventStatusUpdated.Unsubscribe(this);
}

void EventButtonDisplay::SetButtonShown(bool shown) {
    if (_button) _button->SetActive(shown);
}

// Needs the event manager to be bound; the callers here make sure of that. The button is hidden
// first, so a player below the required level never keeps it from an earlier status.
void EventButtonDisplay::HandleEventStatusUpdated(bool eventIsCurrent) {
    SetButtonShown(false);
    if (_inventoryManager->GetPlayerLevel() > IGEventManager::MIN_PLAYER_LEVEL_FOR_EVENTS)
        SetButtonShown(eventIsCurrent);
    const auto& row = _igEventManager->ActiveIGEvent;
    if (!eventIsCurrent || !row) return;

    struct Look {
        SpritePtr Icon;
        float Margin;
    };
    // Stays empty for a regular event with an unlisted currency name, and the icon and its margins
    // are then left unchanged.
    std::optional<Look> look;
    switch (row->EventType) {
        case IGEventType::DoubleCurrencyEvent:
        case IGEventType::DoubleTokensEvent: look = Look{_tokenEventSprite, 8}; break;
        case IGEventType::DoubleFishEvent: look = Look{_fishEventSprite, 5}; break;
        case IGEventType::RegularEvent: {
            const std::string& name = row->EventCurrencyName;
            if (name == "EVENT_CURRENCY_LEAF") look = Look{_leavesEventSprite, 7};
            if (name == "EVENT_CURRENCY_CATNIP") look = Look{_catnipEventSprite, 3};
            if (name == "EVENT_CURRENCY_MATATABI") look = Look{_matatabiEventSprite, 0};
            if (name == "EVENT_CURRENCY_PAPERBALL") look = Look{_paperballEventSprite, 9};
            break;
        }
    }
    if (!look) return;
    if (_eventIcon) _eventIcon->SetSprite(look->Icon);
    SetEventIconMargins(look->Margin);
}

// Stretches the icon over its parent and then pulls every edge in by the margin. A margin of 8
// makes it 16 smaller than its parent in both width and height.
void EventButtonDisplay::SetEventIconMargins(float margin) {
    if (!_eventIcon) return;
    Node& icon = _eventIcon->GetNode();
    icon.SetAnchors({0, 0}, {1, 1});
    icon.SetOffsets(Rect{{margin, margin}, {-margin, -margin}});
}

// With no menu open and a high enough level, the next Tick opens the screen. Otherwise the badge
// is lit, and clearing the flag keeps Tick from putting it out just because no tier can be claimed
// yet.
void EventButtonDisplay::OnEventStartedHandler(std::shared_ptr<IGEventData>) {
    SetButtonShown(true);
    if (_menuManager->AllMenusAreClosed() && _inventoryManager->GetPlayerLevel() >= FullPlayerLevel) {
        _wantsToOpen = true;
    } else {
        _tappedThisSession = false;
        if (_badge) _badge->SetActive(true);
    }
}

void EventButtonDisplay::OnEventFinishedHandler(std::shared_ptr<IGEventData>) {
    SetButtonShown(false);
}

// Clears the wish to open before showing the screen, so that Tick doesn't open it again.
void EventButtonDisplay::OpenEventPanel() {
    _tappedThisSession = true;
    _wantsToOpen = false;
    if (_igEventUIController) _igEventUIController->ShowUI();
}

void EventButtonDisplay::Tick() {
    if (!_igEventManager->EventIsActive || !_igEventManager->ActiveIGEvent) return;
    // Time also adds up while the button is hidden, so the countdown is refreshed on the first
    // tick after it has been hidden for a second or more.
    _timeSinceLastTextUpdate += Time::Delta();
    if (IsButtonShown() && _timeSinceLastTextUpdate >= TextUpdateSeconds) {
        _timeSinceLastTextUpdate = 0;
        if (_eventTimeLabel) {
            _eventTimeLabel->SetText(
                TimeManager::GetEventCountdownTimeString(_igEventManager->GetTimeLeftForCurrentEvent()));
        }
    }
    // A negative tier means nothing can be claimed. Only regular events have a badge for tiers.
    if (_tappedThisSession) {
        const int tier = _igEventManager->IsAnyRewardAvailable();
        if (_igEventManager->ActiveIGEvent->EventType != IGEventType::RegularEvent || tier < 0) {
            if (_badge) _badge->SetActive(false);
        } else {
            if (_badge) _badge->SetActive(true);
            // Remembering the tier stops the screen from reopening each tick. If tier 2 becomes
            // claimable the screen opens once, and closing it without claiming changes nothing;
            // tier 3 then opens it again. Below level 6 only the badge shows.
            if (tier != lastOpenedForIndex && _inventoryManager->GetPlayerLevel() >= FullPlayerLevel) {
                _wantsToOpen = true;
                lastOpenedForIndex = tier;
            }
        }
    }
    if (_menuManager->AllMenusAreClosed() && _wantsToOpen) OpenEventPanel();
}

}  // namespace Purrlane

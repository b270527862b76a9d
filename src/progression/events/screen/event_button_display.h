#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

class EventUIController;
class IGEventManager;
class InventoryManager;
class MenuManager;
class ResourceManager;
class TimeManager;
struct IGEventData;

/// The HUD's event button: the running event's icon and countdown, a badge while a tier can be claimed, and a tap
/// that opens the event screen. From level 6 it opens the screen by itself when an event starts, and once for each
/// new highest claimable tier, as soon as no menu is open.
class EventButtonDisplay : public Component, public IGameTickable {
public:
    static constexpr float FullPlayerLevel = 6.0f;
    static constexpr float SeenDelaySeconds = 2.0f;
    static constexpr float TextUpdateSeconds = 1.0f;

    void Actions(ActionList& actions) override;
    void Setup();
    void HandleEventStatusUpdated(bool eventIsCurrent);
    void OnEventStartedHandler(std::shared_ptr<IGEventData> row);
    void OnEventFinishedHandler(std::shared_ptr<IGEventData> row);
    void OpenEventPanel();
    void SetEventIconMargins(float margin);
    void Tick() override;

    bool IsButtonShown() const { return _button && _button->IsActive(); }
    bool IsBadgeShown() const { return _badge && _badge->IsActive(); }
    bool WantsToOpen() const { return _wantsToOpen; }
    const Ref<Image>& EventIcon() const { return _eventIcon; }
    const Ref<Text>& TimerLabel() const { return _eventTimeLabel; }

    int lastOpenedForIndex = -1;

private:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine RegisterAfterStart();
    void SetButtonShown(bool shown);

    Ref<Node> _button;
    Ref<Node> _badge;
    Ref<Text> _eventTimeLabel;
    Ref<Image> _eventIcon;
    SpritePtr _catnipEventSprite, _matatabiEventSprite, _leavesEventSprite, _paperballEventSprite, _tokenEventSprite,
        _fishEventSprite;
    bool _tappedThisSession = false;
    bool _wantsToOpen = false;
    float _timeSinceLastTextUpdate = 0;

    Inject<MenuManager> _menuManager;
    // The HUD's rooms for developers run no events: there the button stays hidden.
    Inject<EventUIController> _igEventUIController{IfBound};
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<InventoryManager> _inventoryManager;
    Inject<ResourceManager> _resourceManager;
    Inject<StartableManager> _startableManager;
};

}  // namespace Purrlane

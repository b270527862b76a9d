#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Purrlane {

class CustomButton;
class PopupPackController;
class ResourceManager;
class ShopManager;
class TimeManager;
struct TimedShopPackInstance;

/// The HUD's button of a running timed offer: its picture and the time left. A tap opens the offer's pop-up again;
/// once the offer has run out or been bought the button reloads the shop and goes.
class PopupPackSideButton : public Component, public IGameTickable {
public:
    static constexpr float CountdownSeconds = 1;

    /// Makes buttons from the template "PopupPackSideButton", named "PopupPackSideButton".
    class Factory : public Engine::Factory<PopupPackSideButton> {
    public:
        using Engine::Factory<PopupPackSideButton>::Factory;

        Ref<PopupPackSideButton> Create(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount,
                                        Ref<Node> parent);
    };

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void SetInstanceData(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);
    void HandleTap();
    /// Reloads the shop's offers, then takes the button away.
    void Destroy();
    void Tick() override;

    const std::shared_ptr<TimedShopPackInstance>& Instance() const { return _instance; }

private:
    void Start() override;
    void OnDestroy() override;

    Ref<CustomButton> _button;
    Ref<Text> _txtTimer;
    Ref<Image> _imgIcon;
    std::shared_ptr<TimedShopPackInstance> _instance;
    bool _ifDiscount = false;
    float _timeSinceLastTextUpdate = 0;
    bool _isGone = false;

    Inject<TimeManager> _timeManager;
    Inject<ResourceManager> _resourceManager;
    Inject<StartableManager> _startableManager;
    /// The HUD's room for developers shows the button without a shop or an offer.
    Inject<ShopManager> _shopManager{IfBound};
    Inject<PopupPackController> _popupPackController{IfBound};
};

}  // namespace Purrlane

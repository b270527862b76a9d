#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Purrlane {

class BoostManager;
class LocalizationManager;
class ModalDialogueManager;
class ResourceManager;

/// A running boost in the HUD's side column: its icon and the time it has left, counted down once a second. It hides
/// itself while its boost is not running; a tap says what the boost does.
class HUDElementBoost : public Component, public IGameTickable {
public:
    static constexpr float TextUpdateSeconds = 1;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void SetInfoId(std::string boostID) { _boostID = std::move(boostID); }
    const std::string& BoostID() const { return _boostID; }
    /// Shows the element exactly while its boost runs.
    void RefreshState();
    void Tick() override;
    void OnButtonPressed();

private:
    void OnDestroy() override;
    void SetTicking(bool ticking);

    /// The HUD's rooms for developers go without boosts; the element then stays hidden.
    Inject<BoostManager> _boostManager{IfBound};
    Inject<ResourceManager> _resourceManager;
    Inject<StartableManager> _startableManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;

    Ref<Image> BoostIconImage;
    Ref<Text> TimeLeftLabelText;
    std::string _boostID;
    bool _cachedBoostIsActive = false;
    float _timeSinceLastTextUpdate = 0;
    bool _isTicking = false;
};

}  // namespace Purrlane

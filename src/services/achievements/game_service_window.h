#pragma once

#include "engine/core/routine.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class InputBlockerManager;
class LocalizationManager;

/// A window of the desktop's local game service: it pops in with a swoosh over a shaded café and closes by its own
/// buttons or the back key. The achievements and the weekly leaderboard are its kinds.
class GameServiceWindow : public UIBehaviour {
public:
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;
    void Close() { TriggerOnRequestCloseUI(); }

protected:
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<AudioManager> _audioManager;

private:
    bool _hasBlocker = false;
};

}  // namespace Purrlane

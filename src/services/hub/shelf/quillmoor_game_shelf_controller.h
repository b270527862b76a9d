#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_menu_controller.h"

namespace Purrlane {

class AudioManager;
class GoalUIController;
class InputBlockerManager;
class InventoryManager;
class QuillmoorGameInfoUIBehaviour;
class QuillmoorGameShelf;
class ShelfGame;

/// Opens and closes the info panel of a shelf entry over a blocked hub, and shows the shelf with the hub's panel
/// while the game is online.
class QuillmoorGameShelfController : public UIMenuController {
public:
    static constexpr int BackButtonPriority = 300;
    static constexpr float BlockerFadeSeconds = 0.2f;

    void SetReferences(Ref<QuillmoorGameInfoUIBehaviour> infoPanel, Ref<QuillmoorGameShelf> shelf,
                       Ref<GoalUIController> goalController);
    /// Opens the entry's info panel; the entry that is open already closes it.
    void ShowGame(Ref<ShelfGame> game);
    void HideGame();
    bool HandleOnBackButton() override;
    void ShowMenu() override;
    /// Hides the info panel too.
    void HideMenu() override;
    /// The shelf is there only while the game is online; going offline takes it away.
    void SetShelfOnline(bool online);

    Ref<ShelfGame> OpenGame() const { return _openGame; }
    Ref<QuillmoorGameShelf> Shelf() const { return _shelf; }
    Ref<QuillmoorGameInfoUIBehaviour> InfoPanel() const { return _infoPanel; }

protected:
    void OnInjected() override;

private:
    Ref<QuillmoorGameInfoUIBehaviour> _infoPanel;
    Ref<QuillmoorGameShelf> _shelf;
    Ref<GoalUIController> _goalController;
    Ref<ShelfGame> _openGame;
    bool _isBlocking = false;
    bool _isOnline = false;

    Inject<AudioManager> _audioManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<BackButtonManager> _backButtons;
};

}  // namespace Purrlane

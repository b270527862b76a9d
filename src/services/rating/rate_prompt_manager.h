#pragma once

#include <array>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

class CatManager;
class GlobalSettings;
class InventoryManager;
class MenuManager;
class ModalDialogueManager;
class ZendeskManager;

/// Asks the player, at a few adopted-cat milestones, whether they enjoy the café. A yes invites a store rating, a no
/// offers the help desk; once either invitation is taken up the question never comes back. The question waits until
/// every menu-bar screen is closed, so that it never covers one.
class RatePromptManager : public Object {
public:
    /// Subscribes to the adoptions and to the menus closing.
    void OnInjected() override;

    void CheckToShowRatePrompt();
    bool ShouldShowRatePrompt(int adoptedCats) const;
    void ShowRatePrompt(int milestone);
    void BeginRatePromptSequence();
    bool IsCatAmountMiletone(int adoptedCats) const;

    /// Starts the dialogues at once, whatever the milestones say (developer tools).
    void DebugForceShowRatePrompt();

    /// The store page the Like stage opens.
    static constexpr const char* StorePagePath = "/pages/store";

private:
    void HandleAllMenusClosed();
    void HandleStartDismissed(bool accepted);
    void HandleLikeDismissed(bool accepted);
    void HandleDislikeDismissed(bool accepted);

    static constexpr std::array<int, 3> _catMilestones{8, 14, 25};
    bool shouldShowPromptWhenMenusClosed = false;

    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<CatManager> _catManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<MenuManager> _menuManager;
    Inject<ZendeskManager> _zendeskManager;
    /// The store page is one of the game server's pages.
    Inject<std::string> _serverUrl{"ServerURL"};
};

}  // namespace Purrlane

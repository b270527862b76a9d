#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_menu_controller.h"

namespace Purrlane {

class InputBlockerManager;
class InventoryManager;
class LocalizationManager;
class ModalDialogueController;
class ModalDialogueManager;
class StartableManager;
class TutorialUIContainer;
struct GoalInstance;

using OnTutorialHelpOpenedHandler = Callback<>;
using OnTutorialHelpClosedHandler = Callback<>;

/// Opens and closes the tutorial card, and says the tutorial is over once its last goal is paid: a short notice for
/// a young café, the lounge's recap for an older one.
class TutorialUIController : public UIMenuController, public IGameStartable {
public:
    /// Player levels up to this one end the tutorial with the notice; above it, with the lounge's recap.
    static constexpr float RecapAboveLevel = 4.0f;

    /// Lifts one blocking layer and slides the card away; the card then calls `Hide`.
    void HideMenu() override;
    void ShowMenu() override;
    /// The end-of-tutorial message, then the base hide.
    void Hide() override;
    void GameStarted() override;

    /// Called as menus and the first-time dialogue open and close: false slides the card aside, true brings it back.
    void HideWhileMenuUp(bool show);
    /// For a screen that opens over the card by itself: true sends the card away until the same screen calls false.
    void StepAsideFor(bool aside);
    /// The goal on the card, or none.
    std::shared_ptr<GoalInstance> GetTutorialGoalInstance() const;

    Event<> OnTutorialHelpOpened;
    Event<> OnTutorialHelpClosed;

private:
    void OnInjected() override;

    // Injected in this order; `OnInjected` registers for the start and takes the card as the screen content.
    Inject<TutorialUIContainer> _container;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<StartableManager> _startableManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueController> _modalDialogueController;
};

/// The id of the goal on the tutorial card, which the tutorial's marks carry; empty without a card or a goal.
std::string TutorialGoalID(const Ref<TutorialUIController>& tutorial);

}  // namespace Purrlane

#pragma once

#include <memory>
#include <string>

#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_type.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class MinigameContainer;
class MinigameManager;
class TutorialUIController;
struct CatInstance;
struct CustomerInstance;
struct MinigameInitiatorInstance;

/// Opens and closes the minigame window, "MinigameUI", for the scheduler. The window's scene is loaded afresh for every
/// minigame, so each game gets a fresh content.
class MinigameController : public UISceneController {
public:
    static constexpr const char* SceneNameOfMinigames = "MinigameUI";

    void ShowCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type);
    void ShowCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type);
    void ShowMenu(std::shared_ptr<MinigameInitiatorInstance> initiator);
    /// The content while the window shows, else none.
    Ref<MinigameContainer> GetMinigameContainer();
    /// True while the window is loading, showing, or on its way out: no other minigame can open then.
    bool IsBusy() const { return IsShowing || IsAnimating() || IsLoaded; }

    void GiveRewardAndKill();
    void KillNoReward();
    void SetTitleTextActive(bool active);
    void UpdateSoftGuidanceText(const std::string& key);
    void HideVideoMGExtraUI();
    void TriggerOnCloseButtonPressed();
    /// While the window shows the key is its own: it leaves the game being played, without its reward.
    bool HandleOnBackButton() override;

private:
    /// How a minigame that was ended before its window had finished coming in goes, once it has.
    enum class EndWhenShown { None, WithReward, WithoutReward };

    void OnInjected() override;
    void HandleShown();
    void StepTutorialCardAside(bool aside);

    std::string _sceneName = SceneNameOfMinigames;
    MinigameType _currentMinigameType = MinigameType::Brush;
    std::shared_ptr<CustomerInstance> _currentCustomerInstance;
    std::shared_ptr<CatInstance> _currentCatInstance;
    std::shared_ptr<MinigameInitiatorInstance> _currentMinigameInitiatorInstance;
    Ref<MinigameContainer> _minigameContainer;
    EndWhenShown _endWhenShown = EndWhenShown::None;
    Inject<BackButtonManager> _backButtonManager;
    Inject<MinigameManager> _minigameManager;
    Inject<TutorialUIController> _tutorialUIController;
};

}  // namespace Purrlane

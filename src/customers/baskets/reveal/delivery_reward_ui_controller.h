#pragma once

#include <memory>
#include <string>

#include "customers/baskets/delivery_event_args.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class TutorialUIController;
class BackButtonManager;
class DeliveryManager;
class StatisticsManager;
struct DeliveryInstance;

/// Opens the reveal of a basket whenever one is opened, and closes it once the player has seen its rewards.
class DeliveryRewardUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfReveal = "DeliveryRewardUI";

    /// The back key closes the reveal as its cross does, but only once the rewards have all been shown; while they
    /// are still coming it is swallowed, so that it can neither leave the game nor half-close the screen.
    bool HandleOnBackButton() override;
    /// Sets what the next showing plays, without showing it.
    void SetDeliveryArgs(const DeliveryEventArgs& args);
    /// The way out, from the cross and the back key. Ignored while the reveal is still playing.
    void HideRewards();
    bool RewardsShowing() const { return CurrentDeliveryReward != nullptr; }

    std::shared_ptr<DeliveryInstance> CurrentDeliveryReward;
    DeliveryEventArgs CurrentDeliveryEventArgs;
    Event<> OnRewardPanelClosed;

private:
    void OnInjected() override;
    void HandleDeliveryOpened(const DeliveryEventArgs& args);

    std::string _sceneName = SceneNameOfReveal;
    Inject<BackButtonManager> _backButtonManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<StatisticsManager> _statisticsManager;
    /// The close mark carries the id of the goal on the tutorial card; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

}  // namespace Purrlane

#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
struct GoalInstance;

/// The small card that slides down whenever a daily goal moves on. Its scene is loaded for each showing and unloaded
/// when the card has slid away again; steps that come while it shows only update the goal it remembers.
class GoalPopupUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPopup = "GoalPopupUI";

    /// Called for every step of a goal in a slot; the tutorial's goals and collected goals show nothing.
    void ShowGoalPopup(std::shared_ptr<GoalInstance> goal);

    std::shared_ptr<GoalInstance> GoalInstance;

protected:
    void OnInjected() override;
    /// The base load and way in, then the way out at once.
    Routine LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) override;
};

/// The popup: the goal's bar filling by one step, and a glow when the step finishes it.
class GoalPopupUIBehaviour : public UIBehaviour {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float FillSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.0f;

    void Fields(Archive& archive) override;
    void ShowMenu() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    float OnScreenPosition = -600;
    float OffScreenPosition = -100;

    float StartFillAmount() const { return _startFillAmount; }
    float EndFillAmount() const { return _endFillAmount; }

protected:
    void Awake() override;
    void OnInjected() override;

private:
    void FindBar();
    void TakeGoal();

    float _startFillAmount = 0;
    float _endFillAmount = 0;
    std::shared_ptr<Purrlane::GoalInstance> _goalInstance;
    Ref<Image> _fill;
    Ref<Image> _full;
    Ref<Text> _description;
    Ref<Text> _amount;
    Ref<Image> _rewardIcon;
    RoutineHandle _animation;

    Inject<AudioManager> _audioManager;
    Inject<GoalPopupUIController> _goalPopupUIController;
};

}  // namespace Purrlane

#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "simulation/widgets/behaviour_widget.h"

namespace Purrlane {

class FurnitureManager;
class TimeManager;

/// The time left of a customer's visit with a cat. It peeks at the start of the visit and stays out for the last
/// fifteen seconds, counting on the game's clock the whole time, and goes when the visit ends.
class CustomerTimer : public BehaviourWidget {
public:
    static constexpr float StartPeekSeconds = 4;
    static constexpr float LastSeconds = 15;

    void Fields(Archive& archive) override;
    void Initialize(TimeManager* timeManager);
    void SetInteractionTime(DateTime expiry);
    void SetTimerPostion(Vec2 position);
    Ref<TextMesh> TimerText() const { return _interactionTimerText; }
    float Alpha() const { return _interactionTimerText->GetColor().A; }

    void SetDisplayWidget(bool show) override;

protected:
    void OnInjected() override;
    Routine FadeWidget(bool fadingIn) override;
    void SetWidgetAlpha(float alpha) override;
    Routine PeekAtWidgetRoutine(float duration) override;

private:
    Routine CountDown(DateTime expiry);

    Ref<TextMesh> _interactionTimerText;
    RoutineHandle _timerRoutine;
    TimeManager* _timeManager = nullptr;
    Inject<TimeManager> _injectedTimeManager;
    Inject<FurnitureManager> _furniture{IfBound};
};

}  // namespace Purrlane

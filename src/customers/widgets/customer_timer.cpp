/*
 * Shows a countdown to a given expiry and decides when it is seen. Injection passes the clock to
 * Initialize, which must have happened before SetInteractionTime, because CountDown reads that
 * clock straight away. CountDown rewrites the text every frame, even while the widget is hidden,
 * and asks for a peek at the start and near the end. The peek and fade routines only handle
 * visibility and never touch the time.
 */
#include "customers/widgets/customer_timer.h"

#include "engine/core/runtime.h"
#include "foundation/data/time_manager.h"
#include "layout/furniture/furniture_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerTimer);

void CustomerTimer::Fields(Archive& archive) {
    BehaviourWidget::Fields(archive);
    archive("timerText", _interactionTimerText);
}

void CustomerTimer::OnInjected() {
    BehaviourWidget::OnInjected();
    Initialize(&*_injectedTimeManager);
}

void CustomerTimer::Initialize(TimeManager* timeManager) {
    _timeManager = timeManager;
    // A text set through the archive wins; otherwise the first one among the children is taken,
    // even if it is inactive.
    if (!_interactionTimerText) _interactionTimerText = GetNode().GetComponentInChildren<TextMesh>(Include::Inactive);
    if (_interactionTimerText) _interactionTimerText->SetSortingLayer("FrontEffects");
}

void CustomerTimer::SetInteractionTime(DateTime expiry) {
    // The earlier countdown has to stop first, or both would write the same text and the older
    // expiry would hide the widget during the new visit.
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(CountDown(expiry));
}

void CustomerTimer::SetTimerPostion(Vec2 position) {
    _interactionTimerText->GetNode().SetPosition(position);
}

void CustomerTimer::SetDisplayWidget(bool show) {
    // Asking to show does not bring back a widget that has been switched off; asking to hide works
    // in either state.
    if (_interactionTimerText) _interactionTimerText->GetNode().SetActive(show && _widgetIsActive);
}

void CustomerTimer::SetWidgetAlpha(float alpha) {
    _interactionTimerText->SetColor(_interactionTimerText->GetColor().WithAlpha(std::clamp(alpha, 0.0f, 1.0f)));
}

Routine CustomerTimer::FadeWidget(bool fadingIn) {
    WantsToShow = fadingIn;
    if (fadingIn) {
        if (!_widgetIsActive) {
            SetWidgetActive(true);
            SetWidgetAlpha(0);
        }
        while (Alpha() < 1) {
            SetWidgetAlpha(Alpha() + WIDGET_FADE_IN_SPEED * Time::Delta());
            co_await NextFrame();
        }
    } else {
        while (Alpha() > 0) {
            SetWidgetAlpha(Alpha() - WIDGET_FADE_OUT_SPEED * Time::Delta());
            if (Alpha() <= 0) break;
            co_await NextFrame();
        }
        SetWidgetActive(false);
    }
}

Routine CustomerTimer::PeekAtWidgetRoutine(float duration) {
    // Furniture mode keeps the café clear: the countdown waits for it to end.
    while (_furniture && _furniture->IsFurnitureModeActiveOrUIStillShowing()) co_await NextFrame();
    if (!_widgetIsActive || Alpha() < 1) BeginFadeWidget(true);
    // The longer of the time left and the new duration counts, so the short opening peek cannot
    // cut the final one.
    _widgetDisplayCooldown = std::max(_widgetDisplayCooldown, duration);
    while (_widgetDisplayCooldown > 0) {
        co_await NextFrame();
        _widgetDisplayCooldown -= Time::Delta();
    }
    BeginFadeWidget(false);
}

Routine CustomerTimer::CountDown(DateTime expiry) {
    PeekAtWidget(StartPeekSeconds);
    TimeSpan remaining = expiry - _timeManager->GetTime();
    bool hasPeekedAtTheEnd = false;
    while (true) {
        if (remaining.Ticks <= 0) {
            // The end hides the widget at once, without a fade.
            SetWidgetActive(false);
            co_return;
        }
        // The flag limits this to one peek per countdown. It lasts as long as the threshold, so
        // from 14.9 seconds left a peek of 15 covers the rest. A visit of 10 seconds asks for both
        // peeks in its first pass.
        if (!hasPeekedAtTheEnd && remaining.TotalSeconds() < LastSeconds) {
            hasPeekedAtTheEnd = true;
            PeekAtWidget(LastSeconds);
        }
        remaining = expiry - _timeManager->GetTime();
        _interactionTimerText->SetText(TimeManager::GetFriendlyTimeString(remaining, true));
        co_await NextFrame();
    }
}

}  // namespace Purrlane

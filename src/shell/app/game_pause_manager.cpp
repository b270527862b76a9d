/*
 * Stamps the clock at a pause and works out the time away at the resume, before the listeners are
 * told, so that they can read `PauseDuration`.
 */
#include "shell/app/game_pause_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/accounts/facebook_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

void GamePauseManager::TriggerOnGamePaused() {
    Log::Info("Game paused!");
    OnGamePaused.Raise();
    _pauseStart = DateTime::Now();
}

void GamePauseManager::TriggerOnGameResumed() {
    PauseDuration = DateTime::Now() - _pauseStart;
    Log::Info("Resumed! Game was paused for {0}", DurationText(PauseDuration));
    if (!_globalSettings->SaveLocally && _facebookManager) _facebookManager->LogAppActivationEvent();
    OnGameResumed.Raise();
}

std::string GamePauseManager::DurationText(TimeSpan span) {
    // A negative span leaves a negative remainder; `abs` keeps a second minus sign out of the
    // text. Padding keeps the place value: 50 ticks give ".0000050".
    const std::int64_t fraction = std::abs(span.Ticks % TimeSpan::TicksPerSecond);
    return fraction == 0 ? span.ToString() : fmt::format("{}.{:07}", span.ToString(), fraction);
}

}  // namespace Purrlane

#include "device/desktop/test_video_service.h"

#include "engine/core/log.h"

namespace Purrlane {

void TestVideoService::Start(const std::string& appKey, const std::string& userId, RewardedVideoCallbacks callbacks) {
    Log::Info("Test videos for app {0}, player {1}", appKey, userId);
    _callbacks = std::move(callbacks);
    _started = true;
    if (_callbacks.AvailabilityChanged) _callbacks.AvailabilityChanged(HasVideos);
}

void TestVideoService::ShowRewardedVideo(const std::string& placement) {
    if (!_started || IsPlaying()) return;
    if (!HasVideos) return FailVideo("no test video is loaded");
    _placement = placement.empty() ? "DefaultRewardedVideo" : placement;
    if (_callbacks.VideoOpened) _callbacks.VideoOpened();
    OnPlayRequested.Raise(_placement);
}

void TestVideoService::FinishVideo() {
    if (!IsPlaying()) return;
    const std::string placement = std::exchange(_placement, {});
    if (_callbacks.VideoRewarded) _callbacks.VideoRewarded(placement);
}

void TestVideoService::CloseVideoEarly() {
    if (!IsPlaying()) return;
    _placement.clear();
    if (_callbacks.VideoClosedEarly) _callbacks.VideoClosedEarly();
}

void TestVideoService::FailVideo(const std::string& error) {
    _placement.clear();
    if (_callbacks.VideoShowFailed) _callbacks.VideoShowFailed(error);
}

void TestVideoService::ValidateIntegration() {
    Log::Info("Test videos: {0}", _started ? "started" : "not started");
}

}  // namespace Purrlane

/*
 * Imitates an ad service with two flows that share one set of callbacks. A rewarded video is
 * playing exactly while _placement is not empty: ShowRewardedVideo fills it, and finishing,
 * closing early or failing empties it and reports the outcome. An interstitial goes from loading
 * to ready to showing, and each show uses up the ready flag, so the next needs a new load. Start
 * has to come before either flow.
 */
#include "device/desktop/test_video_service.h"

#include "engine/core/log.h"

namespace Purrlane {

void TestVideoService::Start(const std::string& appKey, const std::string& userId, RewardedVideoCallbacks callbacks) {
    Engine::Log::Info("Test videos for app {0}, player {1}", appKey, userId);
    _callbacks = std::move(callbacks);
    _started = true;
    if (_callbacks.AvailabilityChanged) _callbacks.AvailabilityChanged(HasVideos);
}

void TestVideoService::ShowRewardedVideo(const std::string& placement) {
    if (!_started || IsPlaying()) return;
    if (!HasVideos) return FailVideo("no test video is loaded");
    // The default name also keeps _placement from being empty, which would mean that no video is
    // playing.
    _placement = placement.empty() ? "DefaultRewardedVideo" : placement;
    if (_callbacks.VideoOpened) _callbacks.VideoOpened();
    OnPlayRequested.Raise(_placement);
}

void TestVideoService::FinishVideo() {
    if (!IsPlaying()) return;
    // Cleared before the callback, so that the callback can ask for the next video.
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

void TestVideoService::LoadInterstitial() {
    if (!_started || _interstitialReady || IsLoadingInterstitial()) return;
    // Keeping the runner lets IsLoadingInterstitial see a load under way, so a second request is
    // ignored.
    _interstitialLoad = Engine::TaskRunner(this, LoadTheTestAdvert());
}

Engine::Routine TestVideoService::LoadTheTestAdvert() {
    co_await Engine::Seconds(InterstitialLoadSeconds);
    // Read after the wait, so a test can switch it during the load. A failed load calls nothing
    // back, and LoadInterstitial may be tried again.
    if (HasInterstitials) {
        _interstitialReady = true;
    } else {
        Engine::Log::Info("Test adverts: none could be loaded");
    }
}

void TestVideoService::ShowInterstitial(const std::string& placement) {
    if (!_interstitialReady || _showingInterstitial || IsPlaying()) return;
    _interstitialReady = false;
    _showingInterstitial = true;
    Engine::Log::Info("Test adverts: showing one at {0}", placement.empty() ? "the default placement" : placement);
    if (_callbacks.InterstitialOpened) _callbacks.InterstitialOpened();
    OnInterstitialRequested.Raise();
}

void TestVideoService::CloseInterstitial() {
    if (!std::exchange(_showingInterstitial, false)) return;
    if (_callbacks.InterstitialClosed) _callbacks.InterstitialClosed();
}

void TestVideoService::ValidateIntegration() {
    Engine::Log::Info("Test videos: {0}", _started ? "started" : "not started");
}

}  // namespace Purrlane

/*
 * Connects the ad service with the video player in both directions. Initialize hands the service
 * one set of callbacks, and each report that comes back becomes one or two calls on the player.
 * The other methods pass requests on to the service, gated by _started, so until Initialize has
 * succeeded they do nothing or answer false.
 */
#include "services/ads/advertising_manager.h"

#include "device/rewarded_video_service.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/ads/rewarded_video_player.h"

namespace Purrlane {

// Both references are kept, not owned, so the service and the player must outlive this object.
// Nothing starts until Initialize.
AdvertisingManager::AdvertisingManager(IRewardedVideoService& service, RewardedVideoPlayer& player)
    : _service(service), _player(player) {}

bool AdvertisingManager::Initialize() {
    const std::string appKey = _player.AppId();
    const std::string userId = _player.UserId();
    if (appKey.empty() || userId.empty()) {
        Log::Info("Rewarded videos stay off: there is no app key or no account id");
        return false;
    }
    // The callbacks capture this, so the object must stay alive and in place for as long as the
    // service may call them.
    RewardedVideoCallbacks callbacks;
    callbacks.AvailabilityChanged = [this](bool available) {
        available ? _player.OnVideoAvailable() : _player.OnVideoUnavailable();
    };
    callbacks.VideoOpened = [this] { _player.OnVideoStart(); };
    // A plain close carries no outcome, so the player hears only that the video ended;
    // OnVideoFinish comes from the callbacks that know the result.
    callbacks.VideoClosed = [this] { _player.OnVideoEnd(); };
    // The end is reported before the result. The placement name travels in the same string as
    // "ERROR" and "INTERRUPTED", so no placement may bear either name.
    callbacks.VideoRewarded = [this](const std::string& placement) {
        _player.OnVideoEnd();
        _player.OnVideoFinish(placement);
    };
    // The service's own error text goes only to the log; the player gets the fixed ErrorMessage.
    callbacks.VideoShowFailed = [this](const std::string& error) {
        Log::Info("A rewarded video could not be shown: {0}", error);
        _player.OnVideoEnd();
        _player.OnVideoFinish(ErrorMessage);
    };
    callbacks.VideoClosedEarly = [this] {
        _player.OnVideoEnd();
        _player.OnVideoFinish(InterruptedMessage);
    };
    callbacks.InterstitialOpened = [this] { _player.OnVideoStart(); };
    callbacks.InterstitialClosed = [this] { _player.OnVideoFinish({}); };
    _service.Start(appKey, userId, std::move(callbacks));
    _started = true;
    return true;
}

void AdvertisingManager::ShowVideo(const std::string& placement) {
    if (_started) _service.ShowRewardedVideo(placement);
}

void AdvertisingManager::SetPaused(bool paused) {
    if (_started) _service.SetPaused(paused);
}

void AdvertisingManager::StartInterstitialPreload() {
    if (_started) _service.LoadInterstitial();
}

// Before the start this answers false without asking the service.
bool AdvertisingManager::IsAnInterstitialReady() const {
    return _started && _service.IsInterstitialReady();
}

void AdvertisingManager::ShowInterstitial(const std::string& placement) {
    if (_started) _service.ShowInterstitial(placement);
}

bool AdvertisingManager::IsOfferwallAvailable() const {
    return _started && _service.IsOfferwallAvailable();
}

void AdvertisingManager::ShowOfferwall(const std::string& placement) {
    if (_started) _service.ShowOfferwall(placement);
}

void AdvertisingManager::ShowIntegrationAnalysisResults() {
    if (_started) _service.ValidateIntegration();
}

}  // namespace Purrlane

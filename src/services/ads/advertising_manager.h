#pragma once

#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class IRewardedVideoService;
class RewardedVideoPlayer;

/// Starts the ad service and turns what it reports into the calls of the video player.
class AdvertisingManager {
public:
    static constexpr const char* ErrorMessage = "ERROR";
    static constexpr const char* InterruptedMessage = "INTERRUPTED";

    AdvertisingManager(IRewardedVideoService& service, RewardedVideoPlayer& player);

    /// False, and no service started, without an app key or a user id.
    bool Initialize();
    bool IsStarted() const { return _started; }
    void ShowVideo(const std::string& placement);
    void SetPaused(bool paused);
    void StartInterstitialPreload();
    bool IsAnInterstitialReady() const;
    void ShowInterstitial(const std::string& placement);
    bool IsOfferwallAvailable() const;
    void ShowOfferwall(const std::string& placement);
    void ShowIntegrationAnalysisResults();

private:
    IRewardedVideoService& _service;
    RewardedVideoPlayer& _player;
    bool _started = false;
};

}  // namespace Purrlane

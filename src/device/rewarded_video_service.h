#pragma once

#include <functional>
#include <string>

namespace Purrlane {

/// What the ad service reports back. Every callback comes on the main thread.
struct RewardedVideoCallbacks {
    std::function<void(bool available)> AvailabilityChanged;
    std::function<void()> VideoOpened;
    std::function<void()> VideoClosed;
    /// The player watched to the end: the placement's name.
    std::function<void(const std::string& placement)> VideoRewarded;
    std::function<void(const std::string& error)> VideoShowFailed;
    /// Closed before the reward was earned.
    std::function<void()> VideoClosedEarly;
    std::function<void()> InterstitialOpened;
    std::function<void()> InterstitialClosed;
};

/// The ad-mediation service: rewarded videos at named placements, and interstitials.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;
    virtual void Start(const std::string& appKey, const std::string& userId, RewardedVideoCallbacks callbacks) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall(const std::string& placement) = 0;
    virtual void ValidateIntegration() = 0;
};

}  // namespace Purrlane

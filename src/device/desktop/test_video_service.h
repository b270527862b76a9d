#pragma once

#include <string>

#include "device/rewarded_video_service.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

// The desktop has no ad service. This stand-in plays a card of our own that says plainly it is a test video: it
// earns its reward after five seconds, and the player may close it sooner. Nothing leaves the machine.
namespace Purrlane {

class TestVideoService : public Object, public IRewardedVideoService {
public:
    static constexpr float VideoSeconds = 5;

    void Start(const std::string& appKey, const std::string& userId, RewardedVideoCallbacks callbacks) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void SetPaused(bool paused) override { IsPaused = paused; }
    void LoadInterstitial() override {}
    /// There are no interstitials on the desktop.
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string& placement) override {}
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall(const std::string& placement) override {}
    void ValidateIntegration() override;

    /// The card has played to the end, or the player has closed it; what a test steers too.
    void FinishVideo();
    void CloseVideoEarly();
    /// As a real service reports a video that cannot be shown.
    void FailVideo(const std::string& error);

    bool IsPlaying() const { return !_placement.empty(); }
    const std::string& PlayingPlacement() const { return _placement; }

    /// The card listens: a video has been asked for at this placement.
    Event<const std::string&> OnPlayRequested;

    bool IsPaused = false;
    /// While a test has this off no video can be shown.
    bool HasVideos = true;

private:
    RewardedVideoCallbacks _callbacks;
    bool _started = false;
    std::string _placement;
};

}  // namespace Purrlane

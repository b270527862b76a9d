#pragma once

#include <string>

#include "device/rewarded_video_service.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/task_runner.h"

// The desktop has no ad service. This stand-in plays a card of our own that says plainly it is a test video: it
// earns its reward after five seconds, and the player may close it sooner. Its interstitial is a test card too, which
// takes a second to load and stays until the player closes it. Nothing leaves the machine.
namespace Purrlane {

class TestVideoService : public Engine::Object, public IRewardedVideoService {
public:
    static constexpr float VideoSeconds = 5;
    static constexpr float InterstitialLoadSeconds = 1;

    void Start(const std::string& appKey, const std::string& userId, RewardedVideoCallbacks callbacks) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void SetPaused(bool paused) override { IsPaused = paused; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial(const std::string& placement) override;
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall(const std::string& placement) override {}
    void ValidateIntegration() override;

    /// The card has played to the end, or the player has closed it; what a test steers too.
    void FinishVideo();
    void CloseVideoEarly();
    /// As a real service reports a video that cannot be shown.
    void FailVideo(const std::string& error);

    /// The player has closed the test advert.
    void CloseInterstitial();

    bool IsPlaying() const { return !_placement.empty(); }
    bool IsShowingInterstitial() const { return _showingInterstitial; }
    bool IsLoadingInterstitial() const { return _interstitialLoad.IsRunning(); }
    const std::string& PlayingPlacement() const { return _placement; }

    /// The card listens: a video has been asked for at this placement.
    Engine::Event<const std::string&> OnPlayRequested;
    /// The test advert's card listens.
    Engine::Event<> OnInterstitialRequested;

    bool IsPaused = false;
    /// While a test has this off no video can be shown.
    bool HasVideos = true;
    /// While a test has this off every interstitial fails to load.
    bool HasInterstitials = true;

private:
    RewardedVideoCallbacks _callbacks;
    bool _started = false;
    std::string _placement;
    Engine::TaskRunner _interstitialLoad;
    bool _interstitialReady = false;
    bool _showingInterstitial = false;

    Engine::Routine LoadTheTestAdvert();
};

}  // namespace Purrlane

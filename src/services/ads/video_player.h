#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "services/ads/ad_placement.h"
#include "services/ads/rewarded_video_player.h"

namespace Purrlane {

class AdvertisingManager;
class DeviceManager;
class GamePauseManager;
class IRewardedVideoService;
class InventoryManager;
class LocalizationManager;
class ModalDialogueManager;
class PlayerAccountManager;
class TimeManager;
class WorldManager;

/// The game's one door to rewarded videos and interstitials. A listener subscribes to `OnFinish` before it shows a
/// video, ignores a finish whose tag is not its own, and grants its reward only when `ShouldGiveReward` is set.
class VideoPlayer : public Object, public RewardedVideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void OnInjected() override;

    bool IsVideoAvailable = false;
    bool IsWatchingVideo = false;
    /// Handed back with the finish of the video being shown.
    std::string CurrentTag;

    Event<> OnAvailable;
    Event<> OnUnavailable;
    Event<> OnStart;
    Event<const VideoEventArgs&> OnFinish;

    void ShowVideo(AdPlacement placement);
    void ShowVideo(const std::string& tag, AdPlacement placement);
    /// Availability comes from the service itself; kept for callers that find none.
    void RequestVideo() {}
    void SetGamePauseStatus(bool paused);
    void StartInterstitialPreload();
    bool IsAnInterstitialReady() const;
    void ShowInterstitial(const std::string& placement = {});
    bool IsOfferwallAvailable() const;
    void ShowOfferwall(const std::string& placement);
    void ShowIntegrationAnalysisResults();

    // What the ad adapter reports.
    std::string AppId() const override;
    std::string UserId() const override;
    void OnVideoAvailable() override;
    void OnVideoUnavailable() override;
    void OnVideoStart() override;
    void OnVideoEnd() override {}
    void OnVideoFinish(const std::string& message) override;
    void ProcessOfferwallRewards(const OfferwallCredit& credit) override;

private:
    std::unique_ptr<AdvertisingManager> _advertisingManager;

    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<DeviceManager> _deviceManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<IRewardedVideoService> _service;
};

}  // namespace Purrlane

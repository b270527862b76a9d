#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "foundation/lib/prelude.h"
#include "layout/lounge/ad_mouse_behaviour.h"
#include "services/ads/ad_placement.h"

namespace Purrlane {

class AudioManager;
class CollectibleManager;
class DataManager;
class InventoryManager;
class LocalizationManager;
class MapContextManager;
class ModalDialogueManager;
class StationManager;
class StatisticsManager;
class TimeManager;
class VideoPlayer;
class WorldManager;

/// Sends the toy mouse across the lounge while there is nothing else to do there. A tap on it offers a rewarded video,
/// and a watched video pays cat hearts worth a share of the next lucky cat draw. Leaving the lounge takes the mouse
/// away, and the waiting time to the next one counts from when this one came out.
class AdMouseManager : public Object, public ITickable {
public:
    static constexpr const char* AD_MOUSE_VIDEO_TAG = "AD_MOUSE_VIDEO_TAG";
    static constexpr const char* VIDEO_ERROR_TITLE_LOCALISATION_KEY = "SHOP_ERROR_TITLE";
    static const std::map<VideoResult, std::string> VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS;
    /// Below this draw cost the mouse's share would be too small to bother.
    static constexpr int MinimumRollCost = 5;

    void Tick() override;
    void TriggerAdMouse();
    void CreateAdMouse();
    /// Takes the mouse away with no reward, stopping its runs and forgetting its video; safe to call again.
    void CleanUpAdMouse();

    bool IsMouseOut() const { return _mouseTriggered; }
    bool IsSequenceActive() const { return _mouseSequenceActive; }
    Ref<AdMouseBehaviour> Mouse() const { return _adMouseBehaviour; }
    /// What the next watched video pays: a share of the next draw's cost, capped.
    int MouseReward() const;

private:
    void OnInjected() override;
    void OnAdMouseTapped();
    void _videoPlayer_OnFinish(const VideoEventArgs& args);
    void giveMouseReward();
    void SendMouseToDestination();
    void OnAdMouseReachedDestination();
    void StopSoundLoop();
    void UnsubscribeFromVideo();

    bool _mouseTriggered = false;
    bool _mouseSequenceActive = false;
    Ref<AdMouseBehaviour> _adMouseBehaviour;
    Vec2 _adMouseStartPosition{-47, -3.5f};
    Vec2 _adMouseEndPosition{-71.8f, -3.5f};
    /// Seconds a world unit.
    float _adMouseTravelSpeed = 1.5f;
    float _adMouseTravelSpeedCompleted = 0.2f;
    TimeSpan _adMouseCadence;
    SoundInstance _adMouseSoundLoop;
    /// The run off after the video; it belongs to the manager, so it is stopped with the mouse.
    Sequence _runOff;
    /// One video and one reward for each mouse, however often it is tapped.
    bool _mouseTapped = false;
    bool _rewardGiven = false;
    bool _videoFinishSubscribed = false;

    Inject<VideoPlayer> _videoPlayer;
    Inject<TickList> _tickList;
    Inject<AdMouseBehaviour::Factory> _adMouseFactory;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<TimeManager> _timeManager;
    Inject<WorldManager> _worldManager;
    Inject<StationManager> _stationManager;
    Inject<DataManager> _dataManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<AudioManager> _audioManager;
    Inject<StatisticsManager> _statisticsManager;
};

}  // namespace Purrlane

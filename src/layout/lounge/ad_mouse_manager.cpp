/*
 * Decides on each tick whether a mouse may come out, and takes it through its drive, a tap, the
 * video and the run off. Every way out ends in CleanUpAdMouse: an untapped mouse reaching its
 * destination, the run off finishing, or the player leaving the lounge. The flags keep these steps
 * apart, so that one mouse gives one video and one reward at most. CreateAdMouse resets the flags
 * for the tap and the reward, while the cleanup frees the manager for the next mouse.
 */
#include "layout/lounge/ad_mouse_manager.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/lounge/station_manager.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

/// How long the mouse stands still after its video before it races off.
constexpr float RunOffPauseSeconds = 1;
constexpr float AudioFadeSeconds = 0.5f;

}  // namespace

// Results not listed here get an alert with an empty description.
const std::map<VideoResult, std::string> AdMouseManager::VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS{
    {VideoResult::Interrupted, "VIDEO_INTERRUPTED_DESCRIPTION"},
    {VideoResult::Error, "VIDEO_ERROR_DESCRIPTION"},
};

void AdMouseManager::OnInjected() {
    _tickList->Add(this);
}

// Coming out

void AdMouseManager::Tick() {
    // Read on the first tick and then kept, so a later change to the configured seconds has no
    // effect once the cadence is above zero.
    if (_adMouseCadence.Ticks == 0)
        _adMouseCadence = TimeSpan::FromSeconds(_dataManager->MiscConfigData->AdMouseCadenceSeconds);
    const bool inLounge = _mapContextManager->CurrentMapContext() == MapID::Lounge;
    if (inLounge && !_mouseTriggered) {
        // Once the cadence has passed, this flag stays set, so later ticks skip the time check and
        // wait only for the conditions below. The cleanup clears it.
        if (!_mouseSequenceActive) {
            const DateTime last = _worldManager->GetScheduleInstance()->LastAdMouseTriggerTime;
            if (!(_timeManager->GetTime() - last > _adMouseCadence)) return;
            _mouseSequenceActive = true;
        }
        // Only when the lounge has nothing else to offer, and the share of a draw is worth the tap.
        if (!_stationManager->LoungeActionsAreAvailable() &&
            _inventoryManager->GetCatHeartsNeededForNextRoll() >= MinimumRollCost && _videoPlayer->IsVideoAvailable) {
            TriggerAdMouse();
        }
    }
    if (!inLounge && _mouseTriggered) CleanUpAdMouse();
}

void AdMouseManager::TriggerAdMouse() {
    _mouseTriggered = true;
    // Stamped as the mouse comes out, so the length of its drive, video and run off does not delay
    // the next one.
    _worldManager->GetScheduleInstance()->LastAdMouseTriggerTime = _timeManager->GetTime();
    CreateAdMouse();
}

void AdMouseManager::CreateAdMouse() {
    // The speed is in seconds per unit, so a larger value is slower: from -47 to -71.8 is 24.8
    // units, and at 1.5 that takes 37.2 seconds.
    const float travelTime = std::abs(_adMouseEndPosition.x - _adMouseStartPosition.x) * _adMouseTravelSpeed;
    _adMouseBehaviour = _adMouseFactory->Create(_adMouseStartPosition, _adMouseEndPosition, travelTime);
    _mouseTapped = false;
    _rewardGiven = false;
    _adMouseBehaviour->OnTapped.Subscribe(this, &AdMouseManager::OnAdMouseTapped);
    _adMouseBehaviour->OnReachedDestination.Subscribe(this, &AdMouseManager::OnAdMouseReachedDestination);
    _adMouseSoundLoop = Audio::Start(this, _audioManager->GetEventString(AudioEvent::Mouse_Appears));
}

// The tap and its video

void AdMouseManager::OnAdMouseTapped() {
    // A second tap while the video is up would show it again and pay twice.
    if (_mouseTapped || !_adMouseBehaviour) return;
    _mouseTapped = true;
    StopSoundLoop();
    _statisticsManager->SendEvent(TrackedEvent::MouseTap);
    _audioManager->PlaySFX(AudioEvent::AssignCatToStation);
    // Without this the drive would go on behind the video, and reaching the destination would
    // clean the mouse up before its reward.
    _adMouseBehaviour->MovementTween.Kill();
    _adMouseBehaviour->PauseAnimation();
    // Subscribed before the video is shown, so that its result cannot come too early. The flag
    // prevents a second subscription, which would handle one result twice.
    if (!_videoFinishSubscribed) {
        _videoPlayer->OnFinish.Subscribe(this, &AdMouseManager::_videoPlayer_OnFinish);
        _videoFinishSubscribed = true;
    }
    _videoPlayer->ShowVideo(AD_MOUSE_VIDEO_TAG, AdPlacement::MOUSE_TOY);
}

void AdMouseManager::_videoPlayer_OnFinish(const VideoEventArgs& args) {
    // The player's finish event can also report videos shown for other purposes, which are told
    // apart by tag.
    if (args.Tag != AD_MOUSE_VIDEO_TAG) return;
    // The mouse has gone already: the player left the lounge while the video played.
    if (!_adMouseBehaviour) return UnsubscribeFromVideo();
    if (args.ShouldGiveReward) {
        giveMouseReward();
    } else {
        const auto key = VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.find(args.Result);
        const std::string description = key != VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.end()
                                            ? _localizationManager->GetString(key->second)
                                            : std::string();
        _modalDialogueManager->CreateAlertDialogue(_localizationManager->GetString(VIDEO_ERROR_TITLE_LOCALISATION_KEY),
                                                   description, {});
    }
    // Rewarded or not, the mouse runs off. This comes after the reward, which is created at the
    // spot where the mouse stands.
    SendMouseToDestination();
    UnsubscribeFromVideo();
}

int AdMouseManager::MouseReward() const {
    const MiscConfigData& tuning = *_dataManager->MiscConfigData;
    const int cost = _inventoryManager->GetCatHeartsNeededForNextRoll();
    // Rounds up before the cap: a multiplier of 0.25 and a cost of 10 give 2.5, so 3, and a
    // maximum of 2 would bring that down to 2.
    const int share = static_cast<int>(std::ceil(tuning.AdMouseCatHeartRewardMulti * static_cast<float>(cost)));
    return std::min(share, tuning.AdMouseCatHeartRewardMax);
}

void AdMouseManager::giveMouseReward() {
    // Sets the flag and reads its old value in one step, so a second call for the same mouse pays
    // nothing.
    if (std::exchange(_rewardGiven, true)) return;
    _collectibleManager->CreateCollectible(Currency::CatHearts, MouseReward(), _adMouseBehaviour->GetNode().Position(),
                                           true);
}

// Going away

void AdMouseManager::SendMouseToDestination() {
    _adMouseBehaviour->OnTapped.Unsubscribe(this, &AdMouseManager::OnAdMouseTapped);
    _adMouseBehaviour->MovementTween.Kill();
    _runOff.Kill();
    const Ref<AdMouseBehaviour> mouse = _adMouseBehaviour;
    // Measured from where the tap stopped the mouse: at x = -60 there are 11.8 units left, which
    // at 0.2 seconds each take 2.36 seconds.
    const float seconds =
        std::abs(_adMouseEndPosition.x - mouse->GetNode().Position().x) * _adMouseTravelSpeedCompleted;
    _runOff = Sequence(this)
                  .AppendInterval(RunOffPauseSeconds)
                  .AppendCallback([this, mouse] {
                      if (!mouse) return;
                      mouse->UnPauseAnimation();
                      _audioManager->PlaySFX(AudioEvent::Mouse_RewardGiven);
                  })
                  .Append(Tween::Move(mouse->GetNode(), _adMouseEndPosition, seconds))
                  .AppendCallback([this] {
                      // The handle is emptied first, so the Kill in CleanUpAdMouse does not act on
                      // the sequence that is running this callback.
                      _runOff = {};  // It is ending by itself.
                      CleanUpAdMouse();
                  });
}

void AdMouseManager::OnAdMouseReachedDestination() {
    CleanUpAdMouse();
}

// Works in any state, since each step copes with having nothing to stop. Tweens and subscriptions
// go before the node is destroyed, so none is left acting on a mouse that is gone. Clearing
// _mouseTriggered lets Tick start the next wait.
void AdMouseManager::CleanUpAdMouse() {
    StopSoundLoop();
    _mouseSequenceActive = false;
    _runOff.Kill();
    _runOff = {};
    UnsubscribeFromVideo();
    if (_adMouseBehaviour) {
        _adMouseBehaviour->MovementTween.Kill();
        _adMouseBehaviour->OnTapped.Unsubscribe(this);
        _adMouseBehaviour->OnReachedDestination.Unsubscribe(this);
        Destroy(Ref<Node>(_adMouseBehaviour->GetNode()));
    }
    _adMouseBehaviour = {};
    _mouseTriggered = false;
    _mouseTapped = false;
}

void AdMouseManager::StopSoundLoop() {
    // Fades out over half a second; the handle is dropped right away, so a second call finds
    // nothing to stop.
    if (_adMouseSoundLoop.IsPlaying()) _adMouseSoundLoop.Stop(AudioFadeSeconds);
    _adMouseSoundLoop = {};
}

void AdMouseManager::UnsubscribeFromVideo() {
    // Clears the flag while testing it, so only the first call after a subscription unsubscribes.
    if (!std::exchange(_videoFinishSubscribed, false)) return;
    _videoPlayer->OnFinish.Unsubscribe(this, &AdMouseManager::_videoPlayer_OnFinish);
}

}  // namespace Purrlane

/*
 * Stands between the game and the ad adapter, passing requests down and turning the adapter's
 * reports into flags, events and currency. OnInjected builds the adapter with a reference back to
 * this object, so the calls that show ads or ask about them need it to have run first. A tag given
 * with a video is held until the finish report, which hands it to the listeners with the result.
 * Offerwall credits take a separate path, straight into the inventory and a notice to the player.
 */
#include "services/ads/video_player.h"

#include "device/rewarded_video_service.h"
#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "services/ads/advertising_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {

// Both are defined here because the header only declares AdvertisingManager, and a unique_ptr
// needs the complete type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnInjected() {
    _advertisingManager = std::make_unique<AdvertisingManager>(*_service, *this);
    _advertisingManager->Initialize();
}

std::string VideoPlayer::AppId() const {
    const Json build = Assets::ReadJson("platform.json");
    // Any device that is not iOS reads the Android key. An entry that is not a string gives an
    // empty id.
    const Json& key = build[_deviceManager->IsiOS() ? "AdAppKeyApple" : "AdAppKeyAndroid"];
    return key.IsString() ? key.AsString() : std::string();
}

std::string VideoPlayer::UserId() const {
    // A game saved only on this machine may have no account record: the local game's id stands in.
    const std::string user = _playerAccountManager->UserID();
    return user.empty() ? _playerAccountManager->AccountID() : user;
}

void VideoPlayer::ShowVideo(AdPlacement placement) {
    _advertisingManager->ShowVideo(std::string(EnumName(placement)));
    // The time is stored when the video is asked for, whatever its result turns out to be.
    _worldManager->SetLastVideoWatchedTime(_timeManager->GetTime());
}

void VideoPlayer::ShowVideo(const std::string& tag, AdPlacement placement) {
    // The tag is set first, so that a finish reported during the call below already carries it.
    CurrentTag = tag;
    ShowVideo(placement);
}

void VideoPlayer::SetGamePauseStatus(bool paused) {
    _advertisingManager->SetPaused(paused);
}

void VideoPlayer::StartInterstitialPreload() {
    _advertisingManager->StartInterstitialPreload();
}

bool VideoPlayer::IsAnInterstitialReady() const {
    return _advertisingManager->IsAnInterstitialReady();
}

void VideoPlayer::ShowInterstitial(const std::string& placement) {
    _advertisingManager->ShowInterstitial(placement);
}

bool VideoPlayer::IsOfferwallAvailable() const {
    return _advertisingManager->IsOfferwallAvailable();
}

void VideoPlayer::ShowOfferwall(const std::string& placement) {
    _advertisingManager->ShowOfferwall(placement);
}

void VideoPlayer::ShowIntegrationAnalysisResults() {
    _advertisingManager->ShowIntegrationAnalysisResults();
}

void VideoPlayer::OnVideoAvailable() {
    // The flag changes before the event is raised, so a listener that reads it sees the new state.
    // The two reports below keep the same order.
    IsVideoAvailable = true;
    OnAvailable.Raise();
}

void VideoPlayer::OnVideoUnavailable() {
    IsVideoAvailable = false;
    OnUnavailable.Raise();
}

void VideoPlayer::OnVideoStart() {
    IsWatchingVideo = true;
    OnStart.Raise();
}

void VideoPlayer::OnVideoFinish(const std::string& message) {
    IsWatchingVideo = false;
    // The tag is cleared before the listeners hear, so that one who shows the next video at once keeps its own.
    const std::string tag = std::exchange(CurrentTag, {});
    // Only the two messages named here withhold the reward; any other text counts as a completed
    // video and sets the reward flag.
    if (message == AdvertisingManager::ErrorMessage)
        OnFinish.Raise(VideoEventArgs{VideoResult::Error, false, tag});
    else if (message == AdvertisingManager::InterruptedMessage)
        OnFinish.Raise(VideoEventArgs{VideoResult::Interrupted, false, tag});
    else
        OnFinish.Raise(VideoEventArgs{VideoResult::Completed, true, tag});
}

void VideoPlayer::ProcessOfferwallRewards(const OfferwallCredit& credit) {
    const auto value = [&credit](const char* key) {
        const auto entry = credit.find(key);
        return entry == credit.end() ? std::string() : entry->second;
    };
    Log::Info("Offerwall credits: {0}, total credits: {1}", value("credits"), value("totalCredits"));
    // Only "credits" is paid out, while "totalCredits" is just logged: credits of 50 with a total
    // of 300 add 50. A missing or unreadable number becomes 0 and, like a negative one, ends here
    // without a dialogue.
    const int delta = Strings::ParseInt(value("credits")).value_or(0);
    if (delta <= 0) return;
    _inventoryManager->ModifyCurrency(Currency::HC, delta);
    _modalDialogueManager->CreateNotificationDialogue(
        _localizationManager->GetString("EARNED_CURRENCY_TITLE"),
        Format(_localizationManager->GetString("EARNED_CURRENCY_DESC"), delta), false, nullptr);
}

}  // namespace Purrlane

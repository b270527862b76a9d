/*
 * Plays one-shot effects by looking up the path of an `AudioEvent`, and drives the volumes of the
 * effects and music buses. The two volume fields hold the player's choice: `Setup` fills them from
 * the preferences, and the change methods write field, preference and bus together. The video
 * handlers touch only the buses, so the fields still hold the levels to go back to once an advert
 * is over.
 */
#include "shell/app/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/os/preferences.h"
#include "services/ads/video_player.h"

namespace Purrlane {

REGISTER_COMPONENT(AudioManager);
REGISTER_COMPONENT(GameAudioToggle);

// A new `AudioEvent` needs a row here, or `PlaySFX` stays silent for it and logs a warning. `NONE`
// and `BGM` are the two values without one; `NONE` is filtered out before the lookup, while `BGM`
// ends in the warning.
AudioManager::AudioManager()
    : _audioLibrary{
          {AudioEvent::BasicButtonClick, "event:/UI/UI_button_click"},
          {AudioEvent::DeliveryCardCollection, "event:/SFX/sfx_delivery_card_recieved"},
          {AudioEvent::DeliveryIconUpdate, "event:/UI/UI_hud_button_icon_updated"},
          {AudioEvent::DeliveryOpenBasket, "event:/SFX/sfx_open_delivery_basket"},
          {AudioEvent::StartDeliveryBasket, "event:/SFX/sfx_delivery_start"},
          {AudioEvent::DeliveryCardFlip, "event:/SFX/sfx_flip_delivery_card"},
          {AudioEvent::TakeOutCustomisation, "event:/SFX/sfx_drag_out_furniture"},
          {AudioEvent::DropCustomisation, "event:/SFX/sfx_drop_furniture"},
          {AudioEvent::RemoveCustomisation, "event:/SFX/sfx_remove_furniture"},
          {AudioEvent::CustomerEnter, "event:/SFX/sfx_customer_enter"},
          {AudioEvent::CustomerExit, "event:/SFX/sfx_customer_exit"},
          {AudioEvent::SlideInLong, "event:/UI/UI_slide_in_long"},
          {AudioEvent::SlideOutLong, "event:/UI/UI_slide_out_long"},
          {AudioEvent::SlideInShort, "event:/UI/UI_slide_in_short"},
          {AudioEvent::SlideOutShort, "event:/UI/UI_slide_out_short"},
          {AudioEvent::MatchPerfect, "event:/SFX/sfx_customer_cat_match_perfect"},
          {AudioEvent::MatchNormal, "event:/SFX/sfx_customer_cat_match_normal"},
          {AudioEvent::LevelUp, "event:/Music/Stingers/stg_level_up"},
          {AudioEvent::NewCat, "event:/Music/Stingers/stg_new_cat"},
          {AudioEvent::UpgradeCat, "event:/Music/Stingers/stg_upgrade_cat"},
          {AudioEvent::CollectHearts, "event:/SFX/sfx_collect_hearts"},
          {AudioEvent::CollectCatHearts, "event:/SFX/sfx_collect_cat_hearts"},
          {AudioEvent::SwooshIn, "event:/UI/UI_window_scale_in"},
          {AudioEvent::SwooshOut, "event:/UI/UI_window_scale_out"},
          {AudioEvent::CollectTokens, "event:/SFX/sfx_collect_sc2"},
          {AudioEvent::CollectHC, "event:/SFX/sfx_collect_hc"},
          {AudioEvent::CollectSC, "event:/SFX/sfx_collect_sc1"},
          {AudioEvent::CollectItem, "event:/SFX/sfx_collect_item"},
          {AudioEvent::GoalSuccess, "event:/SFX/sfx_goal_success"},
          {AudioEvent::IconMoveToHUD, "event:/SFX/sfx_icon_move_to_HUD"},
          {AudioEvent::TakeOutCat, "event:/SFX/sfx_drag_cat_from_menu"},
          {AudioEvent::CollectXP, "event:/SFX/sfx_collect_XP"},
          {AudioEvent::Grooming, "event:/SFX/sfx_grooming"},
          {AudioEvent::MakeCoffee, "event:/SFX/sfx_making_coffee"},
          {AudioEvent::MinigameSuccess, "event:/SFX/sfx_minigame_success"},
          {AudioEvent::NextDeliveryItem, "event:/SFX/sfx_next_delivery_item"},
          {AudioEvent::RecycleFurniture, "event:/SFX/sfx_recycle_furniture"},
          {AudioEvent::Scrubbing, "event:/SFX/sfx_scrubbing"},
          {AudioEvent::StirringSugar, "event:/SFX/sfx_stirring_sugar"},
          {AudioEvent::TickUp, "event:/SFX/sfx_tick_up"},
          {AudioEvent::CatNoise, "event:/SFX/sfx_cat_noises"},
          {AudioEvent::ItemPurchased, "event:/SFX/sfx_item_purchased"},
          {AudioEvent::MinigameBlender, "event:/SFX/sfx_minigame_blender"},
          {AudioEvent::MinigameCorrectAction, "event:/SFX/sfx_minigame_correct_action"},
          {AudioEvent::MinigameIncorrectAction, "event:/SFX/sfx_minigame_incorrect_action"},
          {AudioEvent::MinigameSalad, "event:/SFX/sfx_minigame_salad"},
          {AudioEvent::CameraSnap, "event:/SFX/sfx_camera_snap"},
          {AudioEvent::CameraWhirr, "event:/SFX/sfx_camera_whirr"},
          {AudioEvent::Station_001_Selected, "event:/SFX/sfx_select_station_gourmet_feeding"},
          {AudioEvent::Station_002_Selected, "event:/SFX/sfx_select_station_whack_a_mouse"},
          {AudioEvent::Station_003_Selected, "event:/SFX/sfx_select_station_karaoke"},
          {AudioEvent::Station_004_Selected, "event:/SFX/sfx_select_station_yarn_pile"},
          {AudioEvent::Station_005_Selected, "event:/SFX/sfx_select_station_yoga_mat"},
          {AudioEvent::Station_006_Selected, "event:/SFX/sfx_select_station_tree_house"},
          {AudioEvent::AssignCatToStation, "event:/SFX/sfx_drop_cat_on_station"},
          {AudioEvent::LuckyCat_ArmMove, "event:/SFX/sfx_lucky_cat_arm"},
          {AudioEvent::LuckyCat_Button, "event:/SFX/sfx_lucky_cat_button"},
          {AudioEvent::Mouse_Appears, "event:/SFX/sfx_mouse_appears"},
          {AudioEvent::Mouse_RewardGiven, "event:/SFX/sfx_mouse_award _given"},
      } {}

// The scene's values land in the same fields that `Setup` later offers as defaults, so they must
// be loaded before it runs. The multiplier is not among them and starts at 1.
void AudioManager::Fields(Archive& archive) {
    archive("musicVolume", MusicVolume);
    archive("sfxVolume", SFXVolume);
}

void AudioManager::Awake() {
    // The player is injected only where one is bound; elsewhere the sound service works without
    // the advert handlers.
    if (!_videoPlayer) return;
    _videoPlayer->OnStart.Subscribe(this, [this] { OnVideoStarted(); });
    // The event's arguments are dropped, because the volumes must come back whether the video was
    // watched to its end or not.
    _videoPlayer->OnFinish.Subscribe(this, [this](const VideoEventArgs&) { OnVideoFinished(); });
}

void AudioManager::Setup() {
    // The field is its own fallback: with 0.5 from the scene and nothing stored it stays 0.5,
    // while a stored 0.2 replaces it.
    MusicVolume = Preferences::GetFloat(MusicVolumeKey, MusicVolume);
    SFXVolume = Preferences::GetFloat(SfxVolumeKey, SFXVolume);
    // Going through the change method also writes the effects volume to the preferences, so the
    // scene's default is stored on a first start. The music line below sets the bus alone.
    ChangeSFXVolume(SFXVolume);
    Audio::SetBusVolume(_musicBus, MusicVolume * AudioMutliplier);
}

void AudioManager::ChangeMusicVolume(float volume) {
    // The field has to follow every change, since `OnVideoFinished` restores the bus from it and
    // not from the preferences.
    MusicVolume = volume;
    Preferences::SetFloat(MusicVolumeKey, volume);
    Audio::SetBusVolume(_musicBus, volume);
    Preferences::Save();
}

void AudioManager::ChangeSFXVolume(float volume) {
    SFXVolume = volume;
    Preferences::SetFloat(SfxVolumeKey, volume);
    Audio::SetBusVolume(_sfxBus, volume);
    // Saved at once, so that the choice does not depend on a later save.
    Preferences::Save();
}

void AudioManager::ChangeVolumeMutliplier(bool activate) {
    AudioMutliplier = 1;
    Audio::SetBusVolume(_musicBus, MusicVolume);
}

void AudioManager::PlaySFX(AudioEvent audioEvent) {
    // Asking for `NONE` is a normal way to ask for no sound, so it leaves without a warning.
    if (audioEvent == AudioEvent::NONE) return;
    const std::string path = GetEventString(audioEvent);
    // An empty path means that `GetEventString` found no sound and has already logged it.
    if (!path.empty()) Audio::PlayOneShot(path);
}

std::string AudioManager::GetEventString(AudioEvent audioEvent) const {
    if (audioEvent == AudioEvent::NONE) return {};
    // Uses `find` and not the index operator, which would add an empty row for an unknown event
    // and cannot be called in a const method.
    const auto found = _audioLibrary.find(audioEvent);
    if (found != _audioLibrary.end()) return found->second;
    Log::Warning("Could not find audio for event: {0}", EnumName(audioEvent));
    return {};
}

void AudioManager::OnVideoStarted() {
    Log::Info("AudioManager on game paused");
    // The fields keep their values here: an effects volume of 0.5 stays 0.5 while its bus is at 0.
    Audio::SetBusVolume(_sfxBus, 0);
    Audio::SetBusVolume(_musicBus, 0);
}

void AudioManager::OnVideoFinished() {
    // Sets the levels outright instead of undoing a step, so a second call, or one without a start
    // before it, gives the same result.
    Audio::SetBusVolume(_sfxBus, SFXVolume);
    Audio::SetBusVolume(_musicBus, MusicVolume);
}

}  // namespace Purrlane

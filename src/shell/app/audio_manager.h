#pragma once

#include <map>
#include <string>

#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"

namespace Purrlane {

/// The game's one sound service: plays an effect by its `AudioEvent`, and keeps the player's music and effects volumes
/// on their buses and in the preferences. Both buses fall silent while an advert plays.
class VideoPlayer;

class AudioManager : public Component {
public:
    static constexpr const char* SfxBusPath = "bus:/SFX";
    static constexpr const char* MusicBusPath = "bus:/Music";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SfxVolumeKey = "SFXVolume";

    AudioManager();

    void Fields(Archive& archive) override;

    /// Applies the stored volumes, or the scene's when none are stored. Start-up calls it once.
    void Setup();
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    /// The menus call it as screens open and close; the music stays at the player's volume either way.
    void ChangeVolumeMutliplier(bool activate);
    void PlaySFX(AudioEvent audioEvent);
    /// Empty for `NONE`, and for an event that has no sound, which is also a warning.
    std::string GetEventString(AudioEvent audioEvent) const;
    /// While an advert plays, and after it, however it ended.
    void OnVideoStarted();
    void OnVideoFinished();

    float MusicVolume = 0.5f;
    float SFXVolume = 0.5f;
    float AudioMutliplier = 1;

private:
    void Awake() override;

    std::string _sfxBus = SfxBusPath;
    std::string _musicBus = MusicBusPath;
    std::map<AudioEvent, std::string> _audioLibrary;
    /// Only the café has videos.
    Inject<VideoPlayer> _videoPlayer{IfBound};
};

/// Marks the object that carries the sound service in a scene.
class GameAudioToggle : public Component {};

}  // namespace Purrlane

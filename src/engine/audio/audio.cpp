/*
 * Plays sound events through SDL_mixer, with one shared `AudioSystem` behind the functions of
 * `Audio`. Starting an event makes a `Voice`, gives it a mixer channel if one is free, and hands
 * back a weak handle. Once a frame `Step` moves the fades, drops the voices that are over and sets
 * the volume of the rest, so `Stop` and the bus volumes only write numbers for the next step to
 * act on. Without a device the voices take the same path but hold no channel.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr int ChannelCount = 32;
// Both marks are negative, so `Channel >= 0` means a real mixer channel. `NoChannel` is also what
// `Mix_GroupAvailable` returns when all channels are busy.
constexpr int NoChannel = -1;
constexpr int MusicChannel = -2;

struct SoundEvent {
    std::vector<std::string> Files;
    std::string Bus;
    bool Loops = false;
    float Volume = 1;
    std::size_t NextFile = 0;

    void Fields(Archive& archive) {
        archive("files", Files);
        archive("bus", Bus);
        archive("loop", Loops);
        archive("volume", Volume);
    }
};

}  // namespace

// The header declares this type for its weak handle, so it has to stay outside the unnamed
// namespace.
struct Voice {
    SoundEvent Event;
    ObjectId Owner;
    int Channel = NoChannel;
    float Fade = 1;
    /// Per second; 0 until the voice is stopped.
    float FadeRate = 0;
};

namespace {

/// Keeps the voices. The music is streamed; everything else is decoded once and kept.
class AudioSystem : public Object {
public:
    AudioSystem() {
        if (Files::Exists(Assets::PathOf("sound/events.json"))) {
            FromJson(Assets::ReadJson("sound/events.json")["events"], Events);
        }
        _hasDevice = !Host::Current().IsVirtual() && OpenDevice();
        Runtime::On(Phase::EndOfFrame).Subscribe(this, [this] { Step(Time::UnscaledDelta()); });
        Runtime::Current().OnPause.Subscribe(this, &AudioSystem::SetPaused);
    }

    ~AudioSystem() override {
        if (!_hasDevice) return;
        Mix_HaltChannel(-1);
        Mix_FreeMusic(_music);
        for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::weak_ptr<Voice> Play(ObjectId owner, const std::string& path) {
        SoundEvent* event = Events.Find(path);
        if (!event || event->Files.empty()) {
            Log::Warning("There is no sound event \"{0}\"", path);
            return {};
        }
        const auto voice = std::make_shared<Voice>(*event, owner);
        // Variants take turns, so that the same mew is never heard twice running.
        const std::string& file = event->Files[event->NextFile++ % event->Files.size()];
        if (_hasDevice) Sound(*voice, Assets::PathOf("sound/" + file));
        _voices.push_back(voice);
        OnPlayed.Raise(path);
        return voice;
    }

    float& BusVolume(const std::string& bus) { return _busVolumes.try_emplace(bus, 1.0f).first->second; }

    void Step(float seconds) {
        std::erase_if(_voices, [&](const auto& voice) {
            voice->Fade -= voice->FadeRate * seconds;
            const bool hasRunOut = !voice->Event.Loops && (voice->Channel < 0 || !Mix_Playing(voice->Channel));
            // A one-shot without a channel runs out in the next step, while a loop without one
            // stays until it is stopped or its owner dies. The owner counts only while no fade is
            // running: a sound that its owner stopped with a fade still fades to the end after the
            // owner is destroyed.
            const bool isOver = hasRunOut || voice->Fade <= 0 || (!voice->Owner.IsAlive() && voice->FadeRate == 0);
            isOver ? Halt(*voice) : ApplyVolume(*voice);
            return isOver;
        });
    }

    OrderedMap<std::string, SoundEvent> Events;
    Event<const std::string&> OnPlayed;

private:
    static bool OpenDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return Mix_AllocateChannels(ChannelCount) > 0;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        Log::Info("No audio device, so the game is silent: {0}", SDL_GetError());
        return false;
    }

    void Sound(Voice& voice, const std::string& file) {
        const bool isMusic = voice.Event.Loops && voice.Event.Bus == "bus:/Music";
        const int channel = isMusic ? MusicChannel : Mix_GroupAvailable(-1);
        if (channel == NoChannel) return;
        // A finished voice may hold this channel until the next step, and replaced music would
        // still hold `MusicChannel`. Taking the channel away keeps their later volume changes and
        // halts off the new sound.
        for (const auto& other : _voices) {
            if (other->Channel == channel) other->Channel = NoChannel;
        }
        voice.Channel = channel;
        // A channel keeps the volume of its last sound, perhaps faded almost to 0, so the volume
        // is set before the new sound starts.
        ApplyVolume(voice);

        bool isPlaying = false;
        if (isMusic) {
            Mix_FreeMusic(std::exchange(_music, Mix_LoadMUS(file.c_str())));
            isPlaying = _music && Mix_PlayMusic(_music, -1) == 0;
        } else {
            Mix_Chunk*& chunk = _chunks[file];
            if (!chunk) chunk = Mix_LoadWAV(file.c_str());
            isPlaying = chunk && Mix_PlayChannel(channel, chunk, voice.Event.Loops ? -1 : 0) >= 0;
        }
        if (!isPlaying) Log::Warning("Could not play {0}: {1}", file, Mix_GetError());
    }

    // An event of volume 0.5 on a bus at 0.5, not fading, gets 128 * 0.5 * 1 * 0.5 = 32.
    void ApplyVolume(const Voice& voice) {
        const int volume =
            Math::RoundToInt(MIX_MAX_VOLUME * voice.Event.Volume * voice.Fade * BusVolume(voice.Event.Bus));
        if (voice.Channel == MusicChannel) Mix_VolumeMusic(volume);
        if (voice.Channel >= 0) Mix_Volume(voice.Channel, volume);
    }

    static void Halt(const Voice& voice) {
        if (voice.Channel == MusicChannel) Mix_HaltMusic();
        if (voice.Channel >= 0) Mix_HaltChannel(voice.Channel);
    }

    // `Mix_Pause` does not reach the music, hence the second pair of calls. `Mix_Playing` still
    // counts a paused channel as playing, so `Step` keeps its voice.
    void SetPaused(bool isPaused) const {
        if (!_hasDevice) return;
        isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    bool _hasDevice = false;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::map<std::string, float> _busVolumes;
    std::map<std::string, Mix_Chunk*> _chunks;
    Mix_Music* _music = nullptr;
};

AudioSystem& System() {
    return Runtime::Get<AudioSystem>();
}

}  // namespace

bool SoundInstance::IsPlaying() const {
    const auto voice = _voice.lock();
    return voice && voice->Fade > 0;
}

// With 0.5 seconds the rate is 2 per second, so a full fade takes half a second. Without a fade
// the sound is halted in the next step, though `IsPlaying` is false at once.
void SoundInstance::Stop(float fadeSeconds) const {
    const auto voice = _voice.lock();
    if (!voice) return;
    if (fadeSeconds > 0) {
        voice->FadeRate = 1 / fadeSeconds;
    } else {
        voice->Fade = 0;
    }
}

// The audio system itself is the owner, so the end of a scene object does not cut the sound short.
void Audio::PlayOneShot(const std::string& eventPath) {
    Start(&System(), eventPath);
}

SoundInstance Audio::Start(const Object* owner, const std::string& eventPath) {
    return SoundInstance(System().Play(owner->Id(), eventPath));
}

bool Audio::HasEvent(const std::string& eventPath) {
    return System().Events.contains(eventPath);
}

void Audio::SetBusVolume(const std::string& busPath, float volume) {
    System().BusVolume(busPath) = Math::Clamp01(volume);
}

float Audio::BusVolume(const std::string& busPath) {
    return System().BusVolume(busPath);
}

Event<const std::string&>& Audio::OnPlayed() {
    return System().OnPlayed;
}

REGISTER_COMPONENT(SoundEmitter);

void SoundEmitter::Fields(Archive& archive) {
    archive("event", _event);
    archive("fadeSeconds", _fadeSeconds);
    // Checked after reading, so that a misspelt path fails while the component is loaded and not
    // when it is enabled.
    if (!Audio::HasEvent(_event)) throw JsonError(Format("there is no sound event \"{0}\"", _event));
}

}  // namespace Engine

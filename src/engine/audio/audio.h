#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

struct Voice;

/// A sound that was started. A looping one plays until it is stopped or its owner is destroyed.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::weak_ptr<Voice> voice) : _voice(std::move(voice)) {}

    bool IsPlaying() const;
    void Stop(float fadeSeconds = 0) const;

private:
    std::weak_ptr<Voice> _voice;
};

/// Plays the sound events that the bake lists, by their paths. With no audio device, or on a virtual clock, everything
/// works alike but silently. Sound stops while the game is paused.
namespace Audio {

/// One-shots overlap. A path that names no event is a warning.
void PlayOneShot(const std::string& eventPath);
SoundInstance Start(const Object* owner, const std::string& eventPath);
bool HasEvent(const std::string& eventPath);

/// From 0 to 1. The buses are "bus:/SFX" and "bus:/Music".
void SetBusVolume(const std::string& busPath, float volume);
float BusVolume(const std::string& busPath);

/// Raised with the path of every event that is started.
Event<const std::string&>& OnPlayed();

}  // namespace Audio

/// Plays an event, usually a loop, for as long as it is enabled. Fields: `event`, `fadeSeconds`.
class SoundEmitter : public Component {
public:
    void Fields(Archive& archive) override;

private:
    void OnEnable() override { _sound = Audio::Start(this, _event); }
    void OnDisable() override { _sound.Stop(_fadeSeconds); }

    std::string _event;
    float _fadeSeconds = 0.5f;
    SoundInstance _sound;
};

}  // namespace Engine

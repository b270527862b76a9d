/*
 * Checks when sounds end and what they log, taking event paths from the baked list in
 * sound/events.json. The first test uses the fixture's clock to time a looping sound, while the
 * second builds its own Host and Runtime and plays the whole list under two audio drivers.
 */
#include "engine/audio/audio.h"

#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

std::string FirstEvent(bool loops) {
    const Json list = Assets::ReadJson("sound/events.json");
    for (const auto& [path, event] : list["events"].AsObject()) {
        if (event["loop"].AsBool() == loops) return path;
    }
    return {};
}

using AudioTest = EngineTest;

TEST_F(AudioTest, ALoopFadesOutOrEndsWithItsOwner) {
    auto owner = std::make_unique<Object>();
    const SoundInstance faded = Audio::Start(&_owner, FirstEvent(true));
    const SoundInstance orphan = Audio::Start(owner.get(), FirstEvent(true));
    RunFor(5);
    // A fade of one second: the sound is still heard after 0.9 seconds and over after 1.1.
    faded.Stop(1);
    owner.reset();
    RunFor(0.9f);
    EXPECT_TRUE(faded.IsPlaying());
    EXPECT_FALSE(orphan.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(faded.IsPlaying());

    Audio::PlayOneShot("event:/nothing");
    EXPECT_EQ(Logged(LogType::Warning).size(), 1u);
}

TEST(AudioOnARealClock, TheMixerPlaysEveryBakedEventAndNoDeviceIsNoFault) {
    for (const std::string driver : {"dummy", "missing"}) {
        // Set before Host and Runtime are built, since SDL reads the variable when its audio
        // starts.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const Host host;
        Runtime runtime;
        Object owner;
        // With either driver, a warning or an error logged while this listener lives fails the
        // test.
        const LogListener listener([](const LogLine& line) { EXPECT_EQ(line.Type, LogType::Log) << line.Text; });
        const Json list = Assets::ReadJson("sound/events.json");
        for (const auto& [path, event] : list["events"].AsObject()) {
            const SoundInstance sound = Audio::Start(&owner, path);
            runtime.Frame();
            if (event["loop"].AsBool()) EXPECT_TRUE(sound.IsPlaying()) << path;
            sound.Stop();
        }
    }
}

}  // namespace
}  // namespace Engine

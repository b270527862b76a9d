/*
 * Plays the game's sound events and changes the player's volumes, then compares the sounds
 * recorded by the widget fixture and the levels of the music and effects buses. One test walks
 * through the whole event table; the other follows the volumes through an advert and a restart of
 * the engine.
 */
#include "shell/app/audio_manager.h"

#include "engine/os/preferences.h"
#include "shell/ui/widget_test.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public WidgetTest {
protected:
    AudioManager& Sound() { return *ComponentAt<AudioManager>("Audio"); }
};

TEST_F(AudioManagerTest, EveryEventButTheFirstTwoPlaysABakedSoundOnce) {
    LoadUi("");
    // Walking the enum's own table means that a newly added event is checked without touching this
    // test.
    for (const auto& entry : EnumTable::Of<AudioEvent>().Entries) {
        const auto audioEvent = static_cast<AudioEvent>(entry.Value);
        if (audioEvent == AudioEvent::NONE || audioEvent == AudioEvent::BGM) continue;
        const std::string path = Sound().GetEventString(audioEvent);
        EXPECT_TRUE(Audio::HasEvent(path)) << entry.Name << " plays \"" << path << "\", which was never baked";
        Played.clear();
        Sound().PlaySFX(audioEvent);
        EXPECT_THAT(Played, ElementsAre(path)) << entry.Name;
    }

    Played.clear();
    Sound().PlaySFX(AudioEvent::NONE);
    Sound().PlaySFX(AudioEvent::BGM);
    Sound().PlaySFX(AudioEvent::BGM);
    EXPECT_THAT(Played, IsEmpty());
    // Each BGM call warns, while NONE stays silent. The exact list also shows that no event in the
    // loop above gave a warning.
    EXPECT_THAT(Logged(LogType::Warning),
                ElementsAre("Could not find audio for event: BGM", "Could not find audio for event: BGM"));
}

TEST_F(AudioManagerTest, TheVolumesAreThePlayersOwnAndOutlastTheRunAndTheAdverts) {
    LoadUi("");
    Sound().Setup();
    EXPECT_EQ(Audio::BusVolume("bus:/Music"), 0.5f);
    EXPECT_EQ(Audio::BusVolume("bus:/SFX"), 0.5f);
    // Setup on a first run stores the effects volume but not the music volume, although both buses
    // start at 0.5.
    EXPECT_TRUE(Preferences::HasKey("SFXVolume"));
    EXPECT_FALSE(Preferences::HasKey("MusicVolume"));

    Sound().ChangeMusicVolume(0.2f);
    Sound().ChangeSFXVolume(0.8f);
    EXPECT_EQ(Audio::BusVolume("bus:/Music"), 0.2f);
    EXPECT_EQ(Audio::BusVolume("bus:/SFX"), 0.8f);

    // The advert silences the buses only; the player's chosen volumes must survive for
    // OnVideoFinished to bring back.
    Sound().OnVideoStarted();
    EXPECT_EQ(Audio::BusVolume("bus:/Music"), 0);
    EXPECT_EQ(Audio::BusVolume("bus:/SFX"), 0);
    Sound().OnVideoFinished();
    for (const bool isOpening : {true, false}) Sound().ChangeVolumeMutliplier(isOpening);
    EXPECT_EQ(Audio::BusVolume("bus:/Music"), 0.2f);
    EXPECT_EQ(Audio::BusVolume("bus:/SFX"), 0.8f);

    RestartEngine();
    LoadUi("");
    Sound().Setup();
    // 0.2 differs from the first-run 0.5, so it can only have come from what was saved before the
    // restart.
    EXPECT_EQ(Sound().MusicVolume, 0.2f);
    EXPECT_EQ(Audio::BusVolume("bus:/Music"), 0.2f);
    EXPECT_EQ(Audio::BusVolume("bus:/SFX"), 0.8f);
}

}  // namespace
}  // namespace Purrlane

/*
 * Exercises a fighter's own sound player on a headless engine: each test builds a fighter object,
 * hands its component a list of sounds and inspects the audio sources that come out of it.
 * InitAudio has to run before anything can play, and it is also where the saved sound switch is
 * taken over, so a test that wants a muted fighter flips the switch first. The tests address
 * sources by list position, which ties them to the order of the shared helper list. Fades and
 * pauses move on only by the engine steps a test takes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_source.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"
#include "ui/audio_handle.hpp"
#include "ui/sound_bank.hpp"

namespace aura {
namespace {

// The default volume of 0.8 is the level a restarted sound must return to in the fade tests.
SoundData Entry(SoundIndex index, std::string clip, bool loop = false, float volume = 0.8f) {
    SoundData data;
    data.soundIndex = index;
    data.clip = std::move(clip);
    data.isLoop = loop;
    data.volume = volume;
    return data;
}

// The order is relied on below: position 0 loops, position 1 is the hit that level swaps replace,
// and position 2 carries its own volume of 0.6.
std::vector<SoundData> Level1() {
    return {Entry(SoundIndex::KI_CHARGE_LOOP, "sfx_ki_charge_loop", true), Entry(SoundIndex::HIT_1, "sfx_hit_1"),
            Entry(SoundIndex::FINAL_SKILL_LAUNCH, "sfx_final_skill_launch", false, 0.6f)};
}

class AudioHandleTest : public testing::Test {
protected:
    // The reference points into an object made by the fixture's engine, so it must not be kept
    // beyond the test.
    AudioHandle& MakeFighter(const char* name = "Ardan") {
        GameObject* body = engine->CreateGameObject(name);
        AudioHandle* handle = body->AddComponent<AudioHandle>();
        handle->InitAudio(Level1());
        return *handle;
    }
    // Neither the position nor the source pointer is checked, so this must not be used on a muted
    // fighter, whose list is empty.
    static platform::AudioSource& Source(AudioHandle& handle, int i) {
        return *handle.sounds[static_cast<std::size_t>(i)].source;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<platform::Engine> engine = testing_support::MakeHeadlessEngine();
};

TEST_F(AudioHandleTest, InitAudioMakesOneNamedSourcePerEntryWithItsClipAndLooping) {
    AudioHandle& handle = MakeFighter();
    ASSERT_EQ(handle.sounds.size(), 3u);
    EXPECT_FALSE(handle.isMute);
    EXPECT_EQ(Source(handle, 2).gameObject().name(), "Ardan_sound_2");
    EXPECT_EQ(Source(handle, 2).gameObject().transform().Parent(), &handle.transform());
    ASSERT_TRUE(Source(handle, 1).clip());
    EXPECT_EQ(Source(handle, 1).clip()->Name(), "sfx_hit_1");
    EXPECT_TRUE(Source(handle, 0).loop());
    EXPECT_FALSE(Source(handle, 1).loop());
}

TEST_F(AudioHandleTest, PlayAndStopReachTheFirstSoundOfTheIndexOnly) {
    AudioHandle& handle = MakeFighter();
    handle.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    EXPECT_TRUE(Source(handle, 2).IsPlaying());
    EXPECT_FLOAT_EQ(Source(handle, 2).volume(), 0.6f);
    EXPECT_FALSE(Source(handle, 0).IsPlaying());
    handle.PlaySound(SoundIndex::TELEPORT);  // not in the list
    handle.StopSound(SoundIndex::FINAL_SKILL_LAUNCH);
    EXPECT_FALSE(Source(handle, 2).IsPlaying());
}

TEST_F(AudioHandleTest, FighterMadeWhileMutedStaysSilentAfterTheSwitchTurnsOn) {
    // The switch goes off before the fighter is built because InitAudio fixes its mute state;
    // turning the switch on later does not change it.
    DataManager::I()->isSoundOn(false);
    AudioHandle& muted = MakeFighter("Muted");
    EXPECT_TRUE(muted.isMute);
    EXPECT_TRUE(muted.sounds.empty());
    EXPECT_EQ(muted.gameObject().transform().Children().size(), 0u);
    DataManager::I()->isSoundOn(true);
    muted.PlaySound(SoundIndex::HIT_1);
    // Loading a level list must not create the sources that InitAudio left out, and pausing must
    // cope with the empty list.
    muted.LoadAudio(Level1());
    muted.PauseSound(SoundIndex::None);
    EXPECT_TRUE(muted.sounds.empty());
    // The next fighter made hears the switch.
    AudioHandle& loud = MakeFighter("Loud");
    EXPECT_FALSE(loud.isMute);
    loud.PlaySound(SoundIndex::HIT_1);
    EXPECT_TRUE(Source(loud, 1).IsPlaying());
}

TEST_F(AudioHandleTest, PauseSoundPausesEverySoundWhateverTheIndexAndResumeContinues) {
    AudioHandle& handle = MakeFighter();
    handle.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    Steps(3);
    // TELEPORT is not in the list, yet both playing sounds must stop advancing.
    handle.PauseSound(SoundIndex::TELEPORT);
    EXPECT_FALSE(Source(handle, 0).IsPlaying());
    EXPECT_FALSE(Source(handle, 2).IsPlaying());
    // Ten more frames are about a third of a second, so a sound still running would miss the 0.01
    // tolerance by far.
    const double held = Source(handle, 2).Time();
    Steps(10);
    EXPECT_NEAR(Source(handle, 2).Time(), held, 0.01);
    handle.ResumeSound(SoundIndex::None);
    EXPECT_TRUE(Source(handle, 0).IsPlaying());
    EXPECT_TRUE(Source(handle, 2).IsPlaying());
}

TEST_F(AudioHandleTest, StopSoundSmoothFadesOverFourTenthsThenStops) {
    AudioHandle& handle = MakeFighter();
    handle.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    handle.StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Half of the 0.4 s fade has passed, so a volume starting at 0.8 should be near 0.4; the
    // bounds leave room for a frame either way. Seven more frames bring the total to 13, about
    // 0.43 s, just past the end.
    Steps(6);  // 0.2 s
    EXPECT_TRUE(Source(handle, 0).IsPlaying());
    EXPECT_GT(Source(handle, 0).volume(), 0.2f);
    EXPECT_LT(Source(handle, 0).volume(), 0.6f);
    Steps(7);
    EXPECT_FALSE(Source(handle, 0).IsPlaying());
}

TEST_F(AudioHandleTest, PlayDuringASmoothStopCancelsTheFadeAndRestartsAtFullVolume) {
    AudioHandle& handle = MakeFighter();
    handle.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    // Playing for half a second first makes the later position check meaningful: only a restart
    // can bring the time back under 0.05.
    Steps(15);
    handle.StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    Steps(6);
    handle.PlaySound(SoundIndex::KI_CHARGE_LOOP);
    EXPECT_FLOAT_EQ(Source(handle, 0).volume(), 0.8f);
    EXPECT_LT(Source(handle, 0).Time(), 0.05);
    Steps(30);  // well past where the abandoned fade would have stopped it
    EXPECT_TRUE(Source(handle, 0).IsPlaying());
    EXPECT_FLOAT_EQ(Source(handle, 0).volume(), 0.8f);
}

TEST_F(AudioHandleTest, LoadAudioSwapsClipsOnTheSameSources) {
    AudioHandle& handle = MakeFighter();
    // Keeping the address shows that the source itself survives the swap, not just that an equal
    // one exists.
    platform::AudioSource* before = &Source(handle, 1);
    std::vector<SoundData> level2 = Level1();
    level2[1] = Entry(SoundIndex::HIT_1, "sfx_hit_4");
    level2[0].isLoop = false;
    handle.LoadAudio(level2);
    EXPECT_EQ(&Source(handle, 1), before);
    EXPECT_EQ(Source(handle, 1).clip()->Name(), "sfx_hit_4");
    EXPECT_FALSE(Source(handle, 0).loop());
}

TEST_F(AudioHandleTest, ALevelListOfAnotherLengthIsLoggedAndOnlyCommonEntriesChange) {
    AudioHandle& handle = MakeFighter();
    testing_support::LogCapture log;
    // One entry meets three sources: position 0 takes the new clip, position 1 keeps its old one,
    // and the log names the fighter.
    handle.LoadAudio({Entry(SoundIndex::KI_CHARGE_LOOP, "sfx_hit_2")});
    EXPECT_EQ(Source(handle, 0).clip()->Name(), "sfx_hit_2");
    EXPECT_EQ(Source(handle, 1).clip()->Name(), "sfx_hit_1");
    EXPECT_TRUE(log.Contains("Ardan"));
}

TEST_F(AudioHandleTest, UnknownClipNameIsLoggedAndSilent) {
    // The capture starts before InitAudio because clip names are looked up there.
    testing_support::LogCapture log;
    GameObject* body = engine->CreateGameObject("Odd");
    AudioHandle* handle = body->AddComponent<AudioHandle>();
    handle->InitAudio({Entry(SoundIndex::JUMP, "sfx_jumpp"), Entry(SoundIndex::ATK_1, "")});
    EXPECT_FALSE(Source(*handle, 0).clip());
    EXPECT_FALSE(Source(*handle, 1).clip());
    EXPECT_TRUE(log.Contains("sfx_jumpp"));
    // The source exists without a clip, so a play request must leave it idle.
    handle->PlaySound(SoundIndex::JUMP);
    EXPECT_FALSE(Source(*handle, 0).IsPlaying());
}

}  // namespace
}  // namespace aura

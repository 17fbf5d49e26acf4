/*
 * Checks the menu sound and music player by filling its lists, letting an engine step create a
 * source for each entry, and reading those sources after play and stop calls. The lists must be
 * filled before that first step, since the sources are made from what they hold at start.
 * Interface sounds play once and music loops, while a single remembered track decides what
 * StopMusic acts on. The saved sound and music switches are consulted on each play request, so a
 * flip affects the next request and leaves a playing track alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_source.hpp"
#include "save/data_manager.hpp"
#include "support/test_engine.hpp"
#include "ui/audio_manager.hpp"
#include "ui/sound_bank.hpp"

namespace aura {
namespace {

// Makes a mono clip of constant level at 8000 samples a second, so one second is 8000 samples and
// five seconds are 40000. No asset file is needed.
std::shared_ptr<const platform::AudioClip> Tone(const char* name, float seconds = 1.0f) {
    return platform::AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.3f), 1,
                                       8000);
}

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The engine member is already built when SetUp runs, so the manager is fetched with an
        // engine in place.
        manager = AudioManager::I();
        MenuSound click;
        click.soundIndex = MenuSoundIndex::CLICK;
        click.clip = Tone("click");
        MenuSound ko;
        ko.soundIndex = MenuSoundIndex::KO;
        ko.clip = Tone("ko");
        // The playback test reads this value back from the source to show that the entry's own
        // volume is applied.
        ko.volume = 0.9f;
        manager->sounds = {click, ko};
        Music main;
        main.musicIndex = MusicIndex::MAIN;
        // Five seconds is longer than any stepping done here, so a track cannot loop round and
        // upset a comparison of times.
        main.clip = Tone("main", 5.0f);
        Music battle;
        battle.musicIndex = MusicIndex::BATTLE_0;
        battle.clip = Tone("battle", 5.0f);
        manager->musics = {main, battle};
        engine->Step();  // the manager starts and makes its sources
    }

    // Valid only after the step in SetUp, which is what fills the source pointers.
    platform::AudioSource& SoundSource(int i) { return *manager->sounds[static_cast<std::size_t>(i)].source; }
    platform::AudioSource& MusicSource(int i) { return *manager->musics[static_cast<std::size_t>(i)].source; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<platform::Engine> engine = testing_support::MakeHeadlessEngine();
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, StartGivesEveryEntryANamedChildSource) {
    ASSERT_TRUE(manager->sounds[1].source);
    EXPECT_EQ(SoundSource(0).gameObject().name(), "sound_0");
    EXPECT_EQ(SoundSource(1).gameObject().name(), "sound_1");
    EXPECT_EQ(MusicSource(1).gameObject().name(), "music_1");
    EXPECT_EQ(SoundSource(1).gameObject().transform().Parent(), &manager->transform());
    // Compares the clip handles, so the source has to share the entry's clip.
    EXPECT_EQ(SoundSource(1).clip(), manager->sounds[1].clip);
    EXPECT_FALSE(SoundSource(0).loop());
    EXPECT_TRUE(MusicSource(0).loop());
}

TEST_F(AudioManagerTest, PlaySoundPlaysTheMatchingEntryAtItsSettings) {
    manager->PlaySound(MenuSoundIndex::KO);
    EXPECT_TRUE(SoundSource(1).IsPlaying());
    EXPECT_FLOAT_EQ(SoundSource(1).volume(), 0.9f);
    EXPECT_FALSE(SoundSource(0).IsPlaying());
}

TEST_F(AudioManagerTest, PlaySoundOfAnIndexWithoutEntryPlaysNothing) {
    // VICTORY is a real index, but the fixture lists only CLICK and KO.
    manager->PlaySound(MenuSoundIndex::VICTORY);
    manager->PlaySound(MenuSoundIndex::None);
    EXPECT_FALSE(SoundSource(0).IsPlaying());
    EXPECT_FALSE(SoundSource(1).IsPlaying());
}

TEST_F(AudioManagerTest, SoundSwitchOffSilencesInterfaceSoundsAndOnRestoresThem) {
    DataManager::I()->isSoundOn(false);
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_FALSE(SoundSource(0).IsPlaying());
    DataManager::I()->isSoundOn(true);
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_TRUE(SoundSource(0).IsPlaying());
}

TEST_F(AudioManagerTest, PlayMusicRestartsTheCurrentTrackFromTheBeginning) {
    manager->PlayMusic(MusicIndex::MAIN);
    Steps(30);
    const double later = MusicSource(0).Time();
    // Shows the track has really advanced, so that the smaller time after the second call proves a
    // restart.
    EXPECT_GT(later, 0.5);
    manager->PlayMusic(MusicIndex::MAIN);
    EXPECT_LT(MusicSource(0).Time(), later);
    EXPECT_TRUE(MusicSource(0).IsPlaying());
    EXPECT_EQ(manager->currentMusic, MusicIndex::MAIN);
}

TEST_F(AudioManagerTest, PlayMusicLeavesAnotherTrackPlayingAndStopMusicStopsOnlyTheCurrent) {
    manager->PlayMusic(MusicIndex::MAIN);
    // Starting the battle track moves currentMusic without stopping the main one, so StopMusic
    // then reaches position 1 and leaves position 0 playing.
    manager->PlayMusic(MusicIndex::BATTLE_0);
    EXPECT_TRUE(MusicSource(0).IsPlaying());
    EXPECT_EQ(manager->currentMusic, MusicIndex::BATTLE_0);
    manager->StopMusic();
    EXPECT_FALSE(MusicSource(1).IsPlaying());
    EXPECT_TRUE(MusicSource(0).IsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchOffStartsNothingButStopMusicStillStops) {
    manager->PlayMusic(MusicIndex::MAIN);
    DataManager::I()->isMusicOn(false);
    manager->PlayMusic(MusicIndex::BATTLE_0);
    EXPECT_FALSE(MusicSource(1).IsPlaying());
    // A refused request must not replace the remembered track; otherwise the StopMusic below would
    // aim at the battle music and leave the main track playing.
    EXPECT_EQ(manager->currentMusic, MusicIndex::MAIN);
    EXPECT_TRUE(MusicSource(0).IsPlaying()) << "the switch alone does not stop a playing track";
    manager->StopMusic();
    EXPECT_FALSE(MusicSource(0).IsPlaying());
}

TEST(AudioManagerBankTest, ShippedEntriesCoverEveryIndexAndMusicIsMadeOnFirstPlay) {
    auto engine = testing_support::MakeHeadlessEngine();
    AudioManager* manager = AudioManager::I();
    // The shipped lists go in before the first step, so the sources are made from them.
    manager->sounds = SoundBank::I().MenuSounds();
    manager->musics = SoundBank::I().Musics();
    ASSERT_EQ(manager->sounds.size(), std::size(kMenuSoundIndices));
    ASSERT_EQ(manager->musics.size(), std::size(kMusicIndices));
    for (const MenuSound& entry : manager->sounds) EXPECT_TRUE(entry.clip) << SoundBank::ClipName(entry.soundIndex);
    engine->Step();
    // Unlike the menu sounds, which have their clips from the outset, a music source stays without
    // one until its track is first played.
    EXPECT_FALSE(manager->musics[0].source->clip());
    manager->PlayMusic(MusicIndex::MAIN);
    ASSERT_TRUE(manager->musics[0].source->clip());
    EXPECT_EQ(manager->musics[0].source->clip()->Name(), "music_main");
    EXPECT_TRUE(manager->musics[0].source->IsPlaying());
}

}  // namespace
}  // namespace aura

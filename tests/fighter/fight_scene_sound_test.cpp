// What the fight scene plays and keeps silent: its music track, the pooled effect sounds under the
// sound switch as it stood when the scene was made, and the fighters' sounds held over a pause.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fight_scene_fixture.hpp"
#include "fighter/auto_play_audio.hpp"
#include "fighter/effect_pool.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/system/haptics.hpp"
#include "support/test_engine.hpp"
#include "ui/audio_handle.hpp"
#include "ui/audio_manager.hpp"
#include "ui/sound_bank.hpp"

namespace fighter_testing {
namespace {

using aura::MusicIndex;
using aura::SoundIndex;

// Null when the list has no such track. The result points into audio.musics, so look it up again
// after that list is replaced.
const aura::Music* Track(aura::AudioManager& audio, MusicIndex index) {
    for (const aura::Music& music : audio.musics) {
        if (music.musicIndex == index) return &music;
    }
    return nullptr;
}

// A missing track or one without a source counts as silent. An expectation of silence therefore
// proves little unless the track was seen playing before.
bool Playing(const aura::Music* track) { return track && track->source && track->source->IsPlaying(); }

/// The shipped tracks take seconds to synthesize; which one plays is all these tests look at, so each
/// gets a short tone of its own instead.
void UseShortTracks(aura::AudioManager& audio, platform::Engine& engine) {
    // As many samples as the mixer takes in a second, so each clip lasts one second at whatever
    // rate the backend runs. Call this before a track is started, or the shipped clip is the one
    // in use.
    const int rate = engine.Audio().SampleRate();
    for (aura::Music& music : audio.musics) {
        music.clip = platform::AudioClip::Create(music.clipName, std::vector<float>(static_cast<size_t>(rate), 0.1f), 1, rate);
    }
}

// --- music

struct MusicCase {
    const char* name;
    int draw;
    MusicIndex track;
};

class FightSceneMusic : public FightSceneFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(FightSceneMusic, TheFirstDrawPicksTheBattleTrack) {
    const MusicCase& c = GetParam();
    // The fixture turns music off, so it has to be switched on again before the scene is built.
    aura::DataManager::I()->isMusicOn(true);
    BuildScene();
    // Replaced between the build, which creates the manager, and the first Step, which picks the
    // track. The range asked for is ignored and each draw gets the same number.
    manager->drawSource = [draw = c.draw](int) { return draw; };
    aura::AudioManager* audio = aura::AudioManager::I();
    UseShortTracks(*audio, *engine);
    Step();
    EXPECT_EQ(audio->currentMusic, c.track);
    EXPECT_TRUE(Playing(Track(*audio, c.track)));
}

INSTANTIATE_TEST_SUITE_P(Draws, FightSceneMusic,
                         ::testing::Values(MusicCase{"Zero", 0, MusicIndex::BATTLE_0},
                                           MusicCase{"One", 1, MusicIndex::BATTLE_1},
                                           MusicCase{"Two", 2, MusicIndex::BATTLE_2}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

class FightSceneKeptAudio : public FightSceneFixture {};

TEST_F(FightSceneKeptAudio, AnAudioPlayerKeptAcrossTheLoadStopsTheMenuTrackForTheFightsOwn) {
    aura::DataManager::I()->isMusicOn(true);
    GameObject* kept = engine->CreateGameObject("AudioManager");
    auto* audio = kept->AddComponent<aura::AudioManager>();
    audio->musics = aura::SoundBank::I().Musics();
    UseShortTracks(*audio, *engine);
    Step();
    audio->PlayMusic(MusicIndex::MAIN);
    // Makes sure that the menu track is really running; without this, the check below that it has
    // stopped would also pass for a track that never started.
    ASSERT_TRUE(Playing(Track(*audio, MusicIndex::MAIN)));

    BuildScene();
    manager->drawSource = [](int) { return 0; };
    Step();
    // The kept player must be the one the scene uses. `audio` still points to it, so the two
    // checks below read the same object that played the menu track.
    EXPECT_EQ(engine->FindObjectsOfType<aura::AudioManager>().size(), 1u) << "no second audio player";
    EXPECT_FALSE(Playing(Track(*audio, MusicIndex::MAIN)));
    EXPECT_TRUE(Playing(Track(*audio, MusicIndex::BATTLE_0)));
}

// --- pooled effect sounds

struct MuteCase {
    const char* name;
    bool soundOnAtBuild;
    bool soundOnLater;  ///< the switch as the player sets it during the fight
    // Equals soundOnAtBuild in all four rows; soundOnLater makes no difference.
    bool heard;
};

class FightSceneMute : public FightSceneFixture, public ::testing::WithParamInterface<MuteCase> {};

// The switch is set once before the build and again after the opening, and the effect is spawned
// only after the second change, so the rows where the two values differ show which one counts.
TEST_P(FightSceneMute, TheSwitchAsTheSceneWasMadeDecidesForTheWholeScene) {
    const MuteCase& c = GetParam();
    aura::DataManager::I()->isSoundOn(c.soundOnAtBuild);
    BuildScene();
    EXPECT_EQ(manager->isMute, !c.soundOnAtBuild);
    // A pooled effect that plays a sound, as the effect templates that carry one are set up.
    const auto clip = aura::SoundBank::I().Clip(SoundIndex::TELEPORT);
    // The factory may run long after this statement, so it holds its own copy of the clip handle.
    // isMuted receives the function itself, not its present answer.
    aura::FightEffectPool(*engine).RegisterTemplate("sfx_teleport", [clip](platform::Engine& e) {
        GameObject* object = e.CreateGameObject("sfx_teleport");
        auto* audio = object->AddComponent<aura::AutoPlayAudio>();
        audio->clip = clip;
        audio->isMuted = &aura::InGameManager::IsMuted;
        return object;
    });
    StepThroughOpening();
    aura::DataManager::I()->isSoundOn(c.soundOnLater);

    // The second spawn comes 90 frames (3 s) after the first, so the answer has to hold for later
    // uses of the effect as well.
    for (int spawn = 0; spawn < 2; ++spawn) {
        GameObject* effect = aura::FightEffectPool(*engine).Spawn("sfx_teleport", {});
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetComponent<aura::AutoPlayAudio>()->Source()->IsPlaying(), c.heard) << "spawn " << spawn;
        Step(3 * kFrameRate);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, FightSceneMute,
                         ::testing::Values(MuteCase{"OnThroughout", true, true, true},
                                           MuteCase{"OffThroughout", false, false, false},
                                           MuteCase{"SwitchedOnDuringTheFight", false, true, false},
                                           MuteCase{"SwitchedOffDuringTheFight", true, false, true}),
                         [](const ::testing::TestParamInfo<MuteCase>& info) { return std::string(info.param.name); });

// A plain TEST with an engine but no fight scene: IsMuted is static and has to answer even when
// there is no manager to ask.
TEST(FightSceneMuteFlag, NoFightIsNeverMuted) {
    auto engine = testing_support::MakeHeadlessEngine();
    EXPECT_FALSE(aura::InGameManager::IsMuted());
}

// --- pause

class FightScenePause : public FightSceneFixture {
protected:
    // Null means either no audio handle or no such sound in it, so callers check the result before
    // using it.
    static const platform::AudioSource* ChargeLoop(const aura::BaseCharacter& fighter) {
        const aura::AudioHandle* handle = fighter.audioHandle.Get();
        if (!handle) return nullptr;
        for (const aura::Sound& sound : handle->sounds) {
            if (sound.soundData.soundIndex == SoundIndex::KI_CHARGE_LOOP) return sound.source.Get();
        }
        return nullptr;
    }
};

TEST_F(FightScenePause, PauseAndResumeReachBothFighters) {
    // Keeps the computer from attacking, so no blow disturbs the sounds while they are compared.
    MakeAiPassive();
    BuildScene();
    StepThroughOpening();
    aura::BaseCharacter* fighters[] = {Player(), Npc()};
    for (aura::BaseCharacter* fighter : fighters) {
        ASSERT_NE(fighter, nullptr);
        fighter->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        ASSERT_NE(ChargeLoop(*fighter), nullptr) << fighter->gameObject().name();
        // Both loops must be heard first, or the silence after the pause would prove nothing.
        EXPECT_TRUE(ChargeLoop(*fighter)->IsPlaying());
    }

    // No Step follows OnPause or OnResume: the sounds have to stop and come back within the call
    // itself.
    manager->OnPause();
    for (aura::BaseCharacter* fighter : fighters) EXPECT_FALSE(ChargeLoop(*fighter)->IsPlaying()) << fighter->gameObject().name();
    manager->OnResume();
    for (aura::BaseCharacter* fighter : fighters) EXPECT_TRUE(ChargeLoop(*fighter)->IsPlaying()) << fighter->gameObject().name();
}

TEST_F(FightScenePause, LosingTheFocusCancelsAVibrationAndRegainingItDoesNothing) {
    BuildScene();
    Step();
    platform::Haptics& haptics = engine->GetHaptics();
    haptics.Vibrate(400);
    engine->SendApplicationFocus(false);
    EXPECT_EQ(haptics.LastCommand().request, platform::HapticCommand::Request::Cancel);
    // Acts as a marker: a Cancel sent on regaining the focus would replace it as the last command.
    haptics.Vibrate(400);
    engine->SendApplicationFocus(true);
    EXPECT_EQ(haptics.LastCommand().request, platform::HapticCommand::Request::Vibrate);
}

}  // namespace
}  // namespace fighter_testing

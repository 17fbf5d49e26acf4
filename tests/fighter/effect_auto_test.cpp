// The small self-running effects: removing themselves on time, drifting, and playing a sound once.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/auto_destroy_fx.hpp"
#include "fighter/auto_move_fx.hpp"
#include "fighter/auto_play_audio.hpp"
#include "fighter/effect_pool.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "effect_test_support.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;

// Each test registers a template, spawns it from the fight's effect pool and counts frames until
// the pool has it back. The tests ask the pool whether an object is still out, since a returned
// object is kept and handed out again by a later spawn.
class EffectAuto : public ::testing::Test {
protected:
    /// Registers `name`, built by `build`, on the effect pool.
    void Register(std::string name, std::function<void(GameObject&)> build) {
        // The builder copies name and build, so it stays usable after Register has returned and
        // its parameters are gone.
        FightEffectPool(fx.engine())
            .RegisterTemplate(name,
                              [name, build](Engine& engine) {
                                  GameObject* object = engine.CreateGameObject(name);
                                  build(*object);
                                  return object;
                              },
                              1);
    }
    platform::SpawnPool& Pool() { return FightEffectPool(fx.engine()); }

    EffectEngine fx;
};

TEST_F(EffectAuto, DestroyFxReturnsAfterItsLifeTimeEverySpawn) {
    // At 30 frames a second a life of n seconds is 30 n frames, counted from the spawning frame.
    const struct {
        float lifeTime;
        int frames;
    } cases[] = {{1.0f, 30}, {0.5f, 15}, {0.2f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lifeTime);
        // Gives each case its own template, such as timed_15 for half a second, so the instance
        // count below covers that case alone.
        const std::string name = "timed_" + std::to_string(c.frames);
        Register(name, [lifeTime = c.lifeTime](GameObject& o) { o.AddComponent<AutoDestroyFX>()->lifeTime = lifeTime; });
        // The second run reuses the object from the first, so it fails if the timer is not started
        // afresh on every spawn.
        for (int run = 0; run < 2; ++run) {
            GameObject* object = Pool().Spawn(name, {});
            fx.Steps(c.frames - 1);
            EXPECT_TRUE(Pool().IsSpawned(object)) << "run " << run;
            fx.Steps(1);
            EXPECT_FALSE(Pool().IsSpawned(object)) << "run " << run;
        }
        // One instance after two spawns confirms that the object was recycled and not built again.
        EXPECT_EQ(Pool().InstanceCount(name), 1);
    }
}

TEST_F(EffectAuto, DestroyFxWaitsInGameTime) {
    Register("timed", [](GameObject& o) { o.AddComponent<AutoDestroyFX>()->lifeTime = 0.5f; });
    GameObject* object = Pool().Spawn("timed", {});
    fx.engine().SetTimeScale(0.0f);
    // Forty frames are well past the 15 that the life lasts, so only a timer that stands still in
    // a pause keeps the object out.
    fx.Steps(40);
    EXPECT_TRUE(Pool().IsSpawned(object));
    fx.engine().SetTimeScale(1.0f);
    fx.Steps(15);
    EXPECT_FALSE(Pool().IsSpawned(object));
}

TEST_F(EffectAuto, MoveFxTravelsAlongItsDirectionAtItsSpeed) {
    Register("drift", [](GameObject& o) {
        auto* move = o.AddComponent<AutoMoveFX>();
        // The direction is longer than one unit and is used as it is: one second at speed 60 moves
        // x by -60 and y by +30, from (100, 20) to (40, 50). A normalized direction would end near
        // x = 46.
        move->moveDirection = {-1.0f, 0.5f, 0.0f};
        move->speed = 60.0f;
    });
    GameObject* object = Pool().Spawn("drift", {100.0f, 20.0f, 0.0f});
    fx.Steps(30);
    EXPECT_NEAR(object->transform().Position().x, 40.0f, 1e-3f);
    EXPECT_NEAR(object->transform().Position().y, 50.0f, 1e-3f);
    fx.engine().SetTimeScale(0.0f);
    fx.Steps(10);
    EXPECT_NEAR(object->transform().Position().x, 40.0f, 1e-3f);
}

class EffectAutoAudio : public EffectAuto {
protected:
    void SetUp() override {
        // Two seconds of a quiet tone at the mixer's own rate.
        const int rate = fx.engine().Audio().SampleRate();
        // One channel at the mixer's rate, so rate * 2 samples last exactly two seconds.
        clip = platform::AudioClip::Create("sfx_test", std::vector<float>(static_cast<size_t>(rate) * 2, 0.1f), 1, rate);
        Register("sound", [this](GameObject& o) {
            auto* audio = o.AddComponent<AutoPlayAudio>();
            audio->clip = clip;
            audio->lifeTime = 0.5f;
            // Reads the fixture's flag when asked, so a test can change the muting after the
            // template has been registered.
            audio->isMuted = [this] { return muted; };
        });
    }

    std::shared_ptr<const platform::AudioClip> clip;
    bool muted = false;
};

TEST_F(EffectAutoAudio, PlaysWhenSpawnedAndStaysForTheWholeSound) {
    GameObject* object = Pool().Spawn("sound", {});
    auto* audio = object->GetComponent<AutoPlayAudio>();
    EXPECT_TRUE(audio->Source()->IsPlaying());
    // The longer of the two times counts: the clip needs 60 frames and the life only 15, so the
    // object is still out after 59.
    fx.Steps(59);  // the two-second clip outlasts the half-second life
    EXPECT_TRUE(Pool().IsSpawned(object));
    fx.Steps(1);
    EXPECT_FALSE(Pool().IsSpawned(object));
    EXPECT_FALSE(audio->Source()->IsPlaying());
}

TEST_F(EffectAutoAudio, StaysSilentWhileTheFightIsMuted) {
    muted = true;
    GameObject* object = Pool().Spawn("sound", {});
    EXPECT_FALSE(object->GetComponent<AutoPlayAudio>()->Source()->IsPlaying());
    // The object was spawned muted, so it goes back to the pool first; the next spawn asks again
    // and plays.
    muted = false;
    Pool().Despawn(object);
    EXPECT_TRUE(Pool().Spawn("sound", {})->GetComponent<AutoPlayAudio>()->Source()->IsPlaying());
}

}  // namespace
}  // namespace aura

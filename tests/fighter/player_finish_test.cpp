// The player's fighter put together from its template: the parts it links, the sounds it plays through
// its own sound handle, the KI-charge loop across a pause, the effects its levels need, the body size
// told to its effect spawner, and the rig each fighter's data names.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fight_fixture.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/fighter_parts.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/audio_handle.hpp"

namespace {

using aura::SoundIndex;
using aura::Vec3;
using fighter_testing::FightFixture;

// Loads the named levels in order. A level that fails to load is reported and left out, so the
// result can be shorter than names and its size has to be checked before indexing. The check is an
// EXPECT because gtest's ASSERT macros return without a value and cannot be used in a function
// that returns one.
std::vector<aura::CharacterInfo> ShippedLevels(platform::Engine& engine, const std::vector<std::string>& names) {
    std::vector<aura::CharacterInfo> levels;
    for (const std::string& name : names) {
        auto level = aura::CharacterInfo::Load(engine.Assets(), name);
        EXPECT_TRUE(level.has_value()) << name;
        if (level) levels.push_back(std::move(*level));
    }
    return levels;
}

// Adds access to the fighter's sounds and effect spawner. The fight is not built in a SetUp here:
// each test builds it itself, so it can change the sound setting or the levels beforehand.
class PlayerFinish : public FightFixture {
protected:
    aura::AudioHandle& Handle() { return *player->audioHandle.Get(); }
    aura::FighterEffectSpam& Spam() { return *player->effectSpam.Get(); }

    /// The source of the first sound of `index` in the handle.
    platform::AudioSource* Source(SoundIndex index) {
        for (aura::Sound& sound : Handle().sounds) {
            if (sound.soundData.soundIndex == index) return sound.source.Get();
        }
        // Reached when the handle holds no such sound, as in a muted fighter whose list is empty;
        // Playing() then reports false.
        return nullptr;
    }
    bool Playing(SoundIndex index) {
        platform::AudioSource* source = Source(index);
        return source != nullptr && source->IsPlaying();
    }
};

TEST_F(PlayerFinish, MakeFighterLinksThePartsOfItsOwnTemplate) {
    BuildFight();
    GameObject& root = player->gameObject();
    EXPECT_EQ(root.name(), "Player_Ardan");
    // Links are compared by address with what is found under this root, so a part taken from
    // another fighter or from the template itself would fail.
    EXPECT_EQ(player->_trans, &root.transform());
    ASSERT_NE(root.FindChild("BODY"), nullptr);
    EXPECT_EQ(player->bodyTrans, &root.FindChild("BODY")->transform());
    ASSERT_NE(player->tmpTrans, nullptr);
    EXPECT_EQ(player->tmpTrans->Parent(), player->bodyTrans);
    ASSERT_TRUE(player->effectSpam && player->audioHandle && player->ghostEffect);
    EXPECT_EQ(player->effectSpam.Get(), root.GetComponent<aura::FighterEffectSpam>());
    EXPECT_EQ(player->audioHandle.Get(), root.GetComponent<aura::AudioHandle>());
    EXPECT_EQ(player->ghostEffect.Get(), root.GetComponentInChildren<aura::GhostEffect>());
    EXPECT_EQ(player->animator.Get(), root.GetComponent<aura::RigAnimator>());
    EXPECT_EQ(player->moveHandler.Get(), root.GetComponent<aura::FighterMoveController2D>());
    // The spawner was started on this body, and the handle with the first level's sounds.
    EXPECT_EQ(Spam().Body(), player->bodyTrans);
    EXPECT_NE(player->bodyTrans->gameObject().FindChild("SpamEffPoint"), nullptr);
    const auto& sounds = player->levelPowerInfo.front().soundData;
    ASSERT_EQ(Handle().sounds.size(), sounds.size());
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(Handle().sounds[2].source->gameObject().name(), "Player_Ardan_sound_2");
    EXPECT_EQ(Handle().sounds[2].soundData.soundIndex, sounds[2].soundIndex);
}

TEST_F(PlayerFinish, TheSpawnersSoundsPlayAndFadeThroughTheFightersHandle) {
    BuildFight();
    StartFight();
    Spam().ShowAura(true, true, aura::Color::White());
    EXPECT_TRUE(Playing(SoundIndex::KI_CHARGE_START));
    EXPECT_TRUE(Playing(SoundIndex::KI_CHARGE_LOOP));
    Step(3);
    Spam().ShowAura(false, true, aura::Color::White());
    Step(6);  // 0.2 s into the 0.4 s fade
    EXPECT_TRUE(Playing(SoundIndex::KI_CHARGE_LOOP));
    EXPECT_LT(Source(SoundIndex::KI_CHARGE_LOOP)->volume(), 0.6f);
    // Six frames and these eight make 14, about 0.47 s, which is past the 0.4 s fade, so the loop
    // has stopped by itself.
    Step(8);
    EXPECT_FALSE(Playing(SoundIndex::KI_CHARGE_LOOP));

    Spam().SpawnJumpFX();
    EXPECT_TRUE(Playing(SoundIndex::JUMP));
    player->PlaySound(SoundIndex::TELEPORT);
    EXPECT_TRUE(Playing(SoundIndex::TELEPORT));
}

TEST_F(PlayerFinish, AFighterMadeWithSoundOffStaysSilent) {
    // The setting has to be off before the fight is built, because the handle takes its mute state
    // while the fighter is made. Switching sound on again below does not revive it: aura, direct
    // sounds, pause and resume must all cope with an empty list.
    aura::DataManager::I()->isSoundOn(false);
    BuildFight();
    StartFight();
    EXPECT_TRUE(Handle().isMute);
    EXPECT_TRUE(Handle().sounds.empty());
    aura::DataManager::I()->isSoundOn(true);
    Spam().ShowAura(true, false, aura::Color::White());
    Spam().ShowAura(false, false, aura::Color::White());
    player->PlaySound(SoundIndex::TELEPORT);
    player->OnPause();
    player->OnResume();
    EXPECT_TRUE(Handle().sounds.empty());
}

TEST_F(PlayerFinish, PauseHoldsTheChargeLoopAndResumeGoesOn) {
    BuildFight();
    StartFight();
    Spam().ShowAura(true, false, aura::Color::White());
    Step(3);
    ASSERT_TRUE(Playing(SoundIndex::KI_CHARGE_LOOP));
    player->OnPause();
    EXPECT_FALSE(Playing(SoundIndex::KI_CHARGE_LOOP));
    const double held = Source(SoundIndex::KI_CHARGE_LOOP)->Time();
    Step(10);
    // Ten frames of a running loop would move its play position by about 0.33 s at normal pitch,
    // so the 0.01 tolerance tells a held source from a playing one.
    EXPECT_NEAR(Source(SoundIndex::KI_CHARGE_LOOP)->Time(), held, 0.01);
    player->OnResume();
    EXPECT_TRUE(Playing(SoundIndex::KI_CHARGE_LOOP));
}

TEST_F(PlayerFinish, APowerUpGivesTheHandleTheNewLevelsSoundsOnTheSameSources) {
    BuildFight();
    const auto& next = player->levelPowerInfo[1].soundData;
    ASSERT_EQ(next.size(), Handle().sounds.size());
    ASSERT_NE(next[0].pitch, player->levelPowerInfo[0].soundData[0].pitch) << "the levels must differ to tell";
    const platform::AudioSource* before = Handle().sounds[0].source.Get();
    player->PowerUpLevel();
    // The address must stay the same: a power-up replaces the sound data and keeps the audio
    // source objects, so a pointer to a source stays valid across it.
    EXPECT_EQ(Handle().sounds[0].source.Get(), before);
    for (std::size_t i = 0; i < next.size(); ++i) {
        EXPECT_FLOAT_EQ(Handle().sounds[i].soundData.pitch, next[i].pitch) << i;
    }
}

TEST_F(PlayerFinish, EveryImpactEffectOfTheLevelIsReadyInThePool) {
    // A template no state of the player registers, so only the level's hits can have put it there.
    std::vector<aura::CharacterInfo> levels = ShippedLevels(*engine, {"Ardan_1", "Ardan_2"});
    ASSERT_EQ(levels.size(), 2u);
    const std::string onlyHere(aura::FightEffect::SUPER_AURA);
    // This has to happen before the build, which is where the pool gets its templates from the
    // hits of the level; no frame is stepped afterwards.
    levels[0].hitDataList.front().hitFx = onlyHere;
    BuildFightWith(std::move(levels));
    platform::SpawnPool& pool = aura::FightEffectPool(*engine);
    EXPECT_TRUE(pool.HasTemplate(onlyHere));
    // One instance exists although nothing has been hit yet, so the first hit need not create it.
    EXPECT_EQ(pool.InstanceCount(onlyHere), 1);
    for (const aura::HitData& hit : player->currentPowerData().hitDataList) {
        if (!hit.hitFx.empty()) {
            EXPECT_TRUE(pool.HasTemplate(hit.hitFx)) << hit.hitFx;
        }
    }
}

TEST_F(PlayerFinish, OnWinClearsTheComputerFightersNextEnemyFlag) {
    BuildFight();
    StartFight();
    auto* npc = engine->CreateGameObject("NPC")->AddComponent<aura::NpcControl>();
    // Set by hand so that a false afterwards can only come from OnWin. The fixture's own opponent
    // is replaced because the flag belongs to NpcControl.
    npc->temp = true;
    player->_oppenent = npc;
    player->OnWin();
    EXPECT_FALSE(npc->temp) << "a beaten enemy must not bring on the next";
    EXPECT_TRUE(*aura::InGameGUI::PauseTime);
    EXPECT_EQ(player->currentState, player->winState.get());
}

TEST_F(PlayerFinish, BodySizeScalesTheAurasToTheBody) {
    BuildFight();
    struct Case {
        float height;
        float scale;
        bool logged;
    };
    // The scale is the height divided by 60, so 90 gives 1.5. Zero, negative and NaN heights are
    // logged and leave the scale of the row before, which is why the order of the rows matters:
    // the bad ones are checked against the 1.5 that 90 set.
    for (const Case& c : {Case{60.0f, 1.0f, false}, Case{90.0f, 1.5f, false}, Case{0.0f, 1.5f, true},
                          Case{-10.0f, 1.5f, true}, Case{std::nanf(""), 1.5f, true}}) {
        SCOPED_TRACE(c.height);
        testing_support::LogCapture log;
        Spam().SetBodySize(30.0f, c.height, 0.0f);
        EXPECT_FLOAT_EQ(Spam().bodySize.x, 30.0f);
        EXPECT_FLOAT_EQ(Spam().effectScaleSize, c.scale);
        EXPECT_EQ(log.Contains("body height"), c.logged);
    }
    Spam().ShowAura(true, false, aura::Color::White());
    ASSERT_TRUE(Spam().aura);
    EXPECT_FLOAT_EQ(std::abs(Spam().aura->transform().localScale.y), 1.5f);
    Spam().ShowAura(false, false, aura::Color::White());
}

// --- the rig each fighter's data names

nlohmann::ordered_json WithBody(const nlohmann::ordered_json& level, const nlohmann::ordered_json* body) {
    // Works on a copy because the shipped level is used again for the next case. The member is
    // erased first, so a null body gives a level with no 'body' at all, not one with a JSON null.
    nlohmann::ordered_json copy = level;
    copy.erase("body");
    if (body) copy["body"] = *body;
    return copy;
}

class PlayerFinishBody : public FightFixture {};

TEST_F(PlayerFinishBody, ShippedLevelsNameTheirFightersBody) {
    struct Case {
        const char* level;
        const char* body;
    };
    for (const Case& c : {Case{"Ardan_1", "fighter"}, Case{"Grumhal_1", "brute"}, Case{"Grumhal_2", "brute"}}) {
        auto level = aura::CharacterInfo::Load(engine->Assets(), c.level);
        ASSERT_TRUE(level.has_value()) << c.level;
        EXPECT_EQ(level->body, c.body) << c.level;
    }
}

TEST_F(PlayerFinishBody, AnUnusableBodyIsLoggedAndTheStandardBodyKept) {
    const nlohmann::ordered_json* shipped = engine->Assets().LoadJson("CharacterInfo/Ardan_1");
    ASSERT_NE(shipped, nullptr);
    struct Case {
        const char* name;
        // Empty means the member is left out of the level, which is accepted without a message; a
        // present but unusable value is logged.
        std::optional<nlohmann::ordered_json> body;
        const char* expected;
        bool logged;
    };
    const std::vector<Case> cases{
        {"absent", std::nullopt, "fighter", false},
        {"the heavy body", nlohmann::ordered_json("brute"), "brute", false},
        {"a path", nlohmann::ordered_json("../brute"), "fighter", true},
        {"empty", nlohmann::ordered_json(""), "fighter", true},
        {"a number", nlohmann::ordered_json(2), "fighter", true},
        {"an object", nlohmann::ordered_json::object(), "fighter", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a message from an earlier row cannot satisfy the
        // check.
        testing_support::LogCapture log;
        const auto json = WithBody(*shipped, c.body ? &*c.body : nullptr);
        const auto level = aura::CharacterInfo::FromJson(json, "CharacterInfo/Test_1");
        ASSERT_TRUE(level.has_value()) << "a bad body never refuses the level";
        EXPECT_EQ(level->body, c.expected);
        EXPECT_EQ(log.Contains("CharacterInfo/Test_1: member 'body'"), c.logged);
    }
}

TEST_F(PlayerFinishBody, ABodyWithoutARigFileIsLoggedAndDrawnAsTheStandardBody) {
    struct Case {
        const char* body;
        const char* rig;
        bool logged;
    };
    // 'giant' is a well-formed name with no rig behind it, '../fighter' a path. Both fall back to
    // the standard rig, and since that rig is also called 'fighter', only the logged message shows
    // that the path was refused and not followed.
    for (const Case& c : {Case{"brute", "brute", false}, Case{"giant", "fighter", true},
                          Case{"../fighter", "fighter", true}}) {
        SCOPED_TRACE(c.body);
        testing_support::LogCapture log;
        GameObject* root = aura::PlayerBodyPrefab::Create(*engine, c.body);
        ASSERT_NE(root, nullptr);
        const auto* skeleton = root->GetComponentInChildren<platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->GetSkeleton().Rig().Name(), c.rig);
        EXPECT_EQ(log.Contains("Fighter body '" + std::string(c.body) + "'"), c.logged);
    }
}

}  // namespace

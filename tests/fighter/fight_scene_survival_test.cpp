// A survival run in one fight scene: each beaten opponent is followed by the next one, dropped in above
// the fallen body, until the fifth falls and the run is won. The computer never attacks here, so the
// player's fighter changes only if the chain itself touches it.
#include <algorithm>
#include <set>
#include <vector>

#include "fight_scene_fixture.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/map_info.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace fighter_testing {
namespace {

using aura::GameMode;
using aura::StateID;
using aura::Vec3;
using platform::Ref;

class FightSceneSurvival : public FightSceneFixture {
protected:
    static constexpr int kPoseFrames = 3 * kFrameRate;
    /// Generous: the body's fall and the HUD's second of looking at it.
    static constexpr int kRequestCap = 10 * kFrameRate;

    void SetUp() override {
        FightSceneFixture::SetUp();
        MakeAiPassive();
        match->gameMode = GameMode::SURVIVAL;
        match->arcadeLastEnemy.clear();
        match->RandomNewEnemy();
    }

    int Beaten() const { return static_cast<int>(match->arcadeLastEnemy.size()); }
    int ComputerFighters() const { return static_cast<int>(engine->FindObjectsOfType<aura::NpcControl>().size()); }

    /// Steps until the HUD's request for the next opponent has been served; false at the cap.
    bool StepUntilServed(int beatenBefore) {
        for (int i = 0; i < kRequestCap; ++i) {
            Step();
            if (Beaten() > beatenBefore) return true;
        }
        return false;
    }
};

TEST_F(FightSceneSurvival, FiveOpponentsComeOneAfterAnotherAndTheLastEndsTheRun) {
    BuildScene();
    StepThroughOpening();
    aura::PlayerControl* player = Player();
    ASSERT_NE(player, nullptr);
    player->PowerUpLevel();
    player->SetHP(777);
    const aura::MapInfo* stage = manager->currentMap.Get();
    std::vector<int> opponents{match->npc};

    for (int beaten = 0; beaten < aura::GameManager::kSurvivalOpponents - 1; ++beaten) {
        SCOPED_TRACE("opponent " + std::to_string(beaten + 1));
        const Ref<aura::NpcControl> fallen(Npc());
        ASSERT_TRUE(fallen);
        fallen->SetHP(0);
        EXPECT_EQ(manager->endedWithWin, std::nullopt) << "no banner while the run goes on";
        ASSERT_TRUE(StepUntilServed(beaten));
        EXPECT_EQ(match->arcadeLastEnemy.back(), opponents.back());
        opponents.push_back(match->npc);

        // The same fall asked about again: nothing more happens.
        manager->CreateNewNpcEnemy();
        EXPECT_EQ(Beaten(), beaten + 1);

        const Vec3 lyingAt = fallen->transform().Position();
        Step();
        aura::NpcControl* next = Npc();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, fallen.Get());
        EXPECT_NEAR(next->transform().Position().x, lyingAt.x, 1e-3f);
        EXPECT_NEAR(next->transform().Position().y, lyingAt.y + aura::InGameManager::kNewEnemyDrop, 1e-3f);
        EXPECT_EQ(player->_oppenent.Get(), next);
        EXPECT_EQ(next->_oppenent.Get(), player);
        EXPECT_EQ(next->hub.Get(), Hud()->p2Hub.Get());
        EXPECT_EQ(Hud()->p2Hub->NameText(),
                  aura::ConfigDataManager::configFighter->records[static_cast<size_t>(match->npc)].name);

        Step();
        const auto* skeleton = next->GetComponentInChildren<platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->AnimationName(), "Tranform_2_2");
        Step(kPoseFrames - 1);
        EXPECT_EQ(next->stateID(), StateID::NullStateID) << "still posing";
        Step();
        EXPECT_EQ(next->stateID(), StateID::IdleStateID);
        EXPECT_EQ(aura::CameraFxHandle::I()->npcP2.Get(), &next->gameObject());
        EXPECT_FALSE(aura::CameraFxHandle::I()->showOnlyP2) << "both fighters framed again";

        Step(kPoseFrames - 1);
        EXPECT_TRUE(fallen) << "the body lies until 3 s after the new opponent starts";
        Step();
        EXPECT_FALSE(fallen);
        EXPECT_EQ(ComputerFighters(), 1) << "a repeated request made no extra opponent";

        EXPECT_EQ(player->HP(), 777);
        EXPECT_EQ(player->currentPowerLevel, 1);
        EXPECT_EQ(player->stateID(), StateID::IdleStateID);
        EXPECT_EQ(manager->currentMap.Get(), stage) << "the stage stays for the whole run";
    }

    EXPECT_EQ(std::set<int>(opponents.begin(), opponents.end()).size(), opponents.size()) << "five different opponents";
    EXPECT_EQ(std::count(opponents.begin(), opponents.end(), match->player), 0);

    Npc()->SetHP(0);
    EXPECT_EQ(manager->endedWithWin, true) << "the fifth fall wins the run";
    EXPECT_EQ(player->currentState, player->winState.get());
    Step(kRequestCap);
    EXPECT_EQ(Beaten(), aura::GameManager::kSurvivalOpponents - 1) << "no sixth opponent";
    EXPECT_EQ(match->currentHP, 777);
}

}  // namespace
}  // namespace fighter_testing

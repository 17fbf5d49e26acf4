// The clash flare as the fighters' beam states drive it: when a struggle starts, the two launched beams
// show one flare between their heads.
#include <cmath>
#include <functional>

#include "fighter/beam_clash_fx.hpp"
#include "fighter/beam_visual.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/player_ultimate_move_state.hpp"
#include "fighter/task_index.hpp"
#include "npc_attack_fixture.hpp"

namespace fighter_testing {
namespace {

class EffectClash : public NpcAttackFixture {
protected:
    void SetUp() override {
        NpcAttackFixture::SetUp();
        BuildFight();
        StartFight();
        MakeAiPassive();
        ScriptRolls({});
        PlaceAt(200.0f);
    }
    /// Fires `fighter`'s beam through `state` and steps until it is out.
    static GameObject* Fire(aura::BaseCharacter& fighter, aura::BasicState& state, aura::UltimateMoveRun& run,
                            const std::function<void()>& step) {
        fighter.SetKI(100.0f);
        fighter.ChangeState(&state);
        for (int guard = 0; !run.superSkill && guard < 100; ++guard) step();
        return run.superSkill.Get();
    }
    static aura::BeamClashFx* ClashOn(GameObject& beam) {
        return beam.FindChild(aura::BeamClashFx::kChildName)->GetComponent<aura::BeamClashFx>();
    }
    /// Grows `beam` until its head reaches world x `x`.
    static void ReachTo(GameObject& beam, float x) {
        auto* visual = beam.GetComponent<aura::BeamVisual>();
        const float from = beam.transform().Position().x;
        visual->SetLength(std::abs(x - from) + 1.0f, 0.0f);
    }
};

TEST_F(EffectClash, AStruggleShowsOneFlareBetweenTheTwoBeams) {
    auto& npcBeam = *npc->ultimateMoveState;
    auto& playerBeam = dynamic_cast<aura::PlayerUltimateMoveState&>(*player->ultimateMoveState);
    ai->currentTask = aura::TaskIndex::WantToUltimateMove;
    GameObject* theirs = Fire(*npc, npcBeam, npcBeam, [this] { Step(); });
    ASSERT_NE(theirs, nullptr);
    GameObject* ours = Fire(*player, playerBeam, playerBeam, [this] { Step(); });
    ASSERT_NE(ours, nullptr);
    const float middle = (ours->transform().Position().x + theirs->transform().Position().x) * 0.5f;
    ReachTo(*ours, middle);
    ReachTo(*theirs, middle);

    // Both states hear of the struggle; one flare shows, on whichever beam told its fighter first.
    const aura::SuperSkillReloadParam met(false, true, false);
    playerBeam.ReloadState(&met);
    npcBeam.ReloadState(&met);
    EXPECT_TRUE(ClashOn(*ours)->IsClashing());
    EXPECT_EQ(ClashOn(*ours)->Opponent(), theirs->GetComponent<aura::BeamVisual>());
    EXPECT_FALSE(ClashOn(*theirs)->IsClashing());
    EXPECT_NEAR(ClashOn(*ours)->transform().Position().x, middle, 1.0f);
}

TEST_F(EffectClash, NoFlareWithoutAnOpposingBeam) {
    auto& playerBeam = dynamic_cast<aura::PlayerUltimateMoveState&>(*player->ultimateMoveState);
    GameObject* ours = Fire(*player, playerBeam, playerBeam, [this] { Step(); });
    ASSERT_NE(ours, nullptr);
    const aura::SuperSkillReloadParam met(false, true, false);
    playerBeam.ReloadState(&met);
    EXPECT_TRUE(playerBeam.hitUltimateMove) << "the struggle itself is the state's business";
    EXPECT_FALSE(ClashOn(*ours)->IsClashing());
}

}  // namespace
}  // namespace fighter_testing

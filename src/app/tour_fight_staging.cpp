#include "app/tour_fight_staging.hpp"

#include "data/config_ai.hpp"
#include "data/hit_data.hpp"
#include "fighter/ai_control.hpp"
#include "fighter/atk_combo_run.hpp"
#include "fighter/beam_clash_fx.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/player_charge_energy_state.hpp"
#include "fighter/player_control.hpp"
#include "fighter/surgebeam.hpp"
#include "fighter/task_index.hpp"
#include "fighter/ultimate_move_run.hpp"
#include "platform/engine/engine.hpp"

namespace aura {
namespace {

/// World units a second a staged beam travels, about a third of the stage's width.
constexpr float kBeamPace = 300.0f;
/// World units between the fighters in a staged moment: well inside one screen's width.
constexpr float kViewGap = 160.0f;
/// Close enough for the first combo step to reach.
constexpr float kComboGap = 40.0f;
/// Far enough apart for both beams to show before they meet.
constexpr float kBeamGap = 260.0f;
/// Frames between two presses of the attack button, about a person's pace.
constexpr int kPressEvery = 5;

bool BothFree() {
    const PlayerControl* player = TourFightStaging::Player();
    const NpcControl* npc = TourFightStaging::Npc();
    return player && npc && player->stateID() == StateID::IdleStateID && npc->stateID() == StateID::IdleStateID;
}

Surgebeam* BeamOf(const BaseCharacter& fighter) {
    const auto* run = dynamic_cast<const UltimateMoveRun*>(fighter.currentState);
    GameObject* beam = run ? run->superSkill.Get() : nullptr;
    return beam ? beam->GetComponent<Surgebeam>() : nullptr;
}

}  // namespace

PlayerControl* TourFightStaging::Player() {
    InGameManager* fight = InGameManager::instance->Get();
    return fight ? dynamic_cast<PlayerControl*>(fight->playerP1.Get()) : nullptr;
}

NpcControl* TourFightStaging::Npc() {
    InGameManager* fight = InGameManager::instance->Get();
    return fight ? dynamic_cast<NpcControl*>(fight->npcP2.Get()) : nullptr;
}

bool TourFightStaging::LandFourStepCombo() {
    if (!Player() || !Npc()) return Fail("no fight to stage a combo in");
    if (AIControl* ai = Npc()->aiControl.Get()) {
        ai->aiParam = ConfigAIRecord{};
        ai->currentTask = TaskIndex::None;
    }
    if (!StepUntil(BothFree, Frames(10.0))) return Fail("the fighters never stand free");
    StandApart(kComboGap);
    PlayerControl& player = *Player();
    const BasicState* fourth = player.atkComboState[3].get();
    const auto* finisher = dynamic_cast<const AtkComboRun*>(fourth);
    if (!finisher) return Fail("the player has no fourth combo step");
    const auto landed = [&] { return player.currentState == fourth && finisher->_isHitOP; };
    for (int frame = 0; frame < Frames(6.0) && !landed(); ++frame) {
        if (frame % kPressEvery == 0) script_.TapAt(engine_.Time().frameCount + 1, "ATK");
        engine_.Step();
    }
    if (!landed()) return Fail("the fourth combo step never lands");
    Step(2);  // the impact flash has opened
    return true;
}

bool TourFightStaging::ClashBeams() {
    if (!StepUntil(BothFree, Frames(10.0))) return Fail("the fighters never stand free after the combo");
    StandApart(kBeamGap);
    Step(1);
    NpcControl& npc = *Npc();
    PlayerControl& player = *Player();
    npc.SetKI(npc.maxKI);
    player.SetKI(player.KiCap());
    if (AIControl* ai = npc.aiControl.Get()) ai->currentTask = TaskIndex::WantToUltimateMove;
    npc.ChangeState(npc.ultimateMoveState.get());
    player.ChangeState(player.ultimateMoveState.get());
    if (!StepUntil([&] { return BeamOf(player) && BeamOf(npc); }, Frames(4.0))) return Fail("the beams are never fired");
    // A beam left to itself creeps at its template's pace and would take minutes to cross the stage;
    // both are sent on the way each owner's push sends them, so they meet within a second.
    for (Surgebeam* beam : {BeamOf(player), BeamOf(npc)}) beam->OwnerPushSpeed(kBeamPace);
    const auto clashing = [this] {
        for (const BeamClashFx* clash : engine_.FindObjectsOfType<BeamClashFx>()) {
            if (clash->IsClashing()) return true;
        }
        return false;
    };
    if (!StepUntil(clashing, Frames(3.0))) return Fail("the beams never meet");
    Step(Frames(0.4));  // the flare has grown
    return clashing() || Fail("the clash ends before its shot");
}

bool TourFightStaging::TransformPlayer() {
    if (!StepUntil([] { return Player() && Player()->stateID() == StateID::IdleStateID; }, Frames(10.0))) {
        return Fail("the player never stands free");
    }
    // The clash has thrown them to the stage's ends.
    StandInView();
    PlayerControl& player = *Player();
    const int level = player.currentPowerLevel;
    player.SetKI(player.KiCap());
    player.ChangeState(player.chargeEnergyState.get());
    Step(Frames(0.6));
    return player.currentPowerLevel > level || Fail("the player never transforms");
}

bool TourFightStaging::KnockOutPlayer() {
    if (!Player() || !Npc()) return Fail("no fight to lose");
    // The burst has blown the computer away.
    StandInView();
    PlayerControl& player = *Player();
    HitData hit;
    hit.hitType = HitType::Broken;
    hit.hitDirection = HitDirection::Horizontal;
    hit.dame = player.HP();
    hit.stunTime = 0.3f;
    player.OnGetHit(hit, player.transform().Position());
    Step(Frames(1.0));
    return true;
}

template <typename Condition>
bool TourFightStaging::StepUntil(Condition done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) engine_.Step();
    return done();
}

void TourFightStaging::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step();
}

void TourFightStaging::StandApart(float gap) {
    Transform& player = Player()->transform();
    Transform& npc = Npc()->transform();
    const Vec3 p = player.Position();
    const Vec3 n = npc.Position();
    const float middle = (p.x + n.x) * 0.5f;
    player.SetPosition({middle - gap * 0.5f, p.y, p.z});
    npc.SetPosition({middle + gap * 0.5f, n.y, n.z});
}

void TourFightStaging::StandInView() {
    StandApart(kViewGap);
    Step(Frames(0.5));  // the camera catches up
}

bool TourFightStaging::Fail(std::string why) {
    error_ = std::move(why);
    return false;
}

}  // namespace aura

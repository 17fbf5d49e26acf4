/*
 * Joins the skill components to the effect templates and the fighters' move states to the skills.
 * Registration hands the effect catalogue one decorator per projectile template, which runs on
 * every instance built. The hooks then let a move state start or push a launched object through
 * BaseSkill, without knowing which skill it carries.
 */
#include "fighter/fight_skills.hpp"

#include "fighter/counter_ki.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/finger_beam.hpp"
#include "fighter/ki_blast.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/player_control.hpp"
#include "fighter/player_normal_move_state.hpp"
#include "fighter/player_ultimate_move_state.hpp"
#include "fighter/surgebeam.hpp"
#include "platform/physics/box_collider_2d.hpp"

namespace aura {
namespace {

/// About the drawn blast's glow, so blasts meet where they look as if they touch.
constexpr Vec2 kBlastBox{16.0f, 16.0f};

// The skill type is fixed at compile time, so both blast templates share one body and differ only
// in the component added last, after the sized collider.
template <typename Skill>
FightEffectDecorator BlastDecorator() {
    return [](GameObject& object) {
        object.AddComponent<platform::BoxCollider2D>(object.engine().Physics())->size = kBlastBox;
        object.AddComponent<Skill>();
    };
}

// Unlike the blasts, the collider gets no size here.
void AddBeamSkill(GameObject& object) {
    object.AddComponent<platform::BoxCollider2D>(object.engine().Physics());
    object.AddComponent<Surgebeam>()->moveSpeed = Surgebeam::kTemplateSpeed;
}

// The lookup goes through the base type, so one function serves blasts and beams alike; an object
// without a skill is left as it is.
void StartLaunched(GameObject& projectile, BaseCharacter& owner) {
    if (auto* skill = projectile.GetComponent<BaseSkill>()) skill->StartSkill(owner);
}

void PushLaunched(GameObject& beam, float speed) {
    if (auto* skill = beam.GetComponent<BaseSkill>()) skill->OwnerPushSpeed(speed);
}

}  // namespace

void RegisterFightSkills(Engine& engine) {
    RegisterFightEffects(engine, {{std::string(FightEffect::KI_BLAST), BlastDecorator<KiBlast>()},
                                  {std::string(FightEffect::COUNTER_KI), BlastDecorator<CounterKi>()},
                                  {std::string(FightEffect::BEAM), AddBeamSkill},
                                  {std::string(FightEffect::FINGER_BEAM), FingerBeam::AddTo}});
}

void InstallSkillHooks(PlayerControl& player) {
    // The cast yields null both for a missing state and for one of another type, and in either
    // case that state's hooks stay unset.
    if (auto* normal = dynamic_cast<PlayerNormalMoveState*>(player.normalMoveState.get())) {
        normal->startSkill = StartLaunched;
    }
    if (auto* ultimate = dynamic_cast<PlayerUltimateMoveState*>(player.ultimateMoveState.get())) {
        ultimate->startSkill = StartLaunched;
        ultimate->pushSkill = PushLaunched;
    }
    if (player.counterState) player.counterState->startSkill = StartLaunched;
}

void InstallSkillHooks(NpcControl& npc) {
    if (npc.normalMoveState) npc.normalMoveState->startSkill = StartLaunched;
    if (npc.ultimateMoveState) {
        npc.ultimateMoveState->startSkill = StartLaunched;
        // Only the ultimate move gets a push hook; normal moves and counters just start their
        // skill.
        npc.ultimateMoveState->pushSkill = PushLaunched;
    }
    if (npc.counterState) npc.counterState->startSkill = StartLaunched;
}

}  // namespace aura

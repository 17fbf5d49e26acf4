#include "fighter/fighter_hit_rules.hpp"

#include "fighter/camera_fx_handle.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_hit_hard_state.hpp"
#include "fighter/npc_hit_normal_state.hpp"
#include "fighter/player_control.hpp"
#include "fighter/player_hit_rules.hpp"
#include "fighter/player_reaction_fx.hpp"
#include "platform/system/haptics.hpp"

namespace aura {

namespace {

/// How far ahead of the contact point, toward the defender, the impact effect shows.
constexpr float kImpactFxLead = 10.0f;

bool CounterReady(const BaseCharacter& fighter, const HitData& hit) {
    return fighter.canCounterAtk && fighter.stateID() == StateID::CounterStateID && hit.canCounter;
}

// Each fighter's own damage rule.
void TakeDamage(PlayerControl& defender, int dame) { PlayerHitRules::TakeDamage(defender, dame); }
void TakeDamage(NpcControl& defender, int dame) { defender.OnGetDame(dame); }

/// Parries a counterable hit: the defender's own counter strike goes straight back to the attacker,
/// with its impact effect beside the defender when `showEffect`.
template <typename Fighter>
void StrikeBack(Fighter& defender, Vec3 position, bool showEffect) {
    const HitData* counter = defender.GetHitData(HitDataIndexName::COUNTER);
    if (counter) {
        if (BaseCharacter* op = defender._oppenent.Get()) op->OnGetHit(*counter, Vec3{});
    }
    // The strike back may have ended the fight; a fighter that went on to win or lose keeps that pose.
    if (defender.currentState == defender.counterState.get()) defender.counterState->ReloadState(nullptr);
    if (showEffect && counter) {
        PlayerReactionFx::Spawn(defender.engine(), counter->hitFx, position + defender.GetOpDirection());
    }
}

/// The block and counter tests of normal and hard hits; true when one of them absorbed the hit.
template <typename Fighter>
bool Absorbed(Fighter& defender, const HitData& hit, Vec3 position, bool counterEffect) {
    if (defender.stateID() == StateID::BlockStateID) {
        defender.blockState->ReloadState(nullptr);
        return true;
    }
    if (CounterReady(defender, hit)) {
        StrikeBack(defender, position, counterEffect);
        return true;
    }
    return false;
}

/// Starts or restarts `reaction` with `hit`, after the damage.
template <typename Fighter, typename ReactionState>
void React(Fighter& defender, ReactionState& reaction, const HitData& hit) {
    TakeDamage(defender, hit.dame);
    reaction.hitData = hit;
    if (defender.currentState == &reaction) {
        reaction.ReloadState(nullptr);
    } else {
        defender.ChangeState(&reaction);
    }
}

void Feedback(BaseCharacter& defender) {
    if (CameraFxHandle* camera = defender.engine().FindObjectOfType<CameraFxHandle>()) camera->ShakeShort();
    platform::Haptics& haptics = defender.engine().GetHaptics();
    if (haptics.IsEnabled()) haptics.Pulse(platform::HapticType::LightImpact);
}

}  // namespace

void FighterHitRules::HitOpponent(BaseCharacter& attacker, Vec3 position) {
    BaseCharacter* op = attacker._oppenent.Get();
    if (!op || !attacker.currentState) return;
    const StateID own = attacker.stateID();
    // The strong dash passes through an opponent busy with its combo.
    if (own == StateID::SuperMoveStateID && op->stateID() == StateID::AtkComboStateID) return;
    const HitData* found = attacker.GetHitData(attacker.currentHitDataIndex);
    if (!found) return;
    // A copy: the attacker's own state may react before the defender reads the hit.
    const HitData hit = *found;
    const bool inCombo = own == StateID::AtkComboStateID;

    if (CounterReady(*op, hit)) {
        // The defender's counter answers this hit itself; no impact shows.
    } else if (op->stateID() == StateID::BlockStateID && !hit.canBreakBlock) {
        const AtkReloadParam blocked(false, true);
        attacker.currentState->ReloadState(&blocked);
        if (inCombo) {
            if (FighterEffectSpam* spam = attacker.effectSpam.Get()) spam->SpawnBlockFX(position);
            attacker.PlaySound(SoundIndex::HIT_3);
        }
    } else {
        PlayerReactionFx::Spawn(attacker.engine(), hit.hitFx, position + attacker.GetOpDirection() * kImpactFxLead);
        attacker.PlaySound(hit.hitSound);
        if (inCombo) {
            const AtkReloadParam landed(true, false);
            attacker.currentState->ReloadState(&landed);
        }
    }
    if (attacker.currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH) attacker.currentState->ReloadState(nullptr);
    op->OnGetHit(hit, position);
}

template <typename Fighter>
void FighterHitRules::GetHit(Fighter& defender, const HitData& hit, Vec3 position) {
    switch (hit.hitType) {
        case HitType::Normal:
            if (!Absorbed(defender, hit, position, true)) React(defender, *defender.hitNormalState, hit);
            break;
        case HitType::Hard:
            if (!Absorbed(defender, hit, position, false)) React(defender, *defender.hitHardState, hit);
            break;
        case HitType::Broken:
            React(defender, *defender.hitNormalState, hit);
            break;
    }
    if (hit.hitDirection != HitDirection::None) Feedback(defender);
}

template void FighterHitRules::GetHit<PlayerControl>(PlayerControl&, const HitData&, Vec3);
template void FighterHitRules::GetHit<NpcControl>(NpcControl&, const HitData&, Vec3);

}  // namespace aura

/*
 * Holds the behaviour both fighters build on. HP and KI changes go through setters that store the
 * value and then refresh the HUD, with HP also triggering death. Facing and aim are worked out
 * from the opponent's position, and ChangeState moves the fighter between states until death
 * blocks it.
 */
#include "fighter/base_character.hpp"

#include <cmath>

#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/rig_animator.hpp"
#include "ui/audio_handle.hpp"

namespace aura {

namespace {

// Shorter vectors count as zero, since dividing by such a length gives no useful direction.
constexpr float kVanishingLength = 0.00001f;

Vec3 UnitOrZero(Vec3 v) {
    const float length = v.Length();
    return length < kVanishingLength ? Vec3{} : v / length;
}

}  // namespace

void BaseCharacter::Reborn() {
    SetHP(maxHP / 2);
    // Cleared after SetHP, because ChangeState refuses every change while this is set.
    _isDead = false;
}

void BaseCharacter::InitFighter(std::vector<CharacterInfo> _lvPowerInfo) { (void)_lvPowerInfo; }

void BaseCharacter::PlayAnimation(std::string_view animName) {
    if (RigAnimator* rig = animator.Get()) rig->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex sound) {
    if (AudioHandle* sounds = audioHandle.Get()) sounds->PlaySound(sound);
}

void BaseCharacter::OnDead() {
    _isDead = true;
    if (Hub* bar = hub.Get()) bar->SetHp(0.0f, maxHP, _hp);
}

void BaseCharacter::SetHP(int value) {
    _hp = value;
    if (value <= 0) {
        OnDead();
        return;
    }
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0.
    if (Hub* bar = hub.Get()) bar->SetHp(static_cast<float>(value) / static_cast<float>(maxHP), maxHP, value);
}

void BaseCharacter::SetKI(float value) {
    _ki = value;
    if (Hub* bar = hub.Get()) bar->SetMana(value / maxKI, maxKI);
}

const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
    // Checked first because currentPowerData uses at(), which throws on a bad level.
    if (currentPowerLevel < 0 || currentPowerLevel >= static_cast<int>(levelPowerInfo.size())) return nullptr;
    return currentPowerData().GetHitData(index);
}

bool BaseCharacter::Grounded() const {
    const FighterMoveController2D* mover = moveHandler.Get();
    // Without a mover the fighter counts as airborne, so attacks aim straight at the opponent.
    return mover && mover->isGrounded();
}

void BaseCharacter::TurnBodyAlongOpponent(bool facingRight) {
    if (!bodyTrans) return;
    const BaseCharacter* op = _oppenent.Get();
    if (!op) return;
    const Vec3 line = op->transform().Position() - transform().Position();
    if (line.xy().Length() < kVanishingLength) {
        bodyTrans->SetRotation(0.0f);
        return;
    }
    // Facing left the body is mirrored, so its x axis must point away for the figure to look at the opponent.
    const Vec2 axis = facingRight ? line.xy() : -line.xy();
    // Example facing left: an opponent at (-3, 3) gives the axis (3, -3), a turn of -45 degrees.
    bodyTrans->SetRotation(std::atan2(axis.y, axis.x) * platform::kRadToDeg);
}

void BaseCharacter::UpdateFacingEnemy() {
    const BaseCharacter* op = _oppenent.Get();
    if (!op || !bodyTrans) return;
    // Equal x positions count as facing left.
    isFacingRight = op->transform().Position().x > transform().Position().x;
    bodyTrans->localScale = Vec3{isFacingRight ? 1.0f : -1.0f, 1.0f, 1.0f};
    if (Grounded()) {
        bodyTrans->SetRotation(0.0f);
    } else {
        TurnBodyAlongOpponent(isFacingRight);
    }
}

void BaseCharacter::ForceFacingEnemy() {
    const BaseCharacter* op = _oppenent.Get();
    if (!op || !bodyTrans) return;
    const bool opponentRight = op->transform().Position().x > transform().Position().x;
    bodyTrans->localScale = Vec3{opponentRight ? 1.0f : -1.0f, 1.0f, 1.0f};
    TurnBodyAlongOpponent(opponentRight);
}

void BaseCharacter::StopFacingEnemy() {
    if (bodyTrans) bodyTrans->SetRotation(0.0f);
}

Vec3 BaseCharacter::CalculatorSpawnPosition(Vec3 offset) {
    if (!tmpTrans) return transform().Position() + offset;
    // Placing the body's child and reading its world position applies the body's mirroring and
    // rotation to the offset. The fallback above applies neither.
    tmpTrans->localPosition = offset;
    return tmpTrans->Position();
}

Vec3 BaseCharacter::GetAtkDirection() const {
    if (Grounded()) {
        const Vec2 axis = transform().TransformDirection({1.0f, 0.0f});
        return isFacingRight ? Vec3{axis} : Vec3{-axis};
    }
    return GetOpDirection();
}

Vec3 BaseCharacter::GetOpDirection() const {
    const BaseCharacter* op = _oppenent.Get();
    if (!op) return {};
    return UnitOrZero(op->transform().Position() - transform().Position());
}

bool BaseCharacter::ChangeState(BasicState* nextState) {
    if (_isDead || !nextState) return false;
    // The old state exits while still current, so stateID() reports it during ExitState and the
    // new one during EnterState. Passing the current state again exits and re-enters it.
    if (currentState) currentState->ExitState();
    currentState = nextState;
    currentState->EnterState();
    return true;
}

}  // namespace aura

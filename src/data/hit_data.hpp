#pragma once
// One kind of hit a fighter deals at one power level.
#include <string>

#include "data/hit_data_index_name.hpp"
#include "data/hit_type.hpp"
#include "data/sound_index.hpp"

namespace aura {

/// Plain data owned by its `CharacterInfo`; found by `index` (`CharacterInfo::GetHitData`).
struct HitData {
    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    /// Knock-back animation of a normal hit; `None` also suppresses the camera shake and vibration.
    HitDirection hitDirection = HitDirection::Horizontal;
    /// Damage in HP.
    int dame = 0;
    /// Impact effect template spawned at the hit point; empty means none.
    std::string hitFx;
    /// Played by the attacker on impact.
    SoundIndex hitSound = SoundIndex::None;
    /// Knock-back speed at the start of the reaction (units/s).
    float pushForce = 0.0f;
    /// Proportional slow-down rate of the knock-back (speed loses speed x friction x dt).
    float friction = 0.0f;
    /// Length of the hit reaction (s).
    float stunTime = 0.0f;
    /// Time during which the knock-back moves the defender (s).
    float moveTime = 0.0f;
    /// A defender in the counter stance counters this hit.
    bool canCounter = false;
    /// The attacker treats a blocked hit as landed (impact effect and sound instead of the block spark).
    bool canBreakBlock = false;
};

}  // namespace aura

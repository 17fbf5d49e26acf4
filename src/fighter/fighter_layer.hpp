#pragma once
// The physics layers of the fight. Each fighter's template puts its body, hurt boxes and attack collider
// on its side's layers and aims its masks at the other side's.
#include "platform/physics/physics_types.hpp"

namespace aura {

enum class FighterLayer : int {
    PlayerBody = 8,    ///< the player's body box: the opponent's attack mover stops at it
    PlayerHurt = 9,    ///< the player's hurt boxes: the opponent's hits and projectiles look for them
    EnemyBody = 10,
    EnemyHurt = 11,
    AttackCollider = 12,  ///< attack colliders query, nothing queries them
};

constexpr platform::LayerMask LayerBit(FighterLayer layer) { return platform::LayerMask{1} << static_cast<int>(layer); }

}  // namespace aura

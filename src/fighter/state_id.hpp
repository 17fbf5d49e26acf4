#pragma once
// The identity of a fighter state. Hit rules and the computer fighter's alerts compare these, never the
// state objects, so both fighters' state machines share one numbering.

namespace aura {

enum class StateID : int {
    NullStateID = 0,  ///< also carried by the dead and win states
    IdleStateID = 1,
    MoveStateID = 2,
    BlockStateID = 3,
    ChargeEnergyStateID = 4,
    DashStateID = 5,
    AtkComboStateID = 6,  ///< every step of the melee combo
    SuperMoveStateID = 7,
    NormalMoveStateID = 8,
    CounterStateID = 9,
    UltimateMoveStateID = 10,
    HitNormalStateID = 11,
    HitHardStateID = 12,
};

}  // namespace aura

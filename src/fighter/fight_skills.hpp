#pragma once
// Puts the skills on the fight's projectile templates and lets the player's move states start them.
#include "core/engine_names.hpp"

namespace aura {

class NpcControl;
class PlayerControl;

/// Called by the fight controller when it builds the fight scene, before any fighter is built: the
/// fighters register some of these templates themselves, and a template the pool already has keeps
/// its first registration, so the skill components must arrive first.
void RegisterFightSkills(Engine& engine);

/// Sets the launch hooks of `player`'s normal-move, ultimate-move and counter states; call after the fighter
/// has its states. The hooks hold no reference to the fighter beyond the call.
void InstallSkillHooks(PlayerControl& player);

/// The same for the computer fighter's normal-move, ultimate-move and counter states; call after MakeFSM.
void InstallSkillHooks(NpcControl& npc);

}  // namespace aura

#pragma once
// The fight's effect templates: their names, how each is built and how many copies the pool keeps
// ready. Every template is a procedural drawing sized for fighters about 60 units tall. The effects of
// the feet and the ground (dust and smoke, the ground charge light and rocks, the super aura attached to
// the body) are placed by the fighter's spawner in body space, whose origin is the middle of the body:
// they draw half a standard body lower, at the feet. The charge and transformation auras are placed at
// the feet already and draw from their origin.
//
// Set-up: the fight controller calls RegisterFightEffects once when it builds the fight scene,
// before the fighters initialise their effect spawners. The skills live above the visuals: pass
// a decorator per skill template ("fx_ki_blast", "fx_counter_ki", "fx_beam", "fx_finger_beam") that adds the skill
// component (and its collider) to every instance as it is built.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/resource/resources.hpp"

namespace aura {

/// Template names as the combat data and the fighter template write them.
struct FightEffect {
    static constexpr std::string_view HIT_SMALL = "fx_hit_small";
    static constexpr std::string_view HIT_BIG = "fx_hit_big";
    static constexpr std::string_view COUNTER = "fx_counter";
    static constexpr std::string_view KI_BLAST = "fx_ki_blast";
    static constexpr std::string_view HAND_FLASH = "fx_hand_flash";
    static constexpr std::string_view COUNTER_KI = "fx_counter_ki";
    static constexpr std::string_view BEAM = "fx_beam";
    static constexpr std::string_view FINGER_BEAM = "fx_finger_beam";
    static constexpr std::string_view CHARGE = "fx_charge";
    static constexpr std::string_view AURA = "fx_aura";
    static constexpr std::string_view SUPER_AURA = "fx_super_aura";
    static constexpr std::string_view TRANSFORM = "fx_transform";
    static constexpr std::string_view BLOCK = "fx_block";
    static constexpr std::string_view CHARGE_GROUND_1 = "fx_charge_ground_1";
    static constexpr std::string_view CHARGE_GROUND_2 = "fx_charge_ground_2";
    static constexpr std::string_view JUMP_DUST = "fx_jump_dust";
    static constexpr std::string_view MOVE_DUST = "fx_move_dust";
    static constexpr std::string_view LANDING_SMOKE = "fx_landing_smoke";
    static constexpr std::string_view GROUND_SMASH = "fx_ground_smash";
    static constexpr std::string_view GHOST = "fx_ghost";

    /// Tags the skills test on what their rays and boxes touch.
    static constexpr std::string_view KI_BLAST_TAG = "KI_BLAST";
    static constexpr std::string_view KI_BEAM_TAG = "KI_BEAM";
};

/// Adds to one freshly built instance of a template (the skill component on a blast, say).
using FightEffectDecorator = std::function<void(GameObject&)>;
/// Decorators by template name; names the catalogue does not know are logged and ignored.
using FightEffectDecorators = std::map<std::string, FightEffectDecorator, std::less<>>;

/// Registers every template of the catalogue on the "InGameEffect" pool with its preload count.
/// A name the pool already has keeps its first registration, so calling it again is harmless.
void RegisterFightEffects(Engine& engine, const FightEffectDecorators& decorators = {});

/// The factory of a template: each call builds one new instance, active, as a root of the current
/// scene, then runs `decorator` on it. Null for a name the catalogue does not know.
platform::PrefabFactory FightEffectFactory(std::string_view name, FightEffectDecorator decorator = {});
/// Copies the catalogue preloads for `name`; 0 for an unknown name.
int FightEffectPreload(std::string_view name);
/// Every template name of the catalogue, in registration order.
std::vector<std::string_view> FightEffectNames();

}  // namespace aura

#pragma once
// One per fighter, on the fighter's root object: spawns the fighter's own effects (KI aura, ground
// charge light, transformation aura, super aura, jump and landing dust, dash dust, the smoke of a step
// back, block sparks) from the fight's effect pool at places in the fighter's body space, so offsets
// follow its facing. The effects of the feet and the ground are placed from the fighter's feet (where
// the sprite stands the rig), whatever the body's height.
//
// Set-up: the fighter template adds it with its templates; when the fighter makes itself
// (FighterParts::Assemble) it points `playSound`/`fadeOutSound` at the fighter's sound handle and calls
// Init(), the body (the fighter's first child, with its "SPRITE" child) being there by then.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/fighter_effect_item.hpp"
#include "data/sound_index.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/pool/spawn_pool.hpp"

namespace aura {

class FighterEffectSpam final : public Component {
public:
    /// The fighter's sound player, reached without knowing it: play one of its sounds, and fade a
    /// looping one out. None does nothing.
    using SoundCall = std::function<void(SoundIndex)>;
    SoundCall playSound;
    SoundCall fadeOutSound;

    /// Body height the effects are drawn for: an aura at scale 1 wraps a body this tall.
    static constexpr float kStandardBodyHeight = 60.0f;

    /// Scale of the aura objects. The effects are drawn at a standard body's size, so 1 suits it.
    float effectScaleSize = 1.0f;
    /// Width, height and depth of the fighter's body box, as last told by SetBodySize; zero until then.
    Vec3 bodySize;
    FighterEffectItem auraTemplate{"fx_aura", {}};
    FighterEffectItem chargeKiGround1Template{"fx_charge_ground_1", {}};
    FighterEffectItem chargeKiGround2Template{"fx_charge_ground_2", {}};
    FighterEffectItem tranformAuraTemplate{"fx_transform", {}};
    FighterEffectItem superAuraFx{"fx_super_aura", {}};
    FighterEffectItem jumpFXTemplate{"fx_jump_dust", {}};
    FighterEffectItem moveFXTemplate{"fx_move_dust", {-10.0f, 0.0f, 0.0f}};
    /// The scuff of a step back, at the front foot. Not the landing cloud: the fighter never left the
    /// ground, and a landing shows the jump dust.
    FighterEffectItem smokeFXTemplate{"fx_move_dust", {10.0f, 0.0f, 0.0f}};
    FighterEffectItem groundSmash{"fx_ground_smash", {}};
    FighterEffectItem blockFxTemplate{"fx_block", {}};
    std::string ghostTemplate = "fx_ghost";

    /// Effects shown now by ShowAura/ShowAuraTranform, given back together when the aura is hidden.
    std::vector<Ref<GameObject>> objectSpawn;
    Ref<GameObject> aura;
    Ref<GameObject> aura_tranform;
    /// An aura / a transformation aura is shown (shared by every fighter; reset with each engine).
    static platform::EngineStatic<bool> temp_0;
    static platform::EngineStatic<bool> temp_1;

    /// Finds the body and sprite, makes the "SpamEffPoint" anchor, takes the pool and registers the
    /// templates the pool lacks (the ghost with 10 copies, the others with 1). Safe to call again.
    void Init();
    /// The fighter tells the size of its body box when the fight starts: auras shown from then on are
    /// scaled to wrap a body that tall (`effectScaleSize` = height / kStandardBodyHeight). A height that
    /// is not a positive finite number is logged and leaves the scale as it was.
    void SetBodySize(float width, float height, float depth);
    /// Registers a catalogue template the pool lacks with `preload` copies; `limit` is not applied.
    void AddNewTemplate(std::string_view name, int preload, int limit);
    /// An instance of `name` at the body's position, or null (logged) when the pool has no such template.
    GameObject* SpawnTemplate(std::string_view name);
    /// Gives `object` back now; objects not out of the pool are left alone.
    void DespawnInstance(GameObject* object);
    void Despawn(GameObject* object, float delay);
    /// Gives back every object of `list` and empties it.
    void DespawnInstances(std::vector<Ref<GameObject>>& list);

    /// The charge aura at the feet in `colour`, scaled by `effectScaleSize`; `isOnGround` adds the ground
    /// charge light and rocks at the feet. Hiding gives back everything shown.
    void ShowAura(bool isShow, bool isOnGround, Color colour);
    void ShowAuraTranform(bool isShow, Color colour);
    /// The jump sound and the dust of a take-off or a landing, at the feet.
    void SpawnJumpFX();
    /// Dust at the back foot streaming out behind a step forward. `isFlip` is not read: the dust follows
    /// the body's facing.
    void SpawnMoveFX(bool isFlip);
    /// Smoke at the front foot streaming out ahead of a step back.
    void SpawnSmokeFX();
    /// Does nothing: the ground smash shows no effect of its own.
    void SpawnGroundSmashFX() {}
    void SpawnBlockFX(Vec3 position);
    /// A new, unpooled super aura attached to the body, rising from the feet in the KI colour of the
    /// fighter's current level (the fighter on this object; without one it keeps its own colours). It
    /// lives as long as the body.
    void ActiveSuperAuraFX();

    /// World position of `offset` in body space (mirrored when the body faces left).
    Vec3 CalculatorSpawnPosition(Vec3 offset);
    /// Where a template drawn from the feet is placed so that it draws at the fighter's feet moved by
    /// `offset` in body space. Those templates draw half a standard body below their origin, so the
    /// origin goes that far above the feet; the feet are the sprite's place in the body (half a
    /// standard body below its middle when the body has no sprite).
    Vec3 FeetSpawnPosition(Vec3 offset);
    /// Body world position + `offset`, unmirrored.
    Vec3 CalculatorSpawnPosition2(Vec3 offset) const;

    Transform* Body() const;
    Transform* Sprite() const;

protected:
    /// Keeps each shown aura on the sprite with the body's rotation.
    void Update() override;

private:
    /// `facing` mirrors the object along x: 1 with the body, -1 against it.
    GameObject* SpawnItem(const FighterEffectItem& item, Vec3 position, float scale, float facing = 1.0f);
    void Play(SoundIndex sound) const;
    void Follow(const Ref<GameObject>& shown) const;
    float Facing() const;

    Ref<GameObject> body_;
    Ref<GameObject> sprite_;
    Ref<GameObject> anchor_;
    Ref<platform::SpawnPool> pool_;
};

}  // namespace aura

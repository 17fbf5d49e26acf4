/*
 * Assembles a fighter's object tree in two stages. Build creates the root with its body box,
 * scaled rig, shadow, attack box, hurt box and mover, with layers chosen by side. Finish adds the
 * components that animate, spawn effects, play audio and handle hits. The caller puts the
 * BaseCharacter on the root between the two, and must pass the same side to both so that the
 * layers and the target masks agree.
 */
#include "fighter/fighter_body.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include "data/character_info.hpp"
#include "fighter/base_character.hpp"
#include "fighter/check_atk_collider.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_layer.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/hitbox_area.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"
#include "ui/audio_handle.hpp"

namespace aura {

namespace {

// The numbers of the template, in world units. The root sits at the centre of the body box; the rig
// stands with its feet on its own y = 0, so the sprite is lowered by half the body's height.
constexpr Vec2 kBodySize{30.0f, 60.0f};
// One unit smaller than the body box on each edge: (30 - 28) / 2 = 1 across and (60 - 58) / 2 = 1
// up and down.
constexpr Vec2 kHurtBoxSize{28.0f, 58.0f};
// With a 30 by 30 box centred here, the attack covers x 9 to 39 and y -9 to 21 around the body's
// centre, so it reaches 24 units past the body's edge at x = 15.
constexpr Vec3 kAttackColliderPosition{24.0f, 6.0f, 0.0f};
constexpr Vec2 kAttackColliderSize{30.0f, 30.0f};
constexpr Vec3 kSpriteScale{15.0f, 15.0f, 1.0f};
// The rig is authored in world units; this undoes the sprite holder's fixed scale.
constexpr Vec3 kRigScale{1.0f / 15.0f, 1.0f / 15.0f, 1.0f};

// The fighter's own two layers, and the opponent's two that its masks are built from.
struct SideLayers {
    FighterLayer body;
    FighterLayer hurt;
    FighterLayer opponentBody;
    FighterLayer opponentHurt;
};

// The two results mirror each other: what one side calls its own, the other calls the opponent's.
SideLayers LayersOf(FighterSide side) {
    if (side == FighterSide::Player) {
        return {FighterLayer::PlayerBody, FighterLayer::PlayerHurt, FighterLayer::EnemyBody, FighterLayer::EnemyHurt};
    }
    return {FighterLayer::EnemyBody, FighterLayer::EnemyHurt, FighterLayer::PlayerBody, FighterLayer::PlayerHurt};
}

/// The rig named `rig`, or the default body's (logged) when `rig` is no rig name or its file does not load.
std::shared_ptr<const platform::RigData> LoadRig(Engine& engine, std::string_view rig) {
    const std::filesystem::path rigs = engine.Assets().AssetRoot() / "Rigs";
    const std::string fallback(FighterBody::kDefaultBody);
    // Checked before the name becomes part of a file path, so a string that is no rig name never
    // reaches the disk.
    if (!CharacterInfo::IsBodyName(rig)) {
        platform::Log::Error("Fighter body '" + std::string(rig) + "' is not a rig name; using '" + fallback + "'");
        return platform::RigData::Load(rigs / (fallback + ".json"));
    }
    auto loaded = platform::RigData::Load(rigs / (std::string(rig) + ".json"));
    // When the default body itself fails to load, the null result is returned at once, since a
    // second try would read the same file.
    if (loaded || rig == fallback) return loaded;
    platform::Log::Error("Fighter body '" + std::string(rig) + "' did not load; using '" + fallback + "'");
    return platform::RigData::Load(rigs / (fallback + ".json"));
}

platform::BoxCollider2D* AddBox(Engine& engine, GameObject& object, Vec2 size, bool trigger) {
    auto* box = object.AddComponent<platform::BoxCollider2D>(engine.Physics());
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

}  // namespace

// Returns the root without a BaseCharacter. The child names matter: Finish finds BODY, HITBOX and
// ATK_COLLIDER by these exact strings.
GameObject* FighterBody::Build(Engine& engine, std::string_view name, FighterSide side, std::string_view rig) {
    const SideLayers layers = LayersOf(side);

    GameObject* root = engine.CreateGameObject(std::string(name));
    root->SetLayer(static_cast<int>(layers.body));
    GameObject* bodyObj = engine.CreateGameObject("BODY", root);
    bodyObj->SetLayer(static_cast<int>(layers.body));
    AddBox(engine, *bodyObj, kBodySize, false);

    GameObject* sprite = engine.CreateGameObject("SPRITE", bodyObj);
    // Half of 60 is 30, so the rig's feet at y = 0 land on the bottom edge of the body box.
    sprite->transform().localPosition = {0.0f, -kBodySize.y / 2.0f, 0.0f};
    sprite->transform().localScale = kSpriteScale;
    GameObject* rigObj = engine.CreateGameObject("RIG", sprite);
    rigObj->transform().localScale = kRigScale;
    rigObj->AddComponent<platform::SkeletonAnimation>(LoadRig(engine, rig));

    GameObject* shadow = engine.CreateGameObject("SHADOW", bodyObj);
    shadow->transform().localPosition = {0.0f, -kBodySize.y / 2.0f, 0.0f};

    GameObject* attack = engine.CreateGameObject("ATK_COLLIDER", bodyObj);
    attack->SetLayer(static_cast<int>(FighterLayer::AttackCollider));
    attack->transform().localPosition = kAttackColliderPosition;
    // The attack box starts switched off, so it takes no part in hits until something activates
    // it.
    attack->SetActive(false);
    AddBox(engine, *attack, kAttackColliderSize, true);

    GameObject* hurt = engine.CreateGameObject("HITBOX", bodyObj);
    hurt->SetLayer(static_cast<int>(layers.hurt));
    AddBox(engine, *hurt, kHurtBoxSize, true);

    auto* mover = root->AddComponent<FighterMoveController2D>();
    // The mover's mask holds the opponent's body layer, while the attack masks set in Finish hold
    // its hurt layer: bodies meet bodies, attacks meet hurt boxes.
    mover->EnemyMask = LayerBit(layers.opponentBody);
    mover->colliderSize = kBodySize;
    return root;
}

void FighterBody::Finish(GameObject& root, FighterSide side) {
    const SideLayers layers = LayersOf(side);
    // The mask is set only if the BaseCharacter is already on the root; called earlier, this line
    // does nothing and the fighter keeps its previous opMask.
    if (auto* fighter = root.GetComponent<BaseCharacter>()) fighter->opMask = LayerBit(layers.opponentHurt);
    root.AddComponent<RigAnimator>();
    root.AddComponent<FighterEffectSpam>();
    root.AddComponent<GhostEffect>();
    root.AddComponent<AudioHandle>();
    GameObject* body = root.FindChild("BODY");
    // Without a BODY child the root components are still added, but no hit components are.
    if (!body) return;
    if (GameObject* hurt = body->FindChild("HITBOX")) hurt->AddComponent<HitboxArea>();
    if (GameObject* attack = body->FindChild("ATK_COLLIDER")) {
        attack->AddComponent<CheckAtkCollider>()->opMask = LayerBit(layers.opponentHurt);
    }
}

}  // namespace aura

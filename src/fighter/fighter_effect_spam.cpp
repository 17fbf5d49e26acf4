/*
 * Turns a fighter's actions into pooled effect objects placed, scaled and coloured for its body.
 * Init has to run first: it resolves the body, sprite, anchor and pool, and until the pool is set
 * the spawn calls return without showing anything. Most effects then take one path: a position is
 * worked out from body space and SpawnItem fetches the object and sets its scale. Auras are also
 * recorded in `objectSpawn` so that hiding can give them back, and Update moves them with the
 * sprite while they are out of the pool.
 */
#include "fighter/fighter_effect_spam.hpp"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "fighter/base_character.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fight_effects.hpp"
#include "platform/system/log.hpp"

namespace aura {

platform::EngineStatic<bool> FighterEffectSpam::temp_0{false};
platform::EngineStatic<bool> FighterEffectSpam::temp_1{false};

namespace {

constexpr int kGhostPreload = 10;
constexpr int kEffectPreload = 1;

void Tint(GameObject& object, Color colour) {
    for (EffectVisual* visual : object.GetComponentsInChildren<EffectVisual>(true)) visual->color = colour;
}

/// The KI colour of the fighter's level now; none when `fighter` is none or has no levels yet.
std::optional<Color> KiColour(const BaseCharacter* fighter) {
    if (!fighter) return std::nullopt;
    const auto level = static_cast<std::size_t>(fighter->currentPowerLevel);
    // A negative level becomes a huge index in the cast above, so both tests keep the lookup
    // inside the table: with three levels, only 0, 1 and 2 read a colour.
    if (fighter->currentPowerLevel < 0 || level >= fighter->levelPowerInfo.size()) return std::nullopt;
    return fighter->levelPowerInfo[level].kiColor;
}

}  // namespace

void FighterEffectSpam::Init() {
    Transform& root = transform();
    // Only the first child counts as the body. With no child the root stands in, so the sprite and
    // anchor steps below still have an object to work on.
    GameObject* body = root.ChildCount() > 0 ? &root.GetChild(0)->gameObject() : nullptr;
    if (!body) {
        platform::Log::Error("FighterEffectSpam on '" + gameObject().name() + "': no body; effects follow the root");
        body = &gameObject();
    }
    body_ = body;
    GameObject* sprite = body->FindChild("SPRITE");
    // The fallback makes sprite and body the same object, which FeetSpawnPosition tests for.
    sprite_ = sprite ? sprite : body;
    GameObject* anchor = body->FindChild("SpamEffPoint");
    // Created only when the body has none, so a repeated Init reuses the first anchor.
    if (!anchor) anchor = engine().CreateGameObject("SpamEffPoint", body);
    anchor->transform().localPosition = {};
    anchor->transform().localScale = {1.0f, 1.0f, 1.0f};
    anchor_ = anchor;
    pool_ = &FightEffectPool(engine());

    AddNewTemplate(ghostTemplate, kGhostPreload, 0);
    // The super aura is absent because ActiveSuperAuraFX builds it straight from its factory. The
    // smoke and move items name the same template by default, so the second of them is skipped as
    // already registered.
    for (const FighterEffectItem* item :
         {&auraTemplate, &tranformAuraTemplate, &chargeKiGround1Template, &chargeKiGround2Template, &jumpFXTemplate,
          &smokeFXTemplate, &moveFXTemplate, &groundSmash, &blockFxTemplate}) {
        AddNewTemplate(item->fxTemplate, kEffectPreload, 0);
    }
}

void FighterEffectSpam::SetBodySize(float width, float height, float depth) {
    // Stored before the height is checked, so `bodySize` holds the reported values even when the
    // scale is left alone.
    bodySize = {width, height, depth};
    if (!std::isfinite(height) || height <= 0.0f) {
        platform::Log::Error("FighterEffectSpam on '" + gameObject().name() + "': body height " +
                             std::to_string(height) + " cannot size the effects; keeping scale " +
                             std::to_string(effectScaleSize));
        return;
    }
    // A body 90 high gives 90 / 60 = 1.5. Auras already shown keep the scale they were spawned
    // with.
    effectScaleSize = height / kStandardBodyHeight;
}

void FighterEffectSpam::AddNewTemplate(std::string_view name, int preload, int /*limit*/) {
    if (name.empty()) return;
    // Lets a template be registered before Init has taken the pool.
    if (!pool_) pool_ = &FightEffectPool(engine());
    if (pool_->HasTemplate(name)) return;
    platform::PrefabFactory factory = FightEffectFactory(name);
    if (!factory) {
        platform::Log::Error("FighterEffectSpam: no effect template '" + std::string(name) + "'");
        return;
    }
    pool_->RegisterTemplate(std::string(name), std::move(factory), preload);
}

Transform* FighterEffectSpam::Body() const { return body_ ? &body_->transform() : nullptr; }
Transform* FighterEffectSpam::Sprite() const { return sprite_ ? &sprite_->transform() : nullptr; }

float FighterEffectSpam::Facing() const {
    // The lossy scale includes the parents' scales, so a flip made above the body counts too. A
    // missing body counts as facing right.
    const Transform* body = Body();
    return body && body->LossyScale().x < 0.0f ? -1.0f : 1.0f;
}

Vec3 FighterEffectSpam::CalculatorSpawnPosition(Vec3 offset) {
    if (!anchor_) return CalculatorSpawnPosition2(offset);
    // Letting the hierarchy convert the offset applies the body's flip, scale and rotation
    // together: for an unrotated body at x 100 with x scale -1, an offset of -10 lands at 110. The
    // anchor is scratch space that the next call overwrites, so nothing should stay attached to it
    // or remember its place.
    anchor_->transform().localPosition = offset;
    return anchor_->transform().Position();
}

Vec3 FighterEffectSpam::FeetSpawnPosition(Vec3 offset) {
    constexpr float kTemplateDrop = kStandardBodyHeight * 0.5f;
    const Transform* sprite = Sprite();
    // When the sprite is only the fallback body, its local position is the body's place in the
    // root and says nothing about the feet, so half a standard body is used. With a sprite at -45
    // the origin goes to -45 + 30 = -15, and the template's own drop of 30 brings the drawing back
    // to -45.
    const float feet = sprite && sprite != Body() ? sprite->localPosition.y : -kTemplateDrop;
    return CalculatorSpawnPosition(offset + Vec3{0.0f, feet + kTemplateDrop, 0.0f});
}

Vec3 FighterEffectSpam::CalculatorSpawnPosition2(Vec3 offset) const {
    const Transform* body = Body();
    return (body ? body->Position() : transform().Position()) + offset;
}

GameObject* FighterEffectSpam::SpawnTemplate(std::string_view name) {
    if (!pool_ || name.empty()) return nullptr;
    return pool_->Spawn(name, CalculatorSpawnPosition2({}));
}

// The two signs multiply: an effect set against a body that faces left gets -1 * -1 = 1 and is
// drawn unflipped. Callers pass a world position, already mirrored where that matters.
GameObject* FighterEffectSpam::SpawnItem(const FighterEffectItem& item, Vec3 position, float scale, float facing) {
    if (!pool_ || item.fxTemplate.empty()) return nullptr;
    GameObject* object = pool_->Spawn(item.fxTemplate, position);
    // Pooled objects keep the scale of their last use, so set it every time.
    if (object) object->transform().localScale = {scale * Facing() * facing, scale, 1.0f};
    return object;
}

void FighterEffectSpam::DespawnInstance(GameObject* object) { Despawn(object, 0.0f); }

void FighterEffectSpam::Despawn(GameObject* object, float delay) {
    // The spawned test makes a second give-back of the same object harmless while it rests in the
    // pool, and skips objects that never came from it.
    if (pool_ && object && pool_->IsSpawned(object)) pool_->Despawn(object, delay);
}

void FighterEffectSpam::DespawnInstances(std::vector<Ref<GameObject>>& list) {
    for (const Ref<GameObject>& object : list) DespawnInstance(object.Get());
    list.clear();
}

void FighterEffectSpam::Play(SoundIndex sound) const {
    if (playSound) playSound(sound);
}

void FighterEffectSpam::ShowAura(bool isShow, bool isOnGround, Color colour) {
    if (!isShow) {
        if (fadeOutSound) fadeOutSound(SoundIndex::KI_CHARGE_LOOP);
        // The list also holds what ShowAuraTranform spawned, so hiding either aura returns the
        // objects of both.
        DespawnInstances(objectSpawn);
        // The pool may hand this object to the other fighter next; following it would drag that aura here.
        aura = nullptr;
        return;
    }
    Play(SoundIndex::KI_CHARGE_START);
    Play(SoundIndex::KI_CHARGE_LOOP);
    if (GameObject* shown = SpawnItem(auraTemplate, Sprite() ? Sprite()->Position() : CalculatorSpawnPosition2({}),
                                      effectScaleSize)) {
        Tint(*shown, colour);
        shown->transform().SetRotation(Body() ? Body()->Rotation() : 0.0f);
        objectSpawn.push_back(shown);
        aura = shown;
        temp_0 = true;
    }
    // The ground pieces are never handed to Follow, so they stay where the charge began. They also
    // keep scale 1 whatever the body's height.
    if (!isOnGround) return;
    for (const FighterEffectItem* item : {&chargeKiGround1Template, &chargeKiGround2Template}) {
        if (GameObject* ground = SpawnItem(*item, FeetSpawnPosition(item->offset), 1.0f)) {
            Tint(*ground, colour);
            objectSpawn.push_back(ground);
        }
    }
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, Color colour) {
    if (!isShow) {
        DespawnInstances(objectSpawn);
        aura_tranform = nullptr;
        return;
    }
    if (GameObject* shown = SpawnItem(tranformAuraTemplate,
                                      Sprite() ? Sprite()->Position() : CalculatorSpawnPosition2({}), effectScaleSize)) {
        Tint(*shown, colour);
        shown->transform().SetRotation(Body() ? Body()->Rotation() : 0.0f);
        objectSpawn.push_back(shown);
        aura_tranform = shown;
        // Set only after a successful spawn; until some fighter shows this aura, Update skips the
        // follow work.
        temp_1 = true;
    }
}

void FighterEffectSpam::SpawnJumpFX() {
    Play(SoundIndex::JUMP);
    SpawnItem(jumpFXTemplate, FeetSpawnPosition(jumpFXTemplate.offset), 1.0f);
}

void FighterEffectSpam::SpawnMoveFX(bool /*isFlip*/) {
    SpawnItem(moveFXTemplate, FeetSpawnPosition(moveFXTemplate.offset), 1.0f);
}

// Facing right, the smoke sits 10 ahead with x scale -1; facing left, the anchor mirrors it to the
// other side and the scale becomes 1.
void FighterEffectSpam::SpawnSmokeFX() {
    // The fighter steps away from where it faces: what it kicks up streams out in front of it.
    SpawnItem(smokeFXTemplate, FeetSpawnPosition(smokeFXTemplate.offset), 1.0f, -1.0f);
}

// `position` is used as a world point with no body offset, and neither scale nor facing is applied
// to the sparks.
void FighterEffectSpam::SpawnBlockFX(Vec3 position) {
    if (pool_ && !blockFxTemplate.fxTemplate.empty()) pool_->Spawn(blockFxTemplate.fxTemplate, position);
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    Transform* body = Body();
    const platform::PrefabFactory factory = FightEffectFactory(superAuraFx.fxTemplate);
    if (!body || !factory) {
        platform::Log::Error("FighterEffectSpam: cannot show super aura '" + superAuraFx.fxTemplate + "'");
        return;
    }
    // Each call makes another copy, and none enters `objectSpawn`, so hiding an aura does not
    // remove it.
    GameObject* copy = factory(engine());
    if (!copy) return;
    if (const std::optional<Color> ki = KiColour(GetComponent<BaseCharacter>())) Tint(*copy, *ki);
    copy->transform().SetPosition(FeetSpawnPosition(superAuraFx.offset));
    copy->transform().SetParent(body, true);
}

void FighterEffectSpam::Follow(const Ref<GameObject>& shown) const {
    GameObject* object = shown.Get();
    // The reference can outlive the showing, so an object already back in the pool is left where
    // it is.
    if (!object || !pool_ || !pool_->IsSpawned(object)) return;
    if (const Transform* sprite = Sprite()) object->transform().SetPosition(sprite->Position());
    if (const Transform* body = Body()) object->transform().SetRotation(body->Rotation());
}

void FighterEffectSpam::Update() {
    // The flag is shared between fighters and says nothing about this one; Follow checks this
    // fighter's own reference.
    if (*temp_0) Follow(aura);
    if (*temp_1) Follow(aura_tranform);
}

}  // namespace aura

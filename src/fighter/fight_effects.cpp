#include "fighter/fight_effects.hpp"

#include <array>
#include <string>
#include <utility>

#include "fighter/auto_destroy_fx.hpp"
#include "fighter/beam_clash_fx.hpp"
#include "fighter/beam_part_fx.hpp"
#include "fighter/beam_visual.hpp"
#include "fighter/charge_glow_fx.hpp"
#include "fighter/dust_fx.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/ghost_image_fx.hpp"
#include "fighter/ground_charge_fx.hpp"
#include "fighter/impact_flash_fx.hpp"
#include "fighter/ki_aura_fx.hpp"
#include "fighter/ki_blast_fx.hpp"
#include "fighter/transform_burst_fx.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace {

// Draw order against the fighters (which draw at 0): ground light and auras behind the body, dust at
// the feet in front of it, skills and sparks over everything.
constexpr int kGroundOrder = -6;
constexpr int kAuraOrder = -5;
constexpr int kDustOrder = 5;
constexpr int kSkillOrder = 10;
constexpr int kSparkOrder = 20;

const Color kKiBlue = Color::Hex(0x58B4FF);
const Color kCounterGold = Color::Hex(0xFFC23A);

/// The three pieces of a beam template, world units at horizontal scale 1.
struct BeamLook {
    float muzzleWidth = 0.0f;
    float bodyWidth = 0.0f;
    float tipWidth = 0.0f;
    float height = 0.0f;
    Color glow = kKiBlue;
};

// The charged beam is about as thick as a fighter's chest; the finger beam is a thin, hot ray.
const BeamLook kChargedBeam{.muzzleWidth = 20.0f, .bodyWidth = 40.0f, .tipWidth = 24.0f, .height = 26.0f};
const BeamLook kFingerBeam{
    .muzzleWidth = 8.0f, .bodyWidth = 24.0f, .tipWidth = 10.0f, .height = 7.0f, .glow = Color::Hex(0xD77BFF)};

template <typename Visual>
Visual* AddVisual(GameObject& object, int sortingOrder, float duration, bool loop) {
    auto* visual = object.AddComponent<Visual>();
    visual->sortingOrder = sortingOrder;
    visual->duration = duration;
    visual->loop = loop;
    return visual;
}

/// A one-shot visual that gives its object back once its run is over.
template <typename Visual>
Visual* AddOneShot(GameObject& object, int sortingOrder, float duration) {
    auto* visual = AddVisual<Visual>(object, sortingOrder, duration, false);
    object.AddComponent<AutoDestroyFX>()->lifeTime = duration;
    return visual;
}

/// A child of `object` half a standard body below it: where the feet are when `object` is placed at the
/// middle of the body, as the fighter's spawner places its body-space effects.
GameObject& Feet(GameObject& object) {
    GameObject* feet = object.engine().CreateGameObject("feet", &object);
    feet->transform().localPosition = {0.0f, -FighterEffectSpam::kStandardBodyHeight * 0.5f, 0.0f};
    return *feet;
}

GameObject* Flash(Engine& engine, std::string_view name, float duration, const ImpactFlashStyle& style) {
    GameObject* object = engine.CreateGameObject(std::string(name));
    AddOneShot<ImpactFlashFx>(*object, kSparkOrder, duration)->style = style;
    return object;
}

// A light hit is a quick white star with a few sparks; a heavy one adds a flash, a bigger star on an
// orange rim, a shock ring and sparks thrown wide that fall, and lasts nearly twice as long.
GameObject* HitSmall(Engine& engine) {
    return Flash(engine, FightEffect::HIT_SMALL, 0.22f,
                 {.coreRadius = 6.0f, .flashRadius = 12.0f, .starPoints = 5, .starRadius = 10.0f, .spikeCount = 6,
                  .spikeLength = 16.0f, .spikeHalfWidth = 2.0f, .sparkCount = 5, .sparkTravel = 20.0f,
                  .sparkFall = 4.0f, .edge = Color::Hex(0xFFD25A)});
}

GameObject* HitBig(Engine& engine) {
    return Flash(engine, FightEffect::HIT_BIG, 0.4f,
                 {.coreRadius = 11.0f, .flashRadius = 30.0f, .starPoints = 8, .starRadius = 22.0f, .spikeCount = 12,
                  .spikeLength = 42.0f, .spikeHalfWidth = 3.5f, .ringRadius = 44.0f, .sparkCount = 12,
                  .sparkTravel = 50.0f, .sparkFall = 18.0f, .edge = Color::Hex(0xFF7A26)});
}

GameObject* Counter(Engine& engine) {
    return Flash(engine, FightEffect::COUNTER, 0.45f,
                 {.coreRadius = 12.0f, .flashRadius = 34.0f, .starPoints = 12, .starRadius = 24.0f, .spikeCount = 16,
                  .spikeLength = 46.0f, .spikeHalfWidth = 1.8f, .ringRadius = 50.0f, .sparkCount = 8,
                  .sparkTravel = 40.0f, .sparkFall = 10.0f, .edge = kCounterGold});
}

// The guard reads as a shield that took the blow: a hexagon pops up, and sparks glance off it.
GameObject* Block(Engine& engine) {
    return Flash(engine, FightEffect::BLOCK, 0.28f,
                 {.coreRadius = 6.0f, .flashRadius = 14.0f, .spikeCount = 5, .spikeLength = 12.0f,
                  .spikeHalfWidth = 1.6f, .sparkCount = 8, .sparkTravel = 28.0f, .sparkFall = 8.0f,
                  .shieldRadius = 20.0f, .hot = Color::Hex(0xE8FBFF), .edge = Color::Hex(0x5CC8FF)});
}

GameObject* HandFlash(Engine& engine) {
    return Flash(engine, FightEffect::HAND_FLASH, 0.18f,
                 {.coreRadius = 8.0f, .flashRadius = 16.0f, .spikeCount = 6, .spikeLength = 16.0f,
                  .spikeHalfWidth = 2.4f, .ringRadius = 14.0f, .edge = kKiBlue});
}

GameObject* Blast(Engine& engine, std::string_view name, Color glow) {
    GameObject* object = engine.CreateGameObject(std::string(name));
    object->SetTag(std::string(FightEffect::KI_BLAST_TAG));
    AddVisual<KiBlastFx>(*object, kSkillOrder, 0.5f, true)->glow = glow;
    return object;
}

GameObject* KiBlast(Engine& engine) { return Blast(engine, FightEffect::KI_BLAST, kKiBlue); }
GameObject* CounterKi(Engine& engine) { return Blast(engine, FightEffect::COUNTER_KI, kCounterGold); }

void AddBeamPiece(GameObject& root, std::string_view child, BeamPart part, const BeamLook& look, float width, float x) {
    GameObject* piece = root.engine().CreateGameObject(std::string(child), &root);
    piece->transform().localPosition = {x, 0.0f, 0.0f};
    auto* visual = AddVisual<BeamPartFx>(*piece, kSkillOrder + (part == BeamPart::Body ? 0 : 1), 1.0f, true);
    visual->part = part;
    visual->width = width;
    visual->height = look.height;
    visual->glow = look.glow;
}

/// A beam root tagged as a beam, with its muzzle at the origin, its body right after it and its tip.
GameObject* BeamPieces(Engine& engine, std::string_view name, const BeamLook& look) {
    GameObject* object = engine.CreateGameObject(std::string(name));
    object->SetTag(std::string(FightEffect::KI_BEAM_TAG));
    AddBeamPiece(*object, "startPoint", BeamPart::Muzzle, look, look.muzzleWidth, 0.0f);
    AddBeamPiece(*object, "midPoint", BeamPart::Body, look, look.bodyWidth, look.muzzleWidth);
    const float fullLength = look.muzzleWidth + look.bodyWidth + look.tipWidth;
    AddBeamPiece(*object, "endPoint", BeamPart::Tip, look, look.tipWidth, fullLength);
    return object;
}

GameObject* Beam(Engine& engine) {
    GameObject* object = BeamPieces(engine, FightEffect::BEAM, kChargedBeam);
    // Only charged beams struggle against each other.
    GameObject* clash = engine.CreateGameObject(std::string(BeamClashFx::kChildName), object);
    AddVisual<BeamClashFx>(*clash, kSkillOrder + 2, 0.5f, true);
    auto* beam = object->AddComponent<BeamVisual>();
    beam->SetLength(beam->MinLength(), 0.0f);
    return object;
}

GameObject* FingerBeam(Engine& engine) { return BeamPieces(engine, FightEffect::FINGER_BEAM, kFingerBeam); }

GameObject* Charge(Engine& engine) {
    GameObject* object = engine.CreateGameObject(std::string(FightEffect::CHARGE));
    AddVisual<ChargeGlowFx>(*object, kSkillOrder, 0.6f, true);
    return object;
}

// The charge aura is shown at the feet; the super aura is attached at the middle of the body and drawn
// from the feet below it.
GameObject* KiAura(Engine& engine) {
    GameObject* object = engine.CreateGameObject(std::string(FightEffect::AURA));
    AddVisual<KiAuraFx>(*object, kAuraOrder, 1.0f, true);
    return object;
}
GameObject* SuperAura(Engine& engine) {
    GameObject* object = engine.CreateGameObject(std::string(FightEffect::SUPER_AURA));
    AddVisual<KiAuraFx>(Feet(*object), kAuraOrder, 1.0f, true)->electric = true;
    return object;
}

GameObject* Transform(Engine& engine) {
    GameObject* object = engine.CreateGameObject(std::string(FightEffect::TRANSFORM));
    AddVisual<TransformBurstFx>(*object, kAuraOrder, 1.2f, true);
    return object;
}

/// Ground light and lifting rocks lie at the feet; the spawner places them at the middle of the body.
GameObject* GroundCharge(Engine& engine, std::string_view name, GroundChargeLook look) {
    GameObject* object = engine.CreateGameObject(std::string(name));
    AddVisual<GroundChargeFx>(Feet(*object), look == GroundChargeLook::GlowPool ? kGroundOrder : kDustOrder, 1.0f,
                              true)
        ->look = look;
    return object;
}

GameObject* ChargeGround1(Engine& engine) {
    return GroundCharge(engine, FightEffect::CHARGE_GROUND_1, GroundChargeLook::GlowPool);
}
GameObject* ChargeGround2(Engine& engine) {
    return GroundCharge(engine, FightEffect::CHARGE_GROUND_2, GroundChargeLook::Lift);
}

/// Dust is drawn at the feet; the spawner places it at the middle of the body.
GameObject* Dust(Engine& engine, std::string_view name, float duration, const DustStyle& style) {
    GameObject* object = engine.CreateGameObject(std::string(name));
    AddVisual<DustFx>(Feet(*object), kDustOrder, duration, false)->style = style;
    object->AddComponent<AutoDestroyFX>()->lifeTime = duration;
    return object;
}

GameObject* JumpDust(Engine& engine) {
    return Dust(engine, FightEffect::JUMP_DUST, 0.45f,
                {.puffCount = 6, .spread = 8.0f, .drift = 22.0f, .rise = 6.0f, .groundRingRadius = 20.0f});
}
GameObject* MoveDust(Engine& engine) {
    return Dust(engine, FightEffect::MOVE_DUST, 0.4f,
                {.puffCount = 4, .spread = 6.0f, .drift = 30.0f, .bothWays = false, .rise = 8.0f, .puffRadius = 6.0f});
}
// A landing hugs the ground and rolls out both ways with a little grit; a body crashing down throws far more.
GameObject* LandingSmoke(Engine& engine) {
    return Dust(engine, FightEffect::LANDING_SMOKE, 0.6f,
                {.puffCount = 10, .spread = 14.0f, .drift = 40.0f, .rise = 5.0f, .puffRadius = 9.0f, .growth = 2.0f,
                 .groundRingRadius = 44.0f, .gritCount = 5, .gritThrow = 14.0f});
}
GameObject* GroundSmash(Engine& engine) {
    return Dust(engine, FightEffect::GROUND_SMASH, 0.8f,
                {.puffCount = 14, .spread = 20.0f, .drift = 70.0f, .rise = 16.0f, .puffRadius = 12.0f, .growth = 2.2f,
                 .groundRingRadius = 72.0f, .gritCount = 10, .gritThrow = 36.0f});
}

GameObject* Ghost(Engine& engine) {
    GameObject* object = engine.CreateGameObject(std::string(FightEffect::GHOST));
    object->AddComponent<GhostImageFx>();
    return object;
}

struct TemplateEntry {
    std::string_view name;
    int preload = 0;
    GameObject* (*build)(Engine&) = nullptr;
};

// Preloads cover what one busy exchange shows at once, so a fight never builds in mid-combo.
constexpr std::array kCatalogue{
    TemplateEntry{FightEffect::HIT_SMALL, 6, HitSmall},
    TemplateEntry{FightEffect::HIT_BIG, 3, HitBig},
    TemplateEntry{FightEffect::COUNTER, 2, Counter},
    TemplateEntry{FightEffect::KI_BLAST, 6, KiBlast},
    TemplateEntry{FightEffect::HAND_FLASH, 3, HandFlash},
    TemplateEntry{FightEffect::COUNTER_KI, 3, CounterKi},
    TemplateEntry{FightEffect::BEAM, 2, Beam},
    TemplateEntry{FightEffect::FINGER_BEAM, 2, FingerBeam},
    TemplateEntry{FightEffect::CHARGE, 2, Charge},
    TemplateEntry{FightEffect::AURA, 2, KiAura},
    TemplateEntry{FightEffect::SUPER_AURA, 0, SuperAura},
    TemplateEntry{FightEffect::TRANSFORM, 2, Transform},
    TemplateEntry{FightEffect::BLOCK, 3, Block},
    TemplateEntry{FightEffect::CHARGE_GROUND_1, 2, ChargeGround1},
    TemplateEntry{FightEffect::CHARGE_GROUND_2, 2, ChargeGround2},
    TemplateEntry{FightEffect::JUMP_DUST, 2, JumpDust},
    TemplateEntry{FightEffect::MOVE_DUST, 4, MoveDust},
    TemplateEntry{FightEffect::LANDING_SMOKE, 2, LandingSmoke},
    TemplateEntry{FightEffect::GROUND_SMASH, 1, GroundSmash},
    TemplateEntry{FightEffect::GHOST, 10, Ghost},
};

const TemplateEntry* FindEntry(std::string_view name) {
    for (const TemplateEntry& e : kCatalogue) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace

platform::PrefabFactory FightEffectFactory(std::string_view name, FightEffectDecorator decorator) {
    const TemplateEntry* entry = FindEntry(name);
    if (!entry) return nullptr;
    return [build = entry->build, decorator = std::move(decorator)](Engine& engine) -> GameObject* {
        GameObject* object = build(engine);
        if (object && decorator) decorator(*object);
        return object;
    };
}

int FightEffectPreload(std::string_view name) {
    const TemplateEntry* entry = FindEntry(name);
    return entry ? entry->preload : 0;
}

std::vector<std::string_view> FightEffectNames() {
    std::vector<std::string_view> names;
    for (const TemplateEntry& e : kCatalogue) names.push_back(e.name);
    return names;
}

void RegisterFightEffects(Engine& engine, const FightEffectDecorators& decorators) {
    for (const auto& [name, decorator] : decorators) {
        if (!FindEntry(name)) platform::Log::Error("Fight effects: no template '" + name + "' to add to");
    }
    platform::SpawnPool& pool = FightEffectPool(engine);
    for (const TemplateEntry& e : kCatalogue) {
        if (pool.HasTemplate(e.name)) continue;
        const auto found = decorators.find(e.name);
        FightEffectDecorator decorator = found == decorators.end() ? nullptr : found->second;
        pool.RegisterTemplate(std::string(e.name), FightEffectFactory(e.name, std::move(decorator)), e.preload);
    }
}

}  // namespace aura

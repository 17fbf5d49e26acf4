/*
 * Keeps a list of pooled pose copies that trail behind a moving body, counted in frames and not in
 * seconds. RunGhostFx only switches the trail on; LateUpdate ages the copies, returns the expired
 * ones, takes new ones and fades the rest, in that order. LeaveImage adds a copy to the same list
 * directly, so it ages and fades with the others.
 */
#include "fighter/ghost_effect.hpp"

#include <algorithm>

#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace {

constexpr int kGhostPreload = 10;

}  // namespace

void GhostEffect::TakeColour(Color colour) {
    ghostColor_ = colour;
    trailAlpha_ = colour.a;
}

void GhostEffect::EnsureTemplate() {
    platform::SpawnPool& pool = FightEffectPool(engine());
    // The template is registered only if the pool does not have it yet, so repeated starts cost
    // one lookup.
    if (pool.HasTemplate(ghostTemplate)) return;
    if (platform::PrefabFactory factory = FightEffectFactory(ghostTemplate)) {
        pool.RegisterTemplate(ghostTemplate, std::move(factory), kGhostPreload);
    }
}

void GhostEffect::RunGhostFx(Color colour) {
    TakeColour(colour);
    // A call while already running leaves the counter alone, so calling it every frame does not
    // add extra images.
    if (!isRun_) frameCounter_ = 0;  // the first after-image shows at once
    isRun_ = true;
    EnsureTemplate();
}

void GhostEffect::LeaveImage(Color colour) {
    TakeColour(colour);
    EnsureTemplate();
    // Taken before this frame's ageing, so it shows at the full trail alpha like a trail's newest.
    SpawnImage(-1);
}

// With the defaults, 3 * 3 = 9 frames; the lower bound of 1 also keeps the fade's division valid.
int GhostEffect::LifeFrames() const { return std::max(1, spawnInterval) * std::max(1, trailLength); }

std::vector<GhostImageFx*> GhostEffect::Trail() const {
    std::vector<GhostImageFx*> out;
    for (const TrailEntry& e : trail_) {
        if (GhostImageFx* image = e.image.Get()) out.push_back(image);
    }
    return out;
}

void GhostEffect::Release(TrailEntry& entry) {
    if (GhostImageFx* image = entry.image.Get()) {
        platform::SpawnPool& pool = FightEffectPool(engine());
        // Only an object still handed out is returned, so one already given back is not despawned
        // twice.
        if (pool.IsSpawned(&image->gameObject())) pool.Despawn(&image->gameObject());
    }
    entry.image = nullptr;
}

void GhostEffect::SpawnImage(int age) {
    if (!source) source = gameObject().GetComponentInChildren<platform::SkeletonAnimation>();
    const platform::SkeletonAnimation* body = source.Get();
    if (!body) {
        platform::Log::Warning("GhostEffect on '" + gameObject().name() + "': no body to copy");
        // Stopping here keeps the warning from repeating every frame of the trail.
        isRun_ = false;
        return;
    }
    platform::SpawnPool& pool = FightEffectPool(engine());
    if (!pool.HasTemplate(ghostTemplate)) return;  // Spawn would log the same miss every few frames
    GameObject* object = pool.Spawn(ghostTemplate, body->transform().Position());
    GhostImageFx* image = object ? object->GetComponent<GhostImageFx>() : nullptr;
    if (!image) {
        // An object without the image component goes straight back to the pool.
        if (object) pool.Despawn(object);
        return;
    }
    image->Capture(*body);
    image->SetTint(ghostColor_.WithAlpha(trailAlpha_));
    trail_.insert(trail_.begin(), TrailEntry{image, age});
}

void GhostEffect::LateUpdate() {
    // While time stands still nothing ages, so the trail stays as it is.
    if (engine().Time().timeScale <= 0.0f) return;
    const int life = LifeFrames();
    for (TrailEntry& e : trail_) {
        if (++e.age >= life) Release(e);
    }
    // Also drops images destroyed elsewhere, which is why the fade loop below can use each
    // reference unchecked.
    std::erase_if(trail_, [](const TrailEntry& e) { return !e.image; });

    if (isRun_) {
        if (frameCounter_ <= 0) {
            SpawnImage(0);
            // An interval of 3 sets 2, counts down over two frames, and spawns again on the third.
            frameCounter_ = std::max(1, spawnInterval) - 1;
        } else {
            --frameCounter_;
        }
    }
    // Even fade by age: the newest at the trail alpha, each older one a step fainter.
    for (TrailEntry& e : trail_) {
        // With a life of 9, images aged 0, 3 and 6 get 1, 2/3 and 1/3 of the trail alpha.
        const float fade = 1.0f - static_cast<float>(e.age) / static_cast<float>(life);
        e.image->SetTint(ghostColor_.WithAlpha(trailAlpha_ * fade));
    }
}

void GhostEffect::OnDisable() {
    for (TrailEntry& e : trail_) Release(e);
    trail_.clear();
    isRun_ = false;
}

}  // namespace aura

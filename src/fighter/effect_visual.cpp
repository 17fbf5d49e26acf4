/*
 * Keeps each effect's clock moving in Update and, in Draw, lets the derived class rebuild its
 * shapes from scratch for the current progress.
 */
#include "fighter/effect_visual.hpp"

#include <cmath>

namespace aura {

platform::EngineStatic<std::uint32_t> EffectVisual::runs_{0};

namespace {

/// Spreads consecutive run numbers over the whole seed range.
std::uint32_t SeedOf(std::uint32_t run) {
    // Both multipliers are odd and both xor-shifts reversible, so two different run numbers never
    // get the same seed.
    std::uint32_t h = run * 0x9E3779B9u + 0x7F4A7C15u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

}  // namespace

float EffectVisual::Progress() const {
    if (duration <= 0.0f) return 1.0f;
    // With duration 0.4 and age 1.0, fmod leaves 0.2 and progress is 0.5.
    if (loop) return std::fmod(age_, duration) / duration;
    return platform::Clamp01(age_ / duration);
}

void EffectVisual::Restart() {
    age_ = 0.0f;
    seed_ = SeedOf((*runs_)++);
}

Color EffectVisual::Tinted(Color c, float alpha) const {
    Color out = c * color;
    out.a *= alpha;
    return out;
}

void EffectVisual::Awake() { Restart(); }

void EffectVisual::Update() { age_ += engine().Time().deltaTime; }

void EffectVisual::Draw(platform::RenderContext& context) {
    if (Finished()) {
        mesh_.Begin({});
        return;
    }
    mesh_.Begin(context.worldToCanvas * transform().WorldMatrix());
    Build(mesh_, Progress());
    mesh_.Flush(context.renderer);
}

}  // namespace aura

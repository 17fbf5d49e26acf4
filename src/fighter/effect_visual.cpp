#include "fighter/effect_visual.hpp"

#include <cmath>

#include "platform/system/random_source.hpp"

namespace aura {

float EffectVisual::Progress() const {
    if (duration <= 0.0f) return 1.0f;
    if (loop) return std::fmod(age_, duration) / duration;
    return platform::Clamp01(age_ / duration);
}

void EffectVisual::Restart() {
    age_ = 0.0f;
    seed_ = static_cast<std::uint32_t>(engine().Random().NextUInt64());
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

#include "fighter/impact_flash_fx.hpp"

#include <cmath>

namespace aura {

namespace {

/// Quick rise then a longer fall, peaking a fifth of the way in.
float Punch(float t) { return t < 0.2f ? t / 0.2f : 1.0f - (t - 0.2f) / 0.8f; }

}  // namespace

void ImpactFlashFx::Build(FxMesh& mesh, float t) {
    const float punch = Punch(t);
    const float out = 1.0f - (1.0f - t) * (1.0f - t);  // ease-out travel
    const Color edgeClear = style.edge.WithAlpha(0.0f);
    const float startAngle = -style.spread * 0.5f;

    mesh.Disc({}, Vec2{1.0f, 1.0f} * style.coreRadius * (2.2f - 0.8f * t), Tinted(style.edge, 0.35f * punch),
              Tinted(edgeClear));
    for (int i = 0; i < style.spikeCount; ++i) {
        const float slot = style.spread >= 360.0f ? static_cast<float>(i) / static_cast<float>(style.spikeCount)
                                                  : (static_cast<float>(i) + 0.5f) / static_cast<float>(style.spikeCount);
        const float angle = startAngle + style.spread * slot + (FxHash(Seed(), i) - 0.5f) * 18.0f;
        const float length = style.spikeLength * (0.6f + 0.6f * FxHash(Seed(), i + 100)) * (0.4f + 0.6f * out);
        const float width = style.spikeHalfWidth * (1.0f - 0.7f * t);
        const Vec2 base = platform::Rotate({style.coreRadius * 0.3f * out, 0.0f}, angle);
        mesh.Spike(base, angle, length, width, Tinted(style.hot, punch), Tinted(style.edge, 0.0f));
    }
    if (style.ringRadius > 0.0f) {
        const float r = style.ringRadius * out;
        const float w = 2.0f + 4.0f * (1.0f - t);
        mesh.Ring({}, Vec2{r, r}, Vec2{r + w, r + w}, Tinted(style.hot, 0.8f * (1.0f - t)), Tinted(edgeClear));
    }
    for (int i = 0; i < style.sparkCount; ++i) {
        const float angle = startAngle + style.spread * FxHash(Seed(), i + 200);
        const float travel = style.sparkTravel * (0.5f + 0.5f * FxHash(Seed(), i + 300)) * out;
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, angle);
        mesh.Streak(dir * travel, dir * (travel + 5.0f * (1.0f - t) + 1.0f), 1.2f, Tinted(style.hot, 1.0f - t),
                    Tinted(style.edge, 0.0f));
    }
    const float core = style.coreRadius * (0.6f + 0.6f * punch);
    mesh.Disc({}, Vec2{core, core}, Tinted(style.hot, punch), Tinted(style.edge, 0.0f));
}

}  // namespace aura

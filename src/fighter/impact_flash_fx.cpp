#include "fighter/impact_flash_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

namespace {

constexpr float kFlashEnd = 0.18f;  // the flash is gone after this share of the run
constexpr float kPopEnd = 0.12f;    // the star and shield reach their full size here

/// Quick rise then a longer fall, peaking a fifth of the way in.
float Punch(float t) { return t < 0.2f ? t / 0.2f : 1.0f - (t - 0.2f) / 0.8f; }
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
/// Full until `from`, then down to nothing at the end.
float HoldThenFade(float t, float from) { return t < from ? 1.0f : 1.0f - (t - from) / (1.0f - from); }

}  // namespace

void ImpactFlashFx::Flash(FxMesh& mesh, float t) const {
    if (style.flashRadius <= 0.0f || t >= kFlashEnd) return;
    const float k = t / kFlashEnd;
    mesh.Disc({}, Vec2{1.0f, 1.0f} * style.flashRadius * (0.7f + 0.5f * k), Tinted(style.hot, 0.95f * (1.0f - k)),
              Tinted(style.edge, 0.0f), 24);
}

void ImpactFlashFx::Star(FxMesh& mesh, float t) const {
    if (style.starPoints <= 0 || style.starRadius <= 0.0f) return;
    const float pop = t < kPopEnd ? 0.55f + 0.65f * (t / kPopEnd) : 1.2f - 0.5f * (t - kPopEnd) / (1.0f - kPopEnd);
    const float alpha = HoldThenFade(t, 0.45f);
    const float r = style.starRadius * pop;
    const float turn = 360.0f * FxHash(Seed(), 900) + 40.0f * t;
    // A rim of the edge colour round a white-hot fill: the shape holds against any background.
    mesh.SetLayer(FxMesh::Layer::Solid);
    const Color rim = Tinted(style.edge, 0.95f * alpha);
    mesh.Star({}, style.starPoints, r * 0.5f, r * 1.2f, turn, rim, rim);
    mesh.Star({}, style.starPoints, r * 0.42f, r, turn, Tinted(style.hot, alpha),
              Tinted(LerpColor(style.hot, style.edge, 0.4f), alpha));
    mesh.SetLayer(FxMesh::Layer::Glow);
}

void ImpactFlashFx::Spikes(FxMesh& mesh, float t) const {
    const float punch = Punch(t);
    const float out = EaseOut(t);
    const float startAngle = -style.spread * 0.5f;
    for (int i = 0; i < style.spikeCount; ++i) {
        const float slot = style.spread >= 360.0f ? static_cast<float>(i) / static_cast<float>(style.spikeCount)
                                                  : (static_cast<float>(i) + 0.5f) / static_cast<float>(style.spikeCount);
        const float angle = startAngle + style.spread * slot + (FxHash(Seed(), i) - 0.5f) * 18.0f;
        const float length = style.spikeLength * (0.6f + 0.6f * FxHash(Seed(), i + 100)) * (0.4f + 0.6f * out);
        const float width = style.spikeHalfWidth * (1.0f - 0.7f * t);
        const Vec2 base = platform::Rotate({style.coreRadius * 0.3f * out, 0.0f}, angle);
        mesh.Spike(base, angle, length, width, Tinted(style.hot, punch), Tinted(style.edge, 0.0f));
    }
}

void ImpactFlashFx::ShockRing(FxMesh& mesh, float t) const {
    if (style.ringRadius <= 0.0f) return;
    // Thin and quick to fade, so it reads as a shock wave rather than a bubble.
    const float r = style.ringRadius * EaseOut(t);
    const float w = 1.2f + 3.0f * (1.0f - t);
    const float alpha = 0.9f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    mesh.Ring({}, Vec2{r, r}, Vec2{r + w, r + w}, Tinted(LerpColor(style.hot, style.edge, 0.5f), alpha),
              Tinted(style.edge, 0.0f), 28);
}

void ImpactFlashFx::Sparks(FxMesh& mesh, float t) const {
    const float startAngle = -style.spread * 0.5f;
    for (int i = 0; i < style.sparkCount; ++i) {
        const float angle = startAngle + style.spread * FxHash(Seed(), i + 200);
        const float travel = style.sparkTravel * (0.5f + 0.5f * FxHash(Seed(), i + 300));
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, angle);
        const Vec2 at = dir * (travel * EaseOut(t)) - Vec2{0.0f, style.sparkFall * t * t};
        // Each spark streaks along the way it is flying now.
        const Vec2 velocity = dir * (travel * 2.0f * (1.0f - t)) - Vec2{0.0f, 2.0f * style.sparkFall * t};
        const float length = 6.0f + 8.0f * (1.0f - t);
        const float speed = velocity.Length();
        const Vec2 back = speed > 1e-3f ? velocity * (length / speed) : dir * length;
        mesh.Streak(at - back, at, 2.0f, Tinted(LerpColor(style.hot, style.edge, 0.35f), 1.0f - t * t),
                    Tinted(style.edge, 0.0f));
    }
}

void ImpactFlashFx::Shield(FxMesh& mesh, float t) const {
    if (style.shieldRadius <= 0.0f) return;
    const float grow = 0.6f + 0.4f * EaseOut(std::min(1.0f, t / kPopEnd));
    const float fade = HoldThenFade(t, 0.5f);
    const float r = style.shieldRadius * grow;
    // The plate and its frame alpha-blended, so the guard stays its colour on a bright stage; a lit
    // inner edge over them.
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc({}, Vec2{r, r}, Tinted(style.edge, 0.3f * fade), Tinted(style.edge, 0.15f * fade), 6);
    mesh.Ring({}, Vec2{r, r} * 0.84f, Vec2{r, r}, Tinted(style.edge, 0.9f * fade), Tinted(style.edge, 0.75f * fade), 6);
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Ring({}, Vec2{r, r} * 0.84f, Vec2{r, r} * 0.93f, Tinted(style.hot, 0.9f * fade), Tinted(style.hot, 0.0f), 6);
    const float echo = style.shieldRadius * (1.0f + 0.5f * t);
    mesh.Ring({}, Vec2{echo, echo}, Vec2{echo + 1.5f, echo + 1.5f}, Tinted(style.edge, 0.5f * (1.0f - t)),
              Tinted(style.edge, 0.0f), 6);
}

void ImpactFlashFx::Build(FxMesh& mesh, float t) {
    const float punch = Punch(t);
    Flash(mesh, t);
    Star(mesh, t);
    mesh.Disc({}, Vec2{1.0f, 1.0f} * style.coreRadius * (2.2f - 0.8f * t), Tinted(style.edge, 0.35f * punch),
              Tinted(style.edge, 0.0f));
    Shield(mesh, t);
    Spikes(mesh, t);
    ShockRing(mesh, t);
    Sparks(mesh, t);
    const float core = style.coreRadius * (0.6f + 0.6f * punch);
    mesh.Disc({}, Vec2{core, core}, Tinted(style.hot, punch), Tinted(style.edge, 0.0f));
}

}  // namespace aura

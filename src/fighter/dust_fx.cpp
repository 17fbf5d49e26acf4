#include "fighter/dust_fx.hpp"

namespace aura {

namespace {

constexpr float kFlat = 0.22f;  // ground ellipses seen from the side
const Color kGrit = Color::Hex(0x5E4E3E);

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void DustFx::Puffs(FxMesh& mesh, float t, float fade) const {
    const float out = EaseOut(t);
    const Color shade = LerpColor(style.tint, Color::Hex(0x7A6A58, style.tint.a), 0.5f);
    const Color light = LerpColor(style.tint, Color(1.0f, 0.98f, 0.92f, style.tint.a), 0.55f);
    for (int i = 0; i < style.puffCount; ++i) {
        const float h0 = FxHash(Seed(), i);
        const float dir = style.bothWays ? (i % 2 == 0 ? 1.0f : -1.0f) : -1.0f;
        const float x0 = (h0 - 0.5f) * style.spread * 2.0f;
        const float x = x0 + dir * style.drift * out * (0.6f + 0.6f * FxHash(Seed(), i + 10));
        const float r = style.puffRadius * (0.7f + 0.6f * FxHash(Seed(), i + 20)) * (1.0f + (style.growth - 1.0f) * out);
        const float y = r * 0.6f + style.rise * out * (0.5f + FxHash(Seed(), i + 30));
        // A soft shaded underside, the puff's body and a lit top give it its roundness. The body thins from
        // the rim inwards as it fades, so late puffs break up instead of turning to fog.
        const float solid = 0.55f * fade + 0.15f;
        mesh.Disc({x + r * 0.1f, y - r * 0.2f}, Vec2{r, r * 0.8f}, Tinted(shade, 0.9f * fade), Tinted(shade, 0.0f), 12);
        mesh.Blob({x, y}, Vec2{r * 0.85f, r * 0.75f}, Tinted(style.tint, 0.95f * fade), Tinted(style.tint, 0.0f), solid,
                  14);
        mesh.Disc({x - r * 0.25f, y + r * 0.25f}, Vec2{r * 0.45f, r * 0.38f}, Tinted(light, 0.9f * fade),
                  Tinted(light, 0.0f), 10);
    }
}

void DustFx::GroundRing(FxMesh& mesh, float t) const {
    if (style.groundRingRadius <= 0.0f) return;
    // Dust spreading over the ground: thin inside, thick at its rolling front, soft beyond it.
    const float r = style.groundRingRadius * (0.25f + 0.75f * EaseOut(t));
    const float w = 3.0f + 5.0f * (1.0f - t);
    const float alpha = 0.75f * (1.0f - t);
    const Vec2 centre{0.0f, 1.0f};
    mesh.Ring(centre, Vec2{r * 0.45f, r * 0.45f * kFlat}, Vec2{r, r * kFlat}, Tinted(style.tint, alpha * 0.2f),
              Tinted(style.tint, alpha), 28);
    mesh.Ring(centre, Vec2{r, r * kFlat}, Vec2{r + w, (r + w) * kFlat}, Tinted(style.tint, alpha),
              Tinted(style.tint, 0.0f), 28);
}

void DustFx::Grit(FxMesh& mesh, float t) const {
    for (int i = 0; i < style.gritCount; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float vx = side * style.drift * (0.4f + 0.8f * FxHash(Seed(), i + 40));
        const float up = style.gritThrow * (0.6f + 0.8f * FxHash(Seed(), i + 50));
        // Thrown up and falling back: peaks half way through the run.
        const Vec2 at{vx * t, 1.0f + 4.0f * up * t * (1.0f - t)};
        const float s = 1.2f + 1.3f * FxHash(Seed(), i + 60);
        const Vec2 a = platform::Rotate({s, 0.0f}, 400.0f * t + 70.0f * static_cast<float>(i));
        const Vec2 b{-a.y * 0.8f, a.x * 0.8f};
        const Color grit = Tinted(kGrit, t < 0.8f ? 1.0f : (1.0f - t) / 0.2f);
        mesh.Quad(at + a, at + b, at - a, at - b, grit, grit, grit, grit);
    }
}

void DustFx::Build(FxMesh& mesh, float t) {
    mesh.SetLayer(FxMesh::Layer::Solid);
    const float fade = (1.0f - t) * (t < 0.1f ? t / 0.1f : 1.0f);
    GroundRing(mesh, t);
    Puffs(mesh, t, fade);
    Grit(mesh, t);
}

}  // namespace aura

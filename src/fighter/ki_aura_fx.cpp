#include "fighter/ki_aura_fx.hpp"

#include <cmath>

namespace aura {

namespace {

constexpr float kFlickerRate = 20.0f;  // new flame lengths per second

}  // namespace

void KiAuraFx::Tongue(FxMesh& mesh, Vec2 base, float lean, float length, float width, Color root, Color tip) const {
    // Three segments that narrow and bend further the higher they go, like a flame in a draught.
    // The root fades in, so the crown has no hard lower edge where it meets the body.
    Vec2 p = base;
    float w = width * 0.7f;
    Color c = root.WithAlpha(root.a * 0.3f);
    for (int s = 1; s <= 3; ++s) {
        const float f = static_cast<float>(s) / 3.0f;
        const Vec2 next = base + Vec2{lean * length * f * f, length * f};
        const float nw = s == 1 ? width : width * (1.0f - f) + 0.3f;
        const Color nc = s == 1 ? root : LerpColor(root, tip, (f - 1.0f / 3.0f) * 1.5f);
        mesh.Quad({p.x - w, p.y}, {next.x - nw, next.y}, {next.x + nw, next.y}, {p.x + w, p.y}, c, nc, nc, c);
        p = next;
        w = nw;
        c = nc;
    }
}

void KiAuraFx::Arc(FxMesh& mesh, int index) const {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    if (FxHash(Seed(), tick * 7 + index) < 0.45f) return;
    Vec2 p{(FxHash(Seed(), tick * 13 + index) - 0.5f) * halfWidth * 1.6f, bodyHeight * FxHash(Seed(), tick * 17 + index)};
    for (int s = 0; s < 4; ++s) {
        const Vec2 next = p + Vec2{(FxHash(Seed(), tick * 31 + index * 5 + s) - 0.5f) * 16.0f,
                                   (FxHash(Seed(), tick * 37 + index * 5 + s) - 0.3f) * 14.0f};
        mesh.Streak(p, next, 1.1f, Tinted(Color::White(), 0.95f), Tinted(Color::White(), 0.3f));
        p = next;
    }
}

void KiAuraFx::Build(FxMesh& mesh, float /*t*/) {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    const float sway = std::sin(Age() * 9.0f);
    const Color body = Color::White();
    const Vec2 centre{0.0f, bodyHeight * 0.48f};

    mesh.Disc(centre, Vec2{halfWidth * 1.5f, bodyHeight * 0.72f}, Tinted(body, 0.28f), Tinted(body, 0.0f), 28);
    mesh.Disc({0.0f, 1.0f}, Vec2{halfWidth * 1.6f, 5.0f}, Tinted(body, 0.45f), Tinted(body, 0.0f));

    // Outer crown: tongues rooted round the lower half of an egg round the body, leaning out from the middle.
    for (int i = 0; i < tongueCount; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(tongueCount);  // 0..1 left to right
        const float side = u * 2.0f - 1.0f;
        const float flick = FxHash(Seed(), tick * tongueCount + i);
        const Vec2 base{side * halfWidth * 1.1f, bodyHeight * (0.05f + 0.45f * (1.0f - std::fabs(side)) * 0.6f)};
        const float length = bodyHeight * (0.55f + 0.35f * (1.0f - std::fabs(side))) * (0.75f + 0.45f * flick);
        const float lean = side * 0.35f + 0.12f * sway;
        Tongue(mesh, base, lean, length, halfWidth * 0.3f, Tinted(body, 0.6f), Tinted(body, 0.0f));
    }
    // Inner rim: shorter, brighter tongues hugging the body.
    for (int i = 0; i < tongueCount / 2; ++i) {
        const float side = (static_cast<float>(i) + 0.5f) / static_cast<float>(tongueCount / 2) * 2.0f - 1.0f;
        const float flick = FxHash(Seed(), tick * 97 + i);
        const Vec2 base{side * halfWidth * 0.7f, bodyHeight * 0.15f};
        const float length = bodyHeight * (0.6f + 0.3f * flick) * (1.0f - 0.3f * std::fabs(side));
        Tongue(mesh, base, side * 0.2f - 0.08f * sway, length, halfWidth * 0.2f,
               LerpColor(Tinted(body, 0.45f), Color(1, 1, 1, 0.45f), 0.5f), Tinted(body, 0.0f));
    }
    if (electric) {
        for (int i = 0; i < 3; ++i) Arc(mesh, i);
    }
}

}  // namespace aura

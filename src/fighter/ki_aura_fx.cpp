#include "fighter/ki_aura_fx.hpp"

#include <cmath>

namespace aura {

namespace {

constexpr float kFlickerRate = 20.0f;  // new flame lengths per second

}  // namespace

void KiAuraFx::Crown(FxMesh& mesh, float widen, float reach, Color root, Color tip) const {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    const float sway = std::sin(Age() * 9.0f);
    // Tongues rooted round the lower half of an egg round the body, leaning out from the middle.
    for (int i = 0; i < tongueCount; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(tongueCount);  // 0..1 left to right
        const float side = u * 2.0f - 1.0f;
        const float flick = FxHash(Seed(), tick * tongueCount + i);
        const Vec2 base{side * halfWidth * 1.1f * widen, bodyHeight * (0.05f + 0.45f * (1.0f - std::fabs(side)) * 0.6f)};
        const float length =
            reach * bodyHeight * (0.55f + 0.35f * (1.0f - std::fabs(side))) * (0.75f + 0.45f * flick);
        const float lean = side * 0.35f + 0.12f * sway;
        mesh.Flame(base, lean, length, halfWidth * 0.3f * widen, root, tip);
    }
}

void KiAuraFx::Sparks(FxMesh& mesh, float t) const {
    // Sparks stream up through the aura, each on its own place in the loop.
    for (int i = 0; i < sparkCount; ++i) {
        const float k = std::fmod(t * 2.0f + FxHash(Seed(), i + 200), 1.0f);
        const float x = (FxHash(Seed(), i + 210) - 0.5f) * halfWidth * 2.2f;
        const float y = bodyHeight * (0.1f + 1.1f * k);
        const float length = 6.0f + 6.0f * FxHash(Seed(), i + 220);
        const Color hot = LerpColor(Color(1.0f, 1.0f, 1.0f, 1.0f - k), Tinted(Color::White(), 1.0f - k), 0.4f);
        mesh.Streak({x, y}, {x, y + length}, 1.4f, hot, Tinted(Color::White(), 0.0f));
    }
}

void KiAuraFx::Arc(FxMesh& mesh, int index) const {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    if (FxHash(Seed(), tick * 7 + index) < 0.45f) return;
    const Vec2 from{(FxHash(Seed(), tick * 13 + index) - 0.5f) * halfWidth * 1.6f,
                    bodyHeight * FxHash(Seed(), tick * 17 + index)};
    // Any way but down into the ground.
    const Vec2 to = from + platform::Rotate({18.0f + 14.0f * FxHash(Seed(), tick * 19 + index), 0.0f},
                                            -30.0f + 240.0f * FxHash(Seed(), tick * 23 + index));
    mesh.Bolt(from, to, 4, 5.0f, 1.2f, Tinted(Color::White(), 0.95f), Tinted(Color::White(), 0.3f), Seed(),
              tick * 29 + index);
}

void KiAuraFx::Build(FxMesh& mesh, float t) {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    const float sway = std::sin(Age() * 9.0f);
    const Color body = Color::White();
    if (electric) {
        // Worn all the time over whatever else the fighter shows: it must not hide the body.
        Crown(mesh, 1.0f, 0.9f, Tinted(body, 0.16f), Tinted(body, 0.0f));
        Sparks(mesh, t);
        for (int i = 0; i < 4; ++i) Arc(mesh, i);
        return;
    }
    const Vec2 centre{0.0f, bodyHeight * 0.48f};

    // The coloured body first, under the glow: on a dark stage the glow carries the aura, on a bright one
    // (where added light turns white) this keeps it in its colour.
    mesh.SetLayer(FxMesh::Layer::Solid);
    Crown(mesh, 1.35f, 1.15f, Tinted(body, 0.55f), Tinted(body, 0.0f));
    mesh.SetLayer(FxMesh::Layer::Glow);

    mesh.Disc(centre, Vec2{halfWidth * 1.5f, bodyHeight * 0.72f}, Tinted(body, 0.2f), Tinted(body, 0.0f), 28);
    mesh.Disc({0.0f, 1.0f}, Vec2{halfWidth * 1.6f, 5.0f}, Tinted(body, 0.45f), Tinted(body, 0.0f));
    Crown(mesh, 1.0f, 1.0f, Tinted(body, 0.36f), Tinted(body, 0.0f));
    // Inner rim: shorter, brighter tongues hugging the body.
    for (int i = 0; i < tongueCount / 2; ++i) {
        const float side = (static_cast<float>(i) + 0.5f) / static_cast<float>(tongueCount / 2) * 2.0f - 1.0f;
        const float flick = FxHash(Seed(), tick * 97 + i);
        const Vec2 base{side * halfWidth * 0.7f, bodyHeight * 0.15f};
        const float length = bodyHeight * (0.6f + 0.3f * flick) * (1.0f - 0.3f * std::fabs(side));
        mesh.Flame(base, side * 0.2f - 0.08f * sway, length, halfWidth * 0.2f,
                   LerpColor(Tinted(body, 0.3f), Color(1, 1, 1, 0.3f), 0.5f), Tinted(body, 0.0f));
    }
    Sparks(mesh, t);
}

}  // namespace aura

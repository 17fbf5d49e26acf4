/*
 * Draws one of two looping ground effects into a mesh, chosen by `look`. Each particle derives its
 * position, size and opacity afresh from the run time, the age and a seeded hash, so nothing is
 * stored between frames. The layer set on the mesh applies to the shapes that follow, which makes
 * the order of calls matter.
 */
#include "fighter/ground_charge_fx.hpp"

#include <cmath>
#include <utility>

namespace aura {

namespace {

constexpr float kFlat = 0.16f;  // ground ellipses seen from the side
const Color kRock = Color::Hex(0x7A6652);
const Color kRockEdge = Color::Hex(0x3B2F25);
const Color kDust = Color::Hex(0xD2C2A6);
constexpr int kDustPuffs = 8;
// The hash offsets in Lift are spaced for ten rocks: 0-9 phase, 10-19 place, 20-29 height, 30-39
// size. With an eleventh, its phase would reuse the first rock's place value.
constexpr int kRocks = 10;

}  // namespace

void GroundChargeFx::GlowPool(FxMesh& mesh, float t) const {
    const Color c = Color::White();
    const float pulse = 0.85f + 0.15f * std::sin(Age() * 12.0f);
    // The pulse swings between 0.7 and 1.0, so the pool never grows past `radius`.
    const Vec2 pool = Vec2{radius, radius * kFlat} * pulse;
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc({}, pool, Tinted(c, 0.4f), Tinted(c, 0.0f), 28);
    // Must come before the switch to Glow: BlownDust sets no layer itself and draws into the
    // current one.
    BlownDust(mesh, t);
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Disc({}, pool, Tinted(c, 0.6f), Tinted(c, 0.0f), 28);
    mesh.Disc({}, pool * 0.35f, Color(1, 1, 1, 0.6f), Tinted(c, 0.0f), 20);
    for (int i = 0; i < 3; ++i) {
        // The three rings run a third of a cycle apart: at t = 0.5 their k is 0.5, 0.83 and 0.17.
        const float k = std::fmod(t + static_cast<float>(i) / 3.0f, 1.0f);
        const float r = radius * (0.3f + 0.9f * k);
        const float w = 3.0f * (1.0f - k) + 1.0f;
        mesh.Ring({}, Vec2{r, r * kFlat}, Vec2{r + w, (r + w) * kFlat}, Tinted(c, 0.8f * (1.0f - k)), Tinted(c, 0.0f),
                  28);
    }
}

void GroundChargeFx::BlownDust(FxMesh& mesh, float t) const {
    // The aura's pressure pushes dust out along the ground both ways.
    for (int i = 0; i < kDustPuffs; ++i) {
        const float k = std::fmod(t + FxHash(Seed(), i + 70), 1.0f);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float x = side * radius * (0.3f + 1.1f * k);
        const float s = 3.5f + 5.0f * k;
        // Fades in over the first 15 percent of the cycle and out over the rest, so a puff is
        // invisible at both ends, where it jumps back to the middle.
        const float alpha = 0.6f * (1.0f - k) * (k < 0.15f ? k / 0.15f : 1.0f);
        mesh.Blob({x, 1.5f + s * 0.4f}, Vec2{s, s * 0.6f}, kDust.WithAlpha(alpha), kDust.WithAlpha(0.0f), 0.5f, 10);
    }
}

void GroundChargeFx::Lift(FxMesh& mesh, float t) const {
    mesh.SetLayer(FxMesh::Layer::Solid);
    for (int i = 0; i < kRocks; ++i) {
        const float k = std::fmod(t + FxHash(Seed(), i), 1.0f);
        const float x = (FxHash(Seed(), i + 10) - 0.5f) * radius * 1.8f + 2.0f * std::sin(Age() * 6.0f + static_cast<float>(i));
        const float y = k * 46.0f * (0.6f + 0.4f * FxHash(Seed(), i + 20));
        const float s = 2.0f + 2.2f * FxHash(Seed(), i + 30);
        const float spin = Age() * 300.0f + 90.0f * static_cast<float>(i);
        // Squaring k keeps a rock solid for longer: halfway up it is still at 0.75.
        const float alpha = 1.0f - k * k;
        const Vec2 at{x, y};
        // A dark rim round each rock keeps it readable against the glow and a bright ground alike.
        for (const auto& [scale, colour] : {std::pair{1.35f, kRockEdge}, std::pair{1.0f, kRock}}) {
            // `a` and `b` are perpendicular half-diagonals, so the quad is a slightly squashed,
            // spinning diamond.
            const Vec2 a = platform::Rotate({s * scale, 0.0f}, spin);
            const Vec2 b = platform::Rotate({0.0f, s * 0.8f * scale}, spin);
            const Color rock = colour.WithAlpha(alpha);
            mesh.Quad(at + a, at + b, at - a, at - b, rock, rock, rock, rock);
        }
    }
    mesh.SetLayer(FxMesh::Layer::Glow);
    for (int i = 0; i < 8; ++i) {
        const float k = std::fmod(t * 1.5f + FxHash(Seed(), i + 40), 1.0f);
        const float x = (FxHash(Seed(), i + 50) - 0.5f) * radius * 1.4f;
        const float y = k * 70.0f;
        mesh.Streak({x, y}, {x, y + 16.0f}, 1.6f, Tinted(Color::White(), 0.8f * (1.0f - k)),
                    Tinted(Color::White(), 0.0f));
    }
}

void GroundChargeFx::Build(FxMesh& mesh, float t) {
    if (look == GroundChargeLook::GlowPool) {
        GlowPool(mesh, t);
    } else {
        Lift(mesh, t);
    }
}

}  // namespace aura

#include "fighter/ground_charge_fx.hpp"

#include <cmath>

namespace aura {

namespace {

constexpr float kFlat = 0.16f;  // ground ellipses seen from the side
const Color kRock = Color::Hex(0x6B5A48);

}  // namespace

void GroundChargeFx::GlowPool(FxMesh& mesh, float t) const {
    const Color c = Color::White();
    const float pulse = 0.85f + 0.15f * std::sin(Age() * 12.0f);
    mesh.Disc({}, Vec2{radius, radius * kFlat} * pulse, Tinted(c, 0.6f), Tinted(c, 0.0f), 28);
    for (int i = 0; i < 3; ++i) {
        const float k = std::fmod(t + static_cast<float>(i) / 3.0f, 1.0f);
        const float r = radius * (0.3f + 0.9f * k);
        const float w = 3.0f * (1.0f - k) + 1.0f;
        mesh.Ring({}, Vec2{r, r * kFlat}, Vec2{r + w, (r + w) * kFlat}, Tinted(c, 0.8f * (1.0f - k)), Tinted(c, 0.0f),
                  28);
    }
}

void GroundChargeFx::Lift(FxMesh& mesh, float t) const {
    mesh.SetLayer(FxMesh::Layer::Solid);
    for (int i = 0; i < 10; ++i) {
        const float k = std::fmod(t + FxHash(Seed(), i), 1.0f);
        const float x = (FxHash(Seed(), i + 10) - 0.5f) * radius * 1.8f;
        const float y = k * 40.0f * (0.6f + 0.4f * FxHash(Seed(), i + 20));
        const float s = 1.2f + 1.8f * FxHash(Seed(), i + 30);
        const float spin = Age() * 300.0f + 90.0f * static_cast<float>(i);
        const Vec2 a = platform::Rotate({s, 0.0f}, spin);
        const Vec2 b = platform::Rotate({0.0f, s * 0.8f}, spin);
        const Color rock = kRock.WithAlpha(1.0f - k * k);
        mesh.Quad(Vec2{x, y} + a, Vec2{x, y} + b, Vec2{x, y} - a, Vec2{x, y} - b, rock, rock, rock, rock);
    }
    mesh.SetLayer(FxMesh::Layer::Glow);
    for (int i = 0; i < 8; ++i) {
        const float k = std::fmod(t * 1.5f + FxHash(Seed(), i + 40), 1.0f);
        const float x = (FxHash(Seed(), i + 50) - 0.5f) * radius * 1.4f;
        const float y = k * 70.0f;
        mesh.Streak({x, y}, {x, y + 16.0f}, 1.4f, Tinted(Color::White(), 0.8f * (1.0f - k)),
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

#include "fighter/transform_burst_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

void TransformBurstFx::Burst(FxMesh& mesh, float k) const {
    const Vec2 centre{0.0f, bodyHeight * 0.5f};
    const float out = 1.0f - (1.0f - k) * (1.0f - k);
    const float fade = 1.0f - k;
    const Color c = Color::White();
    mesh.Disc(centre, Vec2{1.0f, 1.0f} * (30.0f + 60.0f * out), Tinted(c, 0.8f * fade), Tinted(c, 0.0f), 28);
    const float r = 20.0f + 130.0f * out;
    mesh.Ring(centre, Vec2{r, r * 0.8f}, Vec2{r + 10.0f * fade + 2.0f, (r + 10.0f * fade + 2.0f) * 0.8f},
              Tinted(c, fade), Tinted(c, 0.0f), 32);
    for (int i = 0; i < 14; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + FxHash(Seed(), i)) / 14.0f;
        mesh.Spike(centre, angle, (60.0f + 50.0f * FxHash(Seed(), i + 20)) * out, 5.0f * fade + 0.5f,
                   Color(1, 1, 1, fade), Tinted(c, 0.0f));
    }
}

void TransformBurstFx::Column(FxMesh& mesh, float t) const {
    const Color c = Color::White();
    const float grow = std::min(1.0f, Age() / burstTime);
    const float w = 30.0f * grow;
    const float h = bodyHeight * 2.6f;
    mesh.Quad({-w, 0.0f}, {-w * 0.5f, h}, {w * 0.5f, h}, {w, 0.0f}, Tinted(c, 0.5f), Tinted(c, 0.0f), Tinted(c, 0.0f),
              Tinted(c, 0.5f));
    mesh.Quad({-w * 0.4f, 0.0f}, {-w * 0.2f, h * 0.8f}, {w * 0.2f, h * 0.8f}, {w * 0.4f, 0.0f},
              Color(1, 1, 1, 0.6f * grow), Tinted(c, 0.0f), Tinted(c, 0.0f), Color(1, 1, 1, 0.6f * grow));
    for (int i = 0; i < 12; ++i) {
        const float local = std::fmod(t * 2.0f + FxHash(Seed(), i + 40), 1.0f);
        const float x = (FxHash(Seed(), i + 60) - 0.5f) * w * 2.4f;
        const float y = local * h;
        mesh.Streak({x, y}, {x, y + 14.0f}, 1.3f, Tinted(Color::White(), 1.0f - local), Tinted(c, 0.0f));
    }
    for (int i = 0; i < 2; ++i) {
        const float k = std::fmod(t + 0.5f * static_cast<float>(i), 1.0f);
        const float r = 20.0f + 90.0f * k;
        mesh.Ring({0.0f, 1.0f}, Vec2{r, r * 0.12f}, Vec2{r + 6.0f, (r + 6.0f) * 0.12f}, Tinted(c, 0.7f * (1.0f - k)),
                  Tinted(c, 0.0f), 28);
    }
}

void TransformBurstFx::Build(FxMesh& mesh, float t) {
    Column(mesh, t);
    if (Age() < burstTime) Burst(mesh, Age() / burstTime);
}

}  // namespace aura

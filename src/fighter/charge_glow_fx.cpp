#include "fighter/charge_glow_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

void ChargeGlowFx::Build(FxMesh& mesh, float t) {
    const Color clear = glow.WithAlpha(0.0f);
    // The core grows over the first second whatever the loop length, then holds and pulses.
    const float grow = std::min(1.0f, 0.35f + Age());
    const float pulse = 1.0f + 0.12f * std::sin(Age() * 40.0f);
    for (int i = 0; i < moteCount; ++i) {
        // Each mote has its own offset in the loop, so they arrive one after another.
        const float local = std::fmod(t + FxHash(Seed(), i), 1.0f);
        const float angle = 360.0f * FxHash(Seed(), i + 50);
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, angle);
        const float dist = gatherRadius * (1.0f - local) + radius * 0.3f;
        mesh.Streak(dir * dist, dir * (dist + 6.0f + 8.0f * (1.0f - local)), 1.3f, Tinted(Color::White(), local),
                    Tinted(glow, 0.0f));
    }
    const float r = radius * grow * pulse;
    // A coloured body under the light keeps the charge its colour on a bright stage.
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc({}, Vec2{r * 1.7f, r * 1.7f}, Tinted(glow, 0.75f), Tinted(clear));
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Disc({}, Vec2{r * 2.4f, r * 2.4f}, Tinted(glow, 0.3f), Tinted(clear));
    mesh.Ring({}, Vec2{r * 1.2f, r * 1.2f}, Vec2{r * 1.5f, r * 1.5f}, Tinted(glow, 0.6f), Tinted(clear));
    mesh.Disc({}, Vec2{r, r}, Tinted(Color::White()), Tinted(glow, 0.7f));
}

}  // namespace aura

/*
 * Rebuilds the blast's mesh from a loop time t, the effect's age and seeded hashes. Build lays
 * down the solid body and halo, calls Trail for the wedge and shed sparks, then adds the orbiting
 * sparks and the core. Both methods switch the mesh's current layer, so Trail has to hand it back
 * on Glow for the discs Build draws afterwards.
 */
#include "fighter/ki_blast_fx.hpp"

#include <cmath>

namespace aura {

void KiBlastFx::Trail(FxMesh& mesh, float t) const {
    const float r = coreRadius;
    // Same colour at zero alpha, so the edges fade out without shifting in hue.
    const Color clear = glow.WithAlpha(0.0f);
    // The trail's length breathes a little, so it reads as flame rather than a painted wedge.
    const float length = trailLength * (0.9f + 0.1f * std::sin(Age() * 40.0f));
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Quad({0.0f, r * 1.2f}, {-length, r * 0.3f}, {-length, -r * 0.3f}, {0.0f, -r * 1.2f}, Tinted(glow, 0.55f),
              Tinted(clear), Tinted(clear), Tinted(glow, 0.55f));
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Quad({0.0f, r * 1.1f}, {-length, r * 0.25f}, {-length, -r * 0.25f}, {0.0f, -r * 1.1f}, Tinted(glow, 0.7f),
              Tinted(clear), Tinted(clear), Tinted(glow, 0.7f));
    mesh.Quad({0.0f, r * 0.5f}, {-length * 0.6f, r * 0.1f}, {-length * 0.6f, -r * 0.1f}, {0.0f, -r * 0.5f},
              Tinted(Color::White(), 0.8f), Tinted(glow, 0.0f), Tinted(glow, 0.0f), Tinted(Color::White(), 0.8f));
    // Sparks shed from the core drift back along the trail, spreading and going out.
    for (int i = 0; i < shedCount; ++i) {
        // The hash gives each spark its own offset in the cycle, and k runs from 0 at the core to
        // 1 at the far end. With k = 0.5, radius 7 and length 38 the spark sits at x = -31.7 with
        // size 1.9 and half its alpha.
        const float k = std::fmod(t * 3.0f + FxHash(Seed(), i + 60), 1.0f);
        const float x = -r - k * length * 1.3f;
        const float y = (FxHash(Seed(), i + 70) - 0.5f) * r * 1.6f * (0.4f + k);
        const float s = 2.6f * (1.0f - k) + 0.6f;
        mesh.Disc({x, y}, Vec2{s, s}, Tinted(Color::White(), 1.0f - k), Tinted(glow, 0.0f), 8);
    }
}

void KiBlastFx::Build(FxMesh& mesh, float t) {
    const float phase = 2.0f * platform::kPi * t;
    // The sine part swings between 0.70 and 1.00; the hash adds a small jitter that changes 30
    // times per second of age. Whole-number multiples of t make the sine repeat exactly after each
    // unit of t, so the loop has no seam there.
    const float flicker =
        0.85f + 0.15f * std::sin(phase * 3.0f) + 0.1f * (FxHash(Seed(), static_cast<int>(Age() * 30.0f)) - 0.5f);
    const Color clear = glow.WithAlpha(0.0f);
    const float r = coreRadius;

    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc({}, Vec2{r * 1.7f, r * 1.6f}, Tinted(glow, 0.8f), Tinted(clear), 20);
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Disc({-r * 0.6f, 0.0f}, Vec2{r * 3.6f, r * 2.6f} * flicker, Tinted(glow, 0.35f), Tinted(clear));
    Trail(mesh, t);
    for (int i = 0; i < 3; ++i) {
        // 2.0944 radians is a third of a turn, which spaces the three sparks evenly; they circle
        // twice per unit of t.
        const float a = phase * 2.0f + static_cast<float>(i) * 2.0944f;
        const Vec2 p{std::cos(a) * r * 1.5f, std::sin(a) * r * 1.5f};
        mesh.Disc(p, Vec2{1.8f, 1.8f}, Tinted(Color::White(), 0.9f), Tinted(glow, 0.0f), 8);
    }
    mesh.Disc({}, Vec2{r * 1.6f, r * 1.5f} * flicker, Tinted(glow, 0.95f), Tinted(clear));
    // The core takes only a tenth of the flicker: at 0.7 the halo shrinks to 70% while the core
    // stays at 97%.
    mesh.Disc({}, Vec2{r, r} * (0.9f + 0.1f * flicker), Tinted(Color::White()), Tinted(Color::White(), 0.5f));
}

}  // namespace aura

/*
 * Draws the transformation as primitives pushed into a mesh, and keeps no state of its own between
 * builds. Build turns the age into a growth from 0 to 1 and passes it to the shape methods, which
 * share the seed and bodyHeight. Age drives the growth, the opening burst, the sway and the
 * flicker, while t drives what repeats, the sparks and the ground rings. Variation comes from
 * FxHash on the seed and an index, so a shape changes only when its index does.
 */
#include "fighter/transform_burst_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

namespace {

constexpr float kFlickerRate = 20.0f;  // new flame lengths and lightning per second
constexpr int kColumnSlices = 6;
constexpr int kFlameCount = 12;

}  // namespace

// k runs from 0 to 1 over the burst. Sizes follow out, which rushes ahead and then settles, while
// opacity falls evenly: at k = 0.5, out is 0.75, the ring's inner radius 81.75 and fade 0.5.
void TransformBurstFx::Burst(FxMesh& mesh, float k) const {
    const Vec2 centre{0.0f, bodyHeight * 0.5f};
    const float out = 1.0f - (1.0f - k) * (1.0f - k);
    const float fade = 1.0f - k;
    const Color c = Color::White();
    mesh.Disc(centre, Vec2{1.0f, 1.0f} * (30.0f + 40.0f * out), Tinted(c, 0.8f * fade), Tinted(c, 0.0f), 28);
    const float r = 18.0f + 85.0f * out;
    const float w = 8.0f * fade + 2.0f;
    mesh.Ring(centre, Vec2{r, r * 0.8f}, Vec2{r + w, (r + w) * 0.8f}, Tinted(c, fade), Tinted(c, 0.0f), 32);
    // One ray per fourteenth of the circle, shifted by a hash so the spacing is uneven. Lengths
    // use indexes from 20 up, apart from the angles' 0 to 13, so length and angle do not vary
    // together.
    for (int i = 0; i < 14; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + FxHash(Seed(), i)) / 14.0f;
        mesh.Spike(centre, angle, (50.0f + 40.0f * FxHash(Seed(), i + 20)) * out, 5.0f * fade + 0.5f,
                   Color(1, 1, 1, fade), Tinted(c, 0.0f));
    }
}

void TransformBurstFx::Column(FxMesh& mesh, float grow) const {
    // Slices whose edges sway out of step, so the column ripples like rising heat.
    const float w = 28.0f * grow;
    const float h = bodyHeight * 2.4f;
    for (int s = 0; s < kColumnSlices; ++s) {
        const float f0 = static_cast<float>(s) / kColumnSlices;
        const float f1 = static_cast<float>(s + 1) / kColumnSlices;
        // Half the column's width at height fraction f: it tapers to half at the top and ripples
        // by up to 12 percent. At full growth the top is 14 wide to each side, before the ripple.
        // A slice's upper edge uses the same f as the next one's lower edge, so the slices meet
        // without gaps.
        const auto edge = [&](float f) { return w * (1.0f - 0.5f * f) * (1.0f + 0.12f * std::sin(f * 9.0f + Age() * 14.0f)); };
        const float e0 = edge(f0);
        const float e1 = edge(f1);
        const Color outer0 = Tinted(Color::White(), 0.45f * (1.0f - f0));
        const Color outer1 = Tinted(Color::White(), 0.45f * (1.0f - f1));
        mesh.Quad({-e0, f0 * h}, {-e1, f1 * h}, {e1, f1 * h}, {e0, f0 * h}, outer0, outer1, outer1, outer0);
        // A white-hot core, warmed by the tint so its faint top does not read as grey.
        const Color hot = LerpColor(Color::White(), Tinted(Color::White()), 0.4f);
        const Color core0 = hot.WithAlpha(0.55f * grow * (1.0f - f0));
        const Color core1 = hot.WithAlpha(0.55f * grow * (1.0f - f1));
        mesh.Quad({-e0 * 0.35f, f0 * h}, {-e1 * 0.35f, f1 * h}, {e1 * 0.35f, f1 * h}, {e0 * 0.35f, f0 * h}, core0, core1,
                  core1, core0);
    }
}

void TransformBurstFx::Flames(FxMesh& mesh, float grow, float alpha) const {
    // The tick goes into the hash index in steps of kFlameCount, so each flame has its own index
    // in each tick and holds its length for a twentieth of a second. Both calls in one Build see
    // the same tick, which keeps the two layers' flames matched.
    const int tick = static_cast<int>(Age() * kFlickerRate);
    const float sway = std::sin(Age() * 8.0f);
    for (int i = 0; i < kFlameCount; ++i) {
        const float side = (static_cast<float>(i) + 0.5f) / kFlameCount * 2.0f - 1.0f;
        const float flick = FxHash(Seed(), tick * kFlameCount + i);
        const Vec2 base{side * 30.0f, bodyHeight * 0.05f * (1.0f - std::fabs(side))};
        // Tallest in the middle, lower to the sides. The first flame has side -0.917, so with a
        // flick of 0.5 at full growth it is about 0.94 of bodyHeight long.
        const float length = grow * bodyHeight * (0.9f + 0.5f * (1.0f - std::fabs(side))) * (0.8f + 0.4f * flick);
        mesh.Flame(base, side * 0.3f + 0.1f * sway, length, 9.0f, Tinted(Color::White(), alpha),
                   Tinted(Color::White(), 0.0f));
    }
}

void TransformBurstFx::Sparks(FxMesh& mesh, float t, float grow) const {
    // The height and the 28 and 2.4 below repeat the numbers in Column; change them together to
    // keep the sparks around it.
    const float h = bodyHeight * 2.4f;
    for (int i = 0; i < 12; ++i) {
        const float local = std::fmod(t * 2.0f + FxHash(Seed(), i + 40), 1.0f);
        const float x = (FxHash(Seed(), i + 60) - 0.5f) * 28.0f * grow * 2.4f;
        const float y = local * h;
        mesh.Streak({x, y}, {x, y + 15.0f}, 1.8f, Color(1, 1, 1, 1.0f - local), Tinted(Color::White(), 0.0f));
    }
}

void TransformBurstFx::Lightning(FxMesh& mesh) const {
    const int tick = static_cast<int>(Age() * kFlickerRate);
    for (int i = 0; i < 3; ++i) {
        // Skips some bolts in each tick so the lightning crackles unevenly. Everything here
        // depends on the tick and not on the raw age, so a bolt stands still until the next tick.
        if (FxHash(Seed(), tick * 3 + i + 80) < 0.4f) continue;
        const Vec2 from{(FxHash(Seed(), tick * 3 + i + 90) - 0.5f) * 40.0f, bodyHeight * FxHash(Seed(), tick * 3 + i + 100)};
        const Vec2 to = from + platform::Rotate({22.0f, 0.0f}, 360.0f * FxHash(Seed(), tick * 3 + i + 110));
        mesh.Bolt(from, to, 4, 5.0f, 1.3f, Color(1, 1, 1, 0.95f), Tinted(Color::White(), 0.4f), Seed(), tick * 3 + i);
    }
}

void TransformBurstFx::GroundRings(FxMesh& mesh, float t) const {
    for (int i = 0; i < 2; ++i) {
        // The second ring runs half a cycle behind the first, so one is halfway out, at radius 60,
        // as the other starts at 20.
        const float k = std::fmod(t + 0.5f * static_cast<float>(i), 1.0f);
        const float r = 20.0f + 80.0f * k;
        mesh.Ring({0.0f, 1.0f}, Vec2{r, r * 0.14f}, Vec2{r + 6.0f, (r + 6.0f) * 0.14f}, Tinted(Color::White(), 0.7f * (1.0f - k)),
                  Tinted(Color::White(), 0.0f), 28);
    }
}

void TransformBurstFx::Build(FxMesh& mesh, float t) {
    const float grow = std::min(1.0f, Age() / burstTime);
    mesh.SetLayer(FxMesh::Layer::Solid);
    Flames(mesh, grow, 0.45f);
    mesh.SetLayer(FxMesh::Layer::Glow);
    Column(mesh, grow);
    // Shorter than the solid flames beneath, so their coloured tips stay visible past the light.
    Flames(mesh, grow * 0.85f, 0.5f);
    GroundRings(mesh, t);
    Sparks(mesh, t, grow);
    Lightning(mesh);
    if (Age() < burstTime) Burst(mesh, Age() / burstTime);
}

}  // namespace aura

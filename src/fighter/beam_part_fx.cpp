#include "fighter/beam_part_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

namespace {

constexpr int kStreaksPerTile = 3;
constexpr int kSlicesPerTile = 2;
constexpr int kMaxTiles = 64;  // a beam across the whole stage is about 25 tiles
constexpr float kRipple = 0.1f;
constexpr float kWavesPerTile = 2.0f;

}  // namespace

void BeamPartFx::Band(FxMesh& mesh, float x0, float x1, float thickness, int segments, float ripple) const {
    const float h = thickness * 0.5f;
    const Color clear = Tinted(glow, 0.0f);
    const Color sheath = Tinted(glow, 0.75f);
    const Color mid = Tinted(glow, 0.85f);
    const Color core = Tinted(Color::White());
    // Only the outer edges ripple, slice by slice; everything inside them is one straight quad per
    // band, so no seam between slices can show through the core.
    const float inner = h * 0.6f;
    const float lit = h * 0.45f;
    const float c = h * 0.22f;
    const auto swell = [&](float x) {
        return h * (1.0f + ripple * std::sin(2.0f * platform::kPi * kWavesPerTile * Pattern(x)));
    };
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Quad({x0, inner}, {x1, inner}, {x1, -inner}, {x0, -inner}, sheath, sheath, sheath, sheath);
    for (int s = 0; s < segments; ++s) {
        const float xa = x0 + (x1 - x0) * static_cast<float>(s) / static_cast<float>(segments);
        const float xb = x0 + (x1 - x0) * static_cast<float>(s + 1) / static_cast<float>(segments);
        const float ra = swell(xa);
        const float rb = swell(xb);
        for (const float side : {1.0f, -1.0f}) {
            mesh.SetLayer(FxMesh::Layer::Solid);
            mesh.Quad({xa, side * ra * 1.35f}, {xb, side * rb * 1.35f}, {xb, side * inner}, {xa, side * inner}, clear,
                      clear, sheath, sheath);
            mesh.SetLayer(FxMesh::Layer::Glow);
            mesh.Quad({xa, side * ra}, {xb, side * rb}, {xb, side * lit}, {xa, side * lit}, clear, clear, mid, mid);
        }
    }
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Quad({x0, lit}, {x1, lit}, {x1, c}, {x0, c}, mid, mid, core, core);
    mesh.Quad({x0, c}, {x1, c}, {x1, -c}, {x0, -c}, core, core, core, core);
    mesh.Quad({x0, -c}, {x1, -c}, {x1, -lit}, {x0, -lit}, core, core, mid, mid);
}

void BeamPartFx::Ball(FxMesh& mesh, Vec2 centre, float radius, float flick) const {
    mesh.SetLayer(FxMesh::Layer::Solid);
    mesh.Disc(centre, Vec2{radius, radius} * 1.35f, Tinted(glow, 0.8f), Tinted(glow, 0.0f), 24);
    mesh.SetLayer(FxMesh::Layer::Glow);
    mesh.Disc(centre, Vec2{radius, radius} * 1.8f * flick, Tinted(glow, 0.28f), Tinted(glow, 0.0f), 24);
    mesh.Disc(centre, Vec2{radius, radius} * flick, Tinted(Color::White()), Tinted(glow, 0.85f), 20);
}

void BeamPartFx::Muzzle(FxMesh& mesh) const {
    const float flick = 0.92f + 0.08f * std::sin(Age() * 50.0f);
    const int tick = static_cast<int>(Age() * 20.0f);
    const Vec2 c{width * 0.35f, 0.0f};
    Band(mesh, c.x, width, height * flick, 1, 0.0f);
    Ball(mesh, c, height * 0.75f, flick);
    for (int i = 0; i < 7; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + FxHash(Seed(), tick * 7 + i)) / 7.0f;
        mesh.Spike(c, angle, height * (0.7f + 0.6f * FxHash(Seed(), tick * 11 + i)), 2.2f,
                   Tinted(Color::White(), 0.9f), Tinted(glow, 0.0f));
    }
    // A turning four-point glint marks where the beam leaves the hands.
    const float turn = Age() * 120.0f;
    for (int i = 0; i < 2; ++i) {
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, turn + 90.0f * static_cast<float>(i));
        const float reach = height * (i == 0 ? 1.9f : 1.3f);
        mesh.Streak(c - dir * reach, c + dir * reach, 2.2f, Tinted(Color::White(), 0.95f), Tinted(glow, 0.0f));
    }
}

void BeamPartFx::Energy(FxMesh& mesh) const {
    const float stretch = textureScale.x;
    const float first = std::floor(textureOffset.x) - 1.0f;
    const int tiles = std::min(static_cast<int>(std::ceil(stretch)) + 2, kMaxTiles);
    const float h = height * 0.5f;
    for (int n = 0; n < tiles; ++n) {
        // A few bright lenses per tile, each at a fixed pattern coordinate, so that moving the offset
        // slides them along the beam and the scale keeps them their size in the world.
        for (int j = 0; j < kStreaksPerTile; ++j) {
            const float at = first + static_cast<float>(n) + FxHash(Seed(), j);
            const float length = 0.25f + 0.2f * FxHash(Seed(), j + 10);
            const float u0 = (at - textureOffset.x) / stretch;
            const float u1 = (at + length - textureOffset.x) / stretch;
            if (u1 <= 0.0f || u0 >= 1.0f) continue;
            const float y = (FxHash(Seed(), j + 20) - 0.5f) * height * 0.6f;
            mesh.Streak({std::max(u0, 0.0f) * width, y}, {std::min(u1, 1.0f) * width, y}, height * 0.09f,
                        Tinted(Color::White(), 0.9f), Tinted(glow, 0.0f));
        }
        // One chevron per tile, pointing the way the beam flies: its sliding is what reads as speed. Its
        // x sizes are divided by the stretch so it keeps its shape in the world.
        const float u = (first + static_cast<float>(n) + 0.5f - textureOffset.x) / stretch;
        if (u <= 0.0f || u >= 1.0f) continue;
        const float x = u * width;
        const float back = 7.0f / stretch;
        const float thick = 2.5f / stretch;
        const Color bright = Tinted(Color::White(), 0.6f);
        const Color faint = Tinted(glow, 0.0f);
        for (const float side : {1.0f, -1.0f}) {
            mesh.Quad({x - back, side * h * 0.85f}, {x - back + thick, side * h * 0.85f}, {x + thick, 0.0f}, {x, 0.0f},
                      faint, faint, bright, bright);
        }
    }
}

void BeamPartFx::Body(FxMesh& mesh) const {
    if (width <= 0.0f || textureScale.x <= 0.0f) return;
    const float wobble = 1.0f + 0.05f * std::sin(Age() * 60.0f);
    const int tiles = std::min(static_cast<int>(std::ceil(textureScale.x)) + 1, kMaxTiles);
    Band(mesh, 0.0f, width, height * wobble, tiles * kSlicesPerTile, kRipple);
    Energy(mesh);
}

void BeamPartFx::Tip(FxMesh& mesh) const {
    const float flick = 0.9f + 0.12f * std::sin(Age() * 45.0f);
    const int tick = static_cast<int>(Age() * 20.0f);
    const Vec2 c{-width * 0.45f, 0.0f};
    Band(mesh, -width, c.x, height, 1, 0.0f);
    // The head bulges past the body and pushes a shock front ahead of it.
    const float r = height * 0.85f;
    Ball(mesh, c, r, flick);
    for (int i = 0; i < 6; ++i) {
        const float angle = -70.0f + 140.0f * (static_cast<float>(i) + FxHash(Seed(), tick * 5 + i)) / 6.0f;
        mesh.Spike(c, angle, height * (0.9f + 0.8f * FxHash(Seed(), tick * 13 + i)), 2.8f,
                   Tinted(Color::White(), 0.85f), Tinted(glow, 0.0f));
    }
    const float front = r * (1.25f + 0.1f * std::sin(Age() * 30.0f));
    mesh.Arc(c, Vec2{front, front * 1.1f}, Vec2{front + 3.5f, (front + 3.5f) * 1.1f}, -65.0f, 65.0f,
             Tinted(Color::White(), 0.8f), Tinted(glow, 0.0f), 10);
}

void BeamPartFx::Build(FxMesh& mesh, float /*t*/) {
    switch (part) {
        case BeamPart::Muzzle: Muzzle(mesh); break;
        case BeamPart::Body: Body(mesh); break;
        case BeamPart::Tip: Tip(mesh); break;
    }
}

}  // namespace aura

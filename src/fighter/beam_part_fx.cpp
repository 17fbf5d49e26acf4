#include "fighter/beam_part_fx.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

namespace {

constexpr int kStreaksPerTile = 3;
constexpr int kMaxTiles = 64;  // a beam across the whole stage is about 25 tiles

}  // namespace

void BeamPartFx::Band(FxMesh& mesh, float x0, float x1, float thickness) const {
    const float h = thickness * 0.5f;
    const Color outer = Tinted(glow, 0.0f);
    const Color mid = Tinted(glow, 0.85f);
    const Color core = Tinted(Color::White());
    mesh.Quad({x0, h * 1.6f}, {x1, h * 1.6f}, {x1, h * 0.7f}, {x0, h * 0.7f}, outer, outer, mid, mid);
    mesh.Quad({x0, -h * 0.7f}, {x1, -h * 0.7f}, {x1, -h * 1.6f}, {x0, -h * 1.6f}, mid, mid, outer, outer);
    mesh.Quad({x0, h * 0.7f}, {x1, h * 0.7f}, {x1, 0.0f}, {x0, 0.0f}, mid, mid, core, core);
    mesh.Quad({x0, 0.0f}, {x1, 0.0f}, {x1, -h * 0.7f}, {x0, -h * 0.7f}, core, core, mid, mid);
}

void BeamPartFx::Muzzle(FxMesh& mesh) const {
    const float flick = 0.9f + 0.1f * std::sin(Age() * 50.0f);
    const int tick = static_cast<int>(Age() * 20.0f);
    const Vec2 c{width * 0.35f, 0.0f};
    mesh.Disc(c, Vec2{height * 1.9f, height * 1.6f} * flick, Tinted(glow, 0.5f), Tinted(glow, 0.0f), 24);
    Band(mesh, width * 0.35f, width, height * flick);
    for (int i = 0; i < 7; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + FxHash(Seed(), tick * 7 + i)) / 7.0f;
        mesh.Spike(c, angle, height * (0.9f + 0.8f * FxHash(Seed(), tick * 11 + i)), 2.5f,
                   Tinted(Color::White(), 0.9f), Tinted(glow, 0.0f));
    }
    mesh.Disc(c, Vec2{height * 0.8f, height * 0.75f} * flick, Tinted(Color::White()), Tinted(glow, 0.8f), 20);
}

void BeamPartFx::Body(FxMesh& mesh) const {
    if (width <= 0.0f || textureScale.x <= 0.0f) return;
    const float wobble = 1.0f + 0.05f * std::sin(Age() * 60.0f);
    Band(mesh, 0.0f, width, height * wobble);
    // The energy pattern: a few bright lenses per tile, each at a fixed pattern coordinate, so that
    // moving the offset slides them along the beam and the scale keeps them their size in the world.
    const float first = std::floor(textureOffset.x) - 1.0f;
    const int tiles = static_cast<int>(std::ceil(textureScale.x)) + 2;
    for (int n = 0; n < tiles && n < kMaxTiles; ++n) {
        for (int j = 0; j < kStreaksPerTile; ++j) {
            const float at = first + static_cast<float>(n) + FxHash(Seed(), j);
            const float length = 0.25f + 0.2f * FxHash(Seed(), j + 10);
            const float u0 = (at - textureOffset.x) / textureScale.x;
            const float u1 = (at + length - textureOffset.x) / textureScale.x;
            if (u1 <= 0.0f || u0 >= 1.0f) continue;
            const float y = (FxHash(Seed(), j + 20) - 0.5f) * height * 0.6f;
            mesh.Streak({std::max(u0, 0.0f) * width, y}, {std::min(u1, 1.0f) * width, y}, height * 0.09f,
                        Tinted(Color::White(), 0.9f), Tinted(glow, 0.0f));
        }
    }
}

void BeamPartFx::Tip(FxMesh& mesh) const {
    const float flick = 0.9f + 0.12f * std::sin(Age() * 45.0f);
    const int tick = static_cast<int>(Age() * 20.0f);
    const Vec2 c{-width * 0.45f, 0.0f};
    Band(mesh, -width, c.x, height);
    mesh.Disc(c, Vec2{height * 1.5f, height * 1.35f} * flick, Tinted(glow, 0.6f), Tinted(glow, 0.0f), 24);
    for (int i = 0; i < 6; ++i) {
        const float angle = -70.0f + 140.0f * (static_cast<float>(i) + FxHash(Seed(), tick * 5 + i)) / 6.0f;
        mesh.Spike(c, angle, height * (0.8f + 0.7f * FxHash(Seed(), tick * 13 + i)), 2.8f, Tinted(Color::White(), 0.85f),
                   Tinted(glow, 0.0f));
    }
    mesh.Disc(c, Vec2{height * 0.85f, height * 0.8f} * flick, Tinted(Color::White()), Tinted(glow, 0.85f), 20);
}

void BeamPartFx::Build(FxMesh& mesh, float /*t*/) {
    switch (part) {
        case BeamPart::Muzzle: Muzzle(mesh); break;
        case BeamPart::Body: Body(mesh); break;
        case BeamPart::Tip: Tip(mesh); break;
    }
}

}  // namespace aura

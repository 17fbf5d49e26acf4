#pragma once
// The drawing vocabulary the stage shapes are built from: flat and shaded triangles, quads, ellipse
// fans and rings, and silhouettes filled straight down. Appends to a layer's triangle list, which it
// does not own and which must outlive it.
#include <optional>
#include <vector>

#include "fighter/stage_layer.hpp"

namespace aura {

/// `color` scaled by `factor` (each channel capped at 1), alpha kept.
Color ShadeColor(Color color, float factor);

class StageArtWriter {
public:
    explicit StageArtWriter(std::vector<StageTriangle>& out) : out_(out) {}

    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
    /// An axis-aligned quad from bottom-left (x0, y0) to top-right (x1, y1).
    void Rect(float x0, float y0, float x1, float y1, Color top, Color bottom);
    /// Top-left, top-right, bottom-right, bottom-left.
    void Quad(Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl, Color top, Color bottom);
    /// An ellipse of `radius` as `sides` triangles meeting at `hub` (inside it; off the centre it reads
    /// as light from that side): `inner` at the hub, `outer` on the rim.
    void Fan(Vec2 centre, Vec2 radius, int sides, Vec2 hub, Color inner, Color outer);
    /// A closed outline (`rim`, counter-clockwise round `centre`) filled from `hub`: `inner` at the
    /// hub, the rim shading from `lit` where it faces `light` (a unit direction) to `dark` opposite.
    void LitPolygon(Vec2 centre, const std::vector<Vec2>& rim, Vec2 hub, Vec2 light, Color inner, Color lit,
                    Color dark);
    /// The band between two concentric ellipses over part of a turn (`fromTurn` to `toTurn`, 0 at +x,
    /// counter-clockwise, 1 a whole turn): `inner` on the inner edge, `outer` on the outer one. Keep the
    /// ends off the level (0 and 0.5) for translucent rings: the software rasterizer draws a level edge
    /// shared by two pieces twice.
    void Ring(Vec2 centre, Vec2 innerRadius, Vec2 outerRadius, int sides, Color inner, Color outer,
              float fromTurn = 0.0f, float toTurn = 1.0f);
    /// The outline's segments (left to right) each filled straight down to `floorY`: `top` along the
    /// outline, `bottom` at the floor; a thin `crest` edge along the outline, when given, keeps it apart
    /// from a silhouette of a close colour behind.
    void Skirt(const std::vector<Vec2>& outline, float floorY, Color top, Color bottom, std::optional<Color> crest);

private:
    std::vector<StageTriangle>& out_;
};

}  // namespace aura

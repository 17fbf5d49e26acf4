#pragma once
// Triangle batches for the procedural fight effects. A visual adds shapes in its object's local
// space; the batch maps them to canvas pixels once, when it is flushed in the render step.
#include <cstdint>
#include <vector>

#include "core/engine_names.hpp"
#include "platform/math/affine.hpp"
#include "platform/render/renderer.hpp"

namespace aura {

/// Kept by its visual between frames so that, once warmed up, building a frame allocates nothing.
/// Glow shapes go to an additive batch drawn after the alpha-blended one.
class FxMesh {
public:
    enum class Layer : std::uint8_t { Solid, Glow };

    /// Empties both batches; shapes added from now on map through `localToCanvas`.
    void Begin(const platform::Affine2D& localToCanvas);
    /// Shapes after this call go to `layer` (Glow until told otherwise).
    void SetLayer(Layer layer) { layer_ = layer; }

    /// An ellipse fading from `inner` at its centre to `outer` at its rim.
    void Disc(Vec2 centre, Vec2 radii, Color inner, Color outer, int segments = 20);
    /// A band between two ellipses of the same centre and shape.
    void Ring(Vec2 centre, Vec2 innerRadii, Vec2 outerRadii, Color innerColor, Color outerColor, int segments = 24);
    /// Part of a Ring, from `fromDegrees` to `toDegrees` (counter-clockwise, x towards 0).
    void Arc(Vec2 centre, Vec2 innerRadii, Vec2 outerRadii, float fromDegrees, float toDegrees, Color innerColor,
             Color outerColor, int segments = 12);
    /// A thin triangle from `base` towards `degrees`, `halfWidth` wide at the base.
    void Spike(Vec2 base, float degrees, float length, float halfWidth, Color root, Color tip);
    /// A quad p0-p1-p2-p3 in order round its edge, each corner with its own colour.
    void Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color c0, Color c1, Color c2, Color c3);
    /// A lens (pointed at both ends) from `from` to `to`, `halfWidth` at its middle.
    void Streak(Vec2 from, Vec2 to, float halfWidth, Color middle, Color ends);
    /// A puff or ball with a body: flat `fill` out to `solid` of its radii, then a feathered rim fading to
    /// `rim`. Reads as a shape where a plain Disc reads as haze.
    void Blob(Vec2 centre, Vec2 radii, Color fill, Color rim, float solid = 0.6f, int segments = 18);
    /// A flame tongue rising from `base`: three segments that narrow and bend `lean` (sideways per unit
    /// of height) further the higher they go, like a flame in a draught, from `width` at the base to a
    /// point; the root fades in, so a crown of them has no hard lower edge.
    void Flame(Vec2 base, float lean, float length, float width, Color root, Color tip);
    /// A filled star of `points` tips at `outerRadius` and notches at `innerRadius`, the first tip towards
    /// `degrees`; `centre` colour in the middle, `tip` colour at the points.
    void Star(Vec2 centre, int points, float innerRadius, float outerRadius, float degrees, Color middle, Color tip);
    /// A jagged lightning bolt from `from` to `to` in `segments` kinks, each thrown up to `jitter` sideways;
    /// the same (`seed`, `salt`) gives the same bolt.
    void Bolt(Vec2 from, Vec2 to, int segments, float jitter, float halfWidth, Color core, Color ends,
              std::uint32_t seed, int salt);

    /// Draws the solid batch, then the glow batch.
    void Flush(platform::Renderer& renderer);
    /// Triangles added since Begin, both batches.
    int TriangleCount() const;

private:
    struct Batch {
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };
    Batch& Current() { return layer_ == Layer::Glow ? glow_ : solid_; }
    int Add(Batch& batch, Vec2 local, Color color);

    platform::Affine2D toCanvas_;
    Layer layer_ = Layer::Glow;
    Batch solid_;
    Batch glow_;
};

/// A repeatable value in 0..1 for (seed, index): the effects' flicker and scatter, so that a run
/// with the same seed draws the same frames.
float FxHash(std::uint32_t seed, int index);

}  // namespace aura

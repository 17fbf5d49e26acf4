/*
 * Builds coloured triangles for effects and hands them to the renderer in at most two draw calls,
 * one alpha-blended and one additive. A frame starts with Begin, goes on with shape calls that
 * append to the batch of the current layer, and ends with Flush. Points are mapped to the canvas
 * at the moment they are added, so the transform given to Begin must be the right one before the
 * first shape. Blob, Flame and Bolt are composed from the simpler shapes.
 */
#include "fighter/fx_mesh.hpp"

#include <cmath>

namespace aura {

void FxMesh::Begin(const platform::Affine2D& localToCanvas) {
    toCanvas_ = localToCanvas;
    // The layer does not carry over from the last frame; a visual that wants Solid has to ask
    // again after each Begin.
    layer_ = Layer::Glow;
    for (Batch* b : {&solid_, &glow_}) {
        // Clearing a vector keeps its capacity, which is what lets later frames reuse the storage.
        b->vertices.clear();
        b->indices.clear();
    }
}

// Returns the new vertex's index within this batch. Indices from one batch mean nothing in the
// other, so a shape stays with one batch from start to end.
int FxMesh::Add(Batch& batch, Vec2 local, Color color) {
    batch.vertices.push_back({toCanvas_.Apply(local), color, {}});
    return static_cast<int>(batch.vertices.size()) - 1;
}

void FxMesh::Disc(Vec2 centre, Vec2 radii, Color inner, Color outer, int segments) {
    Batch& b = Current();
    const int c = Add(b, centre, inner);
    const int first = static_cast<int>(b.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * platform::kPi * static_cast<float>(i) / static_cast<float>(segments);
        Add(b, centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y}, outer);
    }
    for (int i = 0; i < segments; ++i) {
        // A fan around the centre; the modulo closes it. With 20 segments the last triangle joins
        // rim vertex 19 back to rim vertex 0.
        b.indices.insert(b.indices.end(), {c, first + i, first + (i + 1) % segments});
    }
}

void FxMesh::Ring(Vec2 centre, Vec2 innerRadii, Vec2 outerRadii, Color innerColor, Color outerColor, int segments) {
    Batch& b = Current();
    const int first = static_cast<int>(b.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * platform::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 dir{std::cos(a), std::sin(a)};
        Add(b, centre + Vec2{dir.x * innerRadii.x, dir.y * innerRadii.y}, innerColor);
        Add(b, centre + Vec2{dir.x * outerRadii.x, dir.y * outerRadii.y}, outerColor);
    }
    for (int i = 0; i < segments; ++i) {
        // Inner and outer vertices alternate, so pair i starts at first + 2 * i and its outer
        // vertex is one further. With 24 segments the last pair, at offset 46, joins back to
        // offset 0.
        const int in0 = first + 2 * i;
        const int in1 = first + 2 * ((i + 1) % segments);
        b.indices.insert(b.indices.end(), {in0, in0 + 1, in1 + 1, in0, in1 + 1, in1});
    }
}

void FxMesh::Arc(Vec2 centre, Vec2 innerRadii, Vec2 outerRadii, float fromDegrees, float toDegrees, Color innerColor,
                 Color outerColor, int segments) {
    Batch& b = Current();
    const int first = static_cast<int>(b.vertices.size());
    // An open band needs one pair more than it has segments: 12 segments take 13 pairs. For the
    // same reason the index loop below does not wrap round.
    for (int i = 0; i <= segments; ++i) {
        const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 dir = platform::Rotate({1.0f, 0.0f}, degrees);
        Add(b, centre + Vec2{dir.x * innerRadii.x, dir.y * innerRadii.y}, innerColor);
        Add(b, centre + Vec2{dir.x * outerRadii.x, dir.y * outerRadii.y}, outerColor);
    }
    for (int i = 0; i < segments; ++i) {
        const int in0 = first + 2 * i;
        const int in1 = in0 + 2;
        b.indices.insert(b.indices.end(), {in0, in0 + 1, in1 + 1, in0, in1 + 1, in1});
    }
}

void FxMesh::Spike(Vec2 base, float degrees, float length, float halfWidth, Color root, Color tip) {
    const Vec2 dir = platform::Rotate({1.0f, 0.0f}, degrees);
    // Perpendicular to the direction and applied to both sides of the base, so a halfWidth of 2
    // gives a base 4 across.
    const Vec2 side{-dir.y * halfWidth, dir.x * halfWidth};
    Batch& b = Current();
    const int a = Add(b, base + side, root);
    const int c = Add(b, base - side, root);
    const int t = Add(b, base + dir * length, tip);
    b.indices.insert(b.indices.end(), {a, c, t});
}

void FxMesh::Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color c0, Color c1, Color c2, Color c3) {
    Batch& b = Current();
    const int i0 = Add(b, p0, c0);
    const int i1 = Add(b, p1, c1);
    const int i2 = Add(b, p2, c2);
    const int i3 = Add(b, p3, c3);
    // Both triangles share the diagonal from p0 to p2, so the colours of p1 and p3 each blend only
    // within their own half.
    b.indices.insert(b.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void FxMesh::Streak(Vec2 from, Vec2 to, float halfWidth, Color middle, Color ends) {
    const Vec2 dir = (to - from).Normalized();
    const Vec2 side{-dir.y * halfWidth, dir.x * halfWidth};
    const Vec2 mid = Lerp(from, to, 0.5f);
    Batch& b = Current();
    const int f = Add(b, from, ends);
    const int up = Add(b, mid + side, middle);
    const int t = Add(b, to, ends);
    const int down = Add(b, mid - side, middle);
    // Split across the lens, not along it: a seam from end to end would carry the ends' colour down the
    // middle and leave the lens hollow.
    b.indices.insert(b.indices.end(), {f, up, down, up, t, down});
}

void FxMesh::Blob(Vec2 centre, Vec2 radii, Color fill, Color rim, float solid, int segments) {
    const Vec2 core = radii * solid;
    Disc(centre, core, fill, fill, segments);
    // Uses the same segment count as the disc, so the ring's inner vertices fall on the disc's rim
    // and no gap opens. With radii of 10 and solid at 0.6, the fill is flat to 6 and fades from 6
    // to 10.
    Ring(centre, core, radii, fill, rim, segments);
}

void FxMesh::Flame(Vec2 base, float lean, float length, float width, Color root, Color tip) {
    Vec2 p = base;
    // w is a half width, measured to each side of the centre line. The flame starts at 0.7 of the
    // width and swells to the full width at the first joint before it narrows.
    float w = width * 0.7f;
    Color c = root.WithAlpha(root.a * 0.3f);
    for (int s = 1; s <= 3; ++s) {
        const float f = static_cast<float>(s) / 3.0f;
        // The sideways shift grows with the square of the height: for length 9 and lean 1 the
        // joints sit at heights 3, 6 and 9, shifted by 1, 4 and 9.
        const Vec2 next = base + Vec2{lean * length * f * f, length * f};
        // For width 6 the joints get half widths 6, 2.3 and 0.3; the constant keeps the last one
        // from closing completely.
        const float nw = s == 1 ? width : width * (1.0f - f) + 0.3f;
        // The factor maps f from 1/3..1 onto 0..1, so the second joint is halfway between the
        // colours and the third is the full tip colour.
        const Color nc = s == 1 ? root : LerpColor(root, tip, (f - 1.0f / 3.0f) * 1.5f);
        Quad({p.x - w, p.y}, {next.x - nw, next.y}, {next.x + nw, next.y}, {p.x + w, p.y}, c, nc, nc, c);
        p = next;
        w = nw;
        c = nc;
    }
}

void FxMesh::Star(Vec2 centre, int points, float innerRadius, float outerRadius, float degrees, Color middle,
                  Color tip) {
    Batch& b = Current();
    const int c = Add(b, centre, middle);
    const int first = static_cast<int>(b.vertices.size());
    const int corners = points * 2;
    const Color notch = LerpColor(middle, tip, 0.5f);
    for (int i = 0; i < corners; ++i) {
        const float angle = degrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners);
        // Even corners are tips and odd ones notches. Five points give ten corners 36 degrees
        // apart, with tips at 0, 72 and so on from the start angle.
        const bool isTip = i % 2 == 0;
        Add(b, centre + platform::Rotate({isTip ? outerRadius : innerRadius, 0.0f}, angle), isTip ? tip : notch);
    }
    for (int i = 0; i < corners; ++i) b.indices.insert(b.indices.end(), {c, first + i, first + (i + 1) % corners});
}

void FxMesh::Bolt(Vec2 from, Vec2 to, int segments, float jitter, float halfWidth, Color core, Color ends,
                  std::uint32_t seed, int salt) {
    const Vec2 along = to - from;
    const Vec2 dir = along.Normalized();
    const Vec2 side{-dir.y, dir.x};
    Vec2 p = from;
    for (int s = 1; s <= segments; ++s) {
        const float f = static_cast<float>(s) / static_cast<float>(segments);
        // The hash is centred on zero and scaled to plus or minus jitter: 0.75 with jitter 4
        // throws the kink 2 sideways. The last segment is not thrown, so the bolt ends exactly at
        // its target.
        const float throwOut = s == segments ? 0.0f : (FxHash(seed, salt * 31 + s) - 0.5f) * 2.0f * jitter;
        // Measured from the straight line and not from the previous kink, so the throws do not add
        // up along the bolt.
        const Vec2 next = from + along * f + side * throwOut;
        Streak(p, next, halfWidth, core, ends);
        p = next;
    }
}

void FxMesh::Flush(platform::Renderer& renderer) {
    // The batches are left filled after drawing; only Begin empties them.
    if (!solid_.indices.empty()) {
        renderer.DrawTriangles(solid_.vertices.data(), static_cast<int>(solid_.vertices.size()), solid_.indices.data(),
                               static_cast<int>(solid_.indices.size()), platform::kNoTexture,
                               platform::BlendMode::Alpha);
    }
    if (!glow_.indices.empty()) {
        renderer.DrawTriangles(glow_.vertices.data(), static_cast<int>(glow_.vertices.size()), glow_.indices.data(),
                               static_cast<int>(glow_.indices.size()), platform::kNoTexture,
                               platform::BlendMode::Additive);
    }
}

int FxMesh::TriangleCount() const {
    return static_cast<int>((solid_.indices.size() + glow_.indices.size()) / 3);
}

float FxHash(std::uint32_t seed, int index) {
    // A small integer mix of the seed and index is enough for flicker.
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(index) * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly, and dividing by 2 to the 24th keeps the result below 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

}  // namespace aura

/*
 * Collects triangles in a widget's own space and sends them to the renderer as one indexed draw.
 * Each shape appends its vertices and then indices offset by the vertex count from before it, so
 * many shapes share one mesh and keep the order they were added in. Polygons take both colour and
 * texture coordinates from MeshPaint, quads only the colour, and rings bring their own colours.
 * Draw maps a copy of the vertices, so the same mesh can be drawn again with another transform.
 */
#include "platform/ui/ui_mesh.hpp"

#include <cmath>

namespace platform {
namespace {

/// Twice the area, in square layout pixels, below which a triangle covers no pixel worth drawing (the
/// repeated points of an outline differ by rounding only).
constexpr float kFlatTriangleArea = 1e-2f;

}  // namespace

Color MeshPaint::ColorAt(Vec2 p) const {
    // For an area starting at y 10 with height 20, a point at y 15 gives 0.25, a quarter of the
    // way from bottom to top. Points outside take the nearer end's colour, and a flat area takes
    // bottom.
    const float t = area.h > 0.0f ? Clamp01((p.y - area.y) / area.h) : 0.0f;
    return LerpColor(bottom, top, t);
}

Vec2 MeshPaint::UvAt(Vec2 p) const {
    // Unlike the gradient, this is not clamped: a point outside the area gets coordinates outside
    // uv.
    const float u = area.w > 0.0f ? (p.x - area.x) / area.w : 0.0f;
    const float v = area.h > 0.0f ? (p.y - area.y) / area.h : 0.0f;
    // Texture rows run downwards while layout y runs up.
    return {uv.x + u * uv.w, uv.y + (1.0f - v) * uv.h};
}

int UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices_.push_back({position, color, uv});
    return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::AddPolygon(std::span<const Vec2> convex, const MeshPaint& paint) {
    if (convex.size() < 3) return;
    const int first = static_cast<int>(vertices_.size());
    // Every point becomes a vertex, even if its triangles are skipped below, so first + i always
    // matches convex[i]. Five points fan into (0,1,2), (0,2,3) and (0,3,4).
    for (const Vec2& p : convex) AddVertex(p, paint.ColorAt(p), paint.UvAt(p));
    for (int i = 1; i + 1 < static_cast<int>(convex.size()); ++i) {
        // Outlines repeat a point where two arcs meet (a full disc, a pill's short side); the software
        // rasterizer draws such a flat triangle as a line, a visible seam through a translucent shape.
        const Vec2 a = convex[0];
        const Vec2 b = convex[static_cast<size_t>(i)];
        const Vec2 c = convex[static_cast<size_t>(i + 1)];
        // The cross product is twice the triangle's signed area; fabs lets outlines of either
        // winding through.
        if (std::fabs(Cross(b - a, c - a)) < kFlatTriangleArea) continue;
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void UiMesh::AddRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color outerColor, Color innerColor) {
    // Checked before anything is added, so outlines that do not pair up leave the mesh unchanged.
    if (outer.size() != inner.size() || outer.size() < 3) return;
    const int first = static_cast<int>(vertices_.size());
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        AddVertex(outer[static_cast<size_t>(i)], outerColor, {});
        AddVertex(inner[static_cast<size_t>(i)], innerColor, {});
    }
    for (int i = 0; i < n; ++i) {
        // Outer points sit at even offsets and their inner partners right after them, so o0 + 1 is
        // the inner point beside o0. The modulo closes the band: with three points the last
        // segment runs from offset 4 back to 0.
        const int o0 = first + 2 * i;
        const int o1 = first + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {o0, o1, o0 + 1, o0 + 1, o1, o1 + 1});
    }
}

void UiMesh::AddQuad(const Rect& position, const Rect& uv, const MeshPaint& paint) {
    if (position.w <= 0.0f || position.h <= 0.0f) return;
    const Vec2 corners[4] = {{position.x, position.y},
                             {position.x + position.w, position.y},
                             {position.x + position.w, position.y + position.h},
                             {position.x, position.y + position.h}};
    // Listed in the order of corners, from the bottom left. The bottom corners take uv.y + uv.h
    // because texture rows run downwards.
    const Vec2 uvs[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], paint.ColorAt(corners[i]), uvs[i]);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMesh::Append(const UiMesh& other) {
    const int offset = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (int index : other.indices_) indices_.push_back(index + offset);
}

void UiMesh::Desaturate() {
    for (Vertex& v : vertices_) v.color = Desaturated(v.color);
}

void UiMesh::Draw(Renderer& renderer, const Affine2D& toScreen, TextureId texture) const {
    // Empty looks at indices, so a polygon whose triangles were all too flat draws nothing
    // although its vertices are stored.
    if (Empty()) return;
    std::vector<Vertex> mapped = vertices_;
    for (Vertex& v : mapped) v.position = toScreen.Apply(v.position);
    renderer.DrawTriangles(mapped.data(), static_cast<int>(mapped.size()), indices_.data(),
                           static_cast<int>(indices_.size()), texture, BlendMode::Alpha);
}

Color Desaturated(Color color) {
    // The weights add up to 1, so white, black and existing greys keep their brightness, while
    // pure red becomes 0.299.
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {grey, grey, grey, color.a};
}

}  // namespace platform

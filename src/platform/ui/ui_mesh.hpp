#pragma once
// Triangles a widget builds in its own space and hands to the renderer in one call.
#include <span>
#include <vector>

#include "platform/math/affine.hpp"
#include "platform/math/color.hpp"
#include "platform/math/rect.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

/// How colour and texture coordinates follow position across an area: a vertical gradient from
/// `bottom` to `top`, and `uv` (texture space, top-left origin) stretched over `area`.
struct MeshPaint {
    Rect area;
    Color bottom = Color::White();
    Color top = Color::White();
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

    Color ColorAt(Vec2 p) const;
    Vec2 UvAt(Vec2 p) const;
};

class UiMesh {
public:
    /// A convex polygon, fanned from its first point, painted by position.
    void AddPolygon(std::span<const Vec2> convex, const MeshPaint& paint);
    /// The band between two closed outlines of equal length that pair up point by point.
    void AddRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color outerColor, Color innerColor);
    /// An axis-aligned quad with its own texture rectangle; colour by position from `paint`.
    void AddQuad(const Rect& position, const Rect& uv, const MeshPaint& paint);
    void Append(const UiMesh& other);
    /// Turns every colour to its grey of equal luminance.
    void Desaturate();

    /// Draws the triangles mapped through `toScreen`; does nothing when empty.
    void Draw(Renderer& renderer, const Affine2D& toScreen, TextureId texture) const;

    bool Empty() const { return indices_.empty(); }

private:
    int AddVertex(Vec2 position, Color color, Vec2 uv);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

/// The grey of equal luminance, same alpha.
Color Desaturated(Color color);

}  // namespace platform

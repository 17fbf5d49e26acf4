#pragma once
// Fills untextured triangle lists straight into a 32-bit pixel buffer: flat or per-vertex colour,
// alpha or additive blending, inside a clip rectangle. The software output path draws its shapes
// with it: the game's stages and effects are large translucent gradients, and a rasteriser that
// walks every triangle's bounding box, allocates a scratch surface per triangle and divides per
// pixel spends several frames' budget on one of them.
//
// Vertices snap to a 1/16-pixel grid and edges follow the top-left rule, so triangles sharing an
// edge cover each pixel exactly once and a translucent fan shows no seam.
#include <cstdint>

#include "platform/render/renderer.hpp"

namespace platform {

/// A caller-owned 32-bit pixel buffer with 8 bits a channel at the given shifts.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;          ///< pixels from one row to the next
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    int alphaShift = 24;
    bool hasAlpha = true;   ///< without, alpha goes to the spare byte, which nobody reads
};

/// Whole buffer pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class TriangleRasterizer {
public:
    /// Draws into `target` (which must outlive this object) within `clip` and the buffer; vertex
    /// positions are multiplied by `scale` to give buffer pixels.
    TriangleRasterizer(const PixelBuffer& target, PixelRect clip, float scale);

    /// Same contract as Renderer::DrawTriangles without a texture: `indices` may be null for a plain
    /// list, a trailing partial triangle is ignored, and an index outside the vertices or a vertex
    /// that is not finite skips its triangle. Colours blend as the renderer's BlendMode says:
    /// Alpha is "source over" (destination alpha accumulates), Additive adds the colour times its
    /// alpha, saturating, and leaves destination alpha alone.
    void Draw(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, BlendMode blend);

private:
    void Triangle(const Vertex& v0, const Vertex& v1, const Vertex& v2, BlendMode blend);

    PixelBuffer target_;
    int clipLeft_ = 0;
    int clipTop_ = 0;
    int clipRight_ = 0;   ///< exclusive
    int clipBottom_ = 0;  ///< exclusive
    float scale_ = 1.0f;
};

}  // namespace platform

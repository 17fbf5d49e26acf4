/*
 * Turns a posed skeleton into one list of coloured triangles and hands it to the renderer in a
 * single call. Parts are appended in rig order, each outline before its fill. The two member
 * buffers are refilled on each draw, so one renderer object must not run two draws at the same
 * time.
 */
#include "platform/anim/skeleton_renderer.hpp"

#include <cstddef>

#include "platform/anim/skeleton.hpp"

namespace platform {
namespace {

// Shade factors above 1 brighten; backends expect channels within 0..1.
Color Shaded(const Color& base, float shade, const Color& tint) {
    return {Clamp01(base.r * shade * tint.r), Clamp01(base.g * shade * tint.g), Clamp01(base.b * shade * tint.b),
            Clamp01(base.a * tint.a)};
}

void AppendIndices(std::vector<int>& out, const std::vector<int>& indices, int first) {
    // Indices arrive relative to the part's own vertices: with 10 vertices already in the batch,
    // triangle 0, 1, 2 becomes 10, 11, 12.
    for (const int index : indices) out.push_back(first + index);
}

}  // namespace

void SkeletonRenderer::Draw(Renderer& renderer, const Skeleton& skeleton, const Affine2D& worldToCanvas,
                            Color tint) {
    if (tint.a <= 0.0f) return;
    vertices_.clear();
    indices_.clear();
    const RigData& rig = skeleton.Rig();
    const SkinData& skin = skeleton.Skin();
    const Color outline = Shaded(skin.outline, 1.0f, tint);

    for (std::size_t p = 0; p < rig.Parts().size(); ++p) {
        const PartData& part = rig.Parts()[p];
        // Overrides are matched to parts by position, so the skin needs an entry for each rig
        // part.
        const PartOverride& look = skin.parts[p];
        if (!look.visible || look.scale <= 0.0f) continue;
        const Affine2D toCanvas =
            worldToCanvas * skeleton.BoneWorld(part.bone) * Affine2D::Scale({look.scale, look.scale});

        if (!part.outlineTriangles.empty()) {
            const int first = static_cast<int>(vertices_.size());
            for (const Vec2 v : part.vertices) vertices_.push_back({toCanvas.Apply(v), outline, {}});
            // Outline indices count through the part's own vertices and then the outer ring: for a
            // 4-vertex part, index 4 is the first outer point.
            for (const Vec2 v : part.outlineOuter) vertices_.push_back({toCanvas.Apply(v), outline, {}});
            AppendIndices(indices_, part.outlineTriangles, first);
        }

        const int first = static_cast<int>(vertices_.size());
        const Color fill = skin.slotColors[static_cast<std::size_t>(part.slot)];
        for (std::size_t v = 0; v < part.vertices.size(); ++v) {
            const float shade = part.shades.empty() ? 1.0f : part.shades[v];
            vertices_.push_back({toCanvas.Apply(part.vertices[v]), Shaded(fill, shade, tint), {}});
        }
        AppendIndices(indices_, part.triangles, first);
    }
    if (indices_.empty()) return;
    renderer.DrawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()), kNoTexture, BlendMode::Alpha);
}

}  // namespace platform

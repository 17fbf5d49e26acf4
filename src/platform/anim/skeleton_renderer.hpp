#pragma once
// Draws a posed Skeleton as the shaded, outlined polygons of its rig, coloured by the skin it wears.
#include <vector>

#include "platform/math/affine.hpp"
#include "platform/math/color.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

class Skeleton;

/// Keeps scratch buffers between frames, so after the first draw of the largest rig drawing allocates
/// nothing. One renderer may draw any number of skeletons, one after the other.
class SkeletonRenderer {
public:
    /// Draws the skeleton's visible parts in the rig's part order as one triangle batch, each part's
    /// outline band just before its fill. Uses the world transforms of the skeleton's last
    /// UpdateWorldTransforms(). `worldToCanvas` maps world units to canvas pixels (it usually flips y);
    /// `tint` multiplies every colour, alpha included (after-images); a tint alpha of 0 draws nothing.
    void Draw(Renderer& renderer, const Skeleton& skeleton, const Affine2D& worldToCanvas,
              Color tint = Color::White());

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform

#pragma once
// Load-time geometry for a rig's polygon parts: validity, ear-clipping triangulation and the outline
// band. None of it runs per frame; RigData caches the results.
#include <span>
#include <vector>

#include "platform/math/vec.hpp"

namespace platform {

/// Positive for counter-clockwise vertices (y up).
float SignedArea(std::span<const Vec2> polygon);

/// At least three vertices, non-zero area, no repeated neighbour, and no two edges touching except
/// neighbours at their shared vertex.
bool IsSimplePolygon(std::span<const Vec2> polygon);

/// Replaces `triangles` with index triples in the polygon's winding that cover a simple polygon
/// exactly, concave or convex: n - 2 of them, none flat (fewer only if a vertex lying on its
/// neighbours' line has to be dropped). False (and `triangles` empty) when no ear can be found, which
/// only happens for polygons that are not simple.
bool TriangulatePolygon(std::span<const Vec2> polygon, std::vector<int>& triangles);

/// Builds a band `width` wide just outside a simple polygon: `outer[i]` is vertex i pushed out along
/// its mitred normal (the mitre is capped at three widths so sharp tips stay short), and `triangles`
/// is a list over indices i (vertex i) and n + i (outer[i]) that covers the band without touching
/// the inside.
void BuildOutlineBand(std::span<const Vec2> polygon, float width, std::vector<Vec2>& outer,
                      std::vector<int>& triangles);

}  // namespace platform

#pragma once
// Nine reference points of a rectangle, shared by anchoring helpers and text alignment, and the four
// edges a bar can dock to.
#include <cstdint>

#include "platform/math/vec.hpp"

namespace platform {

enum class Alignment : std::uint8_t {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight
};

enum class Edge : std::uint8_t { Left, Right, Top, Bottom };

/// The point as a fraction of the rectangle, (0,0) bottom-left and (1,1) top-right (layout space).
constexpr Vec2 AlignmentPoint(Alignment alignment) {
    const auto index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % 3) * 0.5f;
    const float row = static_cast<float>(index / 3) * 0.5f;
    return {column, 1.0f - row};
}

}  // namespace platform

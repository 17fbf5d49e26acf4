#pragma once
// Breaking a label into lines and choosing its size, measured by the renderer's own font metrics.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

struct TextLayoutRequest {
    float maxWidth = 0.0f;    ///< the box's width; 0 or less: unbounded
    bool wrap = true;         ///< break lines to stay inside maxWidth; otherwise only at '\n'
    float maxHeight = 0.0f;   ///< what best fit must fit into
    bool bestFit = false;     ///< choose the largest size in minFontSize..maxFontSize that fits
    int minFontSize = 10;
    int maxFontSize = 40;
};

struct TextLayoutResult {
    std::vector<std::string> lines;
    int fontSize = 0;
    float lineHeight = 0.0f;
    Vec2 size;                ///< widest line by the lines' total height
};

class TextLayout {
public:
    /// Lays `text` out with `style` (its pixelSize is the size used without best fit). Lines break at
    /// '\n' and, when wrapping, at the last space that keeps the line inside the width; a single word
    /// wider than the box keeps a line of its own and overflows. Best fit needs every line inside the
    /// width and all of them inside the height; without any size that fits it settles on minFontSize.
    static TextLayoutResult Compute(Renderer& renderer, std::string_view text, const TextStyle& style,
                                    const TextLayoutRequest& request);

    /// The wrapping step alone, at `style`'s size.
    static std::vector<std::string> Wrap(Renderer& renderer, std::string_view text, const TextStyle& style,
                                         float maxWidth);
};

}  // namespace platform

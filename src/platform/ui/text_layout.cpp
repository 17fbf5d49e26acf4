/*
 * Breaks text into lines and measures them, either at one given size or at several sizes to find
 * the largest that fits a box. Compute leads to LayOut, which calls Wrap and then measures the
 * finished lines. Best fit repeats that whole pass for each size it tries, because the size also
 * decides where lines break. Nothing is kept between calls.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>

namespace platform {
namespace {

// The parts are views into the caller's text, which must outlive them. Empty parts are kept, so
// empty text gives one empty part and, through Wrap, one empty line with a full line's height.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

TextLayoutResult LayOut(Renderer& renderer, std::string_view text, const TextStyle& style, float maxWidth) {
    TextLayoutResult result;
    result.fontSize = style.pixelSize;
    result.lines = TextLayout::Wrap(renderer, text, style, maxWidth);
    // Every line shares the font's height so baselines stay evenly spaced whatever the glyphs.
    result.lineHeight = renderer.MeasureText("Hg", style).y;
    for (const std::string& line : result.lines) {
        result.size.x = std::max(result.size.x, renderer.MeasureText(line, style).x);
    }
    result.size.y = result.lineHeight * static_cast<float>(result.lines.size());
    return result;
}

bool Fits(const TextLayoutResult& layout, const TextLayoutRequest& request) {
    const float slack = 0.01f;
    // Only the width can be unbounded; a maxHeight of 0 is a real limit that no visible line
    // meets.
    const bool wide = request.maxWidth > 0.0f && layout.size.x > request.maxWidth + slack;
    return !wide && layout.size.y <= request.maxHeight + slack;
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(Renderer& renderer, std::string_view text, const TextStyle& style,
                                          float maxWidth) {
    std::vector<std::string> lines;
    for (std::string_view paragraph : Split(text, '\n')) {
        if (maxWidth <= 0.0f) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string line;
        bool lineHasWord = false;
        for (std::string_view word : Split(paragraph, ' ')) {
            // Leading, trailing and repeated spaces show up as empty words; skipping them leaves
            // single spaces between words. The unbounded branch above keeps spacing as written.
            if (word.empty()) continue;
            if (!lineHasWord) {
                // The first word is taken without measuring, so a word wider than the box gets its
                // own line instead of leaving an empty one before it.
                line = word;
                lineHasWord = true;
                continue;
            }
            std::string candidate = line + ' ' + std::string(word);
            if (renderer.MeasureText(candidate, style).x <= maxWidth) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = word;
            }
        }
        // This also runs for a paragraph without words, which keeps blank lines in the result.
        lines.push_back(std::move(line));
    }
    return lines;
}

TextLayoutResult TextLayout::Compute(Renderer& renderer, std::string_view text, const TextStyle& style,
                                     const TextLayoutRequest& request) {
    const float wrapWidth = request.wrap ? request.maxWidth : 0.0f;
    if (!request.bestFit) return LayOut(renderer, text, style, wrapWidth);
    // Swapped limits collapse to the smaller one: a minimum of 40 with a maximum of 12 gives 12
    // for both lo and hi.
    int lo = std::max(1, std::min(request.minFontSize, request.maxFontSize));
    int hi = std::max(lo, request.maxFontSize);
    TextStyle sized = style;
    sized.pixelSize = lo;
    // The smallest size is accepted without a Fits check, so it is the answer when nothing fits.
    TextLayoutResult best = LayOut(renderer, text, sized, wrapWidth);
    // Larger sizes only ever need more room, so the largest size that fits is found by bisection.
    ++lo;
    // Sizes below lo are settled and those above hi are known not to fit. For 12 to 40 the first
    // try is 26; if it fits the search goes on in 27 to 40, otherwise in 13 to 25.
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        sized.pixelSize = mid;
        TextLayoutResult candidate = LayOut(renderer, text, sized, wrapWidth);
        if (Fits(candidate, request)) {
            best = std::move(candidate);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace platform

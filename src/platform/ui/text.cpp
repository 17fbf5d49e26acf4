/*
 * Draws a label in two stages: its lines are broken and sized in layout pixels, then painted at a
 * font size scaled to the screen. Draw gets the lines from Layout, which measures again only when
 * a field of the key has changed, and passes them to DrawLines, first for the shadow if there is
 * one and then for the text. Colours and alpha are not part of the key, so a fade or a tint reuses
 * the stored lines.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

TextAlign HorizontalAlign(Alignment alignment) {
    const float x = AlignmentPoint(alignment).x;
    return x < 0.25f ? TextAlign::Left : (x > 0.75f ? TextAlign::Right : TextAlign::Center);
}

}  // namespace

TextStyle Text::Style(int pixelSize, float alpha) const {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    style.color = EffectiveColor();
    style.color.a *= alpha;
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor * tint();
    // The text's own alpha counts here as well, so fading color.a takes the outline along.
    style.outlineColor.a *= alpha * color.a;
    return style;
}

const TextLayoutResult& Text::Layout(Renderer& renderer, Vec2 size) {
    LayoutKey key{&renderer, text, fontSize, bold, wrap, outlineWidth, bestFit, minFontSize, maxFontSize, size};
    if (!(key == cachedKey_)) {
        TextLayoutRequest request;
        request.maxWidth = size.x;
        request.wrap = wrap;
        request.maxHeight = size.y;
        request.bestFit = bestFit;
        request.minFontSize = minFontSize;
        request.maxFontSize = maxFontSize;
        cached_ = TextLayout::Compute(renderer, text, Style(fontSize, 1.0f), request);
        cachedKey_ = std::move(key);
    }
    // This refers to cached_ itself, so a later call with other inputs changes what the caller
    // sees.
    return cached_;
}

void Text::DrawLines(Renderer& renderer, const TextLayoutResult& layout, const TextStyle& style, Vec2 topLeft,
                     float width, float scale) const {
    const TextAlign align = HorizontalAlign(alignment);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // A blank line draws nothing but still counts in i, so the lines below it keep their
        // place.
        if (layout.lines[i].empty()) continue;
        const Vec2 at{topLeft.x, topLeft.y + layout.lineHeight * scale * static_cast<float>(i)};
        renderer.DrawText(layout.lines[i], style, at, width, align);
    }
}

void Text::Draw(const UiDrawContext& context) {
    if (text.empty()) return;
    const Rect& r = context.rect;
    const TextLayoutResult& layout = Layout(context.renderer, {r.w, r.h});
    // The determinant is the factor by which areas grow, so its root is the length scale: doubling
    // both axes gives 4, hence 2. Rotation does not change it, and fabs drops the sign a mirrored
    // transform brings.
    const float scale = std::sqrt(std::fabs(context.toScreen.Determinant()));
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale)));

    // Vertical placement inside the rect, in layout pixels from its top edge.
    const float spare = r.h - layout.size.y;
    // With a rect 100 high, text 40 high and y at 0.5, the text starts 30 below the top. Text
    // taller than the rect makes spare negative, so centred text overflows equally above and
    // below.
    const float fromTop = spare * (1.0f - AlignmentPoint(alignment).y);
    const Vec2 topLeft = context.toScreen.Apply({r.x, r.y + r.h - fromTop});
    const float width = r.w * scale;

    if (shadow) {
        TextStyle shade = Style(pixelSize, context.alpha);
        const Color base = shadowColor;
        // shade.color.a already carries the context's alpha, so the shadow fades with the label.
        shade.color = base.WithAlpha(base.a * shade.color.a);
        shade.outlineColor = shade.outlineColor.WithAlpha(0.0f);
        shade.outlineWidth = 0.0f;
        const Vec2 offset = context.toScreen.ApplyVector(shadowOffset);
        DrawLines(context.renderer, layout, shade, topLeft + offset, width, scale);
    }
    DrawLines(context.renderer, layout, Style(pixelSize, context.alpha), topLeft, width, scale);
}

}  // namespace platform

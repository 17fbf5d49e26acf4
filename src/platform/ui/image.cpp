/*
 * Turns an image's settings into triangles and hands them to the renderer. Draw fits the rect to
 * the sprite, then fills three meshes: shadow, body and border. The body takes one of three paths
 * (nine-slice, partial fill or plain outline) with one shared paint, while shadow and border trace
 * the full shape however little of it is filled. The meshes are rebuilt on each draw, so a changed
 * field shows at the next one.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <vector>

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/shape_geometry.hpp"

namespace platform {
namespace {

// Angles run counter-clockwise from the positive x axis with y up, as the wedges in BuildFilled
// need.
float StartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
        case FillOrigin::Bottom: return 270.0f;
    }
    return 90.0f;
}

MeshPaint SolidPaint(const Rect& area, Color color) {
    MeshPaint paint;
    paint.area = area;
    paint.bottom = paint.top = color;
    return paint;
}

}  // namespace

// sizeDelta equals the final size only while the anchors coincide; with stretched anchors the
// pixel size is added to the distance between them.
void Image::SetNativeSize() {
    RectTransform* layout = rectTransform();
    if (!layout || sprite.IsEmpty()) return;
    layout->sizeDelta = sprite.pixelSize();
}

Rect Image::DrawRect(const Rect& rect) const {
    const Vec2 px = sprite.pixelSize();
    if (!preserveAspect || type == ImageType::Sliced || sprite.IsEmpty() || px.x <= 0.0f || px.y <= 0.0f) return rect;
    // The smaller ratio makes the sprite fit both ways: 50x50 in a 200x100 rect scales by 2 to
    // 100x100 and starts 50 pixels in.
    const float scale = std::min(rect.w / px.x, rect.h / px.y);
    const Vec2 size = px * scale;
    return {rect.x + (rect.w - size.x) * 0.5f, rect.y + (rect.h - size.y) * 0.5f, size.x, size.y};
}

MeshPaint Image::BodyPaint(const Rect& area, float alpha) const {
    Color base = EffectiveColor();
    base.a *= alpha;
    MeshPaint paint;
    paint.area = area;
    paint.bottom = gradient ? base * gradientBottom : base;
    paint.top = gradient ? base * gradientTop : base;
    if (!sprite.IsEmpty()) paint.uv = sprite.uv();
    return paint;
}

void Image::BuildBody(const Rect& rect, float alpha, UiMesh& mesh) const {
    const MeshPaint paint = BodyPaint(rect, alpha);
    if (type == ImageType::Sliced && !sprite.IsEmpty()) {
        BuildSliced(rect, paint, mesh);
    } else if (type == ImageType::Filled) {
        BuildFilled(rect, paint, mesh);
    } else {
        mesh.AddPolygon(RoundedRectOutline(rect, cornerRadius, CornerSegments(cornerRadius)), paint);
    }
}

void Image::BuildSliced(const Rect& rect, const MeshPaint& paint, UiMesh& mesh) const {
    const Vec2 px = sprite.pixelSize();
    const SpriteBorder b = sprite.border();
    const Rect uv = sprite.uv();
    // Borders wider than the rect shrink together rather than overlap.
    const float sx = b.left + b.right > rect.w ? rect.w / (b.left + b.right) : 1.0f;
    const float sy = b.bottom + b.top > rect.h ? rect.h / (b.bottom + b.top) : 1.0f;
    // Texture step per sprite pixel. The uv cuts below use the unshrunk borders, so a squeezed
    // corner still shows its whole picture.
    const float du = px.x > 0.0f ? uv.w / px.x : 0.0f;
    const float dv = px.y > 0.0f ? uv.h / px.y : 0.0f;
    // With borders of 30 and 30 in a rect 40 wide, sx is 2/3: both borders meet at x + 20 and the
    // middle column has no width.
    const float xs[4] = {rect.x, rect.x + b.left * sx, rect.x + rect.w - b.right * sx, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + b.bottom * sy, rect.y + rect.h - b.top * sy, rect.y + rect.h};
    const float us[4] = {uv.x, uv.x + b.left * du, uv.x + uv.w - b.right * du, uv.x + uv.w};
    // Texture rows run downwards: the bottom of the rect samples the largest v.
    const float vs[4] = {uv.y + uv.h, uv.y + uv.h - b.bottom * dv, uv.y + b.top * dv, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // v falls as the row rises, so the uv rect starts at vs[row + 1] to keep its height
            // positive.
            mesh.AddQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                         {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}, paint);
        }
    }
}

void Image::BuildFilled(const Rect& rect, const MeshPaint& paint, UiMesh& mesh) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    const std::vector<Vec2> outline = RoundedRectOutline(rect, cornerRadius, CornerSegments(cornerRadius));
    if (amount >= 1.0f) {
        mesh.AddPolygon(outline, paint);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin == FillOrigin::Right;
            // At amount 0.25 in a rect 200 wide, a fill from the left cuts at x + 50 and keeps the
            // left part; one from the right cuts at x + 150 and keeps the right part.
            const float edge = fromRight ? rect.x + rect.w * (1.0f - amount) : rect.x + rect.w * amount;
            mesh.AddPolygon(ClipToHalfPlane(outline, {edge, 0.0f}, {fromRight ? 1.0f : -1.0f, 0.0f}), paint);
            break;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin == FillOrigin::Top;
            const float edge = fromTop ? rect.y + rect.h * (1.0f - amount) : rect.y + rect.h * amount;
            mesh.AddPolygon(ClipToHalfPlane(outline, {0.0f, edge}, {0.0f, fromTop ? 1.0f : -1.0f}), paint);
            break;
        }
        case FillMethod::Radial360: {
            const float start = StartDegrees(fillOrigin);
            const float sweep = amount * 360.0f;
            // Wedges are laid counter-clockwise, so a clockwise fill begins at its far end: from
            // Top at 0.375 the sweep of 135 runs from -45 to 90, cut into -45..45 and 45..90. The
            // loop's small tolerance stops rounding from adding a sliver.
            const float from = fillClockwise ? start - sweep : start;
            const float to = from + sweep;
            // Wedges of a quarter turn at most stay convex, so each clips the outline cleanly.
            for (float a = from; a < to - 1e-4f; a += 90.0f) {
                mesh.AddPolygon(ClipToWedge(outline, rect.Center(), a, std::min(a + 90.0f, to)), paint);
            }
            break;
        }
    }
}

void Image::BuildShadow(const Rect& rect, float alpha, UiMesh& mesh) const {
    Color c = shadowColor;
    c.a *= alpha * EffectiveColor().a;
    const Rect dropped{rect.x + shadowOffset.x, rect.y + shadowOffset.y, rect.w, rect.h};
    const float softness = std::max(0.0f, shadowSoftness);
    // Both outlines share one segment count, taken from the larger radius, so that the ring can
    // pair their points.
    const int segments = CornerSegments(cornerRadius + softness);
    const std::vector<Vec2> inner = RoundedRectOutline(dropped, cornerRadius, segments);
    mesh.AddPolygon(inner, SolidPaint(dropped, c));
    if (softness > 0.0f) {
        const std::vector<Vec2> outer = RoundedRectOutline(Inflate(dropped, softness), cornerRadius + softness, segments);
        mesh.AddRing(outer, inner, c.WithAlpha(0.0f), c);
    }
}

void Image::BuildBorder(const Rect& rect, float alpha, UiMesh& mesh) const {
    // Capped at half the shorter side, so the inner outline cannot turn inside out: in a 100x20
    // rect a width of 15 becomes 10.
    const float width = std::min(borderWidth, std::min(rect.w, rect.h) * 0.5f);
    if (width <= 0.0f) return;
    // The image's own colour lends only its alpha, so the border keeps its hue on a coloured body
    // yet fades with it; the tint's alpha is already in this product.
    Color c = borderColor * tint();
    c.a *= alpha * color.a;
    const int segments = CornerSegments(cornerRadius);
    const std::vector<Vec2> outer = RoundedRectOutline(rect, cornerRadius, segments);
    const std::vector<Vec2> inner =
        RoundedRectOutline(Inflate(rect, -width), std::max(0.0f, cornerRadius - width), segments);
    mesh.AddRing(outer, inner, c, c);
}

void Image::Draw(const UiDrawContext& context) {
    const Rect rect = DrawRect(context.rect);
    UiMesh under;
    UiMesh body;
    UiMesh over;
    if (shadow) BuildShadow(rect, context.alpha, under);
    BuildBody(rect, context.alpha, body);
    BuildBorder(rect, context.alpha, over);

    const bool grayscale = material && material->grayscale;
    TextureId texture = kNoTexture;
    if (!sprite.IsEmpty()) {
        texture = grayscale ? sprite.GrayTexture() : sprite.Texture();
        // Without a grey texture the coloured one is drawn, with only the mesh colours turned
        // grey.
        if (texture == kNoTexture && grayscale) texture = sprite.Texture();
    }
    if (grayscale) {
        body.Desaturate();
        over.Desaturate();
    }
    if (texture == kNoTexture) {
        // One call for the whole shape when nothing needs a texture.
        under.Append(body);
        under.Append(over);
        under.Draw(context.renderer, context.toScreen, kNoTexture);
        return;
    }
    under.Draw(context.renderer, context.toScreen, kNoTexture);
    body.Draw(context.renderer, context.toScreen, texture);
    over.Draw(context.renderer, context.toScreen, kNoTexture);
}

}  // namespace platform

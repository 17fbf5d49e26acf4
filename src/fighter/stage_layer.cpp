#include "fighter/stage_layer.hpp"

#include <cmath>

namespace aura {

namespace {

/// Extra view width covered on each side, so a rolled (shaking) camera shows no gap at the edges.
constexpr float kViewMargin = 40.0f;

float Wrap01(float v) { return v - std::floor(v); }

}  // namespace

void StageLayer::Draw(platform::RenderContext& context) {
    if (art.fill == StageLayerFill::View) {
        DrawGradient(context);
    } else {
        DrawArt(context);
    }
}

void StageLayer::DrawGradient(platform::RenderContext& context) {
    const float w = context.canvasSize.x;
    const float h = context.canvasSize.y;
    const platform::Vertex quad[6] = {
        {{0, 0}, art.skyTop, {}}, {{w, 0}, art.skyTop, {}},    {{w, h}, art.skyBottom, {}},
        {{0, 0}, art.skyTop, {}}, {{w, h}, art.skyBottom, {}}, {{0, h}, art.skyBottom, {}},
    };
    context.renderer.DrawTriangles(quad, 6, nullptr, 0, platform::kNoTexture, platform::BlendMode::Alpha);
}

void StageLayer::DrawArt(platform::RenderContext& context) {
    if (art.triangles.empty()) return;
    const platform::Affine2D canvasToWorld = context.worldToCanvas.Inverse();
    const Vec2 eye = canvasToWorld.Apply(context.canvasSize * 0.5f);
    const float ppu = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;
    const float halfViewW = context.canvasSize.x * 0.5f / ppu + kViewMargin;

    // A far layer is carried along with the camera by (1 - parallax) of its motion.
    const Vec2 follow = eye * (1.0f - art.parallax);
    const platform::Affine2D local = transform().WorldMatrix();
    const Vec2 origin = local.Apply({0.0f, 0.0f}) + follow;

    int firstTile = 0;
    int lastTile = 0;
    float scroll = 0.0f;
    if (art.fill == StageLayerFill::Tiled && art.repeatWidth > 0.0f) {
        const float period = art.repeatWidth * std::fabs(local.a != 0.0f ? local.a : 1.0f);
        scroll = -Wrap01(textureOffset.x) * art.repeatWidth;
        firstTile = static_cast<int>(std::floor((eye.x - halfViewW - origin.x) / period)) - 1;
        lastTile = static_cast<int>(std::floor((eye.x + halfViewW - origin.x) / period)) + 1;
    }

    vertices_.clear();
    for (int tile = firstTile; tile <= lastTile; ++tile) {
        const float dx = static_cast<float>(tile) * art.repeatWidth + scroll;
        for (const StageTriangle& tri : art.triangles) {
            for (int i = 0; i < 3; ++i) {
                const Vec2 world = local.Apply({tri.points[i].x + dx, tri.points[i].y}) + follow;
                vertices_.push_back({context.worldToCanvas.Apply(world), tri.colors[i], {}});
            }
        }
    }
    context.renderer.DrawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0,
                                   platform::kNoTexture,
                                   art.additive ? platform::BlendMode::Additive : platform::BlendMode::Alpha);
}

}  // namespace aura

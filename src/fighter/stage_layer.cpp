#include "fighter/stage_layer.hpp"

#include <algorithm>
#include <cmath>

namespace aura {

namespace {

/// Canvas pixels beyond the view in which a triangle still counts as seen, so a triangle whose corners
/// all lie just outside never opens a gap along the edge.
constexpr float kCullMargin = 2.0f;

float Wrap01(float v) { return v - std::floor(v); }

struct Span {
    float low = 0.0f;
    float high = 0.0f;
};

/// The x range of the world the view shows, rolled cameras included.
Span ViewSpanX(const platform::RenderContext& context) {
    const platform::Affine2D canvasToWorld = context.worldToCanvas.Inverse();
    const Vec2 size = context.canvasSize;
    const Vec2 corners[4] = {canvasToWorld.Apply({0.0f, 0.0f}), canvasToWorld.Apply({size.x, 0.0f}),
                             canvasToWorld.Apply({0.0f, size.y}), canvasToWorld.Apply(size)};
    Span span{corners[0].x, corners[0].x};
    for (const Vec2& c : corners) {
        span.low = std::fmin(span.low, c.x);
        span.high = std::fmax(span.high, c.x);
    }
    return span;
}

Span ArtSpanX(const std::vector<StageTriangle>& triangles) {
    Span span{triangles.front().points[0].x, triangles.front().points[0].x};
    for (const StageTriangle& tri : triangles) {
        for (const Vec2& p : tri.points) {
            span.low = std::fmin(span.low, p.x);
            span.high = std::fmax(span.high, p.x);
        }
    }
    return span;
}

bool OutsideCanvas(const platform::Vertex* v, Vec2 size) {
    const float lowX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float highX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float lowY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float highY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    return highX < -kCullMargin || lowX > size.x + kCullMargin || highY < -kCullMargin ||
           lowY > size.y + kCullMargin;
}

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

    // A far layer is carried along with the camera by (1 - parallax) of its motion.
    const Vec2 follow = eye * (1.0f - art.parallax);
    // The object's own turn and scale act about the art's pivot; its place and its parents' carry the art.
    const Transform* parent = transform().Parent();
    const platform::Affine2D local = (parent ? parent->WorldMatrix() : platform::Affine2D{}) *
                                     platform::Affine2D::Translation(art.pivot) * transform().LocalMatrix() *
                                     platform::Affine2D::Translation(-art.pivot);
    const platform::Affine2D toCanvas = context.worldToCanvas * platform::Affine2D::Translation(follow) * local;

    int firstTile = 0;
    int lastTile = 0;
    float scroll = 0.0f;
    if (art.fill == StageLayerFill::Tiled && art.repeatWidth > 0.0f) {
        scroll = -Wrap01(textureOffset.x) * art.repeatWidth;
        // The tiles whose art can reach the view, from where the art's own x extent lands in the world.
        const Span view = ViewSpanX(context);
        const Span extent = ArtSpanX(art.triangles);
        const float toWorld = local.a != 0.0f ? std::fabs(local.a) : 1.0f;
        const float period = art.repeatWidth * toWorld;
        const float origin = local.Apply({0.0f, 0.0f}).x + follow.x + scroll * toWorld;
        firstTile = static_cast<int>(std::floor((view.low - origin - extent.high * toWorld) / period));
        lastTile = static_cast<int>(std::ceil((view.high - origin - extent.low * toWorld) / period));
    }

    vertices_.clear();
    for (int tile = firstTile; tile <= lastTile; ++tile) {
        const float dx = static_cast<float>(tile) * art.repeatWidth + scroll;
        for (const StageTriangle& tri : art.triangles) {
            platform::Vertex drawn[3];
            for (int i = 0; i < 3; ++i) {
                drawn[i] = {toCanvas.Apply({tri.points[i].x + dx, tri.points[i].y}), tri.colors[i], {}};
            }
            if (OutsideCanvas(drawn, context.canvasSize)) continue;
            vertices_.insert(vertices_.end(), drawn, drawn + 3);
        }
    }
    if (vertices_.empty()) return;
    context.renderer.DrawTriangles(vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0,
                                   platform::kNoTexture,
                                   art.additive ? platform::BlendMode::Additive : platform::BlendMode::Alpha);
}

}  // namespace aura

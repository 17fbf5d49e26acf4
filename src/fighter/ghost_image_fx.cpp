#include "fighter/ghost_image_fx.hpp"

#include "platform/anim/skeleton_animation.hpp"

namespace aura {

namespace {

// A silhouette shade runs from this much of the trail colour in the body's darkest parts (its outline)
// to this much more in its lightest, so the copy keeps its form without keeping the fighter's colours.
constexpr float kShadeFloor = 0.5f;
constexpr float kShadeRange = 0.7f;

Color Silhouette(Color body, Color tint) {
    const float light = 0.3f * body.r + 0.59f * body.g + 0.11f * body.b;
    const float k = kShadeFloor + kShadeRange * light;
    return {platform::Clamp01(tint.r * k), platform::Clamp01(tint.g * k), platform::Clamp01(tint.b * k),
            body.a * tint.a};
}

/// Takes what a skeleton renderer would draw instead of drawing it, so an after-image keeps the body's
/// triangles. Everything but triangles is of no use here and ignored.
class TriangleTaker final : public platform::Renderer {
public:
    TriangleTaker(std::vector<platform::Vertex>& vertices, std::vector<int>& indices)
        : vertices_(vertices), indices_(indices) {}

    Vec2 CanvasSize() const override { return {}; }
    void BeginFrame(Color /*clear*/) override {}
    void DrawTriangles(const platform::Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       platform::TextureId /*texture*/, platform::BlendMode /*blend*/) override {
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
        if (!indices) {
            for (int i = 0; i < vertexCount; ++i) indices_.push_back(first + i);
            return;
        }
        for (int i = 0; i < indexCount; ++i) indices_.push_back(first + indices[i]);
    }
    void SetClip(std::optional<platform::Rect> /*clip*/) override {}
    platform::TextureId CreateTexture(int /*width*/, int /*height*/, const std::uint8_t* /*rgba*/) override {
        return platform::kNoTexture;
    }
    void ReleaseTexture(platform::TextureId /*texture*/) override {}
    int LiveTextureCount() const override { return 0; }
    Vec2 MeasureText(std::string_view /*text*/, const platform::TextStyle& /*style*/) override { return {}; }
    void DrawText(std::string_view /*text*/, const platform::TextStyle& /*style*/, Vec2 /*topLeft*/, float /*width*/,
                  platform::TextAlign /*align*/) override {}
    bool SavePng(const std::string& /*path*/) override { return false; }

private:
    std::vector<platform::Vertex>& vertices_;
    std::vector<int>& indices_;
};

}  // namespace

void GhostImageFx::Capture(const platform::SkeletonAnimation& source) {
    // Assigning over the kept copy reuses its storage; only the first image of a rig allocates.
    if (pose_) {
        *pose_ = source.GetSkeleton();
    } else {
        pose_.emplace(source.GetSkeleton());
    }
    placement_ = source.transform().WorldMatrix() * pose_->RootTransform().Inverse();
    hasImage_ = true;
    frozen_ = false;
    sortingOrder = source.sortingOrder - 1;
}

void GhostImageFx::Freeze() {
    worldVertices_.clear();
    indices_.clear();
    TriangleTaker taker(worldVertices_, indices_);
    renderer_.Draw(taker, *pose_, placement_);
    frozen_ = true;
}

void GhostImageFx::Draw(platform::RenderContext& context) {
    if (!hasImage_ || tint_.a <= 0.0f) return;
    if (!frozen_) Freeze();
    if (indices_.empty()) return;
    canvasVertices_.resize(worldVertices_.size());
    for (std::size_t i = 0; i < worldVertices_.size(); ++i) {
        const platform::Vertex& v = worldVertices_[i];
        canvasVertices_[i] = {context.worldToCanvas.Apply(v.position), Silhouette(v.color, tint_), v.uv};
    }
    context.renderer.DrawTriangles(canvasVertices_.data(), static_cast<int>(canvasVertices_.size()), indices_.data(),
                                   static_cast<int>(indices_.size()), platform::kNoTexture, platform::BlendMode::Alpha);
}

}  // namespace aura

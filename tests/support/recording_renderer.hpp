#pragma once
// A Renderer that draws no pixels and remembers every call, so tests can check what would be on
// screen: the triangles with their texture, blend and clip, the texts with their boxes and styles,
// the clip changes and the textures still alive.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"

namespace testing_support {

/// The draw and text records cover the frame since the last BeginFrame (all calls when it is never
/// called); textures and the counters cover the renderer's whole life.
class RecordingRenderer final : public platform::Renderer {
public:
    /// One DrawTriangles call, copied.
    struct DrawCall {
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;  ///< empty for a plain triangle list
        platform::TextureId texture = platform::kNoTexture;
        platform::BlendMode blend = platform::BlendMode::Alpha;
        std::optional<platform::Rect> clip;  ///< in force when the call was made

        /// Index count / 3 for an indexed call, vertex count / 3 for a plain list.
        int TriangleCount() const;
        /// Canvas area the triangles cover, overlaps counted as often as they are drawn.
        float CoveredArea() const;
    };
    struct Text {
        std::string text;
        platform::TextStyle style;
        platform::Vec2 topLeft;
        float width = 0.0f;
        platform::TextAlign align = platform::TextAlign::Left;
        std::optional<platform::Rect> clip;
    };

    explicit RecordingRenderer(platform::Vec2 canvas = {1280.0f, 720.0f}) : canvas_(canvas) {}

    platform::Vec2 CanvasSize() const override { return canvas_; }
    void BeginFrame(platform::Color clear) override;
    void DrawTriangles(const platform::Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       platform::TextureId texture, platform::BlendMode blend) override;
    void SetClip(std::optional<platform::Rect> clip) override;
    /// Ids count up from 1 and are never reused; the pixels are kept in `live` until released.
    platform::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void ReleaseTexture(platform::TextureId texture) override { live.erase(texture); }
    int LiveTextureCount() const override { return static_cast<int>(live.size()); }
    /// Half the pixel size per code point wide and the pixel size high: easy to reason about in layout tests.
    platform::Vec2 MeasureText(std::string_view text, const platform::TextStyle& style) override;
    void DrawText(std::string_view text, const platform::TextStyle& style, platform::Vec2 topLeft, float width,
                  platform::TextAlign align) override;
    /// There are no pixels to write, so it always fails (without logging).
    bool SavePng(const std::string&) override { return false; }

    /// Triangles drawn since the last BeginFrame, over all calls.
    int TriangleCount() const;

    std::vector<DrawCall> draws;
    std::vector<Text> texts;
    std::vector<std::optional<platform::Rect>> clipCalls;  ///< every SetClip since the last BeginFrame
    std::map<platform::TextureId, std::vector<std::uint8_t>> live;  ///< textures not yet released, RGBA8
    int frames = 0;        ///< BeginFrame calls
    int measureCalls = 0;  ///< MeasureText calls, for tests of layout caching

private:
    platform::Vec2 canvas_;
    std::optional<platform::Rect> clip_;
    platform::TextureId lastTexture_ = platform::kNoTexture;
};

}  // namespace testing_support

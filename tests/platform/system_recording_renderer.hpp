/*
 * Stands in for a real renderer in tests by copying mesh and text draw calls into two public
 * vectors. BeginFrame empties both, so after a frame they hold what was drawn since it began.
 * Order is kept within each vector but not between them, so a test cannot tell from here whether a
 * text came before a mesh. Clips, textures and PNG output are accepted but leave no record.
 */
#pragma once
// A Renderer that draws nothing and remembers what it was asked to draw.
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"

namespace platform::testing {

class RecordingRenderer final : public Renderer {
public:
    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    struct Text {
        std::string text;
        TextStyle style;
        Vec2 topLeft;
        float width = 0.0f;
        TextAlign align = TextAlign::Left;
    };

    explicit RecordingRenderer(Vec2 canvas = {1280.0f, 720.0f}) : canvas_(canvas) {}

    Vec2 CanvasSize() const override { return canvas_; }
    void BeginFrame(Color) override {
        triangles.clear();
        texts.clear();
    }
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, TextureId,
                       BlendMode) override {
        Triangles t;
        // Copies the vertices, because the caller's array need not outlive the call.
        t.vertices.assign(vertices, vertices + vertexCount);
        // A null index pointer is recorded as an empty list, whatever indexCount says.
        if (indices != nullptr) t.indices.assign(indices, indices + indexCount);
        triangles.push_back(std::move(t));
    }
    void SetClip(std::optional<Rect>) override {}
    TextureId CreateTexture(int, int, const std::uint8_t*) override { return kNoTexture; }
    void ReleaseTexture(TextureId) override {}
    int LiveTextureCount() const override { return 0; }
    // Made-up metrics that need no font: half the pixel size per byte, one line high. "abcd" at
    // pixelSize 20 measures 40 by 20. A two-byte UTF-8 character counts twice, and line breaks add
    // no height.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
        return {static_cast<float>(text.size()) * static_cast<float>(style.pixelSize) * 0.5f,
                static_cast<float>(style.pixelSize)};
    }
    void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width, TextAlign align) override {
        texts.push_back({std::string(text), style, topLeft, width, align});
    }
    bool SavePng(const std::string&) override { return false; }

    std::vector<Triangles> triangles;
    std::vector<Text> texts;

private:
    Vec2 canvas_;
};

}  // namespace platform::testing

/*
 * Copies each draw call and text into a record stamped with the clip in force, and works out
 * triangle counts and areas from those records. BeginFrame empties the per-frame lists but leaves
 * the clip alone, so a clip set in one frame still marks the next frame's draws until SetClip
 * changes it. Textures live in a map from id to pixels until released.
 */
#include "support/recording_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace testing_support {

int RecordingRenderer::DrawCall::TriangleCount() const {
    // A quad sent as 4 vertices and 6 indices gives 6 / 3 = 2, as does a plain list of 6 vertices.
    return static_cast<int>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

float RecordingRenderer::DrawCall::CoveredArea() const {
    const auto corner = [this](std::size_t i) {
        // Corner i is vertex i in a plain list, but goes through the index list when there is one.
        const std::size_t vertex = indices.empty() ? i : static_cast<std::size_t>(indices[i]);
        return vertices[vertex].position;
    };
    float area = 0.0f;
    for (std::size_t t = 0; t < static_cast<std::size_t>(TriangleCount()); ++t) {
        const platform::Vec2 a = corner(3 * t);
        const platform::Vec2 b = corner(3 * t + 1);
        const platform::Vec2 c = corner(3 * t + 2);
        // Half the cross product of two edges is the signed area; fabs makes the winding
        // irrelevant. Legs of 4 and 3 give 12 * 0.5 = 6.
        area += std::fabs(platform::Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

void RecordingRenderer::BeginFrame(platform::Color) {
    ++frames;
    draws.clear();
    texts.clear();
    clipCalls.clear();
}

void RecordingRenderer::DrawTriangles(const platform::Vertex* vertices, int vertexCount, const int* indices,
                                      int indexCount, platform::TextureId texture, platform::BlendMode blend) {
    DrawCall call;
    call.vertices.assign(vertices, vertices + vertexCount);
    if (indices != nullptr) call.indices.assign(indices, indices + indexCount);
    call.texture = texture;
    call.blend = blend;
    call.clip = clip_;
    draws.push_back(std::move(call));
}

void RecordingRenderer::SetClip(std::optional<platform::Rect> clip) {
    clip_ = clip;
    clipCalls.push_back(clip);
}

platform::TextureId RecordingRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    const platform::TextureId id = ++lastTexture_;
    // A negative side counts as 0. A 2 x 3 texture takes 24 bytes, which `rgba` must hold; a null
    // `rgba` stores that many zeros instead.
    const std::size_t bytes =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
    live[id] = rgba != nullptr ? std::vector<std::uint8_t>(rgba, rgba + bytes) : std::vector<std::uint8_t>(bytes);
    return id;
}

platform::Vec2 RecordingRenderer::MeasureText(std::string_view text, const platform::TextStyle& style) {
    ++measureCalls;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once: at pixel size 20 it is 10 wide.
    const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return {static_cast<float>(codePoints) * static_cast<float>(style.pixelSize) * 0.5f,
            static_cast<float>(style.pixelSize)};
}

void RecordingRenderer::DrawText(std::string_view text, const platform::TextStyle& style, platform::Vec2 topLeft,
                                 float width, platform::TextAlign align) {
    texts.push_back({std::string(text), style, topLeft, width, align, clip_});
}

int RecordingRenderer::TriangleCount() const {
    int count = 0;
    for (const DrawCall& call : draws) count += call.TriangleCount();
    return count;
}

}  // namespace testing_support

/*
 * Counts frames, triangles and presents, keeps the drawn texts, and hands queued events over once.
 * The totals cover the object's whole life: BeginFrame only adds to its counter and empties
 * nothing, so a test that wants one frame's share compares before and after.
 */
#pragma once
// A windowed-looking backend that draws nothing but counts what it was asked to draw, so tests see
// the render step run every frame without pixels.
#include <string>
#include <vector>

#include "platform/backend.hpp"

namespace testing_support {

class RecordingRenderer final : public platform::Renderer {
public:
    platform::Vec2 CanvasSize() const override { return size; }
    void BeginFrame(platform::Color) override { ++frames; }
    void DrawTriangles(const platform::Vertex*, int vertexCount, const int*, int, platform::TextureId,
                       platform::BlendMode) override {
        // A plain list of 6 vertices adds 2. The index count plays no part in the total.
        triangles += vertexCount / 3;
    }
    void SetClip(std::optional<platform::Rect>) override {}
    // The counter doubles as the id, so ids run up from 1 and releasing a texture does not lower
    // it.
    platform::TextureId CreateTexture(int, int, const std::uint8_t*) override { return ++textures; }
    void ReleaseTexture(platform::TextureId) override {}
    int LiveTextureCount() const override { return 0; }
    platform::Vec2 MeasureText(std::string_view text, const platform::TextStyle& style) override {
        // Width goes by bytes, not characters: 4 bytes at pixel size 20 give 4 * 20 * 0.5 = 40
        // wide and 20 high.
        return {static_cast<float>(text.size()) * style.pixelSize * 0.5f, static_cast<float>(style.pixelSize)};
    }
    void DrawText(std::string_view text, const platform::TextStyle&, platform::Vec2, float, platform::TextAlign) override {
        texts.emplace_back(text);
    }
    bool SavePng(const std::string&) override { return true; }

    platform::Vec2 size{1280, 720};
    int frames = 0;
    int triangles = 0;
    platform::TextureId textures = 0;
    std::vector<std::string> texts;
};

class RecordingBackend final : public platform::Backend {
public:
    bool IsHeadless() const override { return false; }
    platform::Renderer& GetRenderer() override { return renderer; }
    void PollEvents(std::vector<platform::InputEvent>& out) override {
        out.insert(out.end(), queued.begin(), queued.end());
        // Without this the same events would be delivered again on the next poll.
        queued.clear();
    }
    void Present() override { ++presents; }
    platform::AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return false; }
    void Rumble(float, float, int) override {}
    bool OpenUrl(std::string_view) override { return false; }
    double MonotonicSeconds() const override { return 0.0; }
    void SleepSeconds(double) override {}

    RecordingRenderer renderer;
    std::vector<platform::InputEvent> queued;
    int presents = 0;
};

}  // namespace testing_support

#pragma once
// The headless backend's renderer: an SdlRenderer on a memory surface, made on the first call
// that needs pixels, fonts or textures. A run that never draws (the simulation tests, the soak)
// allocates nothing and starts no part of SDL. Holds no SDL type itself.
#include <memory>

#include "platform/render/renderer.hpp"

namespace platform {

class SdlOffscreenRenderer;
class SdlRenderer;

class HeadlessRenderer final : public Renderer {
public:
    /// Output size in pixels; the canvas is 720 high with the same aspect (1280x720 and 2560x1440
    /// both give a 1280x720 canvas, 1680x720 a 21:9 one). Sizes outside 1..8192 become 1280x720.
    HeadlessRenderer(int width, int height);
    ~HeadlessRenderer() override;
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    /// Answered from the size alone; does not create the surface.
    Vec2 CanvasSize() const override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, TextureId texture,
                       BlendMode blend) override;
    void SetClip(std::optional<Rect> clip) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void ReleaseTexture(TextureId texture) override;
    int LiveTextureCount() const override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width, TextAlign align) override;
    bool SavePng(const std::string& path) override;

    /// Whether the surface has been made yet.
    bool IsCreated() const { return offscreen_ != nullptr; }
    /// The renderer underneath, made now if need be; null only if SDL could not make a surface
    /// (logged once), in which case every call draws nothing and SavePng fails.
    SdlRenderer* Get();

private:
    int width_;
    int height_;
    bool failed_ = false;
    std::unique_ptr<SdlOffscreenRenderer> offscreen_;
};

}  // namespace platform

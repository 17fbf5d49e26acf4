/*
 * Forwards drawing to an off-screen SDL renderer that is created on first need. Drawing, text
 * measuring, texture creation and PNG saving go through Get(); if creation failed they do nothing
 * or return an empty result. The remaining queries work without a surface, so a run that never
 * draws does not pay for one.
 */
#include "platform/headless/headless_renderer.hpp"

#include <string>

#include "platform/sdl/sdl_offscreen_renderer.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kMaxSide = 8192;

bool SizeIsSane(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

}  // namespace

// Width and height are replaced together: 9000x720 becomes 1280x720, never a mix of given and
// default sides.
HeadlessRenderer::HeadlessRenderer(int width, int height)
    : width_(SizeIsSane(width, height) ? width : kDefaultWidth),
      height_(SizeIsSane(width, height) ? height : kDefaultHeight) {
    if (!SizeIsSane(width, height)) {
        Log::Warning("Headless output " + std::to_string(width) + "x" + std::to_string(height) +
                     " is unusable; using " + std::to_string(kDefaultWidth) + "x" + std::to_string(kDefaultHeight));
    }
}

HeadlessRenderer::~HeadlessRenderer() = default;

// Returns null once creation has failed; failed_ makes that permanent for this object.
SdlRenderer* HeadlessRenderer::Get() {
    if (offscreen_ == nullptr && !failed_) {
        offscreen_ = SdlOffscreenRenderer::Create(width_, height_);
        // Create has logged why; trying again every call would only repeat it.
        failed_ = offscreen_ == nullptr;
    }
    return offscreen_ != nullptr ? &offscreen_->GetRenderer() : nullptr;
}

// The canvas is always 720 units high and its width follows the aspect ratio: 1920x1080 has scale
// 1.5 and gives 1280x720.
Vec2 HeadlessRenderer::CanvasSize() const {
    const float scale = static_cast<float>(height_) / 720.0f;
    return {static_cast<float>(width_) / scale, 720.0f};
}

void HeadlessRenderer::BeginFrame(Color clear) {
    if (SdlRenderer* r = Get()) r->BeginFrame(clear);
}

void HeadlessRenderer::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                     TextureId texture, BlendMode blend) {
    if (SdlRenderer* r = Get()) r->DrawTriangles(vertices, vertexCount, indices, indexCount, texture, blend);
}

void HeadlessRenderer::SetClip(std::optional<Rect> clip) {
    if (SdlRenderer* r = Get()) r->SetClip(clip);
}

TextureId HeadlessRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    SdlRenderer* r = Get();
    return r != nullptr ? r->CreateTexture(width, height, rgba) : kNoTexture;
}

void HeadlessRenderer::ReleaseTexture(TextureId texture) {
    // Bypasses Get() because without a surface no texture was ever made, and releasing should not
    // create one.
    if (offscreen_ != nullptr) offscreen_->GetRenderer().ReleaseTexture(texture);
}

int HeadlessRenderer::LiveTextureCount() const {
    return offscreen_ != nullptr ? offscreen_->GetRenderer().LiveTextureCount() : 0;
}

Vec2 HeadlessRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    SdlRenderer* r = Get();
    return r != nullptr ? r->MeasureText(text, style) : Vec2{};
}

void HeadlessRenderer::DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width,
                                TextAlign align) {
    if (SdlRenderer* r = Get()) r->DrawText(text, style, topLeft, width, align);
}

bool HeadlessRenderer::SavePng(const std::string& path) {
    SdlRenderer* r = Get();
    // The caller learns of the failure through false; Engine keeps it for LastScreenshotSucceeded.
    if (r == nullptr) {
        Log::Error("SavePng " + path + ": headless drawing is disabled");
        return false;
    }
    return r->SavePng(path);
}

}  // namespace platform

#include "platform/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr float kCanvasHeight = 720.0f;

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

/// Whole output pixels for a canvas length, never below one so tiny text still has a face.
int ToOutputPixels(float canvasPixels, float scale) {
    return std::max(1, static_cast<int>(std::lround(canvasPixels * scale)));
}

SDL_BlendMode ToSdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::vector<std::string> fontFolders)
    : renderer_(renderer),
      text_(std::make_unique<SdlTextCache>(
          renderer, fontFolders.empty() ? SdlFontLibrary::DefaultFolders() : std::move(fontFolders), kTextKeepFrames)) {
    SyncOutputSize();
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (whiteTexel_ != nullptr) SDL_DestroyTexture(whiteTexel_);
}

SDL_Texture* SdlRenderer::WhiteTexel() {
    if (whiteTexel_ == nullptr) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        whiteTexel_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (whiteTexel_ != nullptr) SDL_UpdateTexture(whiteTexel_, nullptr, white, 4);
    }
    return whiteTexel_;
}

void SdlRenderer::SyncOutputSize() {
    int w = 0;
    int h = 0;
    // A minimised window reports nothing useful; keep the last canvas until it comes back.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const float scale = static_cast<float>(h) / kCanvasHeight;
    canvas_ = {static_cast<float>(w) / scale, kCanvasHeight};
    if (scale != scale_) {
        scale_ = scale;
        text_->Clear();
    }
    SDL_RenderSetScale(renderer_, scale_, scale_);
    ApplyClip();
}

void SdlRenderer::BeginFrame(Color clear) {
    SyncOutputSize();
    text_->Evict(++frame_);
    SetClip(std::nullopt);
    const SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                TextureId texture, BlendMode blend) {
    if (vertices == nullptr || vertexCount <= 0 || (indices != nullptr && indexCount <= 0)) return;
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[static_cast<std::size_t>(i)] = {{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* sdlTexture = nullptr;
    if (auto it = textures_.find(texture); it != textures_.end()) sdlTexture = it->second;
    // SDL 2.26's software renderer redraws an untextured quad as a rectangle fill that loses
    // additive blending; through a white texel it stays on the textured path, which keeps it.
    if (sdlTexture == nullptr && blend == BlendMode::Additive) sdlTexture = WhiteTexel();
    // Textured geometry blends by the texture's mode, plain geometry by the renderer's.
    if (sdlTexture != nullptr) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdlBlend(blend));
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), vertexCount, indices,
                       indices != nullptr ? indexCount : 0);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (!clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const float left = std::floor(clip_->x);
    const float top = std::floor(clip_->y);
    const float right = std::max(left, std::ceil(clip_->x + clip_->w));
    const float bottom = std::max(top, std::ceil(clip_->y + clip_->h));
    const SDL_Rect r{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
    SDL_RenderSetClipRect(renderer_, &r);
}

TextureId SdlRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        Log::Error("CreateTexture: refused a " + std::to_string(width) + "x" + std::to_string(height) +
                   (rgba == nullptr ? " texture without pixels" : " texture"));
        return kNoTexture;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
        Log::Error("CreateTexture: " + std::to_string(width) + "x" + std::to_string(height) + " failed: " +
                   SDL_GetError());
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return kNoTexture;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlRenderer::ReleaseTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    if (style.pixelSize <= 0) return {};
    return text_->Measure(text, ToOutputPixels(static_cast<float>(style.pixelSize), scale_), style.bold) / scale_;
}

void SdlRenderer::DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width, TextAlign align) {
    if (text.empty() || style.pixelSize <= 0) return;
    const bool multiLine = text.find('\n') != std::string_view::npos;
    const SdlTextKey key{std::string(text), ToOutputPixels(static_cast<float>(style.pixelSize), scale_), style.bold,
                         style.outlineWidth > 0.0f ? ToOutputPixels(style.outlineWidth, scale_) : 0,
                         multiLine ? align : TextAlign::Left};
    const SdlTextEntry* entry = text_->Get(key, frame_);
    if (entry == nullptr) return;

    float x = topLeft.x;
    if (width > 0.0f) {
        const float slack = width - static_cast<float>(entry->width) / scale_;
        if (align == TextAlign::Center) x += slack * 0.5f;
        if (align == TextAlign::Right) x += slack;
    }
    // Whole output pixels: glyphs were rasterised for that grid and blur between its cells.
    const float outX = std::round(x * scale_);
    const float outY = std::round(topLeft.y * scale_);
    const auto blit = [this](SDL_Texture* texture, float px, float py, int w, int h, const Color& color) {
        const SDL_Color c = ToSdlColor(color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_FRect dst{px / scale_, py / scale_, static_cast<float>(w) / scale_, static_cast<float>(h) / scale_};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    };
    if (entry->outline != nullptr) {
        const int o = entry->outlinePixels;
        blit(entry->outline, outX - static_cast<float>(o), outY - static_cast<float>(o), entry->width + 2 * o,
             entry->height + 2 * o, style.outlineColor);
    }
    blit(entry->fill, outX, outY, entry->width, entry->height, style.color);
}

bool SdlRenderer::SavePng(const std::string& path) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("SavePng " + path + ": no output to read: " + SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error("SavePng " + path + ": reading pixels failed: " + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("SavePng " + path + ": " + IMG_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

int SdlRenderer::CachedTextCount() const { return text_->Count(); }

}  // namespace platform

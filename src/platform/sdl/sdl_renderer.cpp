/*
 * Draws a 720-unit-high canvas through an SDL renderer, scaling it to the output. BeginFrame comes
 * first in a frame: it syncs the size, picks the direct surface, evicts old text and lifts the
 * clip, and the draw calls then rely on scale_, direct_, frame_ and clip_. Triangles go either to
 * SDL_RenderGeometry or, when untextured on a suitable software surface, through FillDirect into
 * the pixels. Text comes from SdlTextCache as white textures that are tinted and placed here.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/triangle_rasterizer.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr float kCanvasHeight = 720.0f;

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }

SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

/// Whole output pixels for a canvas length, never below one so tiny text still has a face.
int ToOutputPixels(float canvasPixels, float scale) {
    // At scale 1.5 a length of 24 gives 36, while 0.2 would round to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(canvasPixels * scale)));
}

SDL_BlendMode ToSdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// True for a full byte at that shift: mask 0x00FF0000 with shift 16 passes, a 5-bit 0xF800 with
// shift 11 does not.
bool EightBitChannel(Uint32 mask, Uint8 shift) { return mask == (0xFFu << shift); }

/// 32-bit pixels with 8-bit red, green and blue (and alpha, if any): what TriangleRasterizer writes.
bool DirectlyFillable(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    // FillDirect counts rows in whole 32-bit pixels, so the pitch must divide by 4.
    return f.BytesPerPixel == 4 && surface.pitch % 4 == 0 && EightBitChannel(f.Rmask, f.Rshift) &&
           EightBitChannel(f.Gmask, f.Gshift) && EightBitChannel(f.Bmask, f.Bshift) &&
           (f.Amask == 0 || EightBitChannel(f.Amask, f.Ashift));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::vector<std::string> fontFolders, SDL_Surface* softwareSurface)
    : renderer_(renderer),
      softwareSurface_(softwareSurface),
      text_(std::make_unique<SdlTextCache>(
          renderer, fontFolders.empty() ? SdlFontLibrary::DefaultFolders() : std::move(fontFolders), kTextKeepFrames)) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SyncOutputSize();
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (whiteTexel_ != nullptr) SDL_DestroyTexture(whiteTexel_);
}

SDL_Texture* SdlRenderer::WhiteTexel() {
    // If the texture cannot be created, the next call tries again, and DrawTriangles falls back to
    // plain geometry.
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
    // A 1920x1080 output gives scale 1.5 and a 1280x720 canvas; 1024x768 gives about 1.067 and
    // 960x720.
    const float scale = static_cast<float>(h) / kCanvasHeight;
    canvas_ = {static_cast<float>(w) / scale, kCanvasHeight};
    if (scale != scale_) {
        // Cached text was rasterised for the old scale, so its pixel sizes no longer match. A
        // change of width alone keeps the cache.
        scale_ = scale;
        text_->Clear();
    }
    // The scale goes in before the clip, because the clip rectangle is given in canvas units and
    // has to be applied under the new scale.
    SDL_RenderSetScale(renderer_, scale_, scale_);
    ApplyClip();
}

SDL_Surface* SdlRenderer::DirectSurface() {
    if (!software_) return nullptr;
    SDL_Surface* surface = softwareSurface_;
    if (surface == nullptr) {
        // The surface a window's software renderer draws on; SDL remakes it after a resize.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    }
    return surface != nullptr && DirectlyFillable(*surface) ? surface : nullptr;
}

void SdlRenderer::BeginFrame(Color clear) {
    SyncOutputSize();
    // Fetched anew each frame, after the size sync, because a pointer kept across a resize could
    // refer to a surface SDL has replaced.
    direct_ = DirectSurface();
    // The counter moves first, so text drawn from here on is stamped with the new frame. Text last
    // drawn in frame 10 survives frame 310 and is released at 311.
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
    // Stale and absent texture ids both arrive here as null. direct_ is null until the first
    // BeginFrame, so triangles drawn earlier go through SDL.
    if (sdlTexture == nullptr && direct_ != nullptr) {
        FillDirect(vertices, vertexCount, indices, indexCount, blend);
        return;
    }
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

// Wraps the surface's memory as a PixelBuffer and rasterises into it, bypassing SDL. The vertices
// are passed on in canvas units together with scale_, whereas the clip is converted to output
// pixels here.
void SdlRenderer::FillDirect(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                             BlendMode blend) {
    // Whatever SDL still holds queued was drawn before these triangles and must land first.
    SDL_RenderFlush(renderer_);
    const bool lock = SDL_MUSTLOCK(direct_);
    if (lock && SDL_LockSurface(direct_) != 0) return;
    const SDL_PixelFormat& f = *direct_->format;
    const PixelBuffer buffer{static_cast<std::uint32_t*>(direct_->pixels), direct_->w, direct_->h, direct_->pitch / 4,
                             f.Rshift, f.Gshift, f.Bshift, f.Ashift, f.Amask != 0};
    PixelRect clip{0, 0, direct_->w, direct_->h};
    if (clip_) {
        // The same whole canvas pixels ApplyClip gives SDL, in output pixels.
        const float left = std::floor(clip_->x) * scale_;
        const float top = std::floor(clip_->y) * scale_;
        const float right = std::max(std::floor(clip_->x), std::ceil(clip_->x + clip_->w)) * scale_;
        const float bottom = std::max(std::floor(clip_->y), std::ceil(clip_->y + clip_->h)) * scale_;
        // Partly covered output pixels are included. With scale 1.5, x 10.2 and w 5.5, the canvas
        // edges are 10 and 16, the output edges 15 and 24, and the clip is 9 wide.
        clip = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                static_cast<int>(std::ceil(right) - std::floor(left)), static_cast<int>(std::ceil(bottom) - std::floor(top))};
    }
    TriangleRasterizer(buffer, clip, scale_).Draw(vertices, vertexCount, indices, indexCount, blend);
    if (lock) SDL_UnlockSurface(direct_);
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
    // The max keeps a negative size from producing a negative rectangle: x 10.2 with w -4 gives
    // left 10 and right 7, raised to 10, so the width is 0.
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
    // Rows are tightly packed at 4 bytes a pixel, so rgba must hold width * height * 4 bytes.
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
    // The cache key is in output pixels. A single line is keyed as Left whatever its alignment,
    // because alignment inside the texture only matters between lines; one texture then serves
    // every alignment.
    const SdlTextKey key{std::string(text), ToOutputPixels(static_cast<float>(style.pixelSize), scale_), style.bold,
                         style.outlineWidth > 0.0f ? ToOutputPixels(style.outlineWidth, scale_) : 0,
                         multiLine ? align : TextAlign::Left};
    const SdlTextEntry* entry = text_->Get(key, frame_);
    if (entry == nullptr) return;

    float x = topLeft.x;
    if (width > 0.0f) {
        // Entry widths are output pixels, the caller's width is canvas units. At scale 1.5 a
        // 150-pixel entry is 100 units; in a width of 200 the slack is 100, so Center adds 50 and
        // Right 100. Negative slack moves overlong text left.
        const float slack = width - static_cast<float>(entry->width) / scale_;
        if (align == TextAlign::Center) x += slack * 0.5f;
        if (align == TextAlign::Right) x += slack;
    }
    // Whole output pixels: glyphs were rasterised for that grid and blur between its cells.
    const float outX = std::round(x * scale_);
    const float outY = std::round(topLeft.y * scale_);
    // Takes output pixels and divides by scale_, which SDL multiplies back in, so a texture lands
    // one to one on the output. The colour is set on each call because the cached textures are
    // white and shared.
    const auto blit = [this](SDL_Texture* texture, float px, float py, int w, int h, const Color& color) {
        const SDL_Color c = ToSdlColor(color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_FRect dst{px / scale_, py / scale_, static_cast<float>(w) / scale_, static_cast<float>(h) / scale_};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    };
    if (entry->outline != nullptr) {
        // The ring texture is o pixels larger on every side, so it starts o earlier to sit centred
        // behind the fill, which is drawn last to cover its inside.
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
    // The surface borrows the buffer without copying it, so pixels has to stay alive until after
    // SDL_FreeSurface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("SavePng " + path + ": " + IMG_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

int SdlRenderer::CachedTextCount() const { return text_->Count(); }

}  // namespace platform

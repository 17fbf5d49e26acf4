#pragma once
// The Renderer on SDL2's 2D renderer: a window's renderer in the SDL backend, a software renderer
// on a memory surface in the headless one. SDL types are only named here, never included, so the
// game side can hold one without SDL's headers.
//
// On a software renderer whose surface has 8-bit channels in 32 bits, untextured triangles are
// filled by our own TriangleRasterizer straight into that surface (SDL's own fill costs a frame's
// budget for one large translucent gradient); clears, text, textures and presenting stay SDL's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class SdlTextCache;

class SdlRenderer final : public Renderer {
public:
    /// Cached text unused for this many frames is released: long enough that a label drawn on
    /// alternate screens or through a short pause stays, short enough that a ticking clock's
    /// strings cannot pile up.
    static constexpr int kTextKeepFrames = 300;

    /// Draws on `renderer`, which the caller owns and must keep alive until this object is gone;
    /// every texture made here is destroyed with it. Text uses DejaVuSans(-Bold).ttf from the
    /// first of `fontFolders` that has it (SdlFontLibrary::DefaultFolders when empty); with none,
    /// one error is logged and text draws nothing. A software renderer made on a surface rather than
    /// a window must be given that surface as `softwareSurface` (owned by the caller, alive as long
    /// as this object) for triangles to take the fast fill; a window's surface is found by itself.
    explicit SdlRenderer(SDL_Renderer* renderer, std::vector<std::string> fontFolders = {},
                         SDL_Surface* softwareSurface = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// 720 high; as wide as the output's aspect, so the canvas fills it without bars.
    Vec2 CanvasSize() const override { return canvas_; }
    /// Picks up a changed output size, releases text unused for kTextKeepFrames frames,
    /// lifts any clip and clears the whole output.
    void BeginFrame(Color clear) override;
    /// A texture id that is not live draws untextured. Triangles sharing an edge cover its pixels
    /// once on every path.
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, TextureId texture,
                       BlendMode blend) override;
    /// Rounded outwards to whole canvas pixels. Lasts until nullopt or the next BeginFrame.
    void SetClip(std::optional<Rect> clip) override;
    /// kNoTexture (and a logged error) for a non-positive size, null pixels or an SDL failure.
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    /// Unknown ids are ignored; ids are never reused, so a stale one cannot hit a newer texture.
    void ReleaseTexture(TextureId texture) override;
    /// Textures made by CreateTexture and not released; cached text is not counted.
    int LiveTextureCount() const override { return static_cast<int>(textures_.size()); }
    /// The fill's box; an outline extends outlineWidth beyond it on every side.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    /// Rasterised at the output's real pixel size and placed on whole output pixels, so text is
    /// sharp at any window size. Lines align within the block by `align` as well.
    void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width, TextAlign align) override;
    /// Reads the output back, so call it before the backend's Present.
    bool SavePng(const std::string& path) override;

    /// Re-reads the output size and sets the canvas and SDL's scale from it. BeginFrame does this;
    /// the SDL backend also calls it on a resize so pointer mapping follows at once.
    void SyncOutputSize();
    /// Output pixels per canvas pixel.
    float OutputScale() const { return scale_; }
    /// Texts currently held as textures; bounded by what was drawn in the last kTextKeepFrames frames.
    int CachedTextCount() const;

private:
    void ApplyClip();
    /// The surface this frame's triangles are filled into directly, with the clip in its pixels;
    /// null where SDL must draw them (an accelerated renderer, an unusual pixel format).
    SDL_Surface* DirectSurface();
    void FillDirect(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, BlendMode blend);
    /// A 1x1 white texture, made on first use; null if it cannot be made.
    SDL_Texture* WhiteTexel();

    SDL_Renderer* renderer_;
    SDL_Surface* softwareSurface_;
    bool software_ = false;
    SDL_Surface* direct_ = nullptr;   ///< DirectSurface() as of this frame's BeginFrame
    std::unique_ptr<SdlTextCache> text_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    SDL_Texture* whiteTexel_ = nullptr;
    TextureId nextTexture_ = 1;
    Vec2 canvas_{1280.0f, 720.0f};
    float scale_ = 1.0f;
    std::optional<Rect> clip_;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Vertex> scratch_;   ///< reused each draw to avoid an allocation per call
};

}  // namespace platform

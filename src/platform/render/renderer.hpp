#pragma once
// Drawing primitives a backend provides. Everything is in canvas pixels: the canvas is 720 pixels
// high and as wide as the window's aspect asks (1280 at 16:9, wider on phones), origin top-left,
// y down. World-to-canvas mapping is the caller's business (see Camera).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/color.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A texture the renderer owns; 0 is "no texture".
using TextureId = std::uint32_t;
constexpr TextureId kNoTexture = 0;

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct Vertex {
    Vec2 position;      ///< canvas pixels
    Color color;        ///< multiplies the texture when there is one
    Vec2 uv;            ///< 0..1 texture coordinates
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    int pixelSize = 24;
    bool bold = false;
    Color color = Color::White();
    float outlineWidth = 0.0f;   ///< pixels; 0 draws no outline
    Color outlineColor = Color::Black();
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Size of the drawing canvas in canvas pixels; height is always the reference 720.
    virtual Vec2 CanvasSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    /// Draws an indexed triangle list. `indices` may be null for a plain list of `vertexCount` vertices.
    virtual void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               TextureId texture, BlendMode blend) = 0;
    /// Restricts drawing to `clip` (canvas pixels) until called again with nullopt.
    virtual void SetClip(std::optional<Rect> clip) = 0;

    /// Creates a texture from tightly packed RGBA8 pixels (row 0 at the top).
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;
    virtual int LiveTextureCount() const = 0;

    /// Size the text takes when drawn with `style`, in canvas pixels. Text is UTF-8; '\n' breaks lines.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;
    /// Draws text with its box's top-left at `topLeft`; `width` > 0 aligns within that width.
    virtual void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft, float width,
                          TextAlign align) = 0;

    /// Writes what has been drawn since BeginFrame to a PNG file. False (and a logged reason) on failure.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace platform

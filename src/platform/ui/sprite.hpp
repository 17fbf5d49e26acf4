#pragma once
// A picture an Image draws: a texture (or part of one) with its size in pixels and the borders a
// 9-slice keeps unstretched. A plain value, cheap to copy. Sprites from a SpriteLibrary make their
// texture on first use and again after the library released it; a default Sprite is "none" and an
// Image shows its solid colour instead.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

class SpriteTexture;

/// 9-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class Sprite {
public:
    Sprite() = default;
    /// A sprite on a texture someone else made and will release; it has no grey copy (a grayscale
    /// Image then only greys its tint).
    static Sprite FromTexture(TextureId texture, Vec2 pixelSize, std::string name, Rect uv = {0.0f, 0.0f, 1.0f, 1.0f},
                              SpriteBorder border = {});

    bool IsEmpty() const { return !source_ && texture_ == kNoTexture; }
    const std::string& name() const { return name_; }
    Vec2 pixelSize() const { return pixelSize_; }
    /// Texture coordinates, top-left origin.
    Rect uv() const { return uv_; }
    SpriteBorder border() const { return border_; }

    /// The texture to draw with, made now if need be; kNoTexture for none or a failed picture.
    TextureId Texture() const;
    /// A grey copy of the texture, made once per texture on first use; kNoTexture when there is none.
    TextureId GrayTexture() const;

private:
    friend class SpriteLibrary;

    std::shared_ptr<SpriteTexture> source_;
    TextureId texture_ = kNoTexture;
    std::string name_;
    Vec2 pixelSize_;
    Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
    SpriteBorder border_;
};

}  // namespace platform

#pragma once
// The textures behind one registered sprite, shared by the SpriteLibrary and every Sprite value got
// from it, so a sprite still shown after its screen released it simply paints again. Internal to
// the sprite library; game code uses Sprite and SpriteLibrary.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {

/// Paints a sprite: returns width * height tightly packed RGBA8 pixels, row 0 at the top.
using SpritePainter = std::function<std::vector<std::uint8_t>(int width, int height)>;

struct SpriteDefinition {
    int width = 0;
    int height = 0;
    SpritePainter paint;
    SpriteBorder border;
};

class SpriteTexture {
public:
    SpriteTexture(Renderer& renderer, std::string path, SpriteDefinition definition);
    ~SpriteTexture();
    SpriteTexture(const SpriteTexture&) = delete;
    SpriteTexture& operator=(const SpriteTexture&) = delete;

    const std::string& path() const { return path_; }
    const SpriteDefinition& definition() const { return definition_; }

    /// Paints and uploads on the first call after construction or Release. A painter that returns
    /// the wrong number of bytes logs one error naming the path and answers kNoTexture until released.
    TextureId Texture();
    /// Paints again and keeps a luminance copy, once until Release.
    TextureId GrayTexture();
    /// Frees both textures; the next use paints again.
    void Release();
    /// The renderer is going away: frees the textures and answers kNoTexture from now on.
    void Detach();
    int LiveTextureCount() const;

private:
    /// Empty (after logging once) when the painter broke its contract.
    std::vector<std::uint8_t> Paint();
    TextureId Upload(const std::vector<std::uint8_t>& rgba);

    Renderer* renderer_;
    std::string path_;
    SpriteDefinition definition_;
    TextureId colour_ = kNoTexture;
    TextureId grey_ = kNoTexture;
    // Tried since the last Release: a failed paint is not retried every frame.
    bool colourTried_ = false;
    bool greyTried_ = false;
    bool reportedBadPaint_ = false;
};

}  // namespace platform

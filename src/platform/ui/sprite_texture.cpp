/*
 * Paints a sprite's pixels on demand and holds the colour and grey textures made from them. Each
 * is tried once, on first request; Release forgets both attempts so that a later request paints
 * again, while Detach also drops the renderer, after which requests answer kNoTexture.
 */
#include "platform/ui/sprite_texture.hpp"

#include <utility>

#include "platform/system/log.hpp"

namespace platform {

SpriteTexture::SpriteTexture(Renderer& renderer, std::string path, SpriteDefinition definition)
    : renderer_(&renderer), path_(std::move(path)), definition_(std::move(definition)) {}

SpriteTexture::~SpriteTexture() { Release(); }

std::vector<std::uint8_t> SpriteTexture::Paint() {
    const int w = definition_.width;
    const int h = definition_.height;
    std::vector<std::uint8_t> rgba;
    if (w > 0 && h > 0 && definition_.paint) rgba = definition_.paint(w, h);
    // The empty check matters for a 0x0 sprite, where the expected size is also 0 and would match.
    if (rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4 || rgba.empty()) {
        if (!reportedBadPaint_) {
            reportedBadPaint_ = true;
            Log::Error("Sprite '" + path_ + "' painted " + std::to_string(rgba.size()) + " bytes for " +
                       std::to_string(w) + "x" + std::to_string(h) + " pixels; it draws as a solid colour");
        }
        rgba.clear();
    }
    return rgba;
}

TextureId SpriteTexture::Upload(const std::vector<std::uint8_t>& rgba) {
    if (rgba.empty()) return kNoTexture;
    return renderer_->CreateTexture(definition_.width, definition_.height, rgba.data());
}

TextureId SpriteTexture::Texture() {
    if (renderer_ && !colourTried_) {
        // Set before painting, so a failed picture is not painted again on every draw.
        colourTried_ = true;
        colour_ = Upload(Paint());
    }
    return colour_;
}

TextureId SpriteTexture::GrayTexture() {
    if (renderer_ && !greyTried_) {
        greyTried_ = true;
        std::vector<std::uint8_t> rgba = Paint();
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives 76745 /
            // 1000 = 76, and white stays 255, so the result fits a byte. Alpha is left alone.
            const int luminance = (299 * rgba[i] + 587 * rgba[i + 1] + 114 * rgba[i + 2] + 500) / 1000;
            const auto grey = static_cast<std::uint8_t>(luminance);
            rgba[i] = rgba[i + 1] = rgba[i + 2] = grey;
        }
        grey_ = Upload(rgba);
    }
    return grey_;
}

void SpriteTexture::Release() {
    if (renderer_) {
        if (colour_ != kNoTexture) renderer_->ReleaseTexture(colour_);
        if (grey_ != kNoTexture) renderer_->ReleaseTexture(grey_);
    }
    colour_ = grey_ = kNoTexture;
    colourTried_ = greyTried_ = false;
}

void SpriteTexture::Detach() {
    // Must come before the renderer is cleared, as Release needs it to free the textures. The
    // destructor's own Release then finds nothing to do.
    Release();
    renderer_ = nullptr;
}

int SpriteTexture::LiveTextureCount() const {
    return (colour_ != kNoTexture ? 1 : 0) + (grey_ != kNoTexture ? 1 : 0);
}

}  // namespace platform

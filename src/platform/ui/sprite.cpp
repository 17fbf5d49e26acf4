/*
 * Fills in sprites over a given texture id, and answers texture requests from the shared
 * SpriteTexture when there is one, otherwise from that plain id, which has no grey copy.
 */
#include "platform/ui/sprite.hpp"

#include <utility>

#include "platform/ui/sprite_texture.hpp"

namespace platform {

Sprite Sprite::FromTexture(TextureId texture, Vec2 pixelSize, std::string name, Rect uv, SpriteBorder border) {
    Sprite s;
    s.texture_ = texture;
    s.pixelSize_ = pixelSize;
    s.name_ = std::move(name);
    s.uv_ = uv;
    s.border_ = border;
    return s;
}

TextureId Sprite::Texture() const { return source_ ? source_->Texture() : texture_; }

TextureId Sprite::GrayTexture() const { return source_ ? source_->GrayTexture() : kNoTexture; }

}  // namespace platform

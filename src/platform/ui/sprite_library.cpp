/*
 * Keeps one shared SpriteTexture per path and hands out Sprite values that point to it. Because
 * those values share ownership, an entry is detached when it is replaced or the library goes,
 * which frees its textures and leaves the remaining sprites drawing as none. Release frees
 * textures but keeps the registration.
 */
#include "platform/ui/sprite_library.hpp"

#include <utility>

#include "platform/system/log.hpp"

namespace platform {

SpriteLibrary::SpriteLibrary(Renderer& renderer) : renderer_(renderer) {}

SpriteLibrary::~SpriteLibrary() {
    for (auto& [path, texture] : sprites_) texture->Detach();
}

void SpriteLibrary::Register(std::string path, SpriteDefinition definition) {
    auto texture = std::make_shared<SpriteTexture>(renderer_, path, std::move(definition));
    // The texture is passed as a copy, so it is still there to replace the old entry when the path
    // is already taken.
    auto [it, inserted] = sprites_.try_emplace(std::move(path), texture);
    if (!inserted) {
        it->second->Detach();
        it->second = std::move(texture);
    }
}

bool SpriteLibrary::Has(std::string_view path) const { return sprites_.find(path) != sprites_.end(); }

Sprite SpriteLibrary::Get(std::string_view path) {
    const auto it = sprites_.find(path);
    if (it == sprites_.end()) {
        // emplace reports true only for the first insertion of a path, which limits the error to
        // one.
        if (reportedMissing_.emplace(path).second) {
            Log::Error("Sprite '" + std::string(path) + "' is not registered; drawing a solid colour instead");
        }
        return {};
    }
    const SpriteDefinition& def = it->second->definition();
    Sprite sprite;
    sprite.source_ = it->second;
    sprite.name_ = it->first;
    sprite.pixelSize_ = {static_cast<float>(def.width), static_cast<float>(def.height)};
    sprite.border_ = def.border;
    return sprite;
}

void SpriteLibrary::Release(std::string_view path) {
    if (const auto it = sprites_.find(path); it != sprites_.end()) it->second->Release();
}

void SpriteLibrary::ReleaseAll() {
    for (auto& [path, texture] : sprites_) texture->Release();
}

int SpriteLibrary::LiveTextureCount() const {
    int count = 0;
    for (const auto& [path, texture] : sprites_) count += texture->LiveTextureCount();
    return count;
}

}  // namespace platform

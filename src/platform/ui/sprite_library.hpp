#pragma once
// The game's pictures by resource path ("Icons/Coin", "Panels/Gold"). The game paints its pictures
// procedurally, so a sprite is registered as a painter, and its texture is made through the Renderer
// the first time something draws it. The view manager releases a screen's textures when the screen
// goes; a sprite drawn again afterwards paints again.
//
// Owned by the engine, one per engine, for as long as its renderer lives. Sprite values handed out
// may outlive the library: they then draw as none.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/renderer.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_texture.hpp"

namespace platform {

class SpriteLibrary {
public:
    explicit SpriteLibrary(Renderer& renderer);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// Registers (or replaces) the sprite at `path`. Nothing is painted yet. Sprites got from a
    /// replaced registration draw as none.
    void Register(std::string path, SpriteDefinition definition);
    bool Has(std::string_view path) const;

    /// The sprite at `path`. A path never registered answers an empty sprite and logs one error naming
    /// it (once per path, so a lookup repeated every frame does not flood the log).
    Sprite Get(std::string_view path);

    /// Frees the textures of `path` (its colour and grey copies); unknown paths are ignored.
    void Release(std::string_view path);
    void ReleaseAll();
    /// Textures this library holds now, grey copies included.
    int LiveTextureCount() const;

private:
    Renderer& renderer_;
    std::map<std::string, std::shared_ptr<SpriteTexture>, std::less<>> sprites_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace platform

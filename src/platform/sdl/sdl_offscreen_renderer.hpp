#pragma once
// An SdlRenderer drawing into memory: a surface, SDL's software renderer on it and the renderer
// on top, owned together. Needs no video subsystem and no window, so it works with no display
// and beside a live SdlBackend.
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class SdlRenderer;

class SdlOffscreenRenderer {
public:
    /// A `width` x `height` pixel output. Null, with the reason logged, when SDL cannot make it.
    static std::unique_ptr<SdlOffscreenRenderer> Create(int width, int height);
    /// Destroys the SdlRenderer (and its textures) before the SDL objects it draws with.
    ~SdlOffscreenRenderer();
    SdlOffscreenRenderer(const SdlOffscreenRenderer&) = delete;
    SdlOffscreenRenderer& operator=(const SdlOffscreenRenderer&) = delete;

    /// Lives as long as this object.
    SdlRenderer& GetRenderer() { return *renderer_; }

private:
    SdlOffscreenRenderer() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace platform

/*
 * Builds a surface, a software renderer on it and an SdlRenderer on top, in that order, and tears
 * them down in reverse.
 */
#include "platform/sdl/sdl_offscreen_renderer.hpp"

#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"

namespace platform {

std::unique_ptr<SdlOffscreenRenderer> SdlOffscreenRenderer::Create(int width, int height) {
    std::unique_ptr<SdlOffscreenRenderer> offscreen(new SdlOffscreenRenderer());
    // ARGB8888 is the layout SDL's blitters and SDL_ttf's glyphs share, so text copies straight.
    offscreen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (offscreen->surface_ != nullptr) offscreen->sdlRenderer_ = SDL_CreateSoftwareRenderer(offscreen->surface_);
    // Also catches a failed surface, since sdlRenderer_ is then still null. Returning destroys the
    // half-built object, whose destructor frees whatever was made.
    if (offscreen->sdlRenderer_ == nullptr) {
        Log::Error("No " + std::to_string(width) + "x" + std::to_string(height) +
                   " offscreen renderer: " + SDL_GetError());
        return nullptr;
    }
    // The surface is handed over because a renderer without a window gives DirectSurface no other
    // way to find it. The empty folder list selects the default font folders.
    offscreen->renderer_ = std::make_unique<SdlRenderer>(offscreen->sdlRenderer_, std::vector<std::string>{}, offscreen->surface_);
    return offscreen;
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

}  // namespace platform

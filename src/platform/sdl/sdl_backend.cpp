/*
 * Runs the window, renderer, gamepads and clock of the Backend interface on SDL. Create acquires
 * the parts one after another, and the destructor gives them back in a fixed order. PollEvents
 * handles pad arrivals, removals and resizes itself and leaves the other events to the translator,
 * whose pointer mapping SyncCanvas keeps in step with the window.
 */
#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>

#include "platform/sdl/sdl_gamepads.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

InputEvent PadEvent(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Null only when the software renderer fails too. The first error is logged before the second
// attempt can replace it.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return r;
    }
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlBackend::SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    // The message is built while the return expression is evaluated, before the half-made backend
    // is destroyed, so SDL calls made during cleanup cannot overwrite the error it reports.
    const auto fail = [error](const std::string& reason) {
        if (error != nullptr) *error = reason + ": " + SDL_GetError();
        return std::unique_ptr<SdlBackend>();
    };
    // Pads must keep reporting while another window has focus (a second screen, the test runner).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Fights are laid out for landscape only; phones must not rotate into portrait.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video unavailable");
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // Set at once, so that each later early return makes the destructor balance the video start.
    backend->videoReady_ = true;
    // Without a display SDL falls back to drivers whose windows nobody sees; only take those on request.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // The dummy driver is refused when SDL_VIDEODRIVER is unset, but accepted when that variable
    // is exactly "dummy".
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(requested && driver == requested)) {
        if (error != nullptr) *error = "no screen to show a window on";
        return nullptr;
    }

    const SdlBackendOptions defaults;
    // Each side falls back on its own: 0 x 900 opens as 1280 x 900.
    const int width = options.width > 0 ? options.width : defaults.width;
    const int height = options.height > 0 ? options.height : defaults.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags);
    if (backend->window_ == nullptr) return fail("No window could be opened");
    backend->sdlRenderer_ = OpenRenderer(backend->window_);
    if (backend->sdlRenderer_ == nullptr) return fail("No renderer for the window");

    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(backend->sdlRenderer_, &info) == 0) Log::Info(std::string("SDL renderer: ") + info.name);
    backend->renderer_ = std::make_unique<SdlRenderer>(backend->sdlRenderer_);
    // Created even if the controller subsystem then fails to start, because PollEvents, HasGamepad
    // and Rumble use it without a null check.
    backend->gamepads_ = std::make_unique<SdlGamepads>();
    // Without controllers the game still plays on keyboard, mouse and touch.
    backend->controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!backend->controllersReady_) Log::Warning(std::string("Gamepads unavailable: ") + SDL_GetError());
    backend->counterPeriod_ = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    // Needs both the window and renderer_. Until this runs, the translator maps with its default
    // sizes.
    backend->SyncCanvas();
    return backend;
}

// Also runs for a backend that Create gave up on halfway, hence the null checks and the two flags.
// The wrappers go before the SDL handles, and the subsystems go last.
SdlBackend::~SdlBackend() {
    audio_.reset();
    gamepads_.reset();
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer& SdlBackend::GetRenderer() { return *renderer_; }

void SdlBackend::SyncCanvas() {
    // Must come first: the mapping below reads CanvasSize, which would otherwise still describe
    // the output before the resize.
    renderer_->SyncOutputSize();
    int w = 0;
    int h = 0;
    // This size is in window coordinates, the unit of mouse events, and can differ from the pixel
    // size on a high-DPI display.
    SDL_GetWindowSize(window_, &w, &h);
    translator_.SetMapping({static_cast<float>(w), static_cast<float>(h)}, renderer_->CanvasSize());
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // For an added pad `which` is a device index, while for a removed one it is an
                // instance id; the two are not interchangeable. No event is reported when Open or
                // Close returns false.
                if (gamepads_->Open(event.cdevice.which)) out.push_back(PadEvent(InputEventType::PadAdded));
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (gamepads_->Close(event.cdevice.which)) out.push_back(PadEvent(InputEventType::PadRemoved));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncCanvas();
                // Still passed on after a resize check, because focus changes arrive as window
                // events too.
                translator_.Translate(event, out);
                break;
            default: translator_.Translate(event, out); break;
        }
    }
}

// Can block until the display refreshes when the accelerated renderer is in use; the software
// fallback does not ask for vsync.
void SdlBackend::Present() { SDL_RenderPresent(sdlRenderer_); }

bool SdlBackend::HasGamepad() const { return !gamepads_->Empty(); }

bool SdlBackend::HasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

void SdlBackend::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    gamepads_->Rumble(lowFrequency, highFrequency, milliseconds);
}

bool SdlBackend::OpenUrl(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not guarantee.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// Counted from an arbitrary start, so only differences between two readings mean anything.
double SdlBackend::MonotonicSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) * counterPeriod_;
}

void SdlBackend::SleepSeconds(double seconds) {
    if (seconds <= 0.0) return;
    // Fractions of a millisecond are cut off: 0.0167 s asks for 16 ms, and anything under 1 ms
    // asks for 0.
    SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace platform

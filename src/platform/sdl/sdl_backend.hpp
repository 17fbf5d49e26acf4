#pragma once
// The desktop (and later phone) backend: one SDL window with its renderer, SDL's input devices
// and, once the application hands one over, an SDL sound output. SDL's headers stay out of here
// so that the application can choose a backend without them.
#include <memory>
#include <string>

#include "platform/backend.hpp"
#include "platform/sdl/sdl_event_translator.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class SdlGamepads;
class SdlRenderer;

struct SdlBackendOptions {
    std::string title = "Aura Clash";
    int width = 1280;                  ///< window size in SDL's window coordinates
    int height = 720;
    bool fullscreen = false;           ///< desktop fullscreen: the desktop's own mode, no mode switch
};

class SdlBackend final : public Backend {
public:
    /// Starts SDL's video and controller subsystems and opens a resizable, high-DPI aware window
    /// with a vsync renderer (accelerated, else software). Null when no display or window can be
    /// had, with a one-line reason in `*error` (if given); the caller then goes headless. Several
    /// backends may be made one after another in a process (tests do); SDL's subsystems are
    /// reference counted and released by the destructor.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string* error);
    /// Releases the sound device first (it may depend on SDL), then pads, renderer and window.
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    Renderer& GetRenderer() override;
    /// Drains SDL's queue. Pads are opened on arrival and closed on removal before their events
    /// are reported; a resize updates the canvas before any later pointer event is mapped.
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present() override;
    AudioDevice* Audio() override { return audio_.get(); }
    bool HasGamepad() const override;
    /// A touch screen is attached (a phone's, or a desktop's touch monitor); touch pads do not count.
    /// The game shows its on-screen fight controls on such a machine.
    bool HasTouchScreen() const;
    /// See SdlGamepads::Rumble: a request of no length (a haptics cancel) stops the rumble.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds) override;
    bool OpenUrl(std::string_view url) override;
    double MonotonicSeconds() const override;
    void SleepSeconds(double seconds) override;

    /// Hands over the sound output; the application opens it (null keeps the game silent).
    /// Replacing one destroys the previous device.
    void SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }

private:
    SdlBackend();
    /// Re-reads window and output sizes after a resize so canvas and pointer mapping agree.
    void SyncCanvas();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlGamepads> gamepads_;
    SdlEventTranslator translator_;
    std::unique_ptr<AudioDevice> audio_;
    bool videoReady_ = false;
    bool controllersReady_ = false;
    double counterPeriod_ = 0.0;           ///< seconds per performance-counter tick
};

}  // namespace platform

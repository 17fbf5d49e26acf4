#pragma once
// The game's requests to the application around it: quit, open the store page, which platform.
#include <string>
#include <string_view>

namespace platform {

class Backend;

/// Owned by the Engine; `backend` is the Engine's too and outlives this (null in some tests).
class Application {
public:
    static constexpr std::string_view kDefaultStoreUrl = "https://aura-clash.example/store";

    /// `storeUrl` comes from the settings; the default is used when none is configured.
    explicit Application(Backend* backend, std::string storeUrl = std::string(kDefaultStoreUrl));

    /// Asks the frame loop to stop after the current frame; the Engine reads QuitRequested() at the frame's end.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Opens the store page in the system browser (no shell involved). False, with a logged reason, when
    /// there is no backend, no address, or nothing could open it.
    bool OpenStorePage();

    /// True only in phone builds; the game uses it for things like hiding a "Quit" button.
    bool IsMobilePlatform() const;

private:
    Backend* backend_ = nullptr;
    std::string storeUrl_;
    bool quitRequested_ = false;
};

}  // namespace platform

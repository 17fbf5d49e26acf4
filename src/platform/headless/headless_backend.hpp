#pragma once
// The backend for runs without a screen: tests, the headless demo, screenshots and CI. The same
// simulation runs; nothing is shown or heard and no device reports anything (scripted input
// comes from the engine). Drawing still works, into memory, so any frame can be saved as a PNG.
#include "platform/backend.hpp"
#include "platform/headless/headless_renderer.hpp"

namespace platform {

struct HeadlessBackendOptions {
    int width = 1280;    ///< output pixels; 1680x720 shows a 21:9 phone's canvas
    int height = 720;
};

class HeadlessBackend final : public Backend {
public:
    /// Touches no global SDL state, so an SdlBackend may live in the same process.
    explicit HeadlessBackend(const HeadlessBackendOptions& options = {});

    bool IsHeadless() const override { return true; }
    /// Lives as long as the backend; its surface is made on the first draw (see HeadlessRenderer).
    Renderer& GetRenderer() override { return renderer_; }
    void PollEvents(std::vector<InputEvent>&) override {}
    void Present() override {}
    AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return false; }
    void Rumble(float, float, int) override {}
    /// Logs the address and opens nothing.
    bool OpenUrl(std::string_view url) override;
    /// Steady-clock seconds, for pacing a watched demo only.
    double MonotonicSeconds() const override;
    void SleepSeconds(double seconds) override;

    HeadlessRenderer& GetHeadlessRenderer() { return renderer_; }

private:
    HeadlessRenderer renderer_;
};

}  // namespace platform

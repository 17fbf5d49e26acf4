// The engine's haptics on a real SDL backend: a virtual pad on SDL's dummy driver feels every request,
// a cancel stops a long vibration at once, and the player's switch keeps the pad still.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/system/haptics.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

/// The motor strengths as the pad's driver received them, one entry per call.
struct Motors {
    // Both motors start at zero, the value that means still. The defaulted comparison lets the
    // tests match whole call histories with one EXPECT_EQ.
    Uint16 low = 0;
    Uint16 high = 0;
    bool operator==(const Motors&) const = default;
};

// Maps a share from 0 to 1 onto the 16-bit motor range, rounding to the nearest step: 5/255 gives
// 1285, 0.25 gives 16384. A share above 1 would not fit in Uint16.
Uint16 Strength(float share) { return static_cast<Uint16>(std::lround(share * 65535.0f)); }

class BackendSdlRumble : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the backend is created, because SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::SetQuiet(true);
        std::string error;
        auto backend = SdlBackend::Create(SdlBackendOptions{}, &error);
        // The skip returns from SetUp with engine_ still null and index_ at -1. TearDown runs even
        // so.
        if (backend == nullptr) GTEST_SKIP() << "no window on the dummy driver: " << error;
        EngineOptions options;
        options.backend = std::move(backend);
        engine_ = std::make_unique<Engine>(std::move(options));

        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Rumble pad";
        // SDL hands this pointer to each Rumble call, so felt_ has to stay in place until the pad
        // is detached.
        desc.userdata = &felt_;
        // The lambda captures nothing, so it converts to the plain function pointer SDL expects.
        // Returning 0 reports success.
        desc.Rumble = [](void* user, Uint16 low, Uint16 high) -> int {
            static_cast<std::vector<Motors>*>(user)->push_back({low, high});
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        engine_->Step();  // the engine's input step opens the pad as it arrives
        ASSERT_TRUE(engine_->GetBackend().HasGamepad());
    }
    void TearDown() override {
        // The pad goes while the engine and its backend still exist. After an early exit from
        // SetUp index_ is negative and there is nothing to detach.
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        // Members are destroyed in reverse order, so felt_ would go before engine_. Ending the
        // engine here keeps felt_ alive until it is gone.
        engine_.reset();
        Log::SetQuiet(false);
    }

    Haptics& Pad() { return engine_->GetHaptics(); }

    std::unique_ptr<Engine> engine_;
    std::vector<Motors> felt_;
    int index_ = -1;
};

TEST_F(BackendSdlRumble, ALongVibrationStopsWhenCancelled) {
    Pad().Vibrate(10000, 5);
    const Uint16 weak = Strength(5.0f / 255.0f);
    // No Step is needed: the driver has been called by the time Vibrate returns, with 1285 on both
    // motors.
    ASSERT_EQ(felt_, (std::vector<Motors>{{weak, weak}}));
    EXPECT_TRUE(Pad().LastCommand().delivered);

    Pad().Cancel();
    EXPECT_EQ(felt_, (std::vector<Motors>{{weak, weak}, {0, 0}})) << "the pad stops at once, not after 10 s";
    EXPECT_TRUE(Pad().LastCommand().delivered);
}

TEST_F(BackendSdlRumble, ThePlayersSwitchKeepsThePadStill) {
    Pad().Vibrate(10000, 255);
    Pad().SetEnabled(false);
    // One entry for the start and one for the stop. The assert also guards the back() call below.
    ASSERT_EQ(felt_.size(), 2u);
    EXPECT_EQ(felt_.back(), (Motors{0, 0})) << "switching off stops a vibration under way";

    Pad().Pulse(HapticType::LightImpact);
    Pad().Vibrate(500);
    EXPECT_EQ(felt_.size(), 2u) << "nothing reaches the pad while off";
    EXPECT_FALSE(Pad().LastCommand().delivered);

    // Switching on sends nothing by itself: the count goes from 2 to 3 through the one pulse.
    Pad().SetEnabled(true);
    Pad().Pulse(HapticType::LightImpact);
    ASSERT_EQ(felt_.size(), 3u);
    // The two motors differ for this pulse: 16384 on the low one, 9830 on the high one.
    EXPECT_EQ(felt_.back(), (Motors{Strength(0.25f), Strength(0.15f)})) << "a hit's light pulse";
}

}  // namespace
}  // namespace platform

// The shine that sweeps across HUD artwork.
#include <gtest/gtest.h>

#include <memory>

#include "fighter/hud_fixture.hpp"
#include "fighter/ui_flash_fx.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "support/test_engine.hpp"

namespace hud_testing {
namespace {

using aura::UIFlashFX;

// Runs one shine on bare artwork in a headless engine and follows its band by position and alpha,
// frame by frame. Build makes the canvas, the artwork, the optional band and then the shine; X
// reads the band through image, so it can only be used when Build made a band. The last test looks
// for the same component in the real HUD.
class HudFlash : public ::testing::Test {
protected:
    static constexpr float kStart = -100.0f;

    /// A canvas with artwork that has a band resting at kStart (unless `withBand` is false), then the
    /// shine: one 1 s sweep every 2 s.
    UIFlashFX* Build(bool withBand = true) {
        GameObject* canvas = engine->CreateGameObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        art = engine->CreateGameObject("Art", canvas);
        art->AddComponent<platform::RectTransform>();
        if (withBand) {
            GameObject* band = engine->CreateGameObject(std::string(UIFlashFX::kFlashChildName), art);
            band->AddComponent<platform::RectTransform>();
            band->transform().localPosition = {kStart, 0.0f, 0.0f};
            image = band->AddComponent<platform::Image>();
        }
        // The band has to exist under kFlashChildName before this line, because the first test
        // finds mFlashFX already set when Build returns, with no frame run in between.
        UIFlashFX* shine = art->AddComponent<UIFlashFX>();
        shine->Duration = 1.0f;
        shine->Interval = 2.0f;
        return shine;
    }
    float X() const { return image->transform().localPosition.x; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<platform::Engine> engine = testing_support::MakeHeadlessEngine();
    GameObject* art = nullptr;
    platform::Image* image = nullptr;
};

TEST_F(HudFlash, SweepsToTheMirroredSideFadingInAndOutThenRestartsEachInterval) {
    UIFlashFX* shine = Build();
    ASSERT_EQ(shine->mFlashFX.Get(), image);
    EXPECT_FLOAT_EQ(shine->mFXInitPos.x, kStart);

    // The first sweep waits a random part of a second.
    int waited = 0;
    while (X() == kStart && waited < 40) {
        Step();
        ++waited;
    }
    ASSERT_LE(waited, 31);
    // The loop above ended on the sweep's first moving frame, so 14 more make 15 of the 30 frames
    // in a 1 s sweep, its middle. The next 15 bring it to the end.
    Step(14);
    EXPECT_NEAR(image->color.a, UIFlashFX::kPeakAlpha, 0.03f) << "brightest half way";
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    Step(15);
    EXPECT_FLOAT_EQ(X(), -kStart);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // These 30 frames end at frame 60, the full 2 s interval, so the single step after them is the
    // first of a new sweep.
    Step(30);
    EXPECT_FLOAT_EQ(X(), -kStart) << "resting until the interval is over";
    Step();
    EXPECT_LT(X(), 0.0f) << "the next sweep starts from the first side";
}

TEST_F(HudFlash, HidingStopsTheLoopAndShowingStartsItAgain) {
    Build();
    Step(90);
    art->SetActive(false);
    Step(35);  // a sweep under way runs out
    const float parked = X();
    // 120 frames are two whole intervals, so a loop still running would have moved the band.
    Step(120);
    EXPECT_FLOAT_EQ(X(), parked) << "no sweep while hidden";
    art->SetActive(true);
    bool swept = false;
    for (int frame = 0; frame < 60 && !swept; ++frame) {
        Step();
        // A finished sweep rests at +100, so a negative position means a new one has begun.
        swept = X() < 0.0f;
    }
    EXPECT_TRUE(swept);
}

TEST_F(HudFlash, ArtworkWithoutABandDoesNothing) {
    const UIFlashFX* shine = Build(false);
    Step(90);
    EXPECT_FALSE(shine->mFlashFX);
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
}

TEST_F(HudFlash, TheHudsBarsCarryTheirShine) {
    GameObject* hud = aura::CreateInGameGUI(*engine)->gameObject().FindDeep("P1");
    ASSERT_NE(hud, nullptr);
    const UIFlashFX* shine = hud->GetComponentInChildren<UIFlashFX>();
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->mFlashFX);
}

}  // namespace
}  // namespace hud_testing

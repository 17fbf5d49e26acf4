/*
 * Runs a timed sponsor screen from two fields, the kind showing and the seconds remaining. Start()
 * sets both, Update() counts the time down and clears them, and Draw() derives the bar and the
 * countdown from them without changing anything. The owner has to keep feeding Update() unscaled
 * time, since nothing else here ends a showing.
 */
#include "platform/system/sponsor_adverts.hpp"

#include <cmath>
#include <string>

#include "platform/render/renderer.hpp"

namespace platform {
namespace {

// Frame steps of 1/30 s do not sum to exactly 3.0; without the slack the screen would close a frame late.
constexpr double kTimeSlack = 1e-9;

constexpr Color kPanelColor{0.03f, 0.04f, 0.08f, 0.96f};
constexpr Color kTitleColor = Color::Hex(0xF4D35E);
constexpr Color kTextColor = Color::Hex(0xD8DEE9);
constexpr Color kBarBackColor = Color::Hex(0x2E3440);
constexpr Color kBarFillColor = Color::Hex(0xEE964B);

constexpr float kTitleY = 230.0f;
constexpr float kTaglineY = 310.0f;
constexpr float kBarWidth = 640.0f;
constexpr float kBarHeight = 18.0f;
constexpr float kBarY = 400.0f;
constexpr float kCountdownY = 436.0f;

void DrawQuad(Renderer& renderer, const Rect& rect, const Color& color) {
    const Vertex vertices[] = {
        {{rect.x, rect.y}, color, {}},
        {{rect.x + rect.w, rect.y}, color, {}},
        {{rect.x + rect.w, rect.y + rect.h}, color, {}},
        {{rect.x, rect.y + rect.h}, color, {}},
    };
    constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(vertices, 4, kIndices, 6, kNoTexture, BlendMode::Alpha);
}

}  // namespace

bool SponsorAdverts::Start(Showing kind) {
    // Refusing a second showing keeps the running countdown and its kind, so a rewarded advert
    // cannot turn into an interstitial half way.
    if (IsShowing()) return false;
    showing_ = kind;
    remaining_ = kShowSeconds;
    return true;
}

void SponsorAdverts::Update(double unscaledSeconds) {
    if (!IsShowing() || !std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0) return;
    remaining_ -= unscaledSeconds;
    if (remaining_ > kTimeSlack) return;
    // The state is cleared before the listeners run, so they see no advert showing and may start
    // another without it being wiped afterwards.
    const Showing finished = showing_;
    showing_ = Showing::None;
    remaining_ = 0.0;
    if (finished == Showing::Rewarded) NotifyRewardedCompleted();
}

void SponsorAdverts::Draw(Renderer& renderer) const {
    if (!IsShowing()) return;
    const Vec2 canvas = renderer.CanvasSize();
    DrawQuad(renderer, {0.0f, 0.0f, canvas.x, canvas.y}, kPanelColor);

    TextStyle title;
    title.pixelSize = 52;
    title.bold = true;
    title.color = kTitleColor;
    renderer.DrawText("A word from our sponsor", title, {0.0f, kTitleY}, canvas.x, TextAlign::Center);

    TextStyle body;
    body.pixelSize = 26;
    body.color = kTextColor;
    renderer.DrawText("This short break keeps the arena lights on. Thanks for watching!", body, {0.0f, kTaglineY},
                      canvas.x, TextAlign::Center);

    // With 0.75 s of 3 left this is 0.75, which fills 480 of the bar's 640 units.
    const float progress = Clamp01(static_cast<float>(1.0 - remaining_ / kShowSeconds));
    const Rect bar{(canvas.x - kBarWidth) * 0.5f, kBarY, kBarWidth, kBarHeight};
    DrawQuad(renderer, bar, kBarBackColor);
    if (progress > 0.0f) DrawQuad(renderer, {bar.x, bar.y, bar.w * progress, bar.h}, kBarFillColor);

    // Rounding up shows 3 at the start and 1 during the last second; Update() closes the screen
    // before this could reach 0.
    const int secondsLeft = static_cast<int>(std::ceil(remaining_ - kTimeSlack));
    renderer.DrawText("Back to the fight in " + std::to_string(secondsLeft), body, {0.0f, kCountdownY}, canvas.x,
                      TextAlign::Center);
}

}  // namespace platform

/*
 * Builds one chapter's landscape from plain interface images, back to front: each part becomes a
 * later child of the page and covers what was painted before it. PaintChapterPage makes one
 * Scatter from the look's seed and passes it by reference to the motes, ranges and stones, so all
 * of them draw from a single sequence and their order shapes the picture. Places are fractions of
 * the page, while most sizes are pixels.
 */
#include "menus/story_page_art.hpp"

#include <string>

#include "menus/story_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace aura {
namespace {

// Canvas pixels: the canvas is always 720 high, so sizes stay put while positions follow the width.
constexpr float kPageHeight = 720.0f;

// One row of peaks. `peaks` must be at least 2, because PaintRange divides by one less than it.
struct RangeShape {
    int peaks = 0;
    float baseLine = 0.0f;  ///< fraction of the page's height where the peaks' centres sit
    float minSize = 0.0f;   ///< pixels, the diagonal-free side of each peak's square
    float maxSize = 0.0f;
};

constexpr RangeShape kFarRange{9, 0.36f, 190.0f, 330.0f};
// The centres sit at kStoryGroundLine's 0.27, so the ground painted later covers the lower halves.
// Changing either number alone would lift the peaks off the ground or sink them.
constexpr RangeShape kNearRange{8, 0.27f, 130.0f, 230.0f};
constexpr int kMoteCount = 34;
constexpr float kMoteMin = 3.0f;
constexpr float kMoteMax = 7.0f;
constexpr float kMotesFloor = 0.32f;
// FillGlow's innermost disc is 1.02 times the diameter it is given, so with this factor even that
// one shows around the sun, at about 1.17 times its size.
constexpr float kSunGlowSpread = 1.15f;
constexpr float kGroundRimHeight = 4.0f;
constexpr int kStoneCount = 16;
constexpr float kStoneMin = 14.0f;
constexpr float kStoneMax = 70.0f;

/// A small deterministic scatter: the same seed paints the same page on every run.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    /// Uniform in [0, 1).
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
        // never rounds up to 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    unsigned state_;
};

void PaintSky(Engine& engine, GameObject* page, const StoryChapterLook& look) {
    platform::RectTransform* sky = UiNode(engine, "Sky", page);
    sky->StretchToParent();
    platform::Image* image = AddImageTo(sky->gameObject());
    image->gradient = true;
    image->gradientTop = look.skyTop;
    image->gradientBottom = look.skyBottom;
}

void PaintSun(Engine& engine, GameObject* page, const StoryChapterLook& look) {
    const float size = look.sunSize * kPageHeight;
    // The glow's discs are opaque and must blend into the sky, so the last argument mixes the
    // sky's two colours at the sun's height: 0 is the bottom, 1 the top.
    AddGlowAtFraction(engine, page, "SunGlow", look.sunAt, size * kSunGlowSpread, look.sunGlow,
                      LerpColor(look.skyBottom, look.skyTop, look.sunAt.y));
    platform::Image* sun = AddImageTo(UiNodeAtFraction(engine, "Sun", page, look.sunAt, {size, size})->gameObject());
    sun->cornerRadius = size * 0.5f;
    sun->gradient = true;
    sun->gradientTop = LerpColor(look.sun, Color::White(), 0.4f);
    sun->gradientBottom = look.sun;
}

void PaintMotes(Engine& engine, GameObject* page, const StoryChapterLook& look, Scatter& scatter) {
    GameObject* motes = &UiNode(engine, "Motes", page)->gameObject();
    motes->GetComponent<platform::RectTransform>()->StretchToParent();
    for (int i = 0; i < kMoteCount; ++i) {
        // Braces guarantee that x is drawn before y. As arguments of an ordinary call the order
        // would be up to the compiler, and the same seed could paint different pages.
        const Vec2 at{scatter.Next(), scatter.Between(kMotesFloor, 0.86f)};
        const float size = scatter.Between(kMoteMin, kMoteMax);
        platform::Image* mote = AddImageTo(UiNodeAtFraction(engine, "Mote" + std::to_string(i), motes, at, {size, size})
                                         ->gameObject());
        mote->cornerRadius = size * 0.5f;
        mote->color = look.motes.WithAlpha(look.motes.a * scatter.Between(0.45f, 1.0f));
    }
}

/// Peaks as squares turned 45 degrees, their lower halves hidden by whatever is painted after them.
void PaintRange(Engine& engine, GameObject* page, const std::string& name, const RangeShape& shape, Color color,
                float round, Scatter& scatter) {
    GameObject* range = &UiNode(engine, name, page)->gameObject();
    range->GetComponent<platform::RectTransform>()->StretchToParent();
    for (int i = 0; i < shape.peaks; ++i) {
        // Each peak wanders within its own slot; dividing by peaks - 1 and shifting by 0.06 below
        // lets the row reach past both edges. Of 9 peaks, the first lands between -0.04 and 0.05,
        // the last between 0.96 and 1.05.
        const float x = (static_cast<float>(i) + scatter.Between(0.15f, 0.85f)) / static_cast<float>(shape.peaks - 1);
        const float size = scatter.Between(shape.minSize, shape.maxSize);
        platform::RectTransform* peak =
            UiNodeAtFraction(engine, "Peak" + std::to_string(i), range, {x - 0.06f, shape.baseLine}, {size, size});
        peak->transform().localRotation = 45.0f;
        platform::Image* image = AddImageTo(peak->gameObject());
        image->cornerRadius = size * round;
        image->gradient = true;
        image->gradientTop = LerpColor(color, Color::White(), 0.16f);
        image->gradientBottom = color;
    }
}

void PaintGround(Engine& engine, GameObject* page, const StoryChapterLook& look) {
    platform::RectTransform* ground = UiNode(engine, "Ground", page);
    ground->anchorMin = {0.0f, 0.0f};
    ground->anchorMax = {1.0f, kStoryGroundLine};
    ground->pivot = {0.5f, 0.0f};
    ground->sizeDelta = {0.0f, 0.0f};
    ground->SetAnchoredPosition({0.0f, 0.0f});
    platform::Image* image = AddImageTo(ground->gameObject());
    image->gradient = true;
    image->gradientTop = look.groundTop;
    image->gradientBottom = look.groundBottom;

    platform::RectTransform* rim = UiNode(engine, "Rim", &ground->gameObject());
    rim->DockToEdge(platform::Edge::Top, kGroundRimHeight);
    AddImageTo(rim->gameObject())->color = LerpColor(look.groundTop, Color::White(), 0.35f);
}

/// Flat stones on the ground, larger towards the front.
void PaintStones(Engine& engine, GameObject* page, const StoryChapterLook& look, Scatter& scatter) {
    GameObject* stones = &UiNode(engine, "Stones", page)->gameObject();
    stones->GetComponent<platform::RectTransform>()->StretchToParent();
    for (int i = 0; i < kStoneCount; ++i) {
        const float depth = scatter.Next();
        // Depth 0 is the back, 1 the front: y falls from about 0.23 to 0.027 of the page while the
        // width grows from 14 to between 47.6 and 70 pixels.
        const Vec2 at{scatter.Next(), kStoryGroundLine * (0.85f - 0.75f * depth)};
        const float width = kStoneMin + (kStoneMax - kStoneMin) * depth * scatter.Between(0.6f, 1.0f);
        platform::Image* stone = AddImageTo(
            UiNodeAtFraction(engine, "Stone" + std::to_string(i), stones, at, {width, width * 0.32f})->gameObject());
        stone->cornerRadius = width * 0.16f;
        stone->gradient = true;
        stone->gradientTop = LerpColor(look.stones, Color::White(), 0.18f);
        stone->gradientBottom = LerpColor(look.stones, look.groundBottom, 0.5f);
    }
}

}  // namespace

// The opaque glow has to go in before the motes and peaks, or it would cover them. Every mote
// takes four draws and every peak two, so changing a count also moves whatever is scattered later.
void PaintChapterPage(Engine& engine, GameObject* page, const StoryChapterLook& look) {
    Scatter scatter(look.seed);
    PaintSky(engine, page, look);
    PaintSun(engine, page, look);
    PaintMotes(engine, page, look, scatter);
    PaintRange(engine, page, "FarRange", kFarRange, look.far, look.peakRound, scatter);
    PaintRange(engine, page, "NearRange", kNearRange, look.near, look.peakRound, scatter);
    PaintGround(engine, page, look);
    PaintStones(engine, page, look, scatter);
}

}  // namespace aura

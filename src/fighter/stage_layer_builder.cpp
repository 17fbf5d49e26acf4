#include "fighter/stage_layer_builder.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "fighter/map_info.hpp"
#include "fighter/stage_art_writer.hpp"
#include "fighter/stage_layer_reader.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

namespace {

using Json = nlohmann::ordered_json;

/// How far below its base line a silhouette is filled: well past the lowest the fight camera looks,
/// so the view's bottom never shows where a layer ends.
constexpr float kFillDepth = 420.0f;
constexpr int kDiscSegments = 48;
constexpr float kHaloScale = 1.9f;
constexpr float kHaloAlpha = 0.28f;
/// Light falls from the upper left on every lit shape, so planets and rocks agree.
constexpr Vec2 kLight{-0.6f, 0.8f};
constexpr float kHubOffset = 0.35f;
constexpr float kDotAlphaMin = 0.35f;
constexpr float kDotSkyMargin = 80.0f;
constexpr int kDotSides = 6;
constexpr float kWindowW = 4.0f;
constexpr float kWindowH = 5.0f;
constexpr float kWindowGap = 5.0f;
constexpr Color kWindowLight = Color::Hex(0xffc070);
constexpr float kBlockEdge = 3.0f;
constexpr int kRubblePoints = 32;
constexpr float kDefaultRubble = 0.06f;
constexpr int kBreakTeeth = 3;
constexpr float kBandLip = 2.5f;
constexpr float kLipShadow = 6.0f;
constexpr int kPuffSides = 14;
constexpr int kRockCraters = 3;

/// Writes the outline's closing point one period on, so tiles join without a step.
void ClosePeriod(std::vector<Vec2>& outline, float period) {
    outline.push_back({outline.front().x + period, outline.front().y});
}

void BuildDisc(StageLayerReader& in, StageLayerArt& layer) {
    const Vec2 centre{in.Number("x"), in.Number("y")};
    const float r = in.Number("radius");
    const Color color = in.Hex("color");
    const std::optional<Color> shadow = in.OptionalHex("shadow");
    const std::optional<Color> ringColor = in.OptionalHex("ring");
    layer.fill = StageLayerFill::Single;
    layer.pivot = centre;
    StageArtWriter art(layer.triangles);
    // Rings start half a segment round, so no edge between their translucent pieces lies level: the
    // software rasterizer draws a level shared edge twice, a bright seam through the glow.
    const float skew = 0.5f / static_cast<float>(kDiscSegments);
    art.Ring(centre, {r, r}, {r * kHaloScale, r * kHaloScale}, kDiscSegments, color.WithAlpha(kHaloAlpha),
             color.WithAlpha(0.0f), skew, 1.0f + skew);
    // The ring's far half passes behind the disc and its near half in front, so it reads as circling it.
    const Vec2 ringInner{r * 1.35f, r * 0.22f};
    const Vec2 ringOuter{r * 2.1f, r * 0.42f};
    if (ringColor) {
        art.Ring(centre, ringInner, ringOuter, kDiscSegments / 2, ShadeColor(*ringColor, 0.7f).WithAlpha(0.85f),
                 ringColor->WithAlpha(0.15f), skew, 0.5f + skew);
    }
    if (shadow) {
        // A lit body: bright towards the light, its own shadow colour on the far side.
        std::vector<Vec2> rim;
        for (int i = 0; i < kDiscSegments; ++i) {
            const float t = 2.0f * platform::kPi * static_cast<float>(i) / static_cast<float>(kDiscSegments);
            rim.push_back(centre + Vec2{std::cos(t) * r, std::sin(t) * r});
        }
        art.LitPolygon(centre, rim, centre + kLight * (r * kHubOffset), kLight,
                       LerpColor(color, Color::White(), 0.25f), color, *shadow);
    } else {
        // A glowing body: lit through, a little darker at the rim.
        art.Fan(centre, {r, r}, kDiscSegments, centre, LerpColor(color, Color::White(), 0.3f), ShadeColor(color, 0.75f));
    }
    if (ringColor) {
        art.Ring(centre, ringInner, ringOuter, kDiscSegments / 2, ringColor->WithAlpha(0.85f),
                 ringColor->WithAlpha(0.15f), 0.5f + skew, 1.0f + skew);
    }
}

/// Peaks and valleys with a shoulder either side, so the outline reads as rock.
std::vector<Vec2> PeakOutline(float w, int peaks, float baseY, float height, platform::RandomSource& random) {
    const int points = peaks * 4;
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const int phase = i % 4;
        const float lo = phase == 0 ? 0.55f : (phase == 2 ? 0.05f : 0.25f);
        const float hi = phase == 0 ? 1.0f : (phase == 2 ? 0.3f : 0.6f);
        outline.push_back({w * static_cast<float>(i) / static_cast<float>(points), baseY + random.Range(lo, hi) * height});
    }
    ClosePeriod(outline, w);
    return outline;
}

/// Flat-topped buttes with sheer walls and a slope of scree at their feet; `plateau` is the share of
/// its slot an average butte's top takes. Widths, heights and places vary, and now and then a slot holds
/// only a low hump, so the row never reads as a pattern.
std::vector<Vec2> MesaOutline(float w, int peaks, float baseY, float height, float plateau,
                              platform::RandomSource& random) {
    constexpr float kWall = 0.06f;
    constexpr float kScree = 0.1f;
    constexpr float kHumpChance = 0.2f;
    const float slot = w / static_cast<float>(peaks);
    std::vector<Vec2> outline;
    for (int i = 0; i < peaks; ++i) {
        const float x0 = slot * static_cast<float>(i);
        outline.push_back({x0, baseY + random.Range(0.02f, 0.12f) * height});
        if (random.Value() < kHumpChance) {
            outline.push_back({x0 + slot * 0.5f, baseY + random.Range(0.15f, 0.3f) * height});
            continue;
        }
        const float share = std::fmin(plateau * random.Range(0.4f, 1.3f), 0.8f);
        const float middle = 0.5f + random.Range(-0.5f, 0.5f) * (0.8f - share) * 0.5f;
        const float left = middle - share * 0.5f;
        const float right = middle + share * 0.5f;
        const float top = baseY + random.Range(0.45f, 1.0f) * height;
        const float footLeft = std::fmax(left - kWall - kScree, 0.01f);
        const float footRight = std::fmin(right + kWall + kScree, 0.99f);
        outline.push_back({x0 + slot * footLeft, baseY + random.Range(0.12f, 0.22f) * height});
        outline.push_back({x0 + slot * (left - kWall), baseY + random.Range(0.3f, 0.4f) * height});
        outline.push_back({x0 + slot * left, top});
        outline.push_back({x0 + slot * right, top + random.Range(-0.05f, 0.05f) * height});
        outline.push_back({x0 + slot * (right + kWall), baseY + random.Range(0.3f, 0.4f) * height});
        outline.push_back({x0 + slot * footRight, baseY + random.Range(0.12f, 0.22f) * height});
    }
    ClosePeriod(outline, w);
    return outline;
}

void BuildRidge(StageLayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float baseY = in.Number("baseY");
    const float height = in.Number("height");
    const int peaks = in.Count("peaks", 6);
    const float plateau = in.Fraction("plateau", 0.0f, 0.0f, 0.8f);
    layer.fill = StageLayerFill::Tiled;
    const std::vector<Vec2> outline = plateau > 0.0f
                                          ? MesaOutline(layer.repeatWidth, peaks, baseY, height, plateau, random)
                                          : PeakOutline(layer.repeatWidth, peaks, baseY, height, random);
    StageArtWriter(layer.triangles)
        .Skirt(outline, baseY - kFillDepth, color, ShadeColor(color, 0.55f), ShadeColor(color, 1.18f));
}

void BuildSkyline(StageLayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float baseY = in.Number("baseY");
    const float height = in.Number("height");
    const int count = in.Count("count", 10);
    const float rubble = in.Number("rubble", height * kDefaultRubble);
    const float litShare = in.Fraction("lit", 0.28f);
    const float brokenShare = in.Fraction("broken", 0.0f);
    const Color light = in.OptionalHex("windows").value_or(kWindowLight);
    layer.fill = StageLayerFill::Tiled;
    const float slot = layer.repeatWidth / static_cast<float>(count);
    const Color bottom = ShadeColor(color, 0.6f);
    const Color edge = ShadeColor(color, 1.3f);
    const Color window = LerpColor(color, light, 0.55f).WithAlpha(0.8f);
    StageArtWriter art(layer.triangles);
    for (int i = 0; i < count; ++i) {
        const float width = slot * random.Range(0.55f, 0.95f);
        const float x0 = slot * static_cast<float>(i) + (slot - width) * random.Value();
        const float x1 = x0 + width;
        const float top = baseY + height * random.Range(0.35f, 1.0f);
        // Ruined roofs: one corner sags, and some blocks have lost a corner to a jagged break, so the
        // blocks do not read as neat boxes.
        const float sag = height * random.Range(-0.12f, 0.12f);
        const float leftTop = top + std::fmin(sag, 0.0f);
        const float rightTop = top - std::fmax(sag, 0.0f);
        std::vector<Vec2> roof{{x0, leftTop}};
        if (random.Value() < brokenShare) {
            const float start = random.Range(0.2f, 0.6f);
            const float drop = (top - baseY) * random.Range(0.15f, 0.4f);
            for (int k = 1; k <= kBreakTeeth; ++k) {
                const float f = start + (1.0f - start) * static_cast<float>(k - 1) / static_cast<float>(kBreakTeeth);
                const float fall = drop * static_cast<float>(k - 1) / static_cast<float>(kBreakTeeth);
                const float tooth = (k % 2 == 0 ? 0.3f : -0.1f) * drop;
                roof.push_back({x0 + width * f, leftTop + (rightTop - leftTop) * f - fall + tooth});
            }
            roof.push_back({x1, rightTop - drop});
        } else {
            roof.push_back({x1, rightTop});
        }
        float lowest = roof.front().y;
        for (const Vec2& p : roof) lowest = std::fmin(lowest, p.y);
        art.Skirt(roof, baseY - kFillDepth, color, bottom, std::nullopt);
        // The side facing the light catches it, which gives the flat blocks some depth.
        art.Quad({x0, leftTop}, {x0 + kBlockEdge, leftTop + (roof[1].y - leftTop) * kBlockEdge / (roof[1].x - x0)},
                 {x0 + kBlockEdge, baseY - kFillDepth}, {x0, baseY - kFillDepth}, edge, bottom);
        for (float wy = lowest - 2.0f * kWindowGap; wy > baseY - 10.0f;
             wy -= kWindowH + kWindowGap) {
            for (float wx = x0 + kWindowGap; wx + kWindowW < x1 - kWindowGap * 0.5f; wx += kWindowW + kWindowGap) {
                if (random.Value() < litShare) art.Rect(wx, wy - kWindowH, wx + kWindowW, wy, window, window);
            }
        }
    }
    // The blocks stand on one continuous heap, so no gap between them runs down out of the view.
    std::vector<Vec2> heap;
    for (int i = 0; i < kRubblePoints; ++i) {
        const float x = layer.repeatWidth * static_cast<float>(i) / static_cast<float>(kRubblePoints);
        heap.push_back({x, baseY + rubble * random.Value()});
    }
    ClosePeriod(heap, layer.repeatWidth);
    art.Skirt(heap, baseY - kFillDepth, ShadeColor(color, 0.8f), bottom, ShadeColor(color, 1.05f));
}

void BuildDots(StageLayerReader& in, const MapInfo& bounds, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const int count = in.Count("count", 40);
    const float radius = in.Number("radius");
    const float low = in.Number("low", bounds.ground);
    const float high = in.Number("high", bounds.sky + kDotSkyMargin);
    layer.fill = StageLayerFill::Tiled;
    layer.additive = true;
    StageArtWriter art(layer.triangles);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.Range(0.0f, layer.repeatWidth), random.Range(low, high)};
        const float r = radius * random.Range(0.5f, 1.6f);
        const Color c = color.WithAlpha(random.Range(kDotAlphaMin, 1.0f));
        art.Fan(at, {r * 2.5f, r * 2.5f}, kDotSides, at, c.WithAlpha(c.a * 0.25f), c.WithAlpha(0.0f));
        art.Fan(at, {r, r}, kDotSides, at, c, c);
    }
}

void BuildBand(StageLayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float top = in.Number("top");
    const float bottom = in.Number("bottom");
    const int stripes = in.Count("stripes", 0, 0);
    const int stones = in.Count("stones", 36, 0);
    layer.fill = StageLayerFill::Tiled;
    const float w = layer.repeatWidth;
    const float depth = top - bottom - kBandLip;
    StageArtWriter art(layer.triangles);
    art.Rect(0.0f, bottom, w, top, ShadeColor(color, 1.1f), ShadeColor(color, 0.45f));
    // Joints between floor slabs, further apart towards the viewer: the floor reads as lying flat.
    const Color joint = ShadeColor(color, 0.84f);
    for (int i = 1; i <= stripes; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(stripes + 1);
        const float y = top - kBandLip - f * f * depth;
        art.Rect(0.0f, y - (0.6f + 2.4f * f), w, y, joint, joint);
    }
    // Scattered flat stones give the floor texture, so a moving camera visibly slides over it.
    const Color stone = ShadeColor(color, 0.7f);
    const Color stoneTop = ShadeColor(color, 1.25f);
    for (int i = 0; i < stones; ++i) {
        const float x = random.Range(0.0f, w - 30.0f);
        const float near = random.Range(0.05f, 1.0f);
        const float y = top - kBandLip - 4.0f - near * near * (depth - 7.5f);
        const float size = 4.0f + 14.0f * near;
        art.Rect(x, y - size * 0.25f, x + size, y, stoneTop, stone);
    }
    // A lit lip over a shadowed edge: the line the fighters stand behind stays clear on any backdrop.
    art.Rect(0.0f, top - kBandLip - kLipShadow, w, top - kBandLip, ShadeColor(color, 0.5f).WithAlpha(0.6f),
             ShadeColor(color, 0.5f).WithAlpha(0.0f));
    art.Rect(0.0f, top - kBandLip, w, top, ShadeColor(color, 1.45f), ShadeColor(color, 1.2f));
}

void BuildClouds(StageLayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float y = in.Number("y");
    const float size = in.Number("size");
    const int count = in.Count("count", 6);
    const float spread = in.Number("spread", size * 0.6f);
    const float alpha = in.Fraction("alpha", 0.7f);
    layer.additive = in.Flag("additive", false);
    layer.fill = StageLayerFill::Tiled;
    StageArtWriter art(layer.triangles);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.Range(0.0f, layer.repeatWidth), y + random.Range(-spread, spread)};
        const int puffs = 3 + static_cast<int>(random.Value() * 4.0f);
        const float length = size * random.Range(2.0f, 4.0f);
        // Soft puffs in a row, the middle ones biggest and highest: a cloud's heaped top over a flat base.
        for (int p = 0; p < puffs; ++p) {
            const float f = (static_cast<float>(p) + 0.5f) / static_cast<float>(puffs);
            const float bulge = std::sin(f * platform::kPi);
            const float rx = size * (0.55f + 0.45f * bulge) * random.Range(0.8f, 1.2f);
            const Vec2 centre{at.x + (f - 0.5f) * length, at.y + size * 0.25f * bulge};
            const Vec2 radius{rx, rx * 0.6f};
            art.Fan(centre, radius, kPuffSides, centre, color.WithAlpha(alpha), color.WithAlpha(0.0f));
        }
    }
}

void BuildFog(StageLayerReader& in, StageLayerArt& layer) {
    const Color color = in.Hex("color");
    const float top = in.Number("top");
    const float bottom = in.Number("bottom");
    const float alpha = in.Fraction("alpha", 0.6f);
    layer.fill = StageLayerFill::Tiled;
    StageArtWriter art(layer.triangles);
    // Fades in downwards and stays, so whatever stands behind it sinks into the haze at its foot.
    art.Rect(0.0f, bottom, layer.repeatWidth, top, color.WithAlpha(0.0f), color.WithAlpha(alpha));
    art.Rect(0.0f, bottom - kFillDepth, layer.repeatWidth, bottom, color.WithAlpha(alpha), color.WithAlpha(alpha));
}

void BuildBeam(StageLayerReader& in, StageLayerArt& layer) {
    const Vec2 foot{in.Number("x"), in.Number("y")};
    const float length = in.Number("length");
    const float width = in.Number("width");
    const float tilt = in.Number("tilt", 0.0f) * platform::kDegToRad;
    const Color color = in.Hex("color");
    const float alpha = in.Fraction("alpha", 0.25f);
    layer.fill = StageLayerFill::Single;
    layer.additive = true;
    layer.pivot = foot;
    const Vec2 along{std::sin(tilt), std::cos(tilt)};
    const Vec2 across{along.y, -along.x};
    const Vec2 tip = foot + along * length;
    const float footHalf = width * 0.06f;
    const float tipHalf = width * 0.5f;
    const Color core = color.WithAlpha(alpha);
    const Color edge = color.WithAlpha(0.0f);
    StageArtWriter art(layer.triangles);
    // Bright along its middle, fading to the sides and towards the far end.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 footEdge = foot + across * (footHalf * side);
        const Vec2 tipEdge = tip + across * (tipHalf * side);
        art.Triangle(foot, footEdge, tipEdge, core, edge, edge);
        art.Triangle(foot, tipEdge, tip, core, edge, color.WithAlpha(alpha * 0.2f));
    }
    art.Fan(foot, {width * 0.12f, width * 0.12f}, 12, foot, color.WithAlpha(0.9f), color.WithAlpha(0.0f));
}

void BuildRock(StageLayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Vec2 centre{in.Number("x"), in.Number("y")};
    const float r = in.Number("radius");
    const Color color = in.Hex("color");
    const int sides = in.Count("sides", 9, 3);
    layer.fill = StageLayerFill::Single;
    layer.pivot = centre;
    std::vector<Vec2> rim;
    for (int i = 0; i < sides; ++i) {
        const float t = 2.0f * platform::kPi * (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) /
                        static_cast<float>(sides);
        const float reach = r * random.Range(0.72f, 1.0f);
        rim.push_back(centre + Vec2{std::cos(t) * reach, std::sin(t) * reach * 0.85f});
    }
    StageArtWriter art(layer.triangles);
    art.LitPolygon(centre, rim, centre + kLight * (r * kHubOffset), kLight, ShadeColor(color, 1.2f), color,
                   ShadeColor(color, 0.4f));
    const Color pit = ShadeColor(color, 0.6f);
    for (int i = 0; i < kRockCraters; ++i) {
        const Vec2 at = centre + Vec2{random.Range(-0.45f, 0.45f), random.Range(-0.4f, 0.35f)} * r;
        const float size = r * random.Range(0.1f, 0.2f);
        art.Fan(at, {size, size * 0.75f}, 10, at + kLight * (size * 0.4f), pit, ShadeColor(color, 0.85f));
    }
}

}  // namespace

std::optional<StageLayerArt> StageLayerBuilder::Build(const Json& json, const MapInfo& bounds, std::string& problem) {
    if (!json.is_object()) {
        problem = "is not an object";
        return std::nullopt;
    }
    const auto shapeIt = json.find("shape");
    const std::string shape = shapeIt != json.end() && shapeIt->is_string() ? shapeIt->get<std::string>() : "";
    StageLayerReader in(json);
    StageLayerArt built;
    built.parallax = in.Number("parallax", 1.0f);
    platform::RandomSource random(in.Seed());

    if (shape == "gradient") {
        built.fill = StageLayerFill::View;
        built.skyTop = in.Hex("top");
        built.skyBottom = in.Hex("bottom");
    } else if (shape == "disc") {
        BuildDisc(in, built);
    } else if (shape == "ridge") {
        BuildRidge(in, built, random);
    } else if (shape == "skyline") {
        BuildSkyline(in, built, random);
    } else if (shape == "dots") {
        BuildDots(in, bounds, built, random);
    } else if (shape == "band") {
        BuildBand(in, built, random);
    } else if (shape == "clouds") {
        BuildClouds(in, built, random);
    } else if (shape == "fog") {
        BuildFog(in, built);
    } else if (shape == "beam") {
        BuildBeam(in, built);
    } else if (shape == "rock") {
        BuildRock(in, built, random);
    } else {
        problem = "shape \"" + shape + "\" is not one of " + std::string(kShapes);
        return std::nullopt;
    }
    if (!in.Problem().empty()) {
        problem = in.Problem();
        return std::nullopt;
    }
    return built;
}

}  // namespace aura

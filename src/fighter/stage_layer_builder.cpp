#include "fighter/stage_layer_builder.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fighter/map_info.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

namespace {

using Json = nlohmann::ordered_json;

/// How far below its top line a silhouette is filled, so the view's bottom never shows its base.
constexpr float kFillDepth = 420.0f;
constexpr int kDiscSegments = 48;
constexpr float kHaloScale = 1.9f;
constexpr float kHaloAlpha = 0.28f;
constexpr float kDotAlphaMin = 0.35f;
constexpr float kDotSkyMargin = 80.0f;
constexpr int kDotSides = 6;
constexpr float kWindowW = 4.0f;
constexpr float kWindowH = 5.0f;
constexpr float kWindowGap = 5.0f;
constexpr float kWindowLitChance = 0.28f;
constexpr Color kWindowLight = Color::Hex(0xffc070);
constexpr float kBandLip = 2.5f;

Color Shade(Color c, float factor) {
    return {std::fmin(c.r * factor, 1.0f), std::fmin(c.g * factor, 1.0f), std::fmin(c.b * factor, 1.0f), c.a};
}

std::optional<Color> ParseHex(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (char ch : std::string_view(text).substr(1)) {
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Color::Hex(rgb);
}

/// Reads the members of one layer, remembering the first one that is missing or malformed.
class LayerReader {
public:
    explicit LayerReader(const Json& json) : json_(json) {}

    float Number(const char* name, std::optional<float> fallback = std::nullopt) {
        const auto it = json_.find(name);
        if (it != json_.end() && it->is_number()) return it->get<float>();
        if (!fallback) Fail(name, "a number");
        return fallback.value_or(0.0f);
    }
    int Count(const char* name, int fallback) {
        const auto it = json_.find(name);
        if (it == json_.end()) return fallback;
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 4096) {
            Fail(name, "a whole number from 1 to 4096");
            return fallback;
        }
        return it->get<int>();
    }
    Color Hex(const char* name) {
        const auto it = json_.find(name);
        if (it != json_.end()) {
            if (auto c = ParseHex(*it)) return *c;
        }
        Fail(name, "a colour \"#RRGGBB\"");
        return Color::Black();
    }
    const std::string& Problem() const { return problem_; }

private:
    void Fail(const char* name, const char* expected) {
        if (problem_.empty()) problem_ = std::string(name) + " is missing or not " + expected;
    }

    const Json& json_;
    std::string problem_;
};

class ArtWriter {
public:
    explicit ArtWriter(std::vector<StageTriangle>& out) : out_(out) {}

    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) { out_.push_back({{a, b, c}, {ca, cb, cc}}); }
    /// An axis-aligned quad from bottom-left (x0, y0) to top-right (x1, y1).
    void Rect(float x0, float y0, float x1, float y1, Color top, Color bottom) {
        Quad({x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}, top, bottom);
    }
    /// Top-left, top-right, bottom-right, bottom-left.
    void Quad(Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl, Color top, Color bottom) {
        Triangle(tl, tr, br, top, top, bottom);
        Triangle(tl, br, bl, top, bottom, bottom);
    }
    void Fan(Vec2 centre, float rx, float ry, int sides, Color inner, Color outer) {
        for (int i = 0; i < sides; ++i) {
            Triangle(centre, centre + Corner(i, sides, rx, ry), centre + Corner(i + 1, sides, rx, ry), inner, outer,
                     outer);
        }
    }
    void Ring(Vec2 centre, float r0x, float r0y, float r1x, float r1y, int sides, Color inner, Color outer) {
        for (int i = 0; i < sides; ++i) {
            const Vec2 a0 = centre + Corner(i, sides, r0x, r0y);
            const Vec2 b0 = centre + Corner(i + 1, sides, r0x, r0y);
            const Vec2 a1 = centre + Corner(i, sides, r1x, r1y);
            const Vec2 b1 = centre + Corner(i + 1, sides, r1x, r1y);
            Triangle(a0, b0, b1, inner, inner, outer);
            Triangle(a0, b1, a1, inner, outer, outer);
        }
    }

private:
    static Vec2 Corner(int i, int sides, float rx, float ry) {
        const float t = 2.0f * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        return {std::cos(t) * rx, std::sin(t) * ry};
    }

    std::vector<StageTriangle>& out_;
};

void BuildDisc(LayerReader& in, const Json& json, StageLayerArt& layer) {
    const Vec2 centre{in.Number("x"), in.Number("y")};
    const float r = in.Number("radius");
    const Color color = in.Hex("color");
    layer.fill = StageLayerFill::Single;
    ArtWriter art(layer.triangles);
    art.Ring(centre, r, r, r * kHaloScale, r * kHaloScale, kDiscSegments, color.WithAlpha(kHaloAlpha),
             color.WithAlpha(0.0f));
    // A lit upper side and a darker rim give the disc some roundness without a texture.
    art.Fan(centre, r, r, kDiscSegments, LerpColor(color, Color::White(), 0.3f), Shade(color, 0.75f));
    if (const auto ring = json.find("ring"); ring != json.end()) {
        if (auto ringColor = ParseHex(*ring)) {
            art.Ring(centre, r * 1.35f, r * 0.22f, r * 2.1f, r * 0.42f, kDiscSegments, ringColor->WithAlpha(0.85f),
                     ringColor->WithAlpha(0.15f));
        }
    }
}

void BuildRidge(LayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float baseY = in.Number("baseY");
    const float height = in.Number("height");
    const int peaks = in.Count("peaks", 6);
    layer.fill = StageLayerFill::Tiled;
    const float w = layer.repeatWidth;
    // Each peak is followed by a valley, with a shoulder either side, so the outline reads as rock.
    const int points = peaks * 4;
    std::vector<float> heights(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const int phase = i % 4;
        const float lo = phase == 0 ? 0.55f : (phase == 2 ? 0.05f : 0.25f);
        const float hi = phase == 0 ? 1.0f : (phase == 2 ? 0.3f : 0.6f);
        heights[static_cast<std::size_t>(i)] = random.Range(lo, hi) * height;
    }
    const Color bottom = Shade(color, 0.55f);
    const Color crest = Shade(color, 1.18f);
    ArtWriter art(layer.triangles);
    for (int i = 0; i < points; ++i) {
        const float x0 = w * static_cast<float>(i) / static_cast<float>(points);
        const float x1 = w * static_cast<float>(i + 1) / static_cast<float>(points);
        const float y0 = baseY + heights[static_cast<std::size_t>(i)];
        const float y1 = baseY + heights[static_cast<std::size_t>((i + 1) % points)];
        art.Quad({x0, y0}, {x1, y1}, {x1, baseY - kFillDepth}, {x0, baseY - kFillDepth}, color, bottom);
        // A thin lit edge along the crest separates overlapping ridges of similar colour.
        art.Quad({x0, y0}, {x1, y1}, {x1, y1 - 2.0f}, {x0, y0 - 2.0f}, crest, color);
    }
}

void BuildSkyline(LayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float baseY = in.Number("baseY");
    const float height = in.Number("height");
    const int count = in.Count("count", 10);
    layer.fill = StageLayerFill::Tiled;
    const float slot = layer.repeatWidth / static_cast<float>(count);
    const Color bottom = Shade(color, 0.6f);
    const Color window = LerpColor(color, kWindowLight, 0.55f).WithAlpha(0.8f);
    ArtWriter art(layer.triangles);
    for (int i = 0; i < count; ++i) {
        const float width = slot * random.Range(0.55f, 0.95f);
        const float x0 = slot * static_cast<float>(i) + (slot - width) * random.Value();
        const float x1 = x0 + width;
        const float top = baseY + height * random.Range(0.35f, 1.0f);
        // Broken roofs: one corner sags, so the ruined blocks do not read as neat boxes.
        const float sag = height * random.Range(-0.12f, 0.12f);
        const float leftTop = top + std::fmin(sag, 0.0f);
        const float rightTop = top - std::fmax(sag, 0.0f);
        art.Quad({x0, leftTop}, {x1, rightTop}, {x1, baseY - kFillDepth}, {x0, baseY - kFillDepth}, color, bottom);
        for (float wy = std::fmin(leftTop, rightTop) - 2.0f * kWindowGap; wy > baseY - 10.0f;
             wy -= kWindowH + kWindowGap) {
            for (float wx = x0 + kWindowGap; wx + kWindowW < x1 - kWindowGap * 0.5f; wx += kWindowW + kWindowGap) {
                if (random.Value() < kWindowLitChance) art.Rect(wx, wy - kWindowH, wx + kWindowW, wy, window, window);
            }
        }
    }
}

void BuildDots(LayerReader& in, const MapInfo& bounds, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const int count = in.Count("count", 40);
    const float radius = in.Number("radius");
    layer.fill = StageLayerFill::Tiled;
    layer.additive = true;
    ArtWriter art(layer.triangles);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.Range(0.0f, layer.repeatWidth), random.Range(bounds.ground, bounds.sky + kDotSkyMargin)};
        const float r = radius * random.Range(0.5f, 1.6f);
        const Color c = color.WithAlpha(random.Range(kDotAlphaMin, 1.0f));
        art.Fan(at, r * 2.5f, r * 2.5f, kDotSides, c.WithAlpha(c.a * 0.25f), c.WithAlpha(0.0f));
        art.Fan(at, r, r, kDotSides, c, c);
    }
}

void BuildBand(LayerReader& in, StageLayerArt& layer, platform::RandomSource& random) {
    const Color color = in.Hex("color");
    const float top = in.Number("top");
    const float bottom = in.Number("bottom");
    layer.fill = StageLayerFill::Tiled;
    const float w = layer.repeatWidth;
    ArtWriter art(layer.triangles);
    art.Rect(0.0f, bottom, w, top, Shade(color, 1.1f), Shade(color, 0.45f));
    art.Rect(0.0f, top - kBandLip, w, top, Shade(color, 1.45f), Shade(color, 1.2f));
    // Scattered flat stones give the floor texture, so a moving camera visibly slides over it.
    const Color stone = Shade(color, 0.7f);
    for (int i = 0; i < 36; ++i) {
        const float x = random.Range(0.0f, w - 30.0f);
        const float depth = random.Range(0.05f, 1.0f);
        const float y = top - kBandLip - 4.0f - depth * depth * (top - bottom - 10.0f);
        const float size = 4.0f + 14.0f * depth;
        art.Rect(x, y - size * 0.25f, x + size, y, stone, stone);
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
    LayerReader in(json);
    StageLayerArt built;
    built.parallax = in.Number("parallax", 1.0f);
    const auto seedIt = json.find("seed");
    const std::uint64_t seed =
        seedIt != json.end() && seedIt->is_number_unsigned() ? seedIt->get<std::uint64_t>() : 1;
    platform::RandomSource random(seed);

    if (shape == "gradient") {
        built.fill = StageLayerFill::View;
        built.skyTop = in.Hex("top");
        built.skyBottom = in.Hex("bottom");
    } else if (shape == "disc") {
        BuildDisc(in, json, built);
    } else if (shape == "ridge") {
        BuildRidge(in, built, random);
    } else if (shape == "skyline") {
        BuildSkyline(in, built, random);
    } else if (shape == "dots") {
        BuildDots(in, bounds, built, random);
    } else if (shape == "band") {
        BuildBand(in, built, random);
    } else {
        problem = "shape \"" + shape + "\" is not one of gradient, disc, ridge, skyline, dots, band";
        return std::nullopt;
    }
    if (!in.Problem().empty()) {
        problem = in.Problem();
        return std::nullopt;
    }
    return built;
}

}  // namespace aura

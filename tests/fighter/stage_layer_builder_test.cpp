/*
 * Checks how stage layers become art, from small JSON layers and from hand-made shapes. The
 * builder tests pass a parsed layer to StageLayerBuilder::Build and look either at the refusal
 * text or at the fill, pivot and triangles that come back. The writer tests draw into a vector and
 * compare corners and colours by index, so they depend on the order in which StageArtWriter emits
 * its pieces and the corners within them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/map_info.hpp"
#include "fighter/stage_art_writer.hpp"
#include "fighter/stage_layer_builder.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// The text must be valid JSON, because Json::parse throws on a syntax error before the builder
// runs. A refused layer comes back as nullopt with its reason in `problem`; the bounds are those
// of a default MapInfo.
std::optional<StageLayerArt> Build(const char* text, std::string& problem) {
    const MapInfo bounds;
    return StageLayerBuilder::Build(Json::parse(text), bounds, problem);
}

struct Malformed {
    const char* layer;
    const char* problem;  ///< what the report must name
};

TEST(StageLayerBuilderTest, AMalformedLayerIsRefusedNamingItsMember) {
    // Wrong types and wrong ranges both count: peaks 0, plateau 0.95 and alpha 1.5 are numbers yet
    // refused, and so is count 2.5, which is not whole. "#00000" has five digits instead of six.
    const Malformed cases[] = {
        {R"([1, 2])", "is not an object"},
        {R"({"shape": "cloud"})", "shape \"cloud\""},
        {R"({"parallax": 0.2})", "shape \"\""},
        {R"({"shape": "gradient", "top": "#000000"})", "bottom is missing"},
        {R"({"shape": "gradient", "top": "#00000", "bottom": "#000000"})", "top is missing or not a colour"},
        {R"({"shape": "disc", "x": 0, "y": 0, "radius": "big", "color": "#ffffff"})", "radius"},
        {R"({"shape": "disc", "x": 0, "y": 0, "radius": 9, "color": "#ffffff", "ring": "gold"})", "ring"},
        {R"({"shape": "ridge", "color": "#102030", "baseY": -40, "height": 60, "peaks": 0})", "peaks"},
        {R"({"shape": "ridge", "color": "#102030", "baseY": -40, "height": 60, "plateau": 0.95})", "plateau"},
        {R"({"shape": "ridge", "color": "#102030", "baseY": -40, "height": 60, "parallax": "far"})", "parallax"},
        {R"({"shape": "skyline", "color": "#102030", "baseY": -40, "height": 60, "lit": 2})", "lit"},
        {R"({"shape": "skyline", "color": "#102030", "baseY": -40, "height": 60, "count": 2.5})", "count"},
        {R"({"shape": "band", "color": "#102030", "top": -90, "bottom": -260, "stones": -1})", "stones"},
        {R"({"shape": "dots", "color": "#ffffff", "radius": 1, "low": "ground"})", "low"},
        {R"({"shape": "clouds", "color": "#ffffff", "y": 100, "size": 20, "additive": 1})", "additive"},
        {R"({"shape": "clouds", "color": "#ffffff", "size": 20})", "y is missing"},
        {R"({"shape": "fog", "color": "#ffffff", "top": 0, "bottom": -40, "alpha": 1.5})", "alpha"},
        {R"({"shape": "beam", "x": 0, "y": 0, "length": 100, "color": "#ffffff"})", "width"},
        {R"({"shape": "rock", "x": 0, "y": 0, "radius": 10, "color": "#ffffff", "sides": 5000})", "sides"},
        {R"({"shape": "rock", "x": 0, "y": 0, "radius": 10, "color": "#ffffff", "seed": -3})", "seed"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.layer);
        std::string problem;
        EXPECT_FALSE(Build(c.layer, problem).has_value());
        // Only a fragment is searched for, so the wording around it may change as long as the
        // member is still named.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

struct Shape {
    const char* layer;
    StageLayerFill fill;
    bool additive;
    Vec2 pivot;
};

TEST(StageLayerBuilderTest, EachShapeBuildsItsArtWithTheDefaultsOfItsOptionalMembers) {
    const Shape cases[] = {
        {R"({"shape": "gradient", "top": "#000010", "bottom": "#202040"})", StageLayerFill::View, false, {}},
        {R"({"shape": "disc", "x": 40, "y": 60, "radius": 20, "color": "#ffc25a"})", StageLayerFill::Single, false,
         {40, 60}},
        {R"({"shape": "disc", "x": -5, "y": 8, "radius": 20, "color": "#6d5cc9", "ring": "#b9a9ff",
             "shadow": "#101020"})",
         StageLayerFill::Single, false, {-5, 8}},
        {R"({"shape": "ridge", "color": "#7a3b2e", "baseY": -30, "height": 150})", StageLayerFill::Tiled, false, {}},
        {R"({"shape": "ridge", "color": "#7a3b2e", "baseY": -30, "height": 150, "plateau": 0.4})",
         StageLayerFill::Tiled, false, {}},
        {R"({"shape": "skyline", "color": "#4b4650", "baseY": -40, "height": 170, "broken": 0.5})",
         StageLayerFill::Tiled, false, {}},
        {R"({"shape": "dots", "color": "#e8ecff", "radius": 1.2})", StageLayerFill::Tiled, true, {}},
        {R"({"shape": "band", "color": "#55504a", "top": -90, "bottom": -260, "stripes": 4})",
         StageLayerFill::Tiled, false, {}},
        {R"({"shape": "clouds", "color": "#7a4a58", "y": 120, "size": 26})", StageLayerFill::Tiled, false, {}},
        {R"({"shape": "clouds", "color": "#3a2a6a", "y": 120, "size": 90, "additive": true})",
         StageLayerFill::Tiled, true, {}},
        {R"({"shape": "fog", "color": "#9a5a44", "top": 5, "bottom": -40})", StageLayerFill::Tiled, false, {}},
        {R"({"shape": "beam", "x": -130, "y": -100, "length": 390, "width": 70, "color": "#a8c0e0"})",
         StageLayerFill::Single, true, {-130, -100}},
        {R"({"shape": "rock", "x": 190, "y": 70, "radius": 20, "color": "#4a4760"})", StageLayerFill::Single, false,
         {190, 70}},
    };
    for (const Shape& c : cases) {
        SCOPED_TRACE(c.layer);
        std::string problem;
        const std::optional<StageLayerArt> art = Build(c.layer, problem);
        ASSERT_TRUE(art.has_value()) << problem;
        EXPECT_EQ(art->fill, c.fill);
        EXPECT_EQ(art->additive, c.additive);
        EXPECT_EQ(art->pivot, c.pivot);
        EXPECT_FLOAT_EQ(art->parallax, 1.0f) << "parallax defaults to the fighters' plane";
        // Checks both directions at once: View art must have no triangles, and the Single and
        // Tiled shapes here must have some.
        EXPECT_EQ(art->triangles.empty(), c.fill == StageLayerFill::View);
    }
}

TEST(StageLayerBuilderTest, TheSeedMakesTheSameSilhouetteEveryTimeAndAnotherSeedAnother) {
    // Varies nothing but the seed. The lambda returns by value, so the triangles are copied out
    // before the temporary result of Build is destroyed.
    const auto ridge = [](int seed) {
        std::string problem;
        const Json layer = {{"shape", "ridge"}, {"color", "#4e2420"}, {"baseY", -70.0}, {"height", 90.0},
                            {"plateau", 0.3},   {"seed", seed}};
        return StageLayerBuilder::Build(layer, MapInfo{}, problem)->triangles;
    };
    const std::vector<StageTriangle> first = ridge(23);
    const std::vector<StageTriangle> again = ridge(23);
    const std::vector<StageTriangle> other = ridge(24);
    ASSERT_EQ(first.size(), again.size());
    bool same = true;
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (int k = 0; k < 3; ++k) same = same && first[i].points[k] == again[i].points[k];
    }
    EXPECT_TRUE(same);
    // A different triangle count already proves a different silhouette. Otherwise the loop looks
    // for a first corner that moved; it does not run once differs is set, so other[i] is read only
    // when the lengths match.
    bool differs = first.size() != other.size();
    for (std::size_t i = 0; !differs && i < first.size(); ++i) differs = !(first[i].points[0] == other[i].points[0]);
    EXPECT_TRUE(differs);
}

/// A silhouette joins its own next tile: the outline ends one period on at the height it starts.
TEST(StageLayerBuilderTest, SilhouettesJoinTheirNextTileWithoutAStep) {
    for (const char* layer :
         {R"({"shape": "ridge", "color": "#7a3b2e", "baseY": -30, "height": 150, "peaks": 5})",
          R"({"shape": "ridge", "color": "#7a3b2e", "baseY": -30, "height": 150, "peaks": 5, "plateau": 0.5})",
          R"({"shape": "skyline", "color": "#4b4650", "baseY": -40, "height": 170, "rubble": 20})"}) {
        SCOPED_TRACE(layer);
        std::string problem;
        const StageLayerArt art = *Build(layer, problem);
        float startY = 0.0f;
        float endY = 0.0f;
        bool startFound = false;
        bool endFound = false;
        // The last filled piece touching x = 0 and the last touching x = period: the topmost outline.
        for (const StageTriangle& tri : art.triangles) {
            for (const Vec2& p : tri.points) {
                // Keeps the highest corner on the tile's edge, whatever order the triangles come
                // in. The comparisons with 0 and repeatWidth are exact, so the builder has to put
                // its edge corners on those very values.
                if (p.x == 0.0f && (!startFound || p.y > startY)) startY = p.y, startFound = true;
                if (p.x == art.repeatWidth && (!endFound || p.y > endY)) endY = p.y, endFound = true;
            }
        }
        // Without this, an outline that touches neither edge would pass, as both heights would
        // still be 0.
        ASSERT_TRUE(startFound && endFound);
        EXPECT_FLOAT_EQ(startY, endY);
    }
}

TEST(StageLayerBuilderTest, ARingedDiscDrawsTheNearHalfOfItsRingOverTheBody) {
    std::string problem;
    const StageLayerArt art =
        *Build(R"({"shape": "disc", "x": 0, "y": 0, "radius": 20, "color": "#6d5cc9", "ring": "#b9a9ff"})", problem);
    // The ring reaches out to 2.1 radii; the body stays within one.
    std::size_t lastFarRing = 0;
    std::size_t firstBody = art.triangles.size();
    std::size_t firstNearRing = art.triangles.size();
    for (std::size_t i = 0; i < art.triangles.size(); ++i) {
        const StageTriangle& tri = art.triangles[i];
        float reach = 0.0f;
        float lowest = 1e9f;
        for (const Vec2& p : tri.points) {
            reach = std::fmax(reach, std::fabs(p.x));
            lowest = std::fmin(lowest, p.y);
        }
        // With radius 20 the ring extends to 42, so a reach over 40 picks the pieces near its left
        // and right tips. Body pieces are opaque and stay within 20 of the centre in x. Anything
        // between the two counts as neither.
        const bool ring = reach > 40.0f && std::fabs(lowest) < 20.0f * 0.5f;
        const bool body = tri.colors[0].a == 1.0f && reach <= 20.0f + 1e-3f;
        // The far half is overwritten until its last index remains, while the near half keeps its
        // first. A ring piece whose lowest corner is at -0.5 is too close to the split and joins
        // neither group.
        if (ring && lowest >= -1e-3f) lastFarRing = i;
        if (ring && lowest < -1.0f && firstNearRing == art.triangles.size()) firstNearRing = i;
        if (body && firstBody == art.triangles.size()) firstBody = i;
    }
    ASSERT_LT(firstBody, art.triangles.size());
    ASSERT_LT(firstNearRing, art.triangles.size());
    EXPECT_LT(lastFarRing, firstBody) << "the far half passes behind";
    EXPECT_GT(firstNearRing, firstBody) << "the near half passes in front";
}

TEST(StageArtWriterTest, ClosedRingsAndFansEndExactlyWhereTheyStart) {
    std::vector<StageTriangle> triangles;
    StageArtWriter art(triangles);
    // The start and end arguments, 0.01 and 1.01, are one full turn apart, so the ring closes.
    // Sine and cosine of the two need not round alike in float, so rounding is tested as well as
    // shape.
    art.Ring({3, 4}, {10, 6}, {20, 12}, 48, Color::White(), Color::Clear(), 0.01f, 1.01f);
    const StageTriangle& first = triangles.front();
    // Each segment adds two triangles, so the last pair starts at size() - 2. Its first triangle
    // holds both end corners, while the starting ones are spread over triangles 0 and 1.
    const StageTriangle& last = triangles[triangles.size() - 2];
    EXPECT_EQ(last.points[1], first.points[0]) << "inner edge";
    EXPECT_EQ(last.points[2], triangles[1].points[2]) << "outer edge";

    // The writer goes on appending to this same vector, so clearing it lets front() and back()
    // mean the fan alone.
    triangles.clear();
    art.Fan({0, 0}, {5, 5}, 6, {1, 1}, Color::White(), Color::White());
    EXPECT_EQ(triangles.back().points[2], triangles.front().points[1]);
    for (const StageTriangle& tri : triangles) EXPECT_EQ(tri.points[0], Vec2(1, 1)) << "every piece meets at the hub";
}

TEST(StageArtWriterTest, LitPolygonsAreBrightTowardsTheLightAndDarkAway) {
    std::vector<StageTriangle> triangles;
    StageArtWriter art(triangles);
    const std::vector<Vec2> rim{{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    // The rim runs right, top, left, bottom, giving one triangle per edge with the hub at corner
    // 0, rim[i] at 1 and the next rim point at 2. Triangle 0 thus has the right point in colors[1]
    // and the top in colors[2]. The right point faces (1, 0), at right angles to the light (0, 1),
    // so it lands midway between white and black: 0.5.
    art.LitPolygon({0, 0}, rim, {0, 0}, {0, 1}, Color::White(), Color::White(), Color::Black());
    ASSERT_EQ(triangles.size(), 4u);
    EXPECT_EQ(triangles[0].colors[2], Color::White()) << "the top faces the light";
    EXPECT_EQ(triangles[2].colors[2], Color::Black()) << "the bottom faces away";
    EXPECT_NEAR(triangles[0].colors[1].r, 0.5f, 1e-5f) << "the sides are half lit";
}

}  // namespace
}  // namespace aura

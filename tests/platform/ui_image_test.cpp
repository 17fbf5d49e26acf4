// Image geometry: fills, procedural shapes, 9-slices, sprites and the grey look, as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_library.hpp"
#include "platform/ui_test_support.hpp"
#include "support/recording_renderer.hpp"

namespace platform {
namespace {

using ui_testing::DistinctLayoutPoints;
using testing_support::RecordingRenderer;
using ui_testing::UiWorld;

// Places images on a canvas, runs a frame and compares what the recording renderer received with
// shapes worked out by hand. Apart from the native size check, the tests set fields on an image,
// call Draw and read vertices, colours, UVs, indices or texture ids from the recorded calls.
// Expected positions are in layout space, where y runs up, while recorded vertices run down, so
// checks on y flip it with the canvas height of 720. The renderer's draw list is shared by
// successive frames, so a recorded call has to be read before the next Draw.
void ExpectPoints(const std::vector<Vec2>& actual, std::vector<Vec2> expected, const std::string& label) {
    // Just the expected points are sorted here, so the actual ones must already come ordered by x,
    // then y. The x tolerance keeps points on one vertical edge together when float noise
    // separates them.
    std::sort(expected.begin(), expected.end(), [](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) > 1e-3f ? a.x < b.x : a.y < b.y;
    });
    // A failed ASSERT leaves this helper but not the calling test; it is here so that the loop
    // never indexes past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-2f) << label << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-2f) << label << " point " << i;
    }
}

// The tolerance of 1e-4 is far below one 8-bit colour step (1/255, about 0.004), so a channel that
// is off by a single step still fails.
void ExpectColor(Color actual, Color expected, const std::string& label = {}) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << label;
}

// GoogleTest builds a new fixture for each test, so images and settings do not leak from one test
// into the next.
class UiImageTest : public ::testing::Test {
protected:
    /// An image at layout (x, y, w, h) on its own canvas.
    Image* Place(Rect r) { return world.Panel(canvas, "Image", Alignment::BottomLeft, {r.x, r.y}, {r.w, r.h}); }
    // Returns a reference to the renderer's own list, not a copy. The next call changes what it
    // refers to, so values needed later must be copied out first.
    const std::vector<RecordingRenderer::DrawCall>& Draw() {
        world.Frame();
        return world.renderer->draws;
    }

    // Must stay declared before canvas, whose initializer calls into it; members are initialized
    // in declaration order.
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
};

// One fill setting with the outline it should leave. The points may be listed in any order because
// ExpectPoints sorts them.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    // Matters to the radial cases; the linear ones all pass true.
    bool clockwise;
    float amount;
    std::vector<Vec2> points;  ///< layout space; the image covers (100,100)-(200,200)
};

// Horizontal and vertical cases keep a strip: 0.6 of a height of 100 from the top leaves y from
// 140 to 200. Radial cases sweep around the centre (150,150): an eighth clockwise from the right
// turns 45 degrees, from (200,150) to the corner (200,100). The half sweep also lists (100,150),
// the edge midpoint it passes, whereas the full fill has the four corners and no centre point.
const std::vector<FillCase>& FillCases() {
    static const std::vector<FillCase> cases = {
        {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f,
         {{100, 100}, {125, 100}, {125, 200}, {100, 200}}},
        {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f,
         {{175, 100}, {200, 100}, {200, 200}, {175, 200}}},
        {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f,
         {{100, 100}, {200, 100}, {200, 160}, {100, 160}}},
        {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.6f,
         {{100, 140}, {200, 140}, {200, 200}, {100, 200}}},
        {"radial quarter clockwise from the top", FillMethod::Radial360, FillOrigin::Top, true, 0.25f,
         {{150, 150}, {150, 200}, {200, 200}, {200, 150}}},
        {"radial quarter counter-clockwise from the top", FillMethod::Radial360, FillOrigin::Top, false, 0.25f,
         {{150, 150}, {150, 200}, {100, 200}, {100, 150}}},
        {"radial eighth clockwise from the right", FillMethod::Radial360, FillOrigin::Right, true, 0.125f,
         {{150, 150}, {200, 150}, {200, 100}}},
        {"radial half clockwise from the bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f,
         {{150, 150}, {150, 100}, {100, 100}, {100, 150}, {100, 200}, {150, 200}}},
        {"full", FillMethod::Radial360, FillOrigin::Top, true, 1.0f, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}},
    };
    return cases;
}

// A single image is reconfigured for each case, so this also shows that a changed fill setting
// takes effect on the next frame.
TEST_F(UiImageTest, FillsCutTheShapeAsTheirMethodSays) {
    Image* image = Place({100, 100, 100, 100});
    image->type = ImageType::Filled;
    for (const FillCase& c : FillCases()) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        const auto& calls = Draw();
        // Demanding exactly one call on each pass also proves that the list holds the latest frame
        // alone, and it guards the calls[0] below.
        ASSERT_EQ(calls.size(), 1u) << c.name;
        ExpectPoints(DistinctLayoutPoints(calls[0], 720), c.points, c.name);
    }
}

// Sets no fill method, so it runs with the image's default one. An amount of 0.1 should cover 2000
// of the 20000 square units.
TEST_F(UiImageTest, LinearFillsCoverTheirShareOfTheArea) {
    Image* image = Place({100, 100, 200, 100});
    image->type = ImageType::Filled;
    for (const float amount : {0.1f, 0.5f, 0.9f}) {
        image->fillAmount = amount;
        EXPECT_NEAR(Draw()[0].CoveredArea(), 200 * 100 * amount, 0.5f) << amount;
    }
    // An empty fill must leave no draw call at all, not a call with zero area.
    image->fillAmount = 0.0f;
    EXPECT_TRUE(Draw().empty());
    image->fillAmount = -3.0f;  // clamped, like every fill amount
    EXPECT_TRUE(Draw().empty());
}

// A quarter from the top must lie right of and above the centre (150,150). The direction is not
// set, so the test relies on clockwise being the default.
TEST_F(UiImageTest, RadialFillOfARoundedPanelStaysInsideTheRounding) {
    Image* image = Place({100, 100, 100, 100});
    image->cornerRadius = 20;
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = 0.25f;
    image->fillOrigin = FillOrigin::Top;
    const auto points = DistinctLayoutPoints(Draw()[0], 720);
    for (const Vec2& p : points) {
        EXPECT_GE(p.x, 150 - 1e-3f);
        EXPECT_GE(p.y, 150 - 1e-3f);
        // The top-right corner is cut by its arc of radius 20 around (180, 180).
        if (p.x > 180 && p.y > 180) {
            EXPECT_LE(Distance(p, {180, 180}), 20 + 1e-3f);
        }
    }
    // A 20 by 20 corner square (400) keeps a quarter disc of 100 pi, about 314, so rounding
    // removes about 86 and leaves about 2414 of 2500.
    const float roundedQuarter = 50 * 50 - (400 - kPi * 100);  // the quarter loses one corner's rounding
    EXPECT_NEAR(Draw()[0].CoveredArea(), roundedQuarter, 5.0f);
}

TEST_F(UiImageTest, RoundedPanelsWithGradientBorderAndShadowDrawInOneCall) {
    Image* image = Place({100, 100, 200, 100});
    image->color = Color::Hex(0x808080);
    image->cornerRadius = 12;
    image->gradient = true;
    image->gradientTop = Color::White();
    image->gradientBottom = Color(0.5f, 0.5f, 0.5f);
    image->borderWidth = 3;
    image->borderColor = Color::Hex(0xFFCC00);
    image->shadow = true;

    const auto& calls = Draw();
    ASSERT_EQ(calls.size(), 1u);  // nothing textured: shadow, body and border share one call
    const auto& vertices = calls[0].vertices;
    // The shadow comes first, so the panel covers it: dropped by its offset, in its own colour.
    const float firstY = 720 - vertices.front().position.y;
    EXPECT_GE(firstY, 100 + image->shadowOffset.y - 1e-3f);
    EXPECT_LE(firstY, 200 + image->shadowOffset.y + 1e-3f);
    ExpectColor(vertices.front().color, image->shadowColor);

    // Body vertices carry the image colour multiplied by the gradient colour. A tint other than
    // white makes the check fail if either factor is dropped.
    const Color top = image->color * image->gradientTop;
    const Color bottom = image->color * image->gradientBottom;
    bool sawTop = false;
    bool sawBottom = false;
    bool sawBorder = false;
    for (const Vertex& v : vertices) {
        const float y = 720 - v.position.y;
        // Border vertices carry the border colour unchanged, so an exact match picks them out.
        // They must stay within x 100 to 300, meaning that the border grows inwards, and they skip
        // the gradient checks.
        if (v.color == image->borderColor) {
            sawBorder = true;
            EXPECT_GE(v.position.x, 100 - 1e-3f);
            EXPECT_LE(v.position.x, 300 + 1e-3f);
            continue;
        }
        // Looks for body vertices on the outer edges y = 200 and y = 100, so the body has to reach
        // the full rectangle beneath the border. Shadow vertices do not count, as their colour
        // differs.
        if (std::fabs(y - 200) < 1e-3f && v.color == top) sawTop = true;
        if (std::fabs(y - 100) < 1e-3f && v.color == bottom) sawBottom = true;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
    EXPECT_TRUE(sawBorder);
}

// Four corner squares lose (4 - pi) * 10 * 10, about 86 square units. A panel left square would
// miss the expected area by that much, well beyond the tolerance of 10.
TEST_F(UiImageTest, RoundingRemovesTheCorners) {
    Image* image = Place({100, 100, 200, 100});
    image->cornerRadius = 10;
    const auto& call = Draw()[0];
    // Arcs are polygons, so a little less than the true rounded area.
    EXPECT_NEAR(call.CoveredArea(), 200 * 100 - (4 - kPi) * 100, 10.0f);
    for (const Vec2& p : DistinctLayoutPoints(call, 720)) {
        EXPECT_FALSE(std::fabs(p.x - 100) < 1e-3f && std::fabs(p.y - 100) < 1e-3f) << "sharp corner left";
    }
}

// Where two arcs meet on a zero-length edge the outline repeats a point; a flat triangle there is drawn
// by the software rasterizer as a line through a translucent shape.
TEST_F(UiImageTest, FullyRoundedShapesDrawNoFlatTriangle) {
    // Areas are worked out by hand: the pill is a disc of radius 30 plus a 180 by 60 middle. The
    // last shape asks for radius 70 on a side of 80, so the radius must be limited to 40, half the
    // side.
    struct Shape {
        const char* name;
        Rect rect;
        float radius;
        float area;
    };
    for (const Shape& shape : {Shape{"disc", {100, 100, 100, 100}, 50, kPi * 50 * 50},
                               Shape{"pill", {100, 100, 240, 60}, 30, kPi * 30 * 30 + 180 * 60},
                               Shape{"over-rounded disc", {100, 100, 80, 80}, 70, kPi * 40 * 40}}) {
        world.renderer->draws.clear();
        Image* image = Place(shape.rect);
        image->color = Color(1, 1, 1, 0.5f);
        image->cornerRadius = shape.radius;
        const auto& call = Draw()[0];
        ASSERT_FALSE(call.indices.empty()) << shape.name;
        for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
            const Vec2 a = call.vertices[static_cast<size_t>(call.indices[i])].position;
            const Vec2 b = call.vertices[static_cast<size_t>(call.indices[i + 1])].position;
            const Vec2 c = call.vertices[static_cast<size_t>(call.indices[i + 2])].position;
            // The cross product is twice the triangle's area, and taking its absolute value makes
            // the winding order irrelevant.
            EXPECT_GT(std::fabs(Cross(b - a, c - a)), 1e-2f) << shape.name << " triangle " << i / 3;
        }
        // The 2% margin allows for arcs made of straight segments.
        EXPECT_NEAR(call.CoveredArea(), shape.area, 0.02f * shape.area) << shape.name << ": covered once, no gap";
        // All shapes share one canvas, so the finished one is hidden; otherwise the next pass
        // could find it as the first draw call.
        image->gameObject().SetActive(false);
    }
}

TEST_F(UiImageTest, ACanvasGroupFadesEverythingBelowIt) {
    Image* image = Place({100, 100, 100, 100});
    image->color = Color(1, 0, 0, 0.8f);
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    image->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_NEAR(Draw()[0].vertices[0].color.a, 0.8f * 0.25f, 1e-5f);
}

TEST_F(UiImageTest, SpritesDrawWithTheirTextureAndUvRect) {
    Image* image = Place({100, 100, 200, 100});
    image->sprite = Sprite::FromTexture(42, {64, 32}, "Atlas/Coin", {0.5f, 0.0f, 0.5f, 0.5f});
    image->shadow = true;
    const auto& calls = Draw();
    // Calls with different textures cannot be merged, so the shadow gets its own call and must
    // come first to lie underneath.
    ASSERT_EQ(calls.size(), 2u);  // the untextured shadow, then the textured body
    EXPECT_EQ(calls[0].texture, kNoTexture);
    EXPECT_EQ(calls[1].texture, 42u);
    for (const Vertex& v : calls[1].vertices) {
        const float y = 720 - v.position.y;
        // The UV rect covers u from 0.5 to 1 and v from 0 to 0.5. Body vertices sit at x 100 or
        // 300 and y 100 or 200, so 150 separates the sides.
        EXPECT_NEAR(v.uv.x, v.position.x < 150 ? 0.5f : 1.0f, 1e-4f);
        EXPECT_NEAR(v.uv.y, y < 150 ? 0.5f : 0.0f, 1e-4f);  // texture rows run down
    }
}

// A 200 by 100 sprite fits a 100 by 100 area at half scale, giving 100 by 50 with 25 units free
// above and below.
TEST_F(UiImageTest, PreserveAspectCentresTheSprite) {
    Image* image = Place({100, 100, 100, 100});
    image->sprite = Sprite::FromTexture(7, {200, 100}, "Wide");
    image->preserveAspect = true;
    ExpectPoints(DistinctLayoutPoints(Draw()[0], 720), {{100, 125}, {200, 125}, {200, 175}, {100, 175}}, "fit");
}

// Borders of 10 keep their size on screen, cutting x at 110 and 190, while in the 30 pixel texture
// they cut u at 1/3 and 2/3.
TEST_F(UiImageTest, SlicedKeepsItsBordersAndStretchesTheMiddle) {
    Image* image = Place({100, 100, 100, 60});
    image->type = ImageType::Sliced;
    image->sprite = Sprite::FromTexture(9, {30, 30}, "Frame", {0, 0, 1, 1}, {10, 10, 10, 10});
    const auto& call = Draw()[0];
    EXPECT_EQ(call.indices.size(), 9u * 6u);
    std::vector<float> xs;
    std::vector<float> us;
    for (const Vertex& v : call.vertices) {
        xs.push_back(v.position.x);
        us.push_back(v.uv.x);
    }
    for (const float x : {100.f, 110.f, 190.f, 200.f}) {
        EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [x](float a) { return std::fabs(a - x) < 1e-3f; })) << x;
    }
    for (const float u : {0.f, 1.f / 3, 2.f / 3, 1.f}) {
        EXPECT_TRUE(std::any_of(us.begin(), us.end(), [u](float a) { return std::fabs(a - u) < 1e-4f; })) << u;
    }
    image->fillCenter = false;
    // Leaving out the middle cell takes away one of nine quads, or six indices.
    EXPECT_EQ(Draw()[0].indices.size(), 8u * 6u);
    // Narrower than its borders: they shrink together instead of overlapping.
    image->rectTransform()->sizeDelta = {10, 60};
    for (const Vertex& v : Draw()[0].vertices) {
        EXPECT_GE(v.position.x, 100 - 1e-3f);
        EXPECT_LE(v.position.x, 110 + 1e-3f);
    }
}

TEST_F(UiImageTest, GrayscaleGreysSolidShapesAndUsesAGreyTexture) {
    Image* image = Place({100, 100, 100, 100});
    image->color = Color(1, 0, 0, 1);
    const Material greyMaterial{.grayscale = true};
    image->material = &greyMaterial;
    // The colour is copied because later frames replace the recorded vertices.
    const Color grey = Draw()[0].vertices[0].color;
    EXPECT_NEAR(grey.r, 0.299f, 1e-4f);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);

    // Built on the world's renderer, so the textures it creates can be looked up in the renderer's
    // live map.
    SpriteLibrary library(*world.renderer);
    SpriteDefinition locked;
    locked.width = 2;
    locked.height = 1;
    // Two RGBA pixels, one red and one blue, whose grey values differ enough to tell the channel
    // weights apart.
    locked.paint = [](int, int) { return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}; };
    library.Register("Icons/Locked", locked);
    image->sprite = library.Get("Icons/Locked");
    image->color = Color::White();
    const TextureId drawn = Draw()[0].texture;
    ASSERT_NE(drawn, kNoTexture);
    const auto& pixels = world.renderer->live.at(drawn);
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_EQ(pixels[0], 76);  // 0.299 of full red
    EXPECT_EQ(pixels[4], 29);  // 0.114 of full blue
    EXPECT_EQ(library.LiveTextureCount(), 1);  // the colour texture was never needed
    // Going back to colour needs a second texture, which joins the grey one instead of replacing
    // it.
    image->material = nullptr;
    EXPECT_NE(Draw()[0].texture, drawn);
    EXPECT_EQ(library.LiveTextureCount(), 2);
    // The image belongs to the fixture and outlives the local library, so it gives up the sprite
    // before the library is destroyed.
    image->sprite = {};
}

// The image is anchored to a single point, so its size delta is its size and can be compared with
// the sprite's pixels directly.
TEST_F(UiImageTest, SetNativeSizeTakesTheSpritePixels) {
    Image* image = Place({0, 0, 10, 10});
    image->sprite = Sprite::FromTexture(3, {48, 24}, "Badge");
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta, (Vec2{48, 24}));
}

}  // namespace
}  // namespace platform

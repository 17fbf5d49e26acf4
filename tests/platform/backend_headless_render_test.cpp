// The SDL renderer as the headless backend runs it: drawn into memory, saved as PNG and read back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using Rgba = std::array<int, 4>;

// Decoded pixels, tightly packed as four bytes each in R, G, B, A order, with rows of width * 4
// bytes and no padding. A failed load leaves it 0 x 0 with an empty vector.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Does no bounds check, so the caller must keep x and y inside the image. In a 1280-wide
    // image, (2, 1) is pixel 1282 and starts at byte 5128.
    Rgba At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    /// Pixels in [x0,x1) x [y0,y1) that differ from `background` in any colour channel.
    int CountDifferent(int x0, int y0, int x1, int y1, Rgba background) const {
        // Alpha is left out of the comparison. An empty range, where x0 >= x1 or y0 >= y1, gives
        // 0, so tests that expect 0 depend on a region that really spans pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba p = At(x, y);
                if (p[0] != background[0] || p[1] != background[1] || p[2] != background[2]) ++n;
            }
        }
        return n;
    }
};

// Both failure paths return the empty image instead of failing the test here, so a caller that
// checks width and height first gets a clear message.
Image LoadPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return image;
    // RGBA32 names a byte order, not an integer layout, so the bytes read R, G, B, A on any
    // machine whatever format the PNG was decoded to.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the decoded one can go now; freeing it before the
    // null check covers the failure path too.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad a row: `pitch` is the distance between rows in the
        // surface, while the vector's rows are exactly w * 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

// Compares red, green and blue only. The alpha written in the expected values is for reading and
// is never checked.
void ExpectNear(Rgba actual, Rgba expected, int tolerance, const char* what) {
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(actual[c], expected[c], tolerance) << what << " channel " << c;
    }
}

// Corners run clockwise from the top left and the two triangles share the diagonal from corner 0
// to corner 2. `uv` is an origin and a size, like `box`, so {0.5, 0, 0.5, 0.5} picks the top-right
// quarter of a texture.
void DrawQuad(Renderer& r, Rect box, Color color, BlendMode blend = BlendMode::Alpha, TextureId texture = kNoTexture,
              Rect uv = {0, 0, 1, 1}) {
    const Vertex v[4] = {
        {{box.x, box.y}, color, {uv.x, uv.y}},
        {{box.x + box.w, box.y}, color, {uv.x + uv.w, uv.y}},
        {{box.x + box.w, box.y + box.h}, color, {uv.x + uv.w, uv.y + uv.h}},
        {{box.x, box.y + box.h}, color, {uv.x, uv.y + uv.h}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(v, 4, indices, 6, texture, blend);
}

class BackendHeadlessRender : public ::testing::Test {
protected:
    // The variable belongs to the whole process and stays set after the test. It has to be in
    // place before SDL's video starts, because SDL reads it then.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    std::string TempPng(const std::string& name) const {
        // The running test's name goes into the path so that tests running at the same time in
        // separate processes do not overwrite each other's files; `name` separates several
        // captures within one test.
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return ::testing::TempDir() + "aura_" + info->name() + "_" + name + ".png";
    }

    // Goes through a real file, so the PNG writer is tested along with the drawing. A failed save
    // is recorded as a test failure, yet the function still returns whatever LoadPng makes of the
    // path.
    Image Capture(Renderer& r, const std::string& name = "frame") {
        const std::string path = TempPng(name);
        EXPECT_TRUE(r.SavePng(path));
        Image image = LoadPng(path);
        std::remove(path.c_str());
        return image;
    }

    testing_support::LogCapture log_;
};

TEST_F(BackendHeadlessRender, TriangleKeepsItsColourAndTextMarksItsBox) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    r.BeginFrame(Color::Black());
    const Color red{1, 0, 0, 1};
    const Vertex tri[3] = {{{100, 100}, red, {}}, {{300, 100}, red, {}}, {{200, 300}, red, {}}};
    // With no index array the three vertices form the triangle in the order given.
    r.DrawTriangles(tri, 3, nullptr, 0, kNoTexture, BlendMode::Alpha);
    TextStyle style;
    style.pixelSize = 48;
    r.DrawText("Aura 42", style, {600, 300}, 0.0f, TextAlign::Left);
    const Vec2 box = r.MeasureText("Aura 42", style);

    const Image image = Capture(r);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    // At y = 150 the triangle spans x from 125 to 275. The next probe, (120, 250), lies inside its
    // bounding box but left of the slanted edge, which is at x = 175 there, so a filled box would
    // be caught.
    ExpectNear(image.At(200, 150), {255, 0, 0, 255}, 1, "inside the triangle");
    ExpectNear(image.At(120, 250), {0, 0, 0, 255}, 0, "outside the triangle");
    EXPECT_GT(box.x, 100.0f);
    EXPECT_GT(box.y, 40.0f);
    // MeasureText answers in canvas units. At 1280x720 one canvas unit is one output pixel, so the
    // box can be used directly as pixel bounds.
    const int x1 = 600 + static_cast<int>(box.x);
    const int y1 = 300 + static_cast<int>(box.y);
    EXPECT_GT(image.CountDifferent(600, 300, x1, y1, {0, 0, 0, 255}), 200);
    EXPECT_EQ(image.CountDifferent(x1 + 2, 290, x1 + 200, y1 + 10, {0, 0, 0, 255}), 0) << "text spilled past its box";
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(BackendHeadlessRender, BlendModesMixWithTheBackground) {
    struct Case {
        const char* name;
        BlendMode blend;
        Color color;
        int expected;  ///< every channel, over a 0.2 grey background
    };
    // Alpha gives colour * a + background * (1 - a): for "alpha half", 0.5 + 0.1 = 0.6, or 153.
    // Additive keeps the whole background and adds colour * a: for "additive half", 0.2 + 0.25 =
    // 0.45, or 115. The last case would reach 1.2 and must stop at 255 rather than wrap.
    const Case cases[] = {
        {"alpha opaque", BlendMode::Alpha, {0.5f, 0.5f, 0.5f, 1.0f}, 128},
        {"alpha half", BlendMode::Alpha, {1.0f, 1.0f, 1.0f, 0.5f}, 153},
        {"additive opaque", BlendMode::Additive, {0.5f, 0.5f, 0.5f, 1.0f}, 179},
        {"additive half", BlendMode::Additive, {0.5f, 0.5f, 0.5f, 0.5f}, 115},
        {"additive saturates", BlendMode::Additive, {1, 1, 1, 1}, 255},
    };
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.BeginFrame({0.2f, 0.2f, 0.2f, 1.0f});
        DrawQuad(r, {100, 100, 100, 100}, c.color, c.blend);
        const Image image = Capture(r);
        ExpectNear(image.At(150, 150), {c.expected, c.expected, c.expected, 255}, 2, "inside the quad");
        ExpectNear(image.At(50, 50), {51, 51, 51, 255}, 1, "untouched background");
    }
}

TEST_F(BackendHeadlessRender, ClipRestrictsDrawingUntilLiftedAndEachFrameStartsUnclipped) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    r.BeginFrame(Color::Black());
    // The fractional left edge shows the rounding: 100.4 to 150.4 grows outwards to 100 to 151, so
    // columns 100 to 150 are drawn and 151 is the first one left black.
    r.SetClip(Rect{100.4f, 100.0f, 50.0f, 50.0f});
    DrawQuad(r, {0, 0, 1280, 720}, {0, 1, 0, 1});
    r.SetClip(std::nullopt);
    DrawQuad(r, {400, 400, 20, 20}, {0, 0, 1, 1});
    Image image = Capture(r, "clipped");
    ExpectNear(image.At(120, 120), {0, 255, 0, 255}, 0, "inside the clip");
    ExpectNear(image.At(100, 100), {0, 255, 0, 255}, 0, "the clip's rounded-out corner");
    ExpectNear(image.At(150, 120), {0, 255, 0, 255}, 0, "the clip's rounded-out right edge");
    ExpectNear(image.At(151, 120), {0, 0, 0, 255}, 0, "right of the clip");
    ExpectNear(image.At(120, 99), {0, 0, 0, 255}, 0, "above the clip");
    ExpectNear(image.At(410, 410), {0, 0, 255, 255}, 0, "after the clip is lifted");

    // Leaves a small clip set on purpose. Without a reset in BeginFrame the full-canvas quad would
    // only reach the 10x10 corner, and the centre pixel would stay black.
    r.SetClip(Rect{0, 0, 10, 10});
    r.BeginFrame(Color::Black());
    DrawQuad(r, {0, 0, 1280, 720}, {0, 1, 0, 1});
    image = Capture(r, "next_frame");
    ExpectNear(image.At(640, 360), {0, 255, 0, 255}, 0, "a new frame is unclipped");
}

TEST_F(BackendHeadlessRender, TexturesSampleByUvAndAreTintedByVertexColour) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    // Quadrants: red, green / blue, white.
    const std::uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureId tex = r.CreateTexture(2, 2, pixels);
    ASSERT_NE(tex, kNoTexture);
    EXPECT_EQ(r.LiveTextureCount(), 1);

    r.BeginFrame(Color::Black());
    // Each texel covers 100x100 pixels here, so the probes at 50 and 150 fall on texel centres.
    DrawQuad(r, {0, 0, 200, 200}, Color::White(), BlendMode::Alpha, tex);
    DrawQuad(r, {300, 0, 100, 100}, Color::White(), BlendMode::Alpha, tex, {0.5f, 0.0f, 0.5f, 0.5f});
    DrawQuad(r, {500, 0, 100, 100}, {1, 1, 0, 1}, BlendMode::Alpha, tex, {0.5f, 0.5f, 0.5f, 0.5f});
    const Image image = Capture(r);
    ExpectNear(image.At(50, 50), {255, 0, 0, 255}, 1, "top-left texel");
    ExpectNear(image.At(150, 50), {0, 255, 0, 255}, 1, "top-right texel");
    ExpectNear(image.At(50, 150), {0, 0, 255, 255}, 1, "bottom-left texel");
    ExpectNear(image.At(150, 150), {255, 255, 255, 255}, 1, "bottom-right texel");
    // The probes sit 10 pixels from the corners of the sub-range. A sampler that blended in
    // neighbouring texels would show red, blue or white there instead of pure green.
    ExpectNear(image.At(310, 10), {0, 255, 0, 255}, 1, "uv sub-range, near corner");
    ExpectNear(image.At(390, 90), {0, 255, 0, 255}, 1, "uv sub-range, far corner");
    ExpectNear(image.At(550, 50), {255, 255, 0, 255}, 1, "white texel tinted yellow");

    r.ReleaseTexture(tex);
    // The second release of the same id must change nothing; the count has to end at 0, not go
    // below it.
    r.ReleaseTexture(tex);
    EXPECT_EQ(r.LiveTextureCount(), 0);
}

TEST_F(BackendHeadlessRender, ReleasedTextureDrawsUntextured) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    const std::uint8_t red[4] = {255, 0, 0, 255};
    const TextureId stale = r.CreateTexture(1, 1, red);
    r.ReleaseTexture(stale);
    const TextureId fresh = r.CreateTexture(1, 1, red);
    EXPECT_NE(fresh, stale) << "ids must not be reused";
    r.BeginFrame(Color::Black());
    // Blue vertices make the outcomes differ: untextured gives blue, while sampling a red texel
    // would multiply blue by red and give black. The live red texture made just before would show
    // up that way if its id were mixed up with the old one.
    DrawQuad(r, {0, 0, 100, 100}, {0, 0, 1, 1}, BlendMode::Alpha, stale);
    ExpectNear(Capture(r).At(50, 50), {0, 0, 255, 255}, 0, "vertex colour only");
}

TEST_F(BackendHeadlessRender, BadTextureRequestsGiveNoTextureAndAnError) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_EQ(r.CreateTexture(0, 4, pixel), kNoTexture);
    EXPECT_EQ(r.CreateTexture(4, -1, pixel), kNoTexture);
    EXPECT_EQ(r.CreateTexture(1, 1, nullptr), kNoTexture);
    EXPECT_EQ(r.LiveTextureCount(), 0);
    // One error for each refused request: zero width, negative height and null pixels.
    EXPECT_EQ(log_.Count(LogLevel::Error), 3);
}

TEST_F(BackendHeadlessRender, CanvasIs720HighAndFillsTheOutput) {
    struct Case {
        int width;
        int height;
        float canvasWidth;
    };
    // Canvas width is 720 * width / height. The 2520x1080 output gives 1680, the same canvas as
    // 1680x720 at 1.5 times the pixels.
    const Case cases[] = {{1280, 720, 1280.0f}, {1680, 720, 1680.0f}, {2560, 1440, 1280.0f}, {2520, 1080, 1680.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        HeadlessBackend backend({c.width, c.height});
        Renderer& r = backend.GetRenderer();
        EXPECT_EQ(r.CanvasSize(), Vec2(c.canvasWidth, 720.0f)) << "before the surface exists";
        r.BeginFrame(Color::Black());
        EXPECT_EQ(r.CanvasSize(), Vec2(c.canvasWidth, 720.0f)) << "as the renderer sees it";
        // A bar along the canvas's right edge must land at the output's right edge.
        DrawQuad(r, {c.canvasWidth - 10.0f, 0, 10, 720}, {1, 1, 1, 1});
        const Image image = Capture(r);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        ExpectNear(image.At(c.width - 1, c.height - 1), {255, 255, 255, 255}, 0, "last output pixel");
        // Ten canvas units scaled to output pixels: 10 at height 720, 15 at 1080 and 20 at 1440,
        // so the bar starts at column 2505 in the 2520-wide output.
        const int barStart = c.width - 10 * c.height / 720;
        ExpectNear(image.At(barStart, c.height / 2), {255, 255, 255, 255}, 0, "the bar's first column");
        ExpectNear(image.At(barStart - 1, c.height / 2), {0, 0, 0, 255}, 0, "just left of the bar");
    }
}

TEST_F(BackendHeadlessRender, TextStaysSharpAtDoubleScale) {
    HeadlessBackend small({1280, 720});
    HeadlessBackend large({2560, 1440});
    TextStyle style;
    style.pixelSize = 30;
    const Vec2 a = small.GetRenderer().MeasureText("Round 1", style);
    const Vec2 b = large.GetRenderer().MeasureText("Round 1", style);
    // The same canvas box, rasterised from a font twice the size rather than stretched.
    EXPECT_NEAR(a.x, b.x, a.x * 0.06f);
    EXPECT_NEAR(a.y, b.y, a.y * 0.06f);
    Renderer& r = large.GetRenderer();
    r.BeginFrame(Color::Black());
    r.DrawText("Round 1", style, {100, 100}, 0.0f, TextAlign::Left);
    const Image image = Capture(r);
    int fullyLit = 0;
    // The text is placed at canvas (100, 100), which is pixel (200, 200) at double scale, and the
    // measured box doubles in the same way.
    for (int y = 200; y < 200 + static_cast<int>(b.y * 2); ++y) {
        for (int x = 200; x < 200 + static_cast<int>(b.x * 2); ++x) fullyLit += image.At(x, y)[0] == 255 ? 1 : 0;
    }
    EXPECT_GT(fullyLit, 300) << "glyph stems should be solid output pixels";
}

TEST_F(BackendHeadlessRender, AlignmentPlacesTextWithinWidth) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    TextStyle style;
    style.pixelSize = 32;
    const Vec2 box = r.MeasureText("KO", style);
    struct Case {
        TextAlign align;
        int expectedLeft;
    };
    // The free space is 600 - box.x: none of it goes before the text for left, half for center and
    // all of it for right. A box 50 wide would start at 100, 375 and 650.
    const Case cases[] = {{TextAlign::Left, 100}, {TextAlign::Center, 100 + static_cast<int>((600 - box.x) / 2)},
                          {TextAlign::Right, 100 + static_cast<int>(600 - box.x)}};
    for (const Case& c : cases) {
        r.BeginFrame(Color::Black());
        r.DrawText("KO", style, {100, 100}, 600.0f, c.align);
        const Image image = Capture(r, std::to_string(static_cast<int>(c.align)));
        // 1280 stands for "nothing lit yet" and also ends the scan at the first column with ink.
        // If no column has any, it stays 1280 and the check below fails.
        int left = 1280;
        for (int x = 0; x < 1280 && left == 1280; ++x) {
            if (image.CountDifferent(x, 100, x + 1, 100 + static_cast<int>(box.y), {0, 0, 0, 255}) > 0) left = x;
        }
        // Four pixels of slack, because a glyph's ink need not begin exactly at the edge of its
        // measured box.
        EXPECT_NEAR(left, c.expectedLeft, 4) << "align " << static_cast<int>(c.align);
    }
}

TEST_F(BackendHeadlessRender, MultiLineTextStacksLinesAndAlignsEach) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    TextStyle style;
    style.pixelSize = 32;
    const Vec2 one = r.MeasureText("WIDE LINE", style);
    const Vec2 two = r.MeasureText("WIDE LINE\nI", style);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_NEAR(two.y, one.y * 2.0f, 2.0f);

    r.BeginFrame(Color::Black());
    // With a width of 0 the lines align within the text's own box, whose width is that of the
    // longest line, so the short second line moves to x = 100 + one.x.
    r.DrawText("WIDE LINE\nI", style, {100, 100}, 0.0f, TextAlign::Right);
    const Image image = Capture(r);
    const int secondTop = 100 + static_cast<int>(one.y);
    const int secondBottom = 100 + static_cast<int>(two.y);
    const int right = 100 + static_cast<int>(one.x);
    EXPECT_GT(image.CountDifferent(right - 15, secondTop, right, secondBottom, {0, 0, 0, 255}), 20) << "I at the right";
    // Stops 30 pixels short of the right edge to leave room for the "I" itself; ink further left
    // would mean the second line was not aligned.
    EXPECT_EQ(image.CountDifferent(100, secondTop, right - 30, secondBottom, {0, 0, 0, 255}), 0)
        << "nothing at the left";
}

TEST_F(BackendHeadlessRender, OutlineIsDrawnBeneathTheFill) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    TextStyle style;
    style.pixelSize = 48;
    style.color = {1, 1, 1, 1};
    style.outlineWidth = 3.0f;
    style.outlineColor = {1, 0, 0, 1};
    const Vec2 box = r.MeasureText("H", style);
    r.BeginFrame(Color::Black());
    r.DrawText("H", style, {100, 100}, 0.0f, TextAlign::Left);
    const Image image = Capture(r);
    int red = 0;
    int white = 0;
    // Scans four pixels beyond the box on each side, since a 3-pixel outline may reach outside it.
    // Blended edge pixels that fit neither threshold are counted as neither.
    for (int y = 96; y < 104 + static_cast<int>(box.y); ++y) {
        for (int x = 96; x < 104 + static_cast<int>(box.x); ++x) {
            const Rgba p = image.At(x, y);
            red += p[0] > 200 && p[1] < 60 ? 1 : 0;
            white += p[0] > 240 && p[1] > 240 && p[2] > 240 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 100) << "outline ring";
    EXPECT_GT(white, 100) << "fill on top of the outline";
}

TEST_F(BackendHeadlessRender, TextCacheForgetsStringsNotDrawnForAFewHundredFrames) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        // The inner block ends the SdlRenderer before SDL_DestroyRenderer runs, since its cached
        // textures belong to that SDL renderer.
        SdlRenderer r(software);
        TextStyle style;
        style.pixelSize = 20;
        int peak = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            r.BeginFrame(Color::Black());
            // A new string each frame, as a running clock would produce; a cache that never
            // dropped entries would hold 1001 by the end.
            r.DrawText("Time " + std::to_string(frame), style, {10, 10}, 0.0f, TextAlign::Left);
            r.DrawText("PAUSED", style, {10, 40}, 0.0f, TextAlign::Left);
            peak = std::max(peak, r.CachedTextCount());
        }
        // Room for the strings of the last kTextKeepFrames frames, the current one and the
        // constant "PAUSED".
        EXPECT_LE(peak, SdlRenderer::kTextKeepFrames + 2);
        EXPECT_GT(peak, 100) << "recent strings should stay cached";
        EXPECT_EQ(r.LiveTextureCount(), 0) << "cached text is not a caller's texture";
        // Long enough for the last "Time" string to age out, while drawing "PAUSED" every frame
        // keeps that entry alive.
        for (int frame = 0; frame < SdlRenderer::kTextKeepFrames + 2; ++frame) {
            r.BeginFrame(Color::Black());
            r.DrawText("PAUSED", style, {10, 40}, 0.0f, TextAlign::Left);
        }
        EXPECT_EQ(r.CachedTextCount(), 1) << "only the text still drawn remains";
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

TEST_F(BackendHeadlessRender, WithoutAFontTextLogsOnceAndDrawsNothing) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        // One folder that does not exist and one that does, so the font search has to cope with
        // both and still come up empty.
        SdlRenderer r(software, {"/nonexistent/fonts", ::testing::TempDir()});
        TextStyle style;
        style.pixelSize = 40;
        style.outlineWidth = 2.0f;
        r.BeginFrame(Color::Black());
        for (int i = 0; i < 5; ++i) r.DrawText("FIGHT", style, {100, 100}, 0.0f, TextAlign::Left);
        const Vec2 box = r.MeasureText("FIGHT\n!", style);
        EXPECT_GT(box.x, 0.0f) << "layouts still get a box";
        EXPECT_GT(box.y, 40.0f);
        EXPECT_EQ(r.CachedTextCount(), 0);
        const Image image = Capture(r);
        EXPECT_EQ(image.CountDifferent(0, 0, 1280, 720, {0, 0, 0, 255}), 0);
    }
    // Five outlined draws and one measurement all meet the missing font, but the log must not fill
    // up at frame rate.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

TEST_F(BackendHeadlessRender, SavePngToAnUnwritablePathFailsWithAnError) {
    HeadlessBackend backend;
    Renderer& r = backend.GetRenderer();
    // Drawing first gives SavePng a frame to write, leaving the path as the only reason to fail.
    r.BeginFrame(Color::Black());
    EXPECT_FALSE(r.SavePng("/nonexistent/folder/shot.png"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
}

TEST_F(BackendHeadlessRender, BackendHasNoDevicesAndMakesItsSurfaceOnlyWhenDrawing) {
    HeadlessBackend backend({1680, 720});
    EXPECT_TRUE(backend.IsHeadless());
    EXPECT_EQ(backend.Audio(), nullptr);
    EXPECT_FALSE(backend.HasGamepad());
    backend.Rumble(1.0f, 1.0f, 100);
    std::vector<InputEvent> events;
    backend.PollEvents(events);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(backend.OpenUrl("https://example.invalid/store"));
    EXPECT_NE(log_.Last().find("https://example.invalid/store"), std::string::npos) << log_.Last();

    EXPECT_EQ(backend.GetRenderer().CanvasSize(), Vec2(1680.0f, 720.0f));
    EXPECT_EQ(backend.GetRenderer().LiveTextureCount(), 0);
    // Id 7 was never created. Releasing it, like the two queries before it, must not bring the
    // surface into being; BeginFrame is what does that.
    backend.GetRenderer().ReleaseTexture(7);
    EXPECT_FALSE(backend.GetHeadlessRenderer().IsCreated());
    backend.GetRenderer().BeginFrame(Color::Black());
    EXPECT_TRUE(backend.GetHeadlessRenderer().IsCreated());

    const double t0 = backend.MonotonicSeconds();
    backend.SleepSeconds(0.002);
    EXPECT_GE(backend.MonotonicSeconds() - t0, 0.002);
    // A zero mask means the video subsystem was never started, so drawing needs neither a display
    // nor a video driver.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless must leave SDL's video alone";
}

}  // namespace
}  // namespace platform

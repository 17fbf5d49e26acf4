/*
 * Draws small triangle lists into a 16 by 16 in-memory image and checks the resulting pixels for
 * coverage, blending, gradients, channel layout, clipping and bad input. Canvas owns the pixels
 * and builds a new TriangleRasterizer for every Draw, so changes to its buffer's channel shifts
 * take effect on the next call. Quad supplies rectangles as two triangles with a common diagonal,
 * which makes gaps and double blending along that edge visible in the pixel counts.
 */
#include "platform/render/triangle_rasterizer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
namespace {

/// A small ARGB buffer cleared to one colour, with per-channel reads.
struct Canvas {
    static constexpr int kSize = 16;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, 0xFF000000u);
    // Points into pixels, so it has to be declared after that vector. A copied Canvas would still
    // draw into the original's storage.
    PixelBuffer buffer{pixels.data(), kSize, kSize, kSize};

    // Refills with the same number of elements, so the storage stays where it is and the pointer
    // already held by buffer remains valid.
    explicit Canvas(std::uint32_t clear = 0xFF000000u) { pixels.assign(pixels.size(), clear); }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSize + x)]; }
    // Takes the shift as an argument so that a test can read the same channel from two layouts.
    // Red, Blue and Alpha use the buffer's current shifts.
    int Channel(int x, int y, int shift) const { return static_cast<int>((At(x, y) >> shift) & 0xFFu); }
    int Red(int x, int y) const { return Channel(x, y, buffer.redShift); }
    int Blue(int x, int y) const { return Channel(x, y, buffer.blueShift); }
    int Alpha(int x, int y) const { return Channel(x, y, buffer.alphaShift); }

    void Draw(const std::vector<Vertex>& vertices, BlendMode blend = BlendMode::Alpha, float scale = 1.0f,
              PixelRect clip = {0, 0, kSize, kSize}) {
        // A null index list with count 0 means that the vertices are taken in order, three to a
        // triangle.
        TriangleRasterizer(buffer, clip, scale)
            .Draw(vertices.data(), static_cast<int>(vertices.size()), nullptr, 0, blend);
    }
};

/// Two triangles sharing the diagonal of the rectangle [x0, x1) x [y0, y1).
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, Color color) {
    // The first three vertices form the upper right half and the last three the lower left, both
    // wound the same way. The index test below relies on this order.
    return {{{x0, y0}, color, {}}, {{x1, y0}, color, {}}, {{x1, y1}, color, {}},
            {{x0, y0}, color, {}}, {{x1, y1}, color, {}}, {{x0, y1}, color, {}}};
}

int CountWhere(const Canvas& canvas, std::uint32_t value, bool equal) {
    int n = 0;
    // With equal set to false the comparison flips and the pixels that differ from the value are
    // counted.
    for (std::uint32_t p : canvas.pixels) n += (p == value) == equal ? 1 : 0;
    return n;
}

TEST(RenderTriangleRasterizer, CoversExactlyThePixelsWhoseCentresAreInside) {
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        int expected;
    };
    // Pixel centres lie at n + 0.5. The span 1.6 to 5.6 holds the centres 2.5, 3.5, 4.5 and 5.5,
    // and 2.6 to 5.6 holds three, giving 4 * 3 pixels. Between 3.1 and 3.4 there is no centre, so
    // nothing is drawn however tall the shape is.
    const Case cases[] = {
        {"on pixel edges", 2, 2, 6, 6, 16},
        {"centres just inside", 1.6f, 2.6f, 5.6f, 5.6f, 4 * 3},
        {"thinner than a pixel between centres", 3.1f, 3.1f, 3.4f, 9.0f, 0},
        {"whole buffer and beyond", -40, -40, 90, 90, Canvas::kSize * Canvas::kSize},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.Draw(Quad(c.x0, c.y0, c.x1, c.y1, Color::White()));
        EXPECT_EQ(CountWhere(canvas, 0xFFFFFFFFu, true), c.expected) << c.name;
    }
}

TEST(RenderTriangleRasterizer, SharedEdgesBlendOncePerPixel) {
    // A translucent quad and a fan disc: a pixel on a shared edge blended twice would come out brighter.
    Canvas quad;
    // Half white over black gives 128, or 0x80, after one blend and about 192 after two. If as
    // many pixels hold 0x80 as have changed at all, none was blended twice. The quad covers 13
    // columns and 9 rows of centres, 117 pixels, so the lower limit of 100 also catches missing
    // areas.
    quad.Draw(Quad(1.3f, 2.7f, 13.9f, 12.2f, Color(1, 1, 1, 0.5f)));
    EXPECT_EQ(CountWhere(quad, 0xFF000000u, false), CountWhere(quad, 0xFF808080u, true));
    EXPECT_GT(CountWhere(quad, 0xFF808080u, true), 100);

    Canvas disc;
    std::vector<Vertex> fan;
    constexpr int kSlices = 23;
    const Color glow(1, 1, 1, 0.2f);
    for (int i = 0; i < kSlices; ++i) {
        // The end angle of one slice and the start angle of the next come from the same
        // expression, so neighbours share bit-identical vertices and their common edge leaves no
        // rounding gap.
        const float a0 = 6.2831853f * static_cast<float>(i) / kSlices;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSlices;
        fan.push_back({{8.1f, 7.9f}, glow, {}});
        fan.push_back({{8.1f + 7.0f * std::cos(a0), 7.9f + 7.0f * std::sin(a0)}, glow, {}});
        fan.push_back({{8.1f + 7.0f * std::cos(a1), 7.9f + 7.0f * std::sin(a1)}, glow, {}});
    }
    disc.Draw(fan, BlendMode::Additive);
    int lit = 0;
    for (int y = 0; y < Canvas::kSize; ++y) {
        for (int x = 0; x < Canvas::kSize; ++x) {
            if (disc.Red(x, y) == 0) continue;
            ++lit;
            // One additive layer adds 0.2 * 255 = 51; a pixel claimed by two slices would read
            // 102.
            EXPECT_EQ(disc.Red(x, y), 51) << x << "," << y;
        }
    }
    EXPECT_GT(lit, 120);
}

TEST(RenderTriangleRasterizer, BlendsAsTheRendererContractSays) {
    struct Case {
        const char* name;
        std::uint32_t clear;
        Color color;
        BlendMode blend;
        std::uint32_t expected;
    };
    // Half of 255 is 127.5, which rounds up to 0x80. Over a clear pixel the stored red is already
    // scaled by alpha, hence 0x80 and not 0xFF. In the saturating case green is 192 + 64 = 256,
    // which must clamp to 255 instead of wrapping to 0, while the target's alpha of 0x80 is kept.
    const Case cases[] = {
        {"opaque replaces", 0xFF102030u, Color::Hex(0xC08040), BlendMode::Alpha, 0xFFC08040u},
        {"half white over black rounds up", 0xFF000000u, Color(1, 1, 1, 0.5f), BlendMode::Alpha, 0xFF808080u},
        {"over a clear pixel alpha accumulates", 0x00000000u, Color(1, 0, 0, 0.5f), BlendMode::Alpha, 0x80800000u},
        {"transparent leaves it", 0xFF102030u, Color(1, 1, 1, 0.0f), BlendMode::Alpha, 0xFF102030u},
        {"additive saturates, keeps alpha", 0x80C0C0C0u, Color(1, 0.25f, 0, 1), BlendMode::Additive, 0x80FFFFC0u},
        {"additive scales by alpha", 0xFF000000u, Color(1, 1, 1, 0.5f), BlendMode::Additive, 0xFF808080u},
    };
    for (const Case& c : cases) {
        Canvas canvas(c.clear);
        canvas.Draw(Quad(0, 0, 16, 16, c.color), c.blend);
        EXPECT_EQ(canvas.At(7, 9), c.expected) << c.name;
    }
}

TEST(RenderTriangleRasterizer, GradientsRunFromVertexToVertex) {
    Canvas canvas;
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    // Both triangles have red at x = 0 and blue at x = 16, so the colour depends on x alone and
    // the diagonal must not show. The first centre is at 0.5, where red is 255 * (1 - 0.5 / 16),
    // about 247, which is why the limit is 245.
    canvas.Draw({{{0, 0}, red, {}}, {{16, 0}, blue, {}}, {{16, 16}, blue, {}},
                 {{0, 0}, red, {}}, {{16, 16}, blue, {}}, {{0, 16}, red, {}}});
    for (int y = 0; y < Canvas::kSize; ++y) {
        EXPECT_GE(canvas.Red(0, y), 245);
        EXPECT_GE(canvas.Blue(15, y), 245);
        for (int x = 1; x < Canvas::kSize; ++x) {
            EXPECT_LE(canvas.Red(x, y), canvas.Red(x - 1, y)) << x << "," << y;
            // Each channel is rounded separately, so the sum may be off by one.
            EXPECT_NEAR(canvas.Red(x, y) + canvas.Blue(x, y), 255, 1) << x << "," << y;
        }
    }
}

TEST(RenderTriangleRasterizer, ChannelOrderDoesNotChangeTheResult) {
    // The usual layout takes the wide path, one with alpha in the low byte the one-pixel path; the
    // same translucent gradients must come out identical, channel by channel.
    const std::vector<Vertex> art = {
        {{-1.5f, 0.3f}, Color(1, 0.2f, 0.1f, 0.3f), {}}, {{15.2f, 2.0f}, Color(0.1f, 1, 0.4f, 0.9f), {}},
        {{7.0f, 16.5f}, Color(0.3f, 0.5f, 1, 0.6f), {}},  {{2.0f, 1.0f}, Color(0.9f, 0.9f, 0.2f, 0.5f), {}},
        {{14.0f, 9.0f}, Color(0.2f, 0.1f, 0.8f, 0.1f), {}}, {{3.0f, 15.0f}, Color(0.6f, 0.4f, 0.5f, 1.0f), {}},
        // Opaque at every vertex: drawn without reading what lies under it.
        {{0.5f, 8.0f}, Color(1, 0, 0, 1), {}},            {{16.0f, 7.5f}, Color(0, 1, 0, 1), {}},
        {{8.0f, 16.0f}, Color(0, 0, 1, 1), {}},
    };
    for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        Canvas usual(0xFF405060u);
        // This is the same colour as the other canvas, with the bytes placed for the shifts set
        // below: red 0x40 at 8, green 0x50 at 16, blue 0x60 at 24 and alpha 0xFF at 0. A different
        // start would make the blended results differ for no fault of the drawing.
        Canvas lowAlpha(0x605040FFu);
        lowAlpha.buffer.redShift = 8;
        lowAlpha.buffer.greenShift = 16;
        lowAlpha.buffer.blueShift = 24;
        lowAlpha.buffer.alphaShift = 0;
        usual.Draw(art, blend);
        lowAlpha.Draw(art, blend);
        for (int y = 0; y < Canvas::kSize; ++y) {
            for (int x = 0; x < Canvas::kSize; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    // Both tables list red, green, blue and alpha in that order, so one index
                    // names the same channel in either layout.
                    const int usualShift[4] = {16, 8, 0, 24};
                    const int lowShift[4] = {8, 16, 24, 0};
                    ASSERT_EQ(usual.Channel(x, y, usualShift[channel]), lowAlpha.Channel(x, y, lowShift[channel]))
                        << "pixel " << x << "," << y << " channel " << channel;
                }
            }
        }
    }
}

TEST(RenderTriangleRasterizer, ClipAndScaleBoundWhatIsDrawn) {
    Canvas clipped;
    // The clip is x, y, width and height: columns 4 to 6 and rows 5 to 6, six pixels. Column 7 is
    // the first one outside.
    clipped.Draw(Quad(0, 0, 16, 16, Color::White()), BlendMode::Alpha, 1.0f, {4, 5, 3, 2});
    EXPECT_EQ(CountWhere(clipped, 0xFFFFFFFFu, true), 6);
    EXPECT_EQ(clipped.At(4, 5), 0xFFFFFFFFu);
    EXPECT_EQ(clipped.At(7, 5), 0xFF000000u);

    Canvas beyond;
    // A clip larger than the buffer is cut down to it, leaving rows 10 to 15 at full width.
    beyond.Draw(Quad(0, 0, 16, 16, Color::White()), BlendMode::Alpha, 1.0f, {-50, 10, 500, 500});
    EXPECT_EQ(CountWhere(beyond, 0xFFFFFFFFu, true), 16 * 6);

    Canvas scaled;
    // Positions are multiplied by the scale before coverage is decided, so 1 to 3 by 1 to 4
    // becomes 2 to 6 by 2 to 8, or 4 * 6 pixels.
    scaled.Draw(Quad(1, 1, 3, 4, Color::White()), BlendMode::Alpha, 2.0f);
    EXPECT_EQ(CountWhere(scaled, 0xFFFFFFFFu, true), 4 * 6);
    EXPECT_EQ(scaled.At(2, 2), 0xFFFFFFFFu);
}

TEST(RenderTriangleRasterizer, BadGeometrySkipsOnlyItsOwnTriangle) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Color white = Color::White();
    // These 16 pixels must survive all the bad vertices that follow. The list ends with 16
    // vertices: two good triangles, three that draw nothing and one vertex left over.
    std::vector<Vertex> vertices = Quad(0, 0, 4, 4, white);  // a good triangle pair to keep
    vertices.push_back({{nan, 1}, white, {}});
    vertices.push_back({{10, 10}, white, {}});
    vertices.push_back({{12, 14}, white, {}});
    vertices.push_back({{inf, 1}, white, {}});
    vertices.push_back({{10, 10}, white, {}});
    vertices.push_back({{12, 14}, white, {}});
    vertices.push_back({{5, 5}, white, {}});  // a line, not a triangle
    vertices.push_back({{9, 9}, white, {}});
    vertices.push_back({{13, 13}, white, {}});
    vertices.push_back({{14, 14}, white, {}});  // a trailing partial triangle
    Canvas canvas;
    canvas.Draw(vertices);
    EXPECT_EQ(CountWhere(canvas, 0xFFFFFFFFu, true), 16);

    Canvas indexed;
    const std::vector<Vertex> corners = Quad(0, 0, 16, 16, white);
    // The first triple is valid and fills the upper right half. The second uses 99, past the six
    // vertices, and the third uses -1; each is skipped whole, so the lower left pixel (1, 15)
    // stays black.
    const int indices[] = {0, 1, 2, 0, 2, 99, -1, 2, 5};
    TriangleRasterizer(indexed.buffer, {0, 0, 16, 16}, 1.0f).Draw(corners.data(), 6, indices, 9, BlendMode::Alpha);
    EXPECT_EQ(indexed.At(15, 1), 0xFFFFFFFFu);
    EXPECT_EQ(indexed.At(1, 15), 0xFF000000u);

    Canvas huge;
    // These coordinates are far outside the range of an int, yet the triangle covers the canvas
    // and has to be drawn, not skipped like the non-finite ones.
    huge.Draw({{{-1e30f, -1e30f}, white, {}}, {{1e30f, -1e30f}, white, {}}, {{0, 1e30f}, white, {}}});
    EXPECT_EQ(huge.At(8, 8), 0xFFFFFFFFu);

    Canvas untouched;
    // Neither a null vertex pointer with a count of 3 nor a clip of zero width may change a pixel.
    TriangleRasterizer(untouched.buffer, {0, 0, 16, 16}, 1.0f).Draw(nullptr, 3, nullptr, 0, BlendMode::Alpha);
    TriangleRasterizer(untouched.buffer, {3, 3, 0, 5}, 1.0f).Draw(corners.data(), 6, nullptr, 0, BlendMode::Alpha);
    EXPECT_EQ(CountWhere(untouched, 0xFF000000u, true), 256);
}

}  // namespace
}  // namespace platform

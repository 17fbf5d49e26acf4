#include "platform/render/triangle_rasterizer.hpp"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

constexpr std::int64_t kSubpixels = 16;
constexpr std::int64_t kHalfPixel = kSubpixels / 2;
// Far beyond any screen; keeps every edge product inside 64 bits.
constexpr double kCoordinateLimit = static_cast<double>(1 << 28);
constexpr double kFixedOne = 65536.0;

/// Floor of n / d for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
/// Ceiling of n / d for d > 0.
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { return -FloorDiv(-n, d); }

struct FixedPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// One edge's bound on each row's pixels, stepped exactly from one row to the next.
///
/// On the subpixel grid the edge is e(X, Y) = a*X + b*Y + c, positive on the triangle's side, and
/// owns the pixels centred on it when it is a top or left edge. A pixel x of a row whose centre is
/// at Y is kept when a*(16x + 8) + m(Y) >= 0 with m(Y) = b*Y + c + bias: for a > 0 that is
/// x >= -floor(M / 16a), for a < 0 x <= floor(M / -16a), with M = m(Y) + 8a; for a = 0 the whole
/// row when M >= 0. M grows by 16b a row, so the floor is carried as quotient and remainder.
class EdgeWalk {
public:
    enum class Bound : std::uint8_t { First, Last, Row };

    EdgeWalk() = default;
    EdgeWalk(FixedPoint from, FixedPoint to, std::int64_t firstRowCentre) {
        const std::int64_t a = from.y - to.y;
        const std::int64_t b = to.x - from.x;
        const std::int64_t c = -(a * from.x + b * from.y);
        // y grows downwards: the inside lies right of a left edge (a > 0) and below a top edge (b > 0).
        const std::int64_t bias = (a > 0 || (a == 0 && b > 0)) ? 0 : -1;
        bound_ = a > 0 ? Bound::First : (a < 0 ? Bound::Last : Bound::Row);
        divisor_ = a != 0 ? kSubpixels * (a > 0 ? a : -a) : 1;
        const std::int64_t m = b * firstRowCentre + c + bias + kHalfPixel * a;
        quotient_ = FloorDiv(m, divisor_);
        remainder_ = m - quotient_ * divisor_;
        const std::int64_t step = kSubpixels * b;
        quotientStep_ = FloorDiv(step, divisor_);
        remainderStep_ = step - quotientStep_ * divisor_;
    }

    /// Narrows this row's pixels [first, last]; false when the edge leaves none.
    bool Limit(std::int64_t& first, std::int64_t& last) const {
        switch (bound_) {
            case Bound::First: first = std::max(first, -quotient_); return true;
            case Bound::Last: last = std::min(last, quotient_); return true;
            case Bound::Row: return quotient_ >= 0;
        }
        return true;
    }

    void NextRow() {
        quotient_ += quotientStep_;
        remainder_ += remainderStep_;
        if (remainder_ >= divisor_) {
            remainder_ -= divisor_;
            ++quotient_;
        }
    }

private:
    Bound bound_ = Bound::Row;
    std::int64_t divisor_ = 1;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;     ///< 0..divisor_-1
    std::int64_t quotientStep_ = 0;
    std::int64_t remainderStep_ = 0; ///< 0..divisor_-1
};

/// Nearest integer, halves away from zero; inline where the library call would cost a visible share.
std::int64_t RoundToGrid(double v) {
    return v >= 0.0 ? static_cast<std::int64_t>(v + 0.5) : -static_cast<std::int64_t>(-v + 0.5);
}

bool Snap(Vec2 position, float scale, FixedPoint& out) {
    const double x = static_cast<double>(position.x) * scale * kSubpixels;
    const double y = static_cast<double>(position.y) * scale * kSubpixels;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out.x = RoundToGrid(std::clamp(x, -kCoordinateLimit, kCoordinateLimit));
    out.y = RoundToGrid(std::clamp(y, -kCoordinateLimit, kCoordinateLimit));
    return true;
}

float Channel255(float channel) { return std::clamp(channel, 0.0f, 1.0f) * 255.0f; }

std::uint32_t Byte(float channel) { return static_cast<std::uint32_t>(Channel255(channel) + 0.5f); }

/// t / 255 rounded, exact for t in 0..255*255.
inline std::uint32_t Div255(std::uint32_t t) {
    t += 128;
    return (t + (t >> 8)) >> 8;
}

struct Format {
    int r = 16;
    int g = 8;
    int b = 0;
    int a = 24;
    bool alpha = true;

    std::uint32_t Pack(std::uint32_t rr, std::uint32_t gg, std::uint32_t bb, std::uint32_t aa) const {
        return (rr << r) | (gg << g) | (bb << b) | (alpha ? aa << a : 0u);
    }
};

/// Colours in 16.16 fixed point: the span's first pixel and the step to the next. A flat colour
/// is a ramp whose steps are zero.
struct ChannelRamp {
    std::int32_t value[4] = {};  ///< red, green, blue, alpha
    std::int32_t step[4] = {};
};

/// Lays pixels from..count-1 of a colour ramp over a span, one pixel at a time; works for any
/// channel order. At full alpha the blend gives the source exactly, so no branch is needed.
template <BlendMode kBlend>
void ScalarSpan(std::uint32_t* row, int from, int count, const Format f, const ChannelRamp& ramp) {
    constexpr std::int32_t kRound = 1 << 15;
    const std::uint32_t alphaMask = f.alpha ? 0xFFu << f.a : 0u;
    for (int i = from; i < count; ++i) {
        const auto sr = static_cast<std::uint32_t>((ramp.value[0] + ramp.step[0] * i + kRound) >> 16);
        const auto sg = static_cast<std::uint32_t>((ramp.value[1] + ramp.step[1] * i + kRound) >> 16);
        const auto sb = static_cast<std::uint32_t>((ramp.value[2] + ramp.step[2] * i + kRound) >> 16);
        const auto sa = static_cast<std::uint32_t>((ramp.value[3] + ramp.step[3] * i + kRound) >> 16);
        const std::uint32_t d = row[i];
        const std::uint32_t dr = (d >> f.r) & 0xFFu;
        const std::uint32_t dg = (d >> f.g) & 0xFFu;
        const std::uint32_t db = (d >> f.b) & 0xFFu;
        const std::uint32_t da = (d >> f.a) & 0xFFu;
        std::uint32_t r;
        std::uint32_t g;
        std::uint32_t b;
        std::uint32_t a;
        if constexpr (kBlend == BlendMode::Additive) {
            r = std::min(255u, dr + Div255(sr * sa));
            g = std::min(255u, dg + Div255(sg * sa));
            b = std::min(255u, db + Div255(sb * sa));
            a = da;
        } else {
            const std::uint32_t keep = 255u - sa;
            r = Div255(sr * sa + dr * keep);
            g = Div255(sg * sa + dg * keep);
            b = Div255(sb * sa + db * keep);
            a = sa + Div255(da * keep);
        }
        row[i] = (r << f.r) | (g << f.g) | (b << f.b) | ((a << f.a) & alphaMask);
    }
}

#if defined(__SSE2__)
/// Two pixels per step in 16-bit lanes, for the usual layouts with alpha (or the unused byte) in
/// the top byte; the same arithmetic as ScalarSpan, to the bit.
template <BlendMode kBlend>
void WideSpan(std::uint32_t* row, int count, const Format f, const ChannelRamp& ramp) {
    std::int32_t start[4];
    std::int32_t step[4];
    const int lane[4] = {f.r / 8, f.g / 8, f.b / 8, 3};
    for (int c = 0; c < 4; ++c) {
        start[lane[c]] = ramp.value[c] + (1 << 15);
        step[lane[c]] = ramp.step[c];
    }
    __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
    const __m128i stride = _mm_loadu_si128(reinterpret_cast<const __m128i*>(step));
    __m128i second = _mm_add_epi32(first, stride);
    const __m128i pairStride = _mm_add_epi32(stride, stride);
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    // Two pixels' 16.16 channels blended over two destination pixels, one in each 64-bit half.
    const auto blend = [&](__m128i lo, __m128i hi, __m128i dst) {
        const __m128i src = _mm_packs_epi32(_mm_srai_epi32(lo, 16), _mm_srai_epi32(hi, 16));
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        dst = _mm_unpacklo_epi8(dst, zero);
        __m128i out;
        if constexpr (kBlend == BlendMode::Additive) {
            __m128i lit = _mm_add_epi16(_mm_mullo_epi16(src, alpha), half);
            lit = _mm_srli_epi16(_mm_add_epi16(lit, _mm_srli_epi16(lit, 8)), 8);
            out = _mm_min_epi16(_mm_add_epi16(dst, _mm_andnot_si128(alphaLanes, lit)), full);
        } else {
            // The alpha lane blends 255 over the destination's alpha: sa + da * (255 - sa) / 255.
            const __m128i over = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, full));
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(over, alpha), _mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)));
            t = _mm_add_epi16(t, half);
            out = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        }
        return _mm_packus_epi16(out, out);
    };
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        _mm_storel_epi64(at, blend(first, second, _mm_loadl_epi64(at)));
        first = _mm_add_epi32(first, pairStride);
        second = _mm_add_epi32(second, pairStride);
    }
    if (i < count) {
        const __m128i dst = _mm_cvtsi32_si128(static_cast<int>(row[i]));
        row[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(blend(first, first, dst)));
    }
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define AURA_RASTER_AVX2 1
/// Four pixels' 16.16 channels (pixels 0 and 2 in `even`, 1 and 3 in `odd`) blended over four
/// destination pixels; WideSpan's arithmetic twice as wide.
template <BlendMode kBlend>
__attribute__((target("avx2"))) __m128i BlendFour(__m256i even, __m256i odd, __m128i destination) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i src = _mm256_packs_epi32(_mm256_srai_epi32(even, 16), _mm256_srai_epi32(odd, 16));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xFF), 0xFF);
    const __m256i dst = _mm256_cvtepu8_epi16(destination);
    __m256i out;
    if constexpr (kBlend == BlendMode::Additive) {
        __m256i lit = _mm256_add_epi16(_mm256_mullo_epi16(src, alpha), half);
        lit = _mm256_srli_epi16(_mm256_add_epi16(lit, _mm256_srli_epi16(lit, 8)), 8);
        out = _mm256_min_epi16(_mm256_add_epi16(dst, _mm256_andnot_si256(alphaLanes, lit)), full);
    } else {
        const __m256i over = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, src), _mm256_and_si256(alphaLanes, full));
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(over, alpha), _mm256_mullo_epi16(dst, _mm256_sub_epi16(full, alpha)));
        t = _mm256_add_epi16(t, half);
        out = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    }
    // packus works within each 128-bit half; the two wanted quarters are 0 and 2.
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(out, out), 0x08));
}

/// Four pixels a step where the processor has AVX2; the last few go to WideSpan.
template <BlendMode kBlend>
__attribute__((target("avx2"))) void WiderSpan(std::uint32_t* row, int count, const Format f, const ChannelRamp& ramp) {
    std::int32_t start[4];
    std::int32_t step[4];
    const int lane[4] = {f.r / 8, f.g / 8, f.b / 8, 3};
    for (int c = 0; c < 4; ++c) {
        start[lane[c]] = ramp.value[c] + (1 << 15);
        step[lane[c]] = ramp.step[c];
    }
    const __m128i base = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
    const __m128i one = _mm_loadu_si128(reinterpret_cast<const __m128i*>(step));
    const __m128i two = _mm_add_epi32(one, one);
    __m256i even = _mm256_setr_m128i(base, _mm_add_epi32(base, two));
    __m256i odd = _mm256_add_epi32(even, _mm256_setr_m128i(one, one));
    const __m256i fourSteps = _mm256_setr_m128i(_mm_add_epi32(two, two), _mm_add_epi32(two, two));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        _mm_storeu_si128(at, BlendFour<kBlend>(even, odd, _mm_loadu_si128(at)));
        even = _mm256_add_epi32(even, fourSteps);
        odd = _mm256_add_epi32(odd, fourSteps);
    }
    if (i == count) return;
    ChannelRamp rest = ramp;
    for (int c = 0; c < 4; ++c) rest.value[c] += ramp.step[c] * i;
    WideSpan<kBlend>(row + i, count - i, f, rest);
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

template <BlendMode kBlend>
void BlendSpan(std::uint32_t* row, int count, const Format& f, const ChannelRamp& ramp) {
#if defined(__SSE2__)
    if (f.a == 24) {
#if defined(AURA_RASTER_AVX2)
        if (count >= 4 && HasAvx2()) {
            WiderSpan<kBlend>(row, count, f, ramp);
            return;
        }
#endif
        WideSpan<kBlend>(row, count, f, ramp);
        return;
    }
#endif
    ScalarSpan<kBlend>(row, 0, count, f, ramp);
}

/// How colour varies over one triangle: its value at the first vertex and its change per subpixel.
struct ColourPlane {
    double origin[4] = {};
    double perX[4] = {};
    double perY[4] = {};
    FixedPoint anchor;
};

ColourPlane MakePlane(const FixedPoint p[3], const Vertex* v[3], double area) {
    ColourPlane plane;
    plane.anchor = p[0];
    const double dx1 = static_cast<double>(p[1].x - p[0].x);
    const double dy1 = static_cast<double>(p[1].y - p[0].y);
    const double dx2 = static_cast<double>(p[2].x - p[0].x);
    const double dy2 = static_cast<double>(p[2].y - p[0].y);
    const float c0[4] = {v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a};
    const float c1[4] = {v[1]->color.r, v[1]->color.g, v[1]->color.b, v[1]->color.a};
    const float c2[4] = {v[2]->color.r, v[2]->color.g, v[2]->color.b, v[2]->color.a};
    for (int c = 0; c < 4; ++c) {
        const double base = Channel255(c0[c]);
        const double to1 = Channel255(c1[c]) - base;
        const double to2 = Channel255(c2[c]) - base;
        plane.origin[c] = base;
        plane.perX[c] = (to1 * dy2 - to2 * dy1) / area;
        plane.perY[c] = (to2 * dx1 - to1 * dx2) / area;
    }
    return plane;
}

/// The ramp along a row from the pixel centred at subpixel (firstX, y), one pixel a step. Inside
/// the triangle every value is a blend of the vertices' colours, so only the steps' rounding (well
/// under a level over a screen's width) can stray past 0..255, and the final rounding absorbs it.
ChannelRamp RampFor(const ColourPlane& plane, std::int64_t firstX, std::int64_t y) {
    ChannelRamp ramp;
    const double dx = static_cast<double>(firstX - plane.anchor.x);
    const double dy = static_cast<double>(y - plane.anchor.y);
    for (int c = 0; c < 4; ++c) {
        const double start = std::clamp(plane.origin[c] + plane.perX[c] * dx + plane.perY[c] * dy, 0.0, 255.0);
        ramp.value[c] = static_cast<std::int32_t>(start * kFixedOne + 0.5);
        ramp.step[c] = static_cast<std::int32_t>(std::floor(plane.perX[c] * kSubpixels * kFixedOne + 0.5));
    }
    return ramp;
}

bool SameColour(const Vertex& a, const Vertex& b) {
    return Byte(a.color.r) == Byte(b.color.r) && Byte(a.color.g) == Byte(b.color.g) &&
           Byte(a.color.b) == Byte(b.color.b) && Byte(a.color.a) == Byte(b.color.a);
}

}  // namespace

TriangleRasterizer::TriangleRasterizer(const PixelBuffer& target, PixelRect clip, float scale)
    : target_(target), scale_(scale) {
    // Without alpha the spare byte takes its place, so every layout has its four channels in four bytes.
    if (!target_.hasAlpha) target_.alphaShift = 8 * (6 - target_.redShift / 8 - target_.greenShift / 8 - target_.blueShift / 8);
    clipLeft_ = std::max(0, clip.x);
    clipTop_ = std::max(0, clip.y);
    clipRight_ = std::min(target.width, clip.x + std::max(0, clip.w));
    clipBottom_ = std::min(target.height, clip.y + std::max(0, clip.h));
}

void TriangleRasterizer::Draw(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                              BlendMode blend) {
    if (vertices == nullptr || vertexCount <= 0 || target_.pixels == nullptr) return;
    if (clipLeft_ >= clipRight_ || clipTop_ >= clipBottom_) return;
    if (indices == nullptr) {
        for (int i = 0; i + 2 < vertexCount; i += 3) Triangle(vertices[i], vertices[i + 1], vertices[i + 2], blend);
        return;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        Triangle(vertices[a], vertices[b], vertices[c], blend);
    }
}

void TriangleRasterizer::Triangle(const Vertex& v0, const Vertex& v1, const Vertex& v2, BlendMode blend) {
    FixedPoint p[3];
    const Vertex* v[3] = {&v0, &v1, &v2};
    for (int i = 0; i < 3; ++i) {
        if (!Snap(v[i]->position, scale_, p[i])) return;
    }
    std::int64_t area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }

    const std::int64_t minX = std::min({p[0].x, p[1].x, p[2].x});
    const std::int64_t maxX = std::max({p[0].x, p[1].x, p[2].x});
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y});
    const std::int64_t maxY = std::max({p[0].y, p[1].y, p[2].y});
    // Pixels whose centres (k * 16 + 8 on the grid) fall inside the bounds and the clip.
    const std::int64_t left = std::max<std::int64_t>(clipLeft_, CeilDiv(minX - kHalfPixel, kSubpixels));
    const std::int64_t right = std::min<std::int64_t>(clipRight_ - 1, FloorDiv(maxX - kHalfPixel, kSubpixels));
    const std::int64_t top = std::max<std::int64_t>(clipTop_, CeilDiv(minY - kHalfPixel, kSubpixels));
    const std::int64_t bottom = std::min<std::int64_t>(clipBottom_ - 1, FloorDiv(maxY - kHalfPixel, kSubpixels));
    if (left > right || top > bottom) return;

    const Format format{target_.redShift, target_.greenShift, target_.blueShift, target_.alphaShift, target_.hasAlpha};
    const bool uniform = SameColour(*v[0], *v[1]) && SameColour(*v[1], *v[2]);
    const std::uint32_t ur = Byte(v[0]->color.r);
    const std::uint32_t ug = Byte(v[0]->color.g);
    const std::uint32_t ub = Byte(v[0]->color.b);
    const std::uint32_t ua = Byte(v[0]->color.a);
    if (uniform && ua == 0) return;
    const bool solid = uniform && ua == 255 && blend == BlendMode::Alpha;
    const std::uint32_t solidPixel = format.Pack(ur, ug, ub, 255u);
    const ColourPlane plane = uniform ? ColourPlane{} : MakePlane(p, v, static_cast<double>(area));
    ChannelRamp flat;
    const std::uint32_t flatBytes[4] = {ur, ug, ub, ua};
    for (int c = 0; c < 4; ++c) flat.value[c] = static_cast<std::int32_t>(flatBytes[c] << 16);

    const std::int64_t firstCentreY = top * kSubpixels + kHalfPixel;
    EdgeWalk edges[3] = {EdgeWalk(p[1], p[2], firstCentreY), EdgeWalk(p[2], p[0], firstCentreY),
                         EdgeWalk(p[0], p[1], firstCentreY)};
    for (std::int64_t y = top; y <= bottom; ++y) {
        std::int64_t first = left;
        std::int64_t last = right;
        const bool inside = edges[0].Limit(first, last) & edges[1].Limit(first, last) & edges[2].Limit(first, last);
        for (EdgeWalk& edge : edges) edge.NextRow();
        if (!inside || first > last) continue;
        std::uint32_t* row = target_.pixels + y * target_.pitch + first;
        const int count = static_cast<int>(last - first + 1);
        if (solid) {
            std::fill_n(row, count, solidPixel);
            continue;
        }
        const ChannelRamp ramp =
            uniform ? flat : RampFor(plane, first * kSubpixels + kHalfPixel, y * kSubpixels + kHalfPixel);
        if (blend == BlendMode::Additive) {
            BlendSpan<BlendMode::Additive>(row, count, format, ramp);
        } else {
            BlendSpan<BlendMode::Alpha>(row, count, format, ramp);
        }
    }
}

}  // namespace platform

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

/// A row's colours in the target's byte order (lane k is bits 8k..8k+7 of a pixel) in 16.16 fixed
/// point: the first pixel's and the step to the next. A flat colour is a ramp whose steps are zero.
/// The spans take values with half a level added, so that shifting down rounds.
struct LaneRamp {
    alignas(16) std::int32_t value[4] = {};
    alignas(16) std::int32_t step[4] = {};
};

constexpr std::int32_t kRoundHalf = 1 << 15;

/// How a span's colour meets the pixels under it: BlendMode::Alpha ("over"), the same for a triangle
/// opaque at every vertex (which needs no reading of the destination, and gives the same bits), and
/// BlendMode::Additive.
enum class Mix : std::uint8_t { Over, Opaque, Add };

/// Pixels from..count-1 of a span, one at a time: any byte order, `alphaLane` being alpha's (or the
/// spare byte's, which is written as alpha and read by nobody). At full alpha the blend gives the
/// source exactly, so no branch is needed.
template <Mix kMix>
void ScalarSpan(std::uint32_t* row, int from, int count, int alphaLane, const LaneRamp& ramp) {
    for (int i = from; i < count; ++i) {
        std::uint32_t src[4];
        for (int k = 0; k < 4; ++k) src[k] = static_cast<std::uint32_t>((ramp.value[k] + ramp.step[k] * i) >> 16);
        const std::uint32_t sa = src[alphaLane];
        const std::uint32_t keep = 255u - sa;
        const std::uint32_t d = row[i];
        std::uint32_t out = 0;
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t dk = (d >> (8 * k)) & 0xFFu;
            std::uint32_t ok;
            if constexpr (kMix == Mix::Add) {
                ok = k == alphaLane ? dk : std::min(255u, dk + Div255(src[k] * sa));
            } else if constexpr (kMix == Mix::Opaque) {
                ok = k == alphaLane ? 255u : src[k];
            } else {
                ok = k == alphaLane ? sa + Div255(dk * keep) : Div255(src[k] * sa + dk * keep);
            }
            out |= ok << (8 * k);
        }
        row[i] = out;
    }
}

#if defined(__SSE2__)
/// Blends two pixels' channels (16-bit lanes, alpha in lane 3 of each half) over two destination
/// pixels unpacked the same way: ScalarSpan's arithmetic, to the bit.
template <Mix kMix>
__m128i BlendTwo(__m128i src, __m128i dst) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    if constexpr (kMix == Mix::Add) {
        __m128i lit = _mm_add_epi16(_mm_mullo_epi16(src, alpha), half);
        lit = _mm_srli_epi16(_mm_add_epi16(lit, _mm_srli_epi16(lit, 8)), 8);
        return _mm_min_epi16(_mm_add_epi16(dst, _mm_andnot_si128(alphaLanes, lit)), full);
    } else if constexpr (kMix == Mix::Opaque) {
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, full));
    } else {
        // The alpha lane blends 255 over the destination's alpha: sa + da * (255 - sa) / 255.
        const __m128i over = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, full));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(over, alpha), _mm_mullo_epi16(dst, _mm_sub_epi16(full, alpha)));
        t = _mm_add_epi16(t, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
}

/// Two pixels a step with SSE2, for layouts with alpha (or the spare byte) in the top byte.
/// `start` holds the first pixel's lanes with the rounding half already added.
template <Mix kMix>
void WideSpan(std::uint32_t* row, int count, __m128i start, __m128i step) {
    const __m128i zero = _mm_setzero_si128();
    __m128i first = start;
    __m128i second = _mm_add_epi32(first, step);
    const __m128i pairStep = _mm_add_epi32(step, step);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i src = _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(second, 16));
        const __m128i out = BlendTwo<kMix>(src, _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero));
        _mm_storel_epi64(at, _mm_packus_epi16(out, out));
        first = _mm_add_epi32(first, pairStep);
        second = _mm_add_epi32(second, pairStep);
    }
    if (i < count) {
        const __m128i src = _mm_packs_epi32(_mm_srai_epi32(first, 16), zero);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[i])), zero);
        const __m128i out = BlendTwo<kMix>(src, dst);
        row[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
    }
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define AURA_RASTER_AVX2 1
/// BlendTwo four pixels wide.
template <Mix kMix>
__attribute__((target("avx2"))) __m256i BlendFour(__m256i src, __m256i dst) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xFF), 0xFF);
    if constexpr (kMix == Mix::Add) {
        __m256i lit = _mm256_add_epi16(_mm256_mullo_epi16(src, alpha), half);
        lit = _mm256_srli_epi16(_mm256_add_epi16(lit, _mm256_srli_epi16(lit, 8)), 8);
        return _mm256_min_epi16(_mm256_add_epi16(dst, _mm256_andnot_si256(alphaLanes, lit)), full);
    } else if constexpr (kMix == Mix::Opaque) {
        return _mm256_or_si256(_mm256_andnot_si256(alphaLanes, src), _mm256_and_si256(alphaLanes, full));
    } else {
        const __m256i over = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, src), _mm256_and_si256(alphaLanes, full));
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(over, alpha), _mm256_mullo_epi16(dst, _mm256_sub_epi16(full, alpha)));
        t = _mm256_add_epi16(t, half);
        return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    }
}

/// Four pixels a step where the processor has AVX2; the last one to three as WideSpan does them.
template <Mix kMix>
__attribute__((target("avx2"))) void WiderSpan(std::uint32_t* row, int count, __m128i base, __m128i one) {
    const __m128i two = _mm_add_epi32(one, one);
    // Pixels 0 and 2 in `even`, 1 and 3 in `odd`: packs interleaves them back into 0, 1 | 2, 3.
    __m256i even = _mm256_setr_m128i(base, _mm_add_epi32(base, two));
    __m256i odd = _mm256_add_epi32(even, _mm256_setr_m128i(one, one));
    const __m256i fourSteps = _mm256_setr_m128i(_mm_add_epi32(two, two), _mm_add_epi32(two, two));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m256i src = _mm256_packs_epi32(_mm256_srai_epi32(even, 16), _mm256_srai_epi32(odd, 16));
        const __m256i out = BlendFour<kMix>(src, _mm256_cvtepu8_epi16(_mm_loadu_si128(at)));
        // packus works within each 128-bit half; the wanted quarters are 0 and 2.
        _mm_storeu_si128(at, _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(out, out), 0x08)));
        even = _mm256_add_epi32(even, fourSteps);
        odd = _mm256_add_epi32(odd, fourSteps);
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i next = _mm256_castsi256_si128(even);
    for (; i < count; ++i) {
        const __m128i src = _mm_packs_epi32(_mm_srai_epi32(next, 16), zero);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[i])), zero);
        const __m128i out = BlendTwo<kMix>(src, dst);
        row[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
        next = _mm_add_epi32(next, one);
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

/// How colour varies over one triangle, per lane: its value at the anchor vertex and its change
/// per subpixel.
struct ColourPlane {
    double origin[4] = {};
    double perX[4] = {};
    double perY[4] = {};
    FixedPoint anchor;
};

/// Everything the row loop needs about one triangle.
struct TriangleRows {
    EdgeWalk edges[3];
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    std::uint32_t* pixels = nullptr;
    std::int64_t pitch = 0;
    bool uniform = false;
    std::uint32_t solidPixel = 0;  ///< used when the triangle is one opaque colour over alpha blending
    bool solid = false;
    LaneRamp ramp;                 ///< the steps, and the values of a flat colour (without the rounding half)
    ColourPlane plane;
};

/// Walks a triangle's rows and hands each non-empty span to `span(row, count, x, y)`, x and y
/// being the subpixel centre of its first pixel. Inlined into each caller so the span routine
/// inlines too.
template <class Span>
inline __attribute__((always_inline)) void ForEachSpan(TriangleRows& t, Span span) {
    for (std::int64_t y = t.top; y <= t.bottom; ++y) {
        std::int64_t first = t.left;
        std::int64_t last = t.right;
        const bool inside = t.edges[0].Limit(first, last) & t.edges[1].Limit(first, last) & t.edges[2].Limit(first, last);
        for (EdgeWalk& edge : t.edges) edge.NextRow();
        if (!inside || first > last) continue;
        std::uint32_t* row = t.pixels + y * t.pitch + first;
        const int count = static_cast<int>(last - first + 1);
        if (t.solid) {
            std::fill_n(row, count, t.solidPixel);
        } else {
            span(row, count, first * kSubpixels + kHalfPixel, y * kSubpixels + kHalfPixel);
        }
    }
}

// Where a span starts on a gradient. Inside the triangle every value is a blend of the vertices'
// colours; only rounding of the steps (far under a level across a screen) can stray, and the final
// rounding absorbs it. The scalar and the SSE2 forms do the same double operations in the same
// order, so both paths give the same bits.

void PlaneStart(const ColourPlane& plane, std::int64_t x, std::int64_t y, std::int32_t out[4]) {
    const double dx = static_cast<double>(x - plane.anchor.x);
    const double dy = static_cast<double>(y - plane.anchor.y);
    for (int k = 0; k < 4; ++k) {
        const double v = plane.origin[k] + plane.perX[k] * dx + plane.perY[k] * dy;
        out[k] = static_cast<std::int32_t>(std::min(255.0, std::max(0.0, v)) * kFixedOne + 0.5) + kRoundHalf;
    }
}

template <Mix kMix>
void ScalarRows(TriangleRows& t, int alphaLane) {
    LaneRamp ramp = t.ramp;
    for (std::int32_t& value : ramp.value) value += kRoundHalf;
    ForEachSpan(t, [&](std::uint32_t* row, int count, std::int64_t x, std::int64_t y) {
        if (!t.uniform) PlaneStart(t.plane, x, y, ramp.value);
        ScalarSpan<kMix>(row, 0, count, alphaLane, ramp);
    });
}

#if defined(__SSE2__)
__m128i PlaneStart(const ColourPlane& plane, std::int64_t x, std::int64_t y) {
    const __m128d dx = _mm_set1_pd(static_cast<double>(x - plane.anchor.x));
    const __m128d dy = _mm_set1_pd(static_cast<double>(y - plane.anchor.y));
    const __m128d zero = _mm_setzero_pd();
    const __m128d top = _mm_set1_pd(255.0);
    const __m128d one = _mm_set1_pd(kFixedOne);
    const __m128d half = _mm_set1_pd(0.5);
    __m128i lanes[2];
    for (int h = 0; h < 2; ++h) {
        const __m128d origin = _mm_loadu_pd(plane.origin + 2 * h);
        const __m128d perX = _mm_loadu_pd(plane.perX + 2 * h);
        const __m128d perY = _mm_loadu_pd(plane.perY + 2 * h);
        const __m128d v = _mm_add_pd(_mm_add_pd(origin, _mm_mul_pd(perX, dx)), _mm_mul_pd(perY, dy));
        const __m128d held = _mm_min_pd(top, _mm_max_pd(zero, v));
        lanes[h] = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(held, one), half));
    }
    return _mm_add_epi32(_mm_unpacklo_epi64(lanes[0], lanes[1]), _mm_set1_epi32(kRoundHalf));
}

template <Mix kMix>
void WideRows(TriangleRows& t) {
    const __m128i flat = _mm_add_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(t.ramp.value)), _mm_set1_epi32(kRoundHalf));
    const __m128i step = _mm_load_si128(reinterpret_cast<const __m128i*>(t.ramp.step));
    ForEachSpan(t, [&](std::uint32_t* row, int count, std::int64_t x, std::int64_t y) {
        WideSpan<kMix>(row, count, t.uniform ? flat : PlaneStart(t.plane, x, y), step);
    });
}
#endif

#if defined(AURA_RASTER_AVX2)
template <Mix kMix>
struct WiderSpanCall {
    const TriangleRows& t;
    __m128i flat;
    __m128i step;
    __attribute__((target("avx2"))) void operator()(std::uint32_t* row, int count, std::int64_t x, std::int64_t y) const {
        WiderSpan<kMix>(row, count, t.uniform ? flat : PlaneStart(t.plane, x, y), step);
    }
};

template <Mix kMix>
__attribute__((target("avx2"))) void WiderRows(TriangleRows& t) {
    const __m128i flat = _mm_add_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(t.ramp.value)), _mm_set1_epi32(kRoundHalf));
    const __m128i step = _mm_load_si128(reinterpret_cast<const __m128i*>(t.ramp.step));
    ForEachSpan(t, WiderSpanCall<kMix>{t, flat, step});
}
#endif

template <Mix kMix>
void FillRows(TriangleRows& t, int alphaLane) {
#if defined(__SSE2__)
    if (alphaLane == 3) {
#if defined(AURA_RASTER_AVX2)
        if (HasAvx2()) {
            WiderRows<kMix>(t);
            return;
        }
#endif
        WideRows<kMix>(t);
        return;
    }
#endif
    ScalarRows<kMix>(t, alphaLane);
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

    TriangleRows t;
    const std::int64_t minX = std::min({p[0].x, p[1].x, p[2].x});
    const std::int64_t maxX = std::max({p[0].x, p[1].x, p[2].x});
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y});
    const std::int64_t maxY = std::max({p[0].y, p[1].y, p[2].y});
    // Pixels whose centres (k * 16 + 8 on the grid) fall inside the bounds and the clip.
    t.left = std::max<std::int64_t>(clipLeft_, CeilDiv(minX - kHalfPixel, kSubpixels));
    t.right = std::min<std::int64_t>(clipRight_ - 1, FloorDiv(maxX - kHalfPixel, kSubpixels));
    t.top = std::max<std::int64_t>(clipTop_, CeilDiv(minY - kHalfPixel, kSubpixels));
    t.bottom = std::min<std::int64_t>(clipBottom_ - 1, FloorDiv(maxY - kHalfPixel, kSubpixels));
    if (t.left > t.right || t.top > t.bottom) return;

    // Channels in lane order: red, green, blue at their bytes, alpha at its own.
    const int lane[4] = {target_.redShift / 8, target_.greenShift / 8, target_.blueShift / 8, target_.alphaShift / 8};
    const float colour[3][4] = {{v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a},
                                {v[1]->color.r, v[1]->color.g, v[1]->color.b, v[1]->color.a},
                                {v[2]->color.r, v[2]->color.g, v[2]->color.b, v[2]->color.a}};
    t.uniform = SameColour(*v[0], *v[1]) && SameColour(*v[1], *v[2]);
    const std::uint32_t alpha = Byte(colour[0][3]);
    if (t.uniform && alpha == 0) return;
    t.solid = t.uniform && alpha == 255 && blend == BlendMode::Alpha;
    if (t.uniform) {
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t byte = c == 3 && t.solid ? 255u : Byte(colour[0][c]);
            t.ramp.value[lane[c]] = static_cast<std::int32_t>(byte << 16);
            t.solidPixel |= byte << (8 * lane[c]);
        }
    } else {
        t.plane.anchor = p[0];
        const double dx1 = static_cast<double>(p[1].x - p[0].x);
        const double dy1 = static_cast<double>(p[1].y - p[0].y);
        const double dx2 = static_cast<double>(p[2].x - p[0].x);
        const double dy2 = static_cast<double>(p[2].y - p[0].y);
        const double twiceArea = static_cast<double>(area);
        for (int c = 0; c < 4; ++c) {
            const double base = Channel255(colour[0][c]);
            const double to1 = Channel255(colour[1][c]) - base;
            const double to2 = Channel255(colour[2][c]) - base;
            const double perX = (to1 * dy2 - to2 * dy1) / twiceArea;
            t.plane.origin[lane[c]] = base;
            t.plane.perX[lane[c]] = perX;
            t.plane.perY[lane[c]] = (to2 * dx1 - to1 * dx2) / twiceArea;
            t.ramp.step[lane[c]] = static_cast<std::int32_t>(std::lround(perX * kSubpixels * kFixedOne));
        }
    }

    const std::int64_t firstCentreY = t.top * kSubpixels + kHalfPixel;
    t.edges[0] = EdgeWalk(p[1], p[2], firstCentreY);
    t.edges[1] = EdgeWalk(p[2], p[0], firstCentreY);
    t.edges[2] = EdgeWalk(p[0], p[1], firstCentreY);
    t.pixels = target_.pixels;
    t.pitch = target_.pitch;
    const bool opaque = Byte(colour[0][3]) == 255 && Byte(colour[1][3]) == 255 && Byte(colour[2][3]) == 255;
    if (blend == BlendMode::Additive) {
        FillRows<Mix::Add>(t, lane[3]);
    } else if (opaque) {
        FillRows<Mix::Opaque>(t, lane[3]);
    } else {
        FillRows<Mix::Over>(t, lane[3]);
    }
}

}  // namespace platform

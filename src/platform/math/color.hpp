/*
 * Holds a colour and blends it by plain per-component arithmetic; no operation clamps, so inputs
 * outside 0..1 carry through to the result.
 */
#pragma once
// Linear RGBA colour with components in 0..1, as the game's tables and tints use it.
#include <cstdint>

namespace platform {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// 0xRRGGBB with full alpha.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // The masks keep one byte per channel and drop anything above bit 23: 0xFF8000 gives r 1,
        // g 128/255 (about 0.502) and b 0.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color LerpColor(const Color& a, const Color& b, float t) {
    // t is not limited to 0..1: at 1.5 the result overshoots b by half the distance from a.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace platform

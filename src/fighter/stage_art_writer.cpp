#include "fighter/stage_art_writer.hpp"

#include <cmath>

namespace aura {

namespace {

constexpr float kCrestThickness = 2.0f;

Vec2 OnEllipse(Vec2 centre, Vec2 radius, float turn) {
    const float t = 2.0f * platform::kPi * turn;
    return centre + Vec2{std::cos(t) * radius.x, std::sin(t) * radius.y};
}

}  // namespace

Color ShadeColor(Color c, float factor) {
    return {std::fmin(c.r * factor, 1.0f), std::fmin(c.g * factor, 1.0f), std::fmin(c.b * factor, 1.0f), c.a};
}

void StageArtWriter::Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    out_.push_back({{a, b, c}, {ca, cb, cc}});
}

void StageArtWriter::Rect(float x0, float y0, float x1, float y1, Color top, Color bottom) {
    Quad({x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}, top, bottom);
}

void StageArtWriter::Quad(Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl, Color top, Color bottom) {
    Triangle(tl, tr, br, top, top, bottom);
    Triangle(tl, br, bl, top, bottom, bottom);
}

void StageArtWriter::Fan(Vec2 centre, Vec2 radius, int sides, Vec2 hub, Color inner, Color outer) {
    // Half a side round, so no edge between two translucent pieces lies level (see Ring).
    const float step = 1.0f / static_cast<float>(sides);
    std::vector<Vec2> rim;
    for (int i = 0; i < sides; ++i) rim.push_back(OnEllipse(centre, radius, (static_cast<float>(i) + 0.5f) * step));
    for (int i = 0; i < sides; ++i) {
        // The last piece closes on the very first rim point, so no sliver opens where the ends meet.
        Triangle(hub, rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>((i + 1) % sides)], inner, outer,
                 outer);
    }
}

void StageArtWriter::LitPolygon(Vec2 centre, const std::vector<Vec2>& rim, Vec2 hub, Vec2 light, Color inner,
                                Color lit, Color dark) {
    const auto rimColor = [&](Vec2 p) {
        const Vec2 d = p - centre;
        const float length = d.Length();
        const float facing = length > 0.0f ? (d.x * light.x + d.y * light.y) / length : 0.0f;
        return LerpColor(dark, lit, 0.5f + 0.5f * facing);
    };
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 a = rim[i];
        const Vec2 b = rim[(i + 1) % rim.size()];
        Triangle(hub, a, b, inner, rimColor(a), rimColor(b));
    }
}

void StageArtWriter::Ring(Vec2 centre, Vec2 innerRadius, Vec2 outerRadius, int sides, Color inner, Color outer,
                          float fromTurn, float toTurn) {
    // Within rounding of a whole turn: a ring that starts off the level still closes on itself.
    const bool closed = toTurn - fromTurn >= 1.0f - 1e-4f;
    const float step = (toTurn - fromTurn) / static_cast<float>(sides);
    const auto at = [&](int i, Vec2 radius) {
        // A closed ring ends on its very first points, so no sliver opens where the ends meet.
        const int index = closed && i == sides ? 0 : i;
        return OnEllipse(centre, radius, fromTurn + static_cast<float>(index) * step);
    };
    for (int i = 0; i < sides; ++i) {
        const Vec2 a0 = at(i, innerRadius);
        const Vec2 b0 = at(i + 1, innerRadius);
        const Vec2 a1 = at(i, outerRadius);
        const Vec2 b1 = at(i + 1, outerRadius);
        Triangle(a0, b0, b1, inner, inner, outer);
        Triangle(a0, b1, a1, inner, outer, outer);
    }
}

void StageArtWriter::Skirt(const std::vector<Vec2>& outline, float floorY, Color top, Color bottom,
                           std::optional<Color> crest) {
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[i + 1];
        Quad(a, b, {b.x, floorY}, {a.x, floorY}, top, bottom);
        if (crest) Quad(a, b, {b.x, b.y - kCrestThickness}, {a.x, a.y - kCrestThickness}, *crest, top);
    }
}

}  // namespace aura

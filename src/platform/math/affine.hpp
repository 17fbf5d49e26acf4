/*
 * Builds, combines and inverts 2D transforms stored as two column vectors, (a, b) and (c, d), plus
 * a translation. A default-built value is the identity. TRS gives a local-to-parent matrix,
 * operator* chains such matrices up a hierarchy, and Inverse leads back from the outer space to
 * the inner one.
 */
#pragma once
// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Composition reads right to left.
#include "platform/math/vec.hpp"

namespace platform {

struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D RotationDegrees(float degrees) {
        const float r = degrees * kDegToRad;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// translation * rotation * scale: the usual local-to-parent matrix.
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        Affine2D m = RotationDegrees(degrees);
        // Scaling the columns equals multiplying by the scale on the right, so a point is scaled
        // first, then rotated, then moved.
        m.a *= s.x; m.b *= s.x;
        m.c *= s.y; m.d *= s.y;
        m.tx = t.x; m.ty = t.y;
        return m;
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, since a direction or offset has no position.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Affine2D Inverse() const {
        const float det = Determinant();
        // A matrix that flattens an axis, such as one with a scale of 0, has no inverse; the
        // identity is returned instead of dividing by zero.
        if (std::fabs(det) < 1e-12f) return {};
        const float inv = 1.0f / det;
        const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        // The translation is undone through the inverted columns: scale (2, 4) with translation
        // (6, 8) gives scale (0.5, 0.25) and translation (-3, -2).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace platform

#include "platform/render/camera.hpp"

#include "platform/object/game_object.hpp"

namespace platform {

Affine2D Camera::WorldToCanvas(Vec2 canvasSize) const {
    const float ppu = PixelsPerUnit(canvasSize);
    const Vec3 eye = transform().Position();
    // Camera roll (screen shake) turns the world the other way round on screen.
    const Affine2D view = Affine2D::RotationDegrees(-transform().Rotation()) * Affine2D::Translation({-eye.x, -eye.y});
    return Affine2D::Translation({canvasSize.x * 0.5f, canvasSize.y * 0.5f}) * Affine2D::Scale({ppu, -ppu}) * view;
}

}  // namespace platform

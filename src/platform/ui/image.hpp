#pragma once
// A rectangle filled with a sprite or a solid colour, with the procedural dressing that lets panels
// and buttons look finished without any picture: rounded corners, a vertical gradient, a border and
// a soft drop shadow. All geometry is built as triangles in the graphic's own space.
//
// Drawing order inside one Image: shadow, body (the part `type` and `fill*` select), border.
#include <cstdint>

#include "platform/ui/graphic.hpp"
#include "platform/ui/material.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/ui_mesh.hpp"

namespace platform {

enum class ImageType : std::uint8_t {
    Simple,  ///< the sprite (or colour) stretched over the rect
    Sliced,  ///< 9-slice: the sprite's borders keep their size, the middle stretches; no sprite = Simple
    Filled,  ///< only `fillAmount` of the shape, as `fillMethod` cuts it (bars, cooldown dials)
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

/// Horizontal fills grow from Left (or Right), vertical ones from Bottom (or Top); any other origin
/// reads as the default of its method. A radial fill starts at the edge midpoint the origin names.
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;     ///< 0..1
    bool fillClockwise = true;   ///< radial fills only
    bool fillCenter = true;      ///< sliced: draw the middle piece
    /// Fits the sprite's aspect inside the rect, centred (Simple and Filled).
    bool preserveAspect = false;
    /// None draws plainly; the game's grey-scale material marks locked items. Not owned.
    const Material* material = nullptr;

    // Procedural shape. Corner rounding applies to Simple and Filled images (not Sliced).
    float cornerRadius = 0.0f;
    /// When set, the body's colour runs from gradientBottom to gradientTop (each times `color`).
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    float borderWidth = 0.0f;    ///< 0: no border; drawn inside the rect
    Color borderColor = Color::Black();
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.45f};
    Vec2 shadowOffset{0.0f, -4.0f};  ///< layout space: negative y drops it below
    float shadowSoftness = 8.0f;     ///< pixels the shadow fades over beyond its edge

    /// Sets the RectTransform's sizeDelta to the sprite's pixel size (no-op without either).
    void SetNativeSize();

protected:
    void Draw(const UiDrawContext& context) override;

private:
    Rect DrawRect(const Rect& rect) const;
    MeshPaint BodyPaint(const Rect& area, float alpha) const;
    void BuildBody(const Rect& rect, float alpha, UiMesh& mesh) const;
    void BuildSliced(const Rect& rect, const MeshPaint& paint, UiMesh& mesh) const;
    void BuildFilled(const Rect& rect, const MeshPaint& paint, UiMesh& mesh) const;
    void BuildShadow(const Rect& rect, float alpha, UiMesh& mesh) const;
    void BuildBorder(const Rect& rect, float alpha, UiMesh& mesh) const;
};

}  // namespace platform

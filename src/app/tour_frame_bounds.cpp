/*
 * Measures what a fight shot shows as canvas rectangles and writes them out as text. Measure takes
 * one world-to-canvas matrix from the main camera and hands it to the fighter and effect
 * measurers, while HUD blocks report screen rectangles themselves and need no matrix. The
 * measurers gather points in an Extent; an empty one gives nullopt, and Measure then leaves that
 * box out. Nothing here steps the engine, so the numbers hold for the moment of the call.
 */
#include "app/tour_frame_bounds.hpp"

#include <algorithm>
#include <fstream>
#include <optional>

#include "fighter/base_character.hpp"
#include "fighter/beam_clash_fx.hpp"
#include "fighter/hub.hpp"
#include "fighter/impact_flash_fx.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/rig_animator.hpp"
#include "fighter/transform_burst_fx.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace aura {
namespace {

/// A rectangle grown point by point; empty until the first point.
class Extent {
public:
    void Add(Vec2 p) {
        // The first point sets both corners, so the initial corner values never widen the box.
        // Points (5, 7) and (9, 3) give a minimum of (5, 3) and a maximum of (9, 7).
        if (!any_) {
            min_ = max_ = p;
            any_ = true;
            return;
        }
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
    void Add(const platform::Rect& r) {
        Add(Vec2{r.x, r.y});
        Add(Vec2{r.x + r.w, r.y + r.h});
    }
    std::optional<platform::Rect> Rect() const {
        // Only an extent with no points is nullopt; a single point gives a rectangle of zero width
        // and height.
        if (!any_) return std::nullopt;
        return platform::Rect{min_.x, min_.y, max_.x - min_.x, max_.y - min_.y};
    }

private:
    bool any_ = false;
    Vec2 min_;
    Vec2 max_;
};

/// The main camera as the render step picks it: active, lowest depth.
const platform::Camera* MainCamera(const Engine& engine) {
    const platform::Camera* main = nullptr;
    for (const platform::Camera* camera : engine.FindObjectsOfType<platform::Camera>()) {
        // The strict comparison keeps the first camera found when two share the lowest depth.
        if (camera->IsActiveAndEnabled() && (!main || camera->depth < main->depth)) main = camera;
    }
    return main;
}

/// Every drawn part of the fighter's skeleton, outline included, the way the rig renderer places it.
std::optional<platform::Rect> FighterRect(const BaseCharacter& fighter, const platform::Affine2D& worldToCanvas) {
    const RigAnimator* animator = fighter.animator.Get();
    const platform::SkeletonAnimation* skeleton = animator ? animator->skeleton.Get() : nullptr;
    if (!skeleton || !skeleton->IsActiveAndEnabled()) return std::nullopt;
    const platform::Skeleton& pose = skeleton->GetSkeleton();
    const platform::RigData& rig = pose.Rig();
    const platform::SkinData& skin = pose.Skin();
    Extent extent;
    for (std::size_t p = 0; p < rig.Parts().size(); ++p) {
        const platform::PartData& part = rig.Parts()[p];
        // Skin overrides are matched to rig parts by index, so the skin must hold an entry for
        // each part of the rig.
        const platform::PartOverride& look = skin.parts[p];
        // A part scaled to zero would still add its bone's position to the box, so it is skipped
        // like a hidden one.
        if (!look.visible || look.scale <= 0.0f) continue;
        // Applied right to left: the skin's scale in the part's own space, then the bone's pose,
        // then the camera.
        const platform::Affine2D toCanvas =
            worldToCanvas * pose.BoneWorld(part.bone) * platform::Affine2D::Scale({look.scale, look.scale});
        for (const Vec2 v : part.vertices) extent.Add(toCanvas.Apply(v));
        for (const Vec2 v : part.outlineOuter) extent.Add(toCanvas.Apply(v));
    }
    return extent.Rect();
}

/// The HUD block and everything drawn inside it.
std::optional<platform::Rect> HudRect(const Hub& hub) {
    if (!hub.gameObject().activeInHierarchy()) return std::nullopt;
    Extent extent;
    // A lambda cannot call itself by name, so it receives itself as `self` to walk down the tree.
    const auto visit = [&extent](const Transform& node, const auto& self) -> void {
        // An inactive node ends the walk here, which drops its whole subtree.
        if (!node.gameObject().activeInHierarchy()) return;
        const auto* rect = node.gameObject().GetComponent<platform::RectTransform>();
        // Nodes without a Graphic only arrange their children, so their rectangles do not widen
        // the box, but the walk still goes on below them.
        if (rect && node.gameObject().GetComponent<platform::Graphic>()) extent.Add(rect->ScreenRect());
        for (const Transform* child : node.Children()) self(*child, self);
    };
    visit(hub.transform(), visit);
    return extent.Rect();
}

/// The box, in the effect's own space, that holds the bright body of its drawing (the fading haze
/// beyond it may run off screen).
platform::Rect LocalBody(const EffectVisual& effect) {
    if (const auto* clash = dynamic_cast<const BeamClashFx*>(&effect)) {
        // A radius of 10 gives a box from -13 to 13 on both axes, 26 units wide.
        const float r = clash->radius * 1.3f;
        return {-r, -r, 2.0f * r, 2.0f * r};
    }
    if (const auto* burst = dynamic_cast<const TransformBurstFx*>(&effect)) {
        // The column of flame standing on the feet; the burst disc and ground rings round it fade out.
        const float h = burst->bodyHeight;
        // The box starts at the effect's origin and rises 2.4 body heights: a body height of 100
        // gives a box 80 wide and 240 high.
        return {-40.0f, 0.0f, 80.0f, h * 2.4f};
    }
    // Casting to a reference throws std::bad_cast for any other effect type, so a new kind of
    // subject needs its own branch above this one.
    const ImpactFlashStyle& flash = dynamic_cast<const ImpactFlashFx&>(effect).style;
    const float r = std::max({flash.coreRadius, flash.flashRadius, flash.starRadius, flash.ringRadius});
    return {-r, -r, 2.0f * r, 2.0f * r};
}

// All four corners are transformed because the effect may be rotated. With a square turned by 45
// degrees, two opposite corners can land on one vertical line and give a box of no width.
std::optional<platform::Rect> EffectRect(const EffectVisual& effect, const platform::Affine2D& worldToCanvas) {
    const platform::Rect local = LocalBody(effect);
    const platform::Affine2D toCanvas = worldToCanvas * effect.transform().WorldMatrix();
    Extent extent;
    for (const Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
                              Vec2{local.x + local.w, local.y + local.h}}) {
        extent.Add(toCanvas.Apply(corner));
    }
    return extent.Rect();
}

// Answers the first effect of type Fx that is enabled, unfinished and accepted by `live`, or null.
// The extra test lets a caller demand a certain phase, as the beam clash does.
template <typename Fx, typename Live>
const EffectVisual* FindLive(const Engine& engine, Live live) {
    for (const Fx* effect : engine.FindObjectsOfType<Fx>()) {
        if (effect->IsActiveAndEnabled() && !effect->Finished() && live(*effect)) return effect;
    }
    return nullptr;
}

const EffectVisual* FindSubject(const Engine& engine, const InGameManager& fight, TourFrameBounds::Subject subject) {
    switch (subject) {
        case TourFrameBounds::Subject::None: return nullptr;
        case TourFrameBounds::Subject::BeamClash:
            return FindLive<BeamClashFx>(engine, [](const BeamClashFx& fx) { return fx.IsClashing(); });
        case TourFrameBounds::Subject::Transformation:
            return FindLive<TransformBurstFx>(engine, [](const TransformBurstFx&) { return true; });
        case TourFrameBounds::Subject::Impact: {
            // The flash nearest the computer fighter: the one the landed step struck.
            const BaseCharacter* struck = fight.npcP2.Get();
            const EffectVisual* nearest = nullptr;
            float best = 0.0f;
            for (const ImpactFlashFx* fx : engine.FindObjectsOfType<ImpactFlashFx>()) {
                // With no struck fighter there is nothing to measure distance from, so every flash
                // is passed over and the result stays null.
                if (!fx->IsActiveAndEnabled() || fx->Finished() || !struck) continue;
                const Vec3 a = fx->transform().Position();
                const Vec3 b = struck->transform().Position();
                // Squared distance is enough for ranking, so no root is taken: offsets of 3 and 4
                // give 25. Depth along z is ignored.
                const float d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
                if (!nearest || d < best) nearest = fx, best = d;
            }
            return nearest;
        }
    }
    return nullptr;
}

}  // namespace

// Boxes come out in a fixed order: fighters, HUD blocks, then the effect. Without an active camera
// the list is empty, HUD blocks included.
std::vector<TourFrameBounds::Box> TourFrameBounds::Measure(Engine& engine, const InGameManager& fight, Subject subject) {
    std::vector<Box> boxes;
    const platform::Camera* camera = MainCamera(engine);
    if (!camera) return boxes;
    const platform::Affine2D worldToCanvas = camera->WorldToCanvas(engine.GetBackend().GetRenderer().CanvasSize());
    const std::pair<const char*, const BaseCharacter*> fighters[] = {{"P1", fight.playerP1.Get()},
                                                                     {"P2", fight.npcP2.Get()}};
    for (const auto& [name, fighter] : fighters) {
        if (const auto rect = fighter ? FighterRect(*fighter, worldToCanvas) : std::nullopt) {
            boxes.push_back({"fighter", name, *rect});
        }
    }
    if (const InGameGUI* hud = InGameGUI::instance->Get()) {
        const std::pair<const char*, const Hub*> hubs[] = {{"P1", hud->p1Hub.Get()}, {"P2", hud->p2Hub.Get()}};
        for (const auto& [name, hub] : hubs) {
            if (const auto rect = hub ? HudRect(*hub) : std::nullopt) boxes.push_back({"hud", name, *rect});
        }
    }
    if (const EffectVisual* effect = FindSubject(engine, fight, subject)) {
        // Indexed by the Subject's numeric value, so the order must follow the enum. "none" only
        // fills slot 0, since FindSubject answers null for that subject.
        const char* names[] = {"none", "impact", "beam_clash", "transformation"};
        if (const auto rect = EffectRect(*effect, worldToCanvas)) {
            boxes.push_back({"effect", names[static_cast<int>(subject)], *rect});
        }
    }
    return boxes;
}

// Opening the stream replaces any earlier content of the file. The folder must already exist,
// because a file stream does not create one.
bool TourFrameBounds::Write(const std::vector<Box>& boxes, Vec2 canvas, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << "canvas " << canvas.x << ' ' << canvas.y << '\n';
    for (const Box& box : boxes) {
        out << box.kind << ' ' << box.name << ' ' << box.rect.x << ' ' << box.rect.y << ' ' << box.rect.w << ' '
            << box.rect.h << '\n';
    }
    // A failed open leaves the stream in a failed state through the writes that follow, so this
    // one check reports it as well.
    return static_cast<bool>(out);
}

}  // namespace aura

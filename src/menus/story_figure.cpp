/*
 * Draws a skeletal fighter inside an interface rect and keeps its idle moving. Wear loads and
 * measures the rig and starts the idle, Update advances the animation and recomputes the bones,
 * and Draw only reads the pose that results. The size comes from bounds measured once per rig, so
 * the figure does not swell or shrink as the idle moves its limbs.
 */
#include "menus/story_figure.hpp"

#include <algorithm>
#include <limits>

#include "data/character_info.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"

namespace aura {
namespace {

// A little air above the head, so a raised arm of the idle stays inside the rect.
constexpr float kHeadroom = 0.92f;

/// The outline of every visible part in the skeleton's current pose.
platform::Rect PoseBounds(const platform::Skeleton& skeleton) {
    const platform::RigData& rig = skeleton.Rig();
    const platform::SkinData& skin = skeleton.Skin();
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (std::size_t i = 0; i < rig.Parts().size(); ++i) {
        // A part past the end of the skin's list counts as visible.
        if (i < skin.parts.size() && !skin.parts[i].visible) continue;
        const platform::PartData& part = rig.Parts()[i];
        const platform::Affine2D& world = skeleton.BoneWorld(part.bone);
        for (const Vec2& vertex : part.vertices) {
            const Vec2 p = world.Apply(vertex);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // With no visible vertex the extremes keep their starting values, minimum above maximum. The
    // empty rect returned then makes Draw skip the figure.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void StoryFigure::Wear(std::string_view body, std::string_view skin) {
    // A change of skin alone reuses the loaded rig. Both failures below return before posed_ is
    // touched, so body_ and the pose stay in step.
    if (!posed_ || body != body_) {
        if (!CharacterInfo::IsBodyName(body)) {
            platform::Log::Error("Story figure: '" + std::string(body) + "' is not a rig name");
            return;
        }
        std::shared_ptr<const platform::RigData> rig =
            platform::RigData::Load(engine().Assets().AssetRoot() / "Rigs" / (std::string(body) + ".json"));
        if (!rig) {
            platform::Log::Error("Story figure: the rig '" + std::string(body) + "' did not load");
            return;
        }
        posed_.emplace(Posed{platform::Skeleton(rig), platform::AnimationState(rig), {}});
        // Measured before the requested skin is applied and kept for later skins of the same body,
        // so changing skin does not change the scale.
        posed_->bounds = PoseBounds(posed_->skeleton);
        body_ = std::string(body);
    }
    posed_->skeleton.SetSkin(skin);
    posed_->skeleton.SetToSetupPose();
    posed_->skeleton.UpdateWorldTransforms();
    // Dropping the old tracks restarts the idle from its beginning. A rig without that animation
    // simply stands in its set-up pose.
    posed_->state.ClearTracks();
    if (posed_->skeleton.Rig().FindAnimation(kIdleAnimation)) posed_->state.SetAnimation(0, kIdleAnimation, true);
}

std::string StoryFigure::SkinName() const { return posed_ ? posed_->skeleton.SkinName() : std::string(); }

void StoryFigure::Update() {
    if (!posed_) return;
    posed_->state.Update(engine().Time().unscaledDeltaTime);
    posed_->state.Apply(posed_->skeleton);
    posed_->skeleton.UpdateWorldTransforms();
}

void StoryFigure::Draw(const platform::UiDrawContext& context) {
    if (!posed_ || posed_->bounds.h <= 0.0f || context.rect.h <= 0.0f) return;
    const platform::Rect& bounds = posed_->bounds;
    // Height alone sets the scale: a rect 500 high and bounds 230 high give 500 * 0.92 / 230 = 2.
    const float scale = context.rect.h * kHeadroom / bounds.h;
    const Vec2 feet{context.rect.x + context.rect.w * 0.5f, context.rect.y};
    // Applied from right to left: the bottom centre of the bounds moves to the origin, is scaled,
    // then moves to the rect's bottom centre. Mirroring happens at the origin, so a figure facing
    // left flips about its own middle and its feet stay put.
    const platform::Affine2D rigToRect = platform::Affine2D::Translation(feet) *
                                         platform::Affine2D::Scale({faceLeft ? -scale : scale, scale}) *
                                         platform::Affine2D::Translation({-bounds.Center().x, -bounds.y});
    renderer_.Draw(context.renderer, posed_->skeleton, context.toScreen * rigToRect,
                   EffectiveColor() * Color{1.0f, 1.0f, 1.0f, context.alpha});
}

}  // namespace aura

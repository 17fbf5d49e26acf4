/*
 * Turns a roster index into a posed rig and draws it scaled into an interface rect. WearFighter
 * resolves the index to a body and a skin and passes them to Wear, which loads the rig, measures
 * it and starts the stance; Update then moves the pose each frame and Draw places it. All of them
 * share posed_, which is empty while nothing is worn, so Update and Draw test it first.
 */
#include "battle/fight_figure.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"

namespace aura {
namespace {

// A little air above the head, so a raised arm of the stance stays inside the rect.
constexpr float kHeadroom = 0.9f;

/// The outline of every part the skin shows, in the skeleton's current pose.
platform::Rect VisibleBounds(const platform::Skeleton& skeleton) {
    const platform::RigData& rig = skeleton.Rig();
    const platform::SkinData& skin = skeleton.Skin();
    // Both ends start inverted so the first vertex replaces them. Vertices (-2, 0) and (3, 5) give
    // x -2, y 0, width 5, height 5.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (std::size_t i = 0; i < rig.Parts().size(); ++i) {
        // A part beyond the end of the skin's list has no visibility entry and is measured as
        // shown.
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
    // Still inverted means no vertex was measured; subtracting the starting values would overflow
    // to minus infinity.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string BodyOf(Engine& engine, const ConfigFighterRecord& record) {
    const std::vector<std::string> levels = record.GetLevelData();
    if (levels.empty() || levels.front().empty()) return std::string(CharacterInfo::kDefaultBody);
    const std::optional<CharacterInfo> info = CharacterInfo::Load(engine.Assets(), levels.front());
    return info ? info->body : std::string(CharacterInfo::kDefaultBody);
}

}  // namespace

void FightFigure::WearFighter(int fighterIndex) {
    const ConfigFighter* roster = ConfigDataManager::configFighter.get();
    // The sign is tested before the index is cast to an unsigned type below. With 12 records, 0 to
    // 11 pass.
    if (!roster || fighterIndex < 0 || fighterIndex >= static_cast<int>(roster->records.size())) {
        platform::Log::Error("[FightFigure] No fighter " + std::to_string(fighterIndex) + " in the roster");
        Clear();
        return;
    }
    const ConfigFighterRecord& record = roster->records[static_cast<std::size_t>(fighterIndex)];
    Wear(BodyOf(engine(), record), record.skin_name);
}

void FightFigure::Wear(std::string_view body, std::string_view skin) {
    // A new skin on the same body skips the load and reuses the posed rig; after Clear the rig is
    // always loaded again.
    if (!posed_ || body != body_) {
        // The name becomes part of a file path below, so it is checked before the path is built.
        if (!CharacterInfo::IsBodyName(body)) {
            platform::Log::Error("[FightFigure] '" + std::string(body) + "' is not a rig name");
            Clear();
            return;
        }
        std::shared_ptr<const platform::RigData> rig =
            platform::RigData::Load(engine().Assets().AssetRoot() / "Rigs" / (std::string(body) + ".json"));
        if (!rig) {
            platform::Log::Error("[FightFigure] The rig '" + std::string(body) + "' did not load");
            Clear();
            return;
        }
        posed_.emplace(Posed{platform::Skeleton(rig), platform::AnimationState(rig), {}});
        body_ = std::string(body);
    }
    Posed& posed = *posed_;
    // The order matters: the skin decides which parts are measured, and the bones' world
    // transforms must match the set-up pose before VisibleBounds reads them. Measuring before the
    // stance starts keeps the figure's size steady while it breathes.
    posed.skeleton.SetSkin(skin);
    posed.skeleton.SetToSetupPose();
    posed.skeleton.UpdateWorldTransforms();
    posed.bounds = VisibleBounds(posed.skeleton);
    posed.state.ClearTracks();
    // A rig without this animation gets no track.
    if (posed.skeleton.Rig().FindAnimation(kStanceAnimation)) posed.state.SetAnimation(0, kStanceAnimation, true);
}

void FightFigure::Clear() {
    posed_.reset();
    body_.clear();
}

std::string FightFigure::SkinName() const { return posed_ ? posed_->skeleton.SkinName() : std::string(); }

void FightFigure::Update() {
    if (!posed_) return;
    // Time first, then the pose, then the world transforms, so the bones' world transforms match
    // the new pose.
    posed_->state.Update(engine().Time().unscaledDeltaTime);
    posed_->state.Apply(posed_->skeleton);
    posed_->skeleton.UpdateWorldTransforms();
}

void FightFigure::Draw(const platform::UiDrawContext& context) {
    if (!posed_ || posed_->bounds.h <= 0.0f || context.rect.h <= 0.0f) return;
    const platform::Rect& bounds = posed_->bounds;
    // The tighter of the two fits wins. A 380 by 460 rect and bounds of 200 by 400 give 1.035 by
    // height and 1.9 by width, so 1.035 is used and the figure stands 414 tall. The floor of 1
    // keeps a very thin outline from dividing by almost zero.
    const float scale = std::min(context.rect.h * kHeadroom / bounds.h, context.rect.w / std::max(bounds.w, 1.0f));
    const Vec2 feet{context.rect.x + context.rect.w * 0.5f, context.rect.y};
    // Read from right to left: the middle of the outline's bottom edge moves to the origin, is
    // scaled there, then moves to the feet point. Mirroring about that origin keeps a figure that
    // faces left centred in its rect.
    const platform::Affine2D rigToRect = platform::Affine2D::Translation(feet) *
                                         platform::Affine2D::Scale({faceLeft ? -scale : scale, scale}) *
                                         platform::Affine2D::Translation({-bounds.Center().x, -bounds.y});
    renderer_.Draw(context.renderer, posed_->skeleton, context.toScreen * rigToRect,
                   EffectiveColor() * Color{1.0f, 1.0f, 1.0f, context.alpha});
}

}  // namespace aura

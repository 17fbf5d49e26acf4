#pragma once
// A fighter's figure drawn inside an interface rect: the skeletal rig the fighter wears in a fight, in
// the skin the fighter table names for menus, idling. The story screens show the chosen fighter and
// the opponent with it.
//
// The figure stands on the rect's bottom edge, centred, as tall as the rect allows for the rig's set-up
// pose. It draws nothing until a look is worn. Not a raycast target, so it never takes a tap from what
// lies beneath.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/animation_state.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/math/rect.hpp"
#include "platform/ui/graphic.hpp"

namespace aura {

class StoryFigure : public platform::Graphic {
public:
    /// The animation looped while the figure stands.
    static constexpr std::string_view kIdleAnimation = "idle_3_1";

    StoryFigure() { raycastTarget = false; }

    /// True: the figure faces left (an opponent facing the player's side).
    bool faceLeft = false;

    /// Wears the rig "Rigs/<body>" (loaded once per body; a body that does not load is logged and the
    /// figure keeps what it wore) in `skin`, back in the set-up pose and idling. An unknown skin is
    /// logged by the rig and leaves the rig's current skin.
    void Wear(std::string_view body, std::string_view skin);
    /// The body last worn; empty before the first Wear.
    const std::string& Body() const { return body_; }
    /// The skin being worn; empty before the first Wear.
    std::string SkinName() const;

protected:
    /// Advances the idle by the unscaled frame time, so a paused game still breathes on its menus.
    void Update() override;
    void Draw(const platform::UiDrawContext& context) override;

private:
    struct Posed {
        platform::Skeleton skeleton;
        platform::AnimationState state;
        /// The set-up pose's outline, rig units: what the figure fits into its rect.
        platform::Rect bounds;
    };

    std::string body_;
    std::optional<Posed> posed_;
    platform::SkeletonRenderer renderer_;
};

}  // namespace aura

#pragma once
// A roster fighter drawn inside an interface rect: the skeletal rig the fighter wears in a fight, in the
// skin the fighter table names for menus, breathing in its fight stance: the one figure of every screen
// that shows a fighter (the pre-fight screen, the selection, the story screens, the shop and its dialogs).
//
// The figure stands on the rect's bottom edge, centred, as tall as the rect allows for the rig's set-up
// pose. It draws nothing until something is worn. Not a raycast target, so it never takes a tap from
// what lies beneath.
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/animation_state.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/math/rect.hpp"
#include "platform/ui/graphic.hpp"

namespace aura {

class FightFigure : public platform::Graphic {
public:
    /// Looped while the figure stands.
    static constexpr std::string_view kStanceAnimation = "idle_3_1";

    FightFigure() { raycastTarget = false; }

    /// True: the figure faces left (the opponent, facing the player's side).
    bool faceLeft = false;

    /// Wears roster fighter `fighterIndex`: the rig its lowest power level's combat data names (the
    /// default body when that data names none or does not load), in the table's `skin_name`. An index
    /// outside the roster, or no roster, is logged and the figure is cleared.
    void WearFighter(int fighterIndex);
    /// Wears the rig "Rigs/<body>" (read again only when the body changes) in `skin`, every bone and slot
    /// back in the set-up pose, then starts the stance. A body that is no rig name or does not load is
    /// logged and clears the figure; an unknown skin is logged by the rig and keeps the rig's current one.
    void Wear(std::string_view body, std::string_view skin);
    /// Draws nothing until the next Wear.
    void Clear();

    /// The body worn; empty when nothing is.
    const std::string& Body() const { return body_; }
    /// The skin worn; empty when nothing is.
    std::string SkinName() const;

protected:
    /// Advances the stance by the unscaled frame time, so a figure on a screen over a paused game still
    /// breathes.
    void Update() override;
    void Draw(const platform::UiDrawContext& context) override;

private:
    struct Posed {
        platform::Skeleton skeleton;
        platform::AnimationState state;
        /// The set-up pose's outline in rig units: what the figure fits into its rect.
        platform::Rect bounds;
    };

    std::string body_;
    std::optional<Posed> posed_;
    platform::SkeletonRenderer renderer_;
};

}  // namespace aura

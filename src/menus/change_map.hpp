#pragma once
// The stage picker of a fight's set-up: a strip of the three stages' pictures sliding under a window,
// two arrows, and the shown stage's name. Moving the strip sets the match flow's stage.
//
// A component of the picker built by BuildChangeMap, which a pre-fight panel embeds. Its references
// point into the picker and live as long as it does.
#include <array>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/tween/tween_handle.hpp"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// The two arrows of `changeMap::btnNext`.
enum class MapArrow : int { Left = 0, Right = 1 };

class changeMap : public Component {
public:
    static constexpr int kStageCount = 3;
    static constexpr float kMoveSeconds = 0.5f;
    /// The name shown for stages 1 and 2; stage 0 shows its name from the stage table.
    static constexpr std::string_view kStageOneName = "OUTERSPACE";
    static constexpr std::string_view kStageTwoName = "DESTROYED CITY";

    /// The stage shown.
    int mapindex = 0;
    /// The arrows, by MapArrow.
    std::array<Ref<platform::Button>, 2> btnNext;
    /// The strip that slides; its anchored position is one of PosContent.
    Ref<platform::RectTransform> Content;
    /// Where the strip stands to show each stage, as the picker is built.
    static constexpr std::array<Vec3, kStageCount> kPosContent{Vec3{0.0f, 0.0f, 0.0f}, Vec3{-250.0f, 0.0f, 0.0f},
                                                               Vec3{-502.0f, 0.0f, 0.0f}};

    /// Where the strip stands to show each stage.
    std::array<Vec3, kStageCount> PosContent = kPosContent;
    Ref<platform::Text> NameMap;

    /// The right and left arrows: the next or previous stage, set as the match flow's stage. The strip
    /// stops at the first and last stage.
    void NextRight();
    void NextLeft();
    /// Arrows and name for stage `num`: no left arrow on the first stage, no right arrow on the last.
    void SetBtn(int num);

protected:
    /// Shows the match flow's stage at once.
    void Start() override;
    /// Slides to the match flow's stage.
    void OnEnable() override;

private:
    /// mapindex becomes the match flow's stage, kept to the strip's stages (the stored choice may come
    /// from a longer stage table).
    void TakeMatchStage();
    void Step(int by);
    /// Moves the strip to mapindex over `seconds` (0: at once), replacing a move under way.
    void MoveContent(float seconds);

    platform::TweenHandle move_;
};

}  // namespace aura

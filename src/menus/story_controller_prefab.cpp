/*
 * Assembles one scene's story canvas: a root carrying the canvas and the controller, a group node
 * holding the level map and the fighter list, and a loading cover beside that group. The
 * controller is created first because both panel builders take it, and the finished objects are
 * then stored in its references. The cover is the last child of the root and stands outside the
 * group, so it lies over both panels and a fade of the group leaves it alone.
 */
#include "menus/story_controller_prefab.hpp"

#include "menus/level_story_controller.hpp"
#include "menus/level_story_controller_prefab.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "menus/story_list_prefab.hpp"
#include "menus/story_widgets.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Color kCoverTop = Color::Hex(0x1d1850);
constexpr Color kCoverBottom = Color::Hex(0x05040d);
constexpr float kSpinnerSize = 92.0f;
constexpr float kSpinnerThickness = 12.0f;
// The share of the circle that is filled: 0.72 * 360 is about 259 degrees, and the open remainder
// is what makes the turning visible.
constexpr float kSpinnerArc = 0.72f;
constexpr float kSpinnerTurnSeconds = 0.9f;
constexpr float kSpinnerY = 30.0f;
constexpr Color kSpinner = Color::Hex(0xffd45c);
constexpr Color kSpinnerTrack = Color::Hex(0xffffff, 0.12f);

/// The cover refect() shows: it takes every tap while it is up, so nothing on the map is pressed
/// before the map has settled in.
GameObject* BuildLoadingCover(Engine& engine, GameObject* parent) {
    platform::RectTransform* rect = UiNode(engine, "Loading", parent);
    rect->StretchToParent();
    GameObject& cover = rect->gameObject();
    auto* background = cover.AddComponent<platform::Image>();
    background->gradient = true;
    background->gradientTop = kCoverTop;
    background->gradientBottom = kCoverBottom;

    // The spinner is three layers: a faint full disc, a partial disc turning over it, and a
    // smaller disc hiding the middle. Their order matters, as each must cover the one before.
    AddDisc(engine, &cover, "Track", Alignment::Center, {0, kSpinnerY}, kSpinnerSize, kSpinnerTrack);
    GameObject& spinner =
        UiNodeAt(engine, "Spinner", &cover, Alignment::Center, {0, kSpinnerY}, {kSpinnerSize, kSpinnerSize})
            ->gameObject();
    auto* arc = spinner.AddComponent<platform::Image>();
    arc->raycastTarget = false;
    arc->cornerRadius = kSpinnerSize * 0.5f;
    arc->color = kSpinner;
    arc->type = platform::ImageType::Filled;
    arc->fillMethod = platform::FillMethod::Radial360;
    arc->fillOrigin = platform::FillOrigin::Top;
    arc->fillAmount = kSpinnerArc;
    // A full turn per loop with linear easing ends at the angle where the next begins and at the
    // same speed, so the endless spin shows no seam.
    platform::TweenRotate(engine.Tweens(), spinner, -360.0f, kSpinnerTurnSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental)
        .SetUpdate(true);
    // The hole is 92 - 2 * 12 = 68 across, which leaves a band 12 wide. It is one flat colour over
    // a gradient, so it takes the gradient's midpoint, close to what lies around it.
    AddDisc(engine, &cover, "Hole", Alignment::Center, {0, kSpinnerY}, kSpinnerSize - 2.0f * kSpinnerThickness,
            LerpColor(kCoverTop, kCoverBottom, 0.5f));

    AddLabel(engine, &cover, "Label", "LOADING", Alignment::Center, {0, -60}, {400, 50},
             {.fontSize = 34, .bold = true, .color = kStoryTitleColor, .outlineWidth = 2.5f,
              .outlineColor = kStoryTitleOutline})
        ->wrap = false;
    cover.SetActive(false);
    return &cover;
}

}  // namespace

StoryController* BuildStoryController(Engine& engine, bool opensScene) {
    platform::RectTransform* root = UiNode(engine, "StoryController", nullptr);
    GameObject& object = root->gameObject();
    object.AddComponent<platform::Canvas>()->sortingOrder = StoryController::kSortingOrder;
    auto* controller = object.AddComponent<StoryController>();
    controller->opensScene = opensScene;

    platform::RectTransform* panels = UiNode(engine, "Panels", &object);
    panels->StretchToParent();
    controller->anim = panels->gameObject().AddComponent<platform::CanvasGroup>();
    controller->StoryList = &BuildStoryList(engine, &panels->gameObject(), *controller)->gameObject();
    controller->SelectCharacter = &BuildLevelStoryList(engine, &panels->gameObject(), *controller)->gameObject();
    controller->loading = BuildLoadingCover(engine, &object);
    return controller;
}

}  // namespace aura

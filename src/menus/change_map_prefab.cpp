/*
 * Builds the stage picker as a masked window over a wide strip of picture cards, with a frame, two
 * arrows and a name label around it. The cards are placed from the same offsets that changeMap
 * slides the strip by, so each offset brings one card to the window's left edge. The changeMap
 * component is added once the widgets exist, receives references to them, and takes over when the
 * root is activated at the end. Stage pictures come from the battle map table, so that table
 * should be loaded before the picker is built.
 */
#include "menus/change_map_prefab.hpp"

#include <string>

#include "data/config_data_manager.hpp"
#include "menus/change_map.hpp"
#include "menus/stage_thumbnail.hpp"
#include "menus/story_widgets.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kWindowSize{240.0f, 140.0f};
constexpr float kWindowY = 6.0f;
constexpr float kFrameWidth = 4.0f;
constexpr float kCardRadius = 14.0f;
constexpr Vec2 kArrowSize{60.0f, 60.0f};
constexpr float kArrowX = 172.0f;
constexpr Vec2 kNameSize{360.0f, 40.0f};
constexpr float kNameFoot = 8.0f;
constexpr Vec2 kTitleSize{300.0f, 34.0f};

// Gives an empty path when the table is missing or has fewer records than the picker has stages;
// the card is still made, so the strip keeps its layout.
std::string StagePath(int stage) {
    const ConfigBattleMap* table = ConfigDataManager::configBattleMap.get();
    if (!table || stage >= static_cast<int>(table->records.size())) return {};
    return "Map/" + table->records[static_cast<std::size_t>(stage)].stage_asset;
}

void AddCard(Engine& engine, GameObject* strip, int stage, float x) {
    GameObject& card = UiNodeAt(engine, "Stage" + std::to_string(stage), strip, Alignment::Left, {x, 0}, kWindowSize)
                           ->gameObject();
    // Each picture is clipped to its own card (a mask clips what lies below it): a stage's art runs wider
    // than the window.
    card.AddComponent<platform::RectMask>();
    platform::RectTransform* picture = UiNode(engine, "Picture", &card);
    picture->StretchToParent();
    picture->gameObject().AddComponent<StageThumbnail>()->Show(StagePath(stage));
}

}  // namespace

changeMap* BuildChangeMap(Engine& engine, GameObject* parent, Alignment where, Vec2 offset) {
    GameObject& root = UiNodeAt(engine, "ChangeMap", parent, where, offset, kChangeMapSize)->gameObject();
    // Built inactive: the picker shows the match flow's stage as soon as it is enabled, so its parts must
    // all be wired by then.
    root.SetActive(false);

    AddLabel(engine, &root, "Title", "STAGE", Alignment::Top, {0, 0}, kTitleSize,
             {.fontSize = 24, .bold = true, .color = kStoryDimText})
        ->wrap = false;

    GameObject& window =
        UiNodeAt(engine, "Window", &root, Alignment::Center, {0, kWindowY}, kWindowSize)->gameObject();
    // Hides the cards beside the shown one, as the strip is about three windows wide.
    window.AddComponent<platform::RectMask>();
    platform::RectTransform* strip = UiNode(engine, "Content", &window);
    // Anchors and pivot at the left middle make position 0 put the strip's left edge on the
    // window's left edge, which is what the offsets in kPosContent are measured from.
    strip->anchorMin = {0.0f, 0.5f};
    strip->anchorMax = {0.0f, 0.5f};
    strip->pivot = {0.0f, 0.5f};
    // Wide enough to reach the end of the last card: its offset of 502 plus a card width of 240
    // gives 742.
    strip->sizeDelta = {-changeMap::kPosContent.back().x + kWindowSize.x, kWindowSize.y};
    strip->SetAnchoredPosition({0.0f, 0.0f});
    for (int stage = 0; stage < changeMap::kStageCount; ++stage) {
        // A card stands at the negated strip offset. Stage 1 is at 250, so moving the strip to
        // -250 brings it to 0 in the window. The component slides by its own PosContent, which
        // starts as a copy of these values; changing one without the other would leave cards off
        // centre.
        AddCard(engine, &strip->gameObject(), stage, -changeMap::kPosContent[static_cast<std::size_t>(stage)].x);
    }

    // A child of the root rather than the window, because the window's mask would clip the ring:
    // with 4 added on every side it measures 248 by 148 around the 240 by 140 window.
    auto* frame = UiNodeAt(engine, "Frame", &root, Alignment::Center, {0, kWindowY},
                           {kWindowSize.x + 2.0f * kFrameWidth, kWindowSize.y + 2.0f * kFrameWidth})
                      ->gameObject()
                      .AddComponent<platform::Image>();
    frame->raycastTarget = false;
    MakeRing(*frame, kCardRadius, kFrameWidth, kStoryTitleColor);

    // Centred 172 from the middle and 60 wide, an arrow begins at 142, which leaves 18 between it
    // and the frame's edge at 124.
    const StoryButton left = AddStoryButton(engine, &root, "ArrowLeft", "\u25C0", Alignment::Center,
                                            {-kArrowX, kWindowY}, kArrowSize, kStoryBlueButton, 26);
    const StoryButton right = AddStoryButton(engine, &root, "ArrowRight", "\u25B6", Alignment::Center,
                                             {kArrowX, kWindowY}, kArrowSize, kStoryBlueButton, 26);
    platform::Text* name = AddLabel(engine, &root, "NameMap", "", Alignment::Bottom, {0, kNameFoot}, kNameSize,
                                    {.fontSize = 28, .bold = true, .color = kStoryTitleColor, .outlineWidth = 2.0f,
                                     .outlineColor = kStoryTitleOutline, .shadow = true});
    name->wrap = false;

    auto* picker = root.AddComponent<changeMap>();
    picker->Content = strip;
    picker->NameMap = name;
    // The listeners hold a Ref instead of the raw pointer, so a click that arrives after the
    // picker is gone finds null and does nothing.
    const Ref<changeMap> self(picker);
    left.button->onClick.AddListener([self] {
        if (changeMap* shown = self.Get()) shown->NextLeft();
    });
    right.button->onClick.AddListener([self] {
        if (changeMap* shown = self.Get()) shown->NextRight();
    });
    picker->btnNext[static_cast<std::size_t>(MapArrow::Left)] = left.button;
    picker->btnNext[static_cast<std::size_t>(MapArrow::Right)] = right.button;
    // Enabling the picker makes it read the stage from GameManager, so the manager has to exist by
    // this point.
    root.SetActive(true);
    return picker;
}

}  // namespace aura

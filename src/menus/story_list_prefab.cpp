/*
 * Builds the map panel from the outside in: a clipped viewport, a content strip four viewports
 * wide, a page per chapter, and on each page the landscape, a dotted path, nine level buttons and
 * a title plate. The top bar, scroll bar, hint and opponent panel follow the map so that they lie
 * over it. StoryList depends on two orders kept here: buttons are listed by level, and each
 * button's children stand in LevelButtonChild order, since both are looked up by position.
 */
#include "menus/story_list_prefab.hpp"

#include <array>
#include <string>

#include "menus/dialog_enemy_story_prefab.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "menus/story_page_art.hpp"
#include "menus/story_widgets.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Where the nine levels of a page stand, as fractions of the page: a path winding up and down from the
// left edge to the chapter's boss at the right.
constexpr std::array<Vec2, StoryList::kLevelsPerChapter> kPath{{
    {0.08f, 0.42f},
    {0.185f, 0.63f},
    {0.29f, 0.43f},
    {0.395f, 0.64f},
    {0.50f, 0.42f},
    {0.605f, 0.63f},
    {0.71f, 0.43f},
    {0.815f, 0.64f},
    {0.915f, 0.47f},
}};
// The dots fall at 1/5, 2/5, 3/5 and 4/5 of each stretch, and the eight stretches between nine
// levels make 32 dots a page.
constexpr int kPathDotsBetween = 4;
constexpr float kPathDotSize = 11.0f;
constexpr Color kPathDot = Color::Hex(0xfff6df, 0.85f);
constexpr Color kPathDotEdge = Color::Hex(0x2a1a10, 0.6f);

constexpr float kNodeSize = 92.0f;
constexpr float kBossNodeSize = 116.0f;
constexpr float kNodeBorder = 4.0f;
constexpr Color kNodeBase = Color::Hex(0x1b1640);
constexpr Color kNodeBaseBottom = Color::Hex(0x0b0920);
constexpr float kCurrentRingGrow = 30.0f;
constexpr float kCurrentRingWidth = 5.0f;
constexpr Color kCurrentRing = Color::Hex(0xffe27a);
constexpr float kCurrentPulse = 1.08f;
constexpr float kCurrentPulseSeconds = 0.6f;
constexpr float kOpenInset = 12.0f;
constexpr Color kLockTop = Color::Hex(0x4a4f66);
constexpr Color kLockBottom = Color::Hex(0x23263a);
constexpr Color kLockMetal = Color::Hex(0xd9dce8);
constexpr Color kLockHole = Color::Hex(0x23263a);
// From the node's lower edge to the line of star centres. An ordinary node has its stars 46 + 24 =
// 70 below its centre and a boss 58 + 24 = 82. The tray is 34 high, so 24 - 17 = 7 units stay free
// between node and tray.
constexpr float kTrayGap = 24.0f;
constexpr Vec2 kTraySize{108.0f, 34.0f};
constexpr Color kTray = Color::Hex(0x0b0920, 0.78f);
// The star centres stand at -31, 0 and 31. With text boxes 37 wide the outer edges reach 49.5 from
// the middle, inside the tray's half width of 54.
constexpr float kStarSpacing = 31.0f;
constexpr int kStarFont = 27;
constexpr Color kStarLit = Color::Hex(0xffd23f);
constexpr Color kStarUnlit = Color::Hex(0x6c6890, 0.7f);
constexpr Color kStarOutline = Color::Hex(0x4a2a00);

// The vertical part is negative to go down from the page's top edge: past the height of the top
// bar, then 18 more, so the bar does not cover the plate.
constexpr Vec2 kTitlePlateOffset{24.0f, -(kStoryTopBarHeight + 18.0f)};
constexpr Vec2 kTitlePlateSize{440.0f, 92.0f};
constexpr Color kTitlePlate = Color::Hex(0x0b0920, 0.62f);

constexpr Vec2 kFighterButtonSize{210.0f, 58.0f};
constexpr Vec2 kFighterButtonOffset{-24.0f, 0.0f};

constexpr Vec2 kBarSize{560.0f, 18.0f};
constexpr float kBarFoot = 26.0f;
constexpr Color kBarTrack = Color::Hex(0x0b0920, 0.7f);
constexpr Color kBarTrackEdge = Color::Hex(0xffffff, 0.35f);
constexpr Color kBarHandle = Color::Hex(0xffd45c);

constexpr float kScrollElasticity = 0.12f;

/// How far below a node's centre its stars sit.
float TrayDrop(float nodeSize) { return nodeSize * 0.5f + kTrayGap; }

// Draws both the unlit sockets and the lit stars. Sharing one box and font size makes a lit star
// cover its socket exactly, so lighting a star only needs its object switched on.
platform::Text* AddStar(Engine& engine, GameObject* parent, const std::string& name, Vec2 at, Color color) {
    platform::Text* star = AddLabel(engine, parent, name, "\u2605", Alignment::Center, at,
                                    {kStarSpacing + 6.0f, kTraySize.y + 8.0f},
                                    {.fontSize = kStarFont, .bold = true, .color = color, .outlineWidth = 1.5f,
                                     .outlineColor = kStarOutline});
    star->wrap = false;
    return star;
}

void AddCurrentMarker(Engine& engine, GameObject* node, float size) {
    // The ring is 92 + 30 = 122 across on an ordinary node and 146 on a boss, which leaves 15
    // units clear of the node on each side.
    const float ring = size + kCurrentRingGrow;
    GameObject& marker = UiNodeAt(engine, "Current", node, Alignment::Center, {0, 0}, {ring, ring})->gameObject();
    MakeRing(*AddImageTo(marker), ring * 0.5f, kCurrentRingWidth, kCurrentRing);
    platform::Text* arrow = AddLabel(engine, &marker, "Arrow", "\u25BC", Alignment::Top, {0, 46}, {64, 46},
                                     {.fontSize = 38, .bold = true, .color = kCurrentRing, .outlineWidth = 3.0f,
                                      .outlineColor = Color::Hex(0x4a2a00), .shadow = true});
    arrow->wrap = false;
    // The scale is applied to the whole marker, so ring and arrow pulse together. Yoyo loops run
    // back and forth, taking a 122 ring up to about 132 and down again without a jump.
    platform::TweenScale(engine.Tweens(), marker, {kCurrentPulse, kCurrentPulse, 1.0f}, kCurrentPulseSeconds)
        .SetEase(platform::Ease::InOutQuad)
        .SetLoops(-1, platform::LoopType::Yoyo);
    // Starts hidden; CheckLevelCompile shows it on the current level.
    marker.SetActive(false);
}

// The cover is left active, unlike the marker and the open face. A level is therefore locked as
// built, and only a refresh that finds it open takes the cover away.
void AddLockCover(Engine& engine, GameObject* node, float size) {
    GameObject& lock = UiNodeAt(engine, "Lock", node, Alignment::Center, {0, 0}, {size, size})->gameObject();
    platform::Image* cover = AddImageTo(lock, true);
    cover->cornerRadius = size * 0.5f;
    cover->gradient = true;
    cover->gradientTop = kLockTop;
    cover->gradientBottom = kLockBottom;
    cover->borderWidth = kNodeBorder;
    cover->borderColor = Color::Hex(0x8d92aa);
    // The cover takes the taps of a level not yet open: a button that never clicks stops them reaching
    // the level button beneath, and keeps its colour.
    auto* blocker = lock.AddComponent<platform::Button>();
    blocker->interactable = false;
    blocker->disabledColor = Color::White();
    blocker->pressedScale = 1.0f;
    blocker->targetGraphic = cover;

    // The padlock's measures are written for a 92 node. A boss multiplies them by 116 / 92, about
    // 1.26, so the lock keeps its proportions.
    const float unit = size / kNodeSize;
    // The shackle comes before the body so that its lower part is hidden. In units of an ordinary
    // node it spans -11 to 19 and the body -24 to 4, so only the upper 15 units show as the bow.
    MakeRing(*AddImageTo(UiNodeAt(engine, "Shackle", &lock, Alignment::Center, {0, 4 * unit}, {26 * unit, 30 * unit})
                           ->gameObject()),
             13.0f * unit, 5.0f * unit, kLockMetal);
    platform::Image* body =
        AddImageTo(UiNodeAt(engine, "Body", &lock, Alignment::Center, {0, -10 * unit}, {40 * unit, 28 * unit})
                     ->gameObject());
    body->cornerRadius = 6.0f * unit;
    body->gradient = true;
    body->gradientTop = Color::White();
    body->gradientBottom = kLockMetal;
    AddDisc(engine, &lock, "Keyhole", Alignment::Center, {0, -9 * unit}, 8.0f * unit, kLockHole);
}

void AddOpenFace(Engine& engine, GameObject* node, float size, int level, Color accent) {
    // The face is 12 smaller than the node, so 6 units of the dark base and its accent border stay
    // visible around it.
    const float face = size - kOpenInset;
    GameObject& open = UiNodeAt(engine, "Open", node, Alignment::Center, {0, 0}, {face, face})->gameObject();
    platform::Image* image = AddImageTo(open);
    image->cornerRadius = face * 0.5f;
    image->gradient = true;
    image->gradientTop = LerpColor(accent, Color::White(), 0.35f);
    image->gradientBottom = LerpColor(accent, Color::Black(), 0.25f);
    image->borderWidth = 2.0f;
    image->borderColor = Color::Hex(0xffffff, 0.8f);
    // This number runs through the whole story, 1 to 36, while LevelTitle starts again in each
    // chapter: level 9 shows 10 here and "CHAPTER 2  ·  LEVEL 1" in the opponent panel.
    platform::Text* number =
        AddLabel(engine, &open, "Number", std::to_string(level + 1), Alignment::Center, {0, 0}, {face, face},
                 {.fontSize = size > kNodeSize ? 40 : 34, .bold = true, .color = Color::White(), .outlineWidth = 3.0f,
                  .outlineColor = Color::Hex(0x2a1208), .shadow = true});
    number->wrap = false;
    open.SetActive(false);
}

// Adds children 3 to 6 of the button: gloss, boss tag, tray and sockets. Adding, dropping or
// reordering one means changing LevelButtonChild as well.
void AddDressing(Engine& engine, GameObject* node, float size, int level) {
    platform::Image* gloss =
        AddImageTo(UiNodeAt(engine, "Gloss", node, Alignment::Center, {0, size * 0.31f}, {size * 0.5f, size * 0.13f})
                     ->gameObject());
    gloss->cornerRadius = size * 0.065f;
    gloss->color = Color::Hex(0xffffff, 0.2f);

    GameObject& boss = UiNodeAt(engine, "Boss", node, Alignment::Center, {0, size * 0.5f - 2.0f}, {92, 30})->gameObject();
    platform::Image* tag = AddImageTo(boss);
    tag->cornerRadius = 15.0f;
    tag->gradient = true;
    tag->gradientTop = kStoryRedButton.top;
    tag->gradientBottom = kStoryRedButton.bottom;
    tag->borderWidth = 2.0f;
    tag->borderColor = kStoryRedButton.border;
    AddLabel(engine, &boss, "Label", "BOSS", Alignment::Center, {0, 0}, {92, 30},
             {.fontSize = 20, .bold = true, .color = Color::White(), .outlineWidth = 1.5f,
              .outlineColor = kStoryRedButton.outline})
        ->wrap = false;
    // The tag is built on ordinary levels too and only hidden there. Leaving it out would move
    // every later child down one position, and StoryList would then switch the wrong objects for
    // stars.
    boss.SetActive(StoryList::IsBossLevel(level));

    platform::Image* tray =
        AddImageTo(UiNodeAt(engine, "Tray", node, Alignment::Center, {0, -TrayDrop(size)}, kTraySize)->gameObject());
    tray->cornerRadius = kTraySize.y * 0.5f;
    tray->color = kTray;

    // The three unlit stars share one parent so that they take up a single child position. The
    // parent is centred on the node and has its size, so the offsets inside match those of the lit
    // stars.
    GameObject& sockets = UiNodeAt(engine, "Sockets", node, Alignment::Center, {0, 0}, {size, size})->gameObject();
    for (int star = 0; star < StoryList::kStarCount; ++star) {
        AddStar(engine, &sockets, "Socket" + std::to_string(star + 1),
                {kStarSpacing * static_cast<float>(star - 1), -TrayDrop(size)}, kStarUnlit);
    }
}

platform::Button* AddLevelButton(Engine& engine, GameObject* page, int level, Vec2 at, Color accent) {
    // Everything inside the button is derived from this size, so a boss differs from an ordinary
    // level by its size and its tag alone.
    const float size = StoryList::IsBossLevel(level) ? kBossNodeSize : kNodeSize;
    // The place is a fraction of the page but the size is fixed, so a wider page spreads the
    // buttons apart without enlarging them.
    GameObject& node =
        UiNodeAtFraction(engine, "Level" + std::to_string(level), page, at, {size, size})->gameObject();
    platform::Image* base = AddImageTo(node, true);
    base->cornerRadius = size * 0.5f;
    base->gradient = true;
    base->gradientTop = kNodeBase;
    base->gradientBottom = kNodeBaseBottom;
    base->borderWidth = kNodeBorder;
    base->borderColor = accent;
    base->shadow = true;
    base->shadowColor = Color::Hex(0x000000, 0.55f);
    base->shadowOffset = {0.0f, -6.0f};
    base->shadowSoftness = 12.0f;
    auto* button = node.AddComponent<platform::Button>();
    button->targetGraphic = base;

    // Children in LevelButtonChild order.
    AddCurrentMarker(engine, &node, size);
    AddLockCover(engine, &node, size);
    AddOpenFace(engine, &node, size, level, accent);
    AddDressing(engine, &node, size, level);
    // The lit stars hang directly on the button, after seven earlier children, and so take
    // positions 7, 8 and 9 as FirstStar expects. They start hidden with the sockets showing
    // through.
    for (int star = 0; star < StoryList::kStarCount; ++star) {
        AddStar(engine, &node, "Star" + std::to_string(star + 1),
                {kStarSpacing * static_cast<float>(star - 1), -TrayDrop(size)}, kStarLit)
            ->gameObject()
            .SetActive(false);
    }
    return button;
}

// The dots are interpolated in page fractions, the same measure the buttons are placed by, so the
// path keeps meeting the buttons at any page size.
void AddPath(Engine& engine, GameObject* page) {
    GameObject* path = &UiNode(engine, "Path", page)->gameObject();
    path->GetComponent<platform::RectTransform>()->StretchToParent();
    int dot = 0;
    // Stops one short of the end, because each stretch needs a next point and the boss has none.
    for (std::size_t i = 0; i + 1 < kPath.size(); ++i) {
        for (int step = 1; step <= kPathDotsBetween; ++step) {
            // The divisor is one more than the dot count, which keeps dots off both ends, where
            // the buttons stand. On the first stretch step 1 gives t = 0.2 and the point (0.101,
            // 0.462).
            const float t = static_cast<float>(step) / static_cast<float>(kPathDotsBetween + 1);
            const Vec2 at{kPath[i].x + (kPath[i + 1].x - kPath[i].x) * t, kPath[i].y + (kPath[i + 1].y - kPath[i].y) * t};
            platform::Image* image =
                AddImageTo(UiNodeAtFraction(engine, "Dot" + std::to_string(dot++), path, at, {kPathDotSize, kPathDotSize})
                             ->gameObject());
            image->cornerRadius = kPathDotSize * 0.5f;
            image->color = kPathDot;
            image->borderWidth = 2.0f;
            image->borderColor = kPathDotEdge;
        }
    }
}

void AddChapterTitle(Engine& engine, GameObject* page, int chapter, const StoryChapterLook& look) {
    GameObject& plate =
        UiNodeAt(engine, "ChapterTitle", page, Alignment::TopLeft, kTitlePlateOffset, kTitlePlateSize)->gameObject();
    platform::Image* image = AddImageTo(plate);
    image->cornerRadius = 18.0f;
    image->color = kTitlePlate;
    image->borderWidth = 2.0f;
    image->borderColor = look.accent.WithAlpha(0.8f);
    AddLabel(engine, &plate, "Chapter", "CHAPTER " + std::to_string(chapter + 1), Alignment::TopLeft, {22, -8},
             {380, 30}, {.fontSize = 22, .bold = true, .color = look.accent, .outlineWidth = 1.5f,
                         .outlineColor = kStoryTitleOutline},
             Alignment::Left)
        ->wrap = false;
    platform::Text* place =
        AddLabel(engine, &plate, "Place", std::string(look.place), Alignment::BottomLeft, {22, 8}, {400, 48},
                 {.fontSize = 36, .bold = true, .color = Color::White(), .outlineWidth = 2.5f,
                  .outlineColor = kStoryTitleOutline, .shadow = true},
                 Alignment::Left);
    place->wrap = false;
    // A place name too long for its 400-wide box is shrunk, down to size 22 at the least, since
    // wrapping is off.
    place->bestFit = true;
    place->minFontSize = 22;
    place->maxFontSize = 36;
}

void AddPage(Engine& engine, GameObject* content, int chapter, StoryList& list) {
    platform::RectTransform* page = UiNode(engine, "Chapter" + std::to_string(chapter + 1), content);
    const float width = 1.0f / static_cast<float>(StoryList::kChapterCount);
    // Each page is anchored to its share of the content: chapter index 2 spans 0.5 to 0.75. With a
    // zero sizeDelta it fills exactly that share, which equals one viewport because the content is
    // four wide.
    page->anchorMin = {width * static_cast<float>(chapter), 0.0f};
    page->anchorMax = {width * static_cast<float>(chapter + 1), 1.0f};
    page->sizeDelta = {0.0f, 0.0f};
    page->SetAnchoredPosition({0.0f, 0.0f});
    // The landscape's peaks reach past the page's edges; each page keeps its own.
    page->gameObject().AddComponent<platform::RectMask>();
    const StoryChapterLook& look = ChapterLook(chapter);
    // The order sets the layers: landscape at the back, then the dots, then the buttons over the
    // ends of the path, and the title last.
    PaintChapterPage(engine, &page->gameObject(), look);
    AddPath(engine, &page->gameObject());
    for (int i = 0; i < StoryList::kLevelsPerChapter; ++i) {
        // Button 4 on chapter index 2 is level 2 * 9 + 4 = 22.
        const int level = chapter * StoryList::kLevelsPerChapter + i;
        platform::Button* button =
            AddLevelButton(engine, &page->gameObject(), level, kPath[static_cast<std::size_t>(i)], look.accent);
        // The level is captured by value, so each button keeps its own number after the loop moves
        // on. The list is held as a Ref and tested at the click, since it may have gone by then.
        button->onClick.AddListener([self = Ref<StoryList>(&list), level] {
            if (StoryList* map = self.Get()) map->ChooseStoryLevel(level);
        });
        // Pages are built in chapter order and buttons in path order, so a button's index in
        // ListLevel is its level. StoryList::Child relies on that.
        list.ListLevel.emplace_back(button);
    }
    AddChapterTitle(engine, &page->gameObject(), chapter, look);
}

platform::ScrollRect* AddMap(Engine& engine, GameObject* panel, StoryList& list) {
    platform::RectTransform* map = UiNode(engine, "Map", panel);
    map->StretchToParent();
    GameObject& viewport = UiNode(engine, "Viewport", &map->gameObject())->gameObject();
    viewport.GetComponent<platform::RectTransform>()->StretchToParent();
    viewport.AddComponent<platform::RectMask>();
    // Drags that start between the buttons must still reach the view.
    AddImageTo(viewport, true)->color = Color::Clear();

    // The content is a child of the viewport, whose mask cuts off the pages beside the one in
    // view.
    platform::RectTransform* content = UiNode(engine, "Content", &viewport);
    content->anchorMin = {0.0f, 0.0f};
    // An anchor beyond 1 stretches the content to four times the viewport's width, so a page
    // matches the viewport at any screen size.
    content->anchorMax = {static_cast<float>(StoryList::kChapterCount), 1.0f};
    // Pivoted on its left edge, so position 0 lines the first chapter up with the viewport's left
    // side.
    content->pivot = {0.0f, 0.5f};
    content->sizeDelta = {0.0f, 0.0f};
    content->SetAnchoredPosition({0.0f, 0.0f});
    for (int chapter = 0; chapter < StoryList::kChapterCount; ++chapter) {
        AddPage(engine, &content->gameObject(), chapter, list);
    }

    auto* scroll = map->gameObject().AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport.GetComponent<platform::RectTransform>();
    // The content is exactly as high as the viewport, so there is nothing to travel to vertically.
    scroll->vertical = false;
    scroll->elasticity = kScrollElasticity;
    return scroll;
}

platform::ScrollBar* AddScrollBar(Engine& engine, GameObject* panel) {
    GameObject& bar = UiNodeAt(engine, "Scrollbar", panel, Alignment::Bottom, {0, kBarFoot}, kBarSize)->gameObject();
    platform::Image* track = AddImageTo(bar, true);
    track->cornerRadius = kBarSize.y * 0.5f;
    track->color = kBarTrack;
    track->borderWidth = 2.0f;
    track->borderColor = kBarTrackEdge;
    platform::RectTransform* handle = UiNode(engine, "Handle", &bar);
    platform::Image* knob = AddImageTo(handle->gameObject(), true);
    knob->cornerRadius = kBarSize.y * 0.5f;
    knob->gradient = true;
    knob->gradientTop = Color::Hex(0xfff0b0);
    knob->gradientBottom = kBarHandle;
    auto* scrollbar = bar.AddComponent<platform::ScrollBar>();
    // The handle is given no size or place here; it is handed to the bar through this reference.
    scrollbar->handleRect = handle;
    scrollbar->direction = platform::ScrollDirection::LeftToRight;
    return scrollbar;
}

}  // namespace

StoryList* BuildStoryList(Engine& engine, GameObject* parent, StoryController& controller) {
    platform::RectTransform* root = UiNode(engine, "StoryList", parent);
    root->StretchToParent();
    GameObject& panel = root->gameObject();
    // Switched off before the StoryList is added, so its OnEnable does not run while the buttons
    // and references are still empty.
    panel.SetActive(false);
    auto* list = panel.AddComponent<StoryList>();

    platform::ScrollRect* scroll = AddMap(engine, &panel, *list);
    const StoryTopBar top = AddStoryTopBar(engine, &panel, "STORY MODE");
    // Both click handlers below copy this Ref and test it at the click, so neither calls a
    // controller that has gone.
    const Ref<StoryController> owner(&controller);
    top.back->onClick.AddListener([owner] {
        if (StoryController* story = owner.Get()) story->OnBack();
    });
    const StoryButton fighters = AddStoryButton(engine, &top.bar->gameObject(), "FighterButton", "FIGHTER",
                                                Alignment::Right, kFighterButtonOffset, kFighterButtonSize,
                                                kStoryGoldButton, 26);
    fighters.button->onClick.AddListener([owner] {
        if (StoryController* story = owner.Get()) story->ShowListCharacter();
    });

    platform::ScrollBar* bar = AddScrollBar(engine, &panel);
    // The hint sits 26 + 18 + 8 = 52 above the panel's foot, 8 clear of the top of the scroll bar.
    AddLabel(engine, &panel, "Hint", "DRAG TO TRAVEL  \u00B7  TAP A LEVEL TO FIGHT", Alignment::Bottom,
             {0, kBarFoot + kBarSize.y + 8.0f}, {kBarSize.x + 200.0f, 30},
             {.fontSize = 20, .bold = true, .color = Color::Hex(0xffffff, 0.8f), .outlineWidth = 2.0f,
              .outlineColor = Color::Hex(0x0b0920, 0.8f)})
        ->wrap = false;
    // The view and the list share one bar: this link ties it to the scrolling view, while the list
    // keeps both references because MoveMap sets the bar and the view separately.
    scroll->horizontalScrollbar = bar;
    list->scrollbar = bar;
    list->mapScroll = scroll;
    // Built last so that the opponent panel lies over the map, the top bar, the scroll bar and the
    // hint.
    BuildDialogEnemyStory(engine, &panel, *list);
    return list;
}

}  // namespace aura

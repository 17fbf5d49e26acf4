/*
 * Builds the two large pieces of a fighter choice screen: a scrolling grid card and a stage card
 * that shows one fighter. Both functions create the frame and return handles to the parts that the
 * caller fills, the content node in one case and the figure and name in the other. The footer
 * argument keeps a strip free at the bottom of the card, and the parts above it are measured from
 * there. Later siblings draw above earlier ones, so the order of creation matters on the stage.
 */
#include "menus/select_screen_look.hpp"

#include "core/ui_node.hpp"
#include "menus/menu_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/card_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

// --- the grid card
constexpr float kHeaderHeight = 46.0f;
constexpr float kViewportInset = 8.0f;
constexpr float kBarWidth = 8.0f;
constexpr float kBarInset = 8.0f;
constexpr Color kBarTrack = Color::Hex(0xffffff, 0.10f);
constexpr Color kBarHandle = Color::Hex(0xbcaeff, 0.85f);

// --- the stage card
constexpr Vec2 kTagSize{86.0f, 36.0f};
constexpr float kTagTop = 14.0f;
// A radius of half the height, 36 / 2 = 18, rounds the ends into a pill. The clear shadow colour
// means no shadow is seen.
constexpr CardStyle kTagCard{.top = kVioletButton.top, .bottom = kVioletButton.bottom, .rim = kVioletButton.border,
                             .rimWidth = 2.0f, .radius = kTagSize.y * 0.5f, .shadowColor = Color::Clear()};
constexpr float kFigureSide = 18.0f;
constexpr float kFigureTop = 62.0f;
constexpr float kNameHeight = 48.0f;
constexpr float kNameGap = 10.0f;
constexpr Vec2 kPedestalSize{190.0f, 30.0f};
constexpr Color kPedestal = Color::Hex(0x8a7bff, 0.35f);
constexpr CardStyle kPedestalCard{.top = kPedestal, .bottom = kPedestal, .rim = Color::Clear(), .rimWidth = 0.0f,
                                  .radius = kPedestalSize.y * 0.5f, .shadowColor = kPedestal,
                                  .shadowOffset = {0.0f, 0.0f}, .shadowSoftness = 14.0f};
// Only the ring and its glow show: a clear body keeps both, which follow the colour's alpha.
constexpr float kSpotSpread = 4.0f;
// The radius is the card's plus the spread, so the ring runs parallel to the card's corners.
constexpr CardStyle kSpotCard{.top = Color::Clear(), .bottom = Color::Clear(), .rim = Color::Hex(0xffd45c),
                              .rimWidth = 3.0f, .radius = kInsetCard.radius + kSpotSpread,
                              .shadowColor = Color::Hex(0xffb14a, 0.22f), .shadowOffset = {0.0f, 0.0f},
                              .shadowSoftness = 18.0f};

// A one-line heading that shrinks from the given size towards the smallest readable one instead of
// wrapping. It serves both the grid's header and the stage's name.
platform::Text* AddHeader(GameObject& object, const std::string& text, int fontSize) {
    auto* label = AddText(
        object, text,
        {.fontSize = fontSize, .bold = true, .color = kHeadingColor, .outlineWidth = 2.0f, .outlineColor = kInkColor});
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = kMinReadableFontSize;
    label->maxFontSize = fontSize;
    return label;
}

void AddScrollBar(Engine& engine, GameObject& card, platform::ScrollRect& scroll, float footer) {
    platform::RectTransform* track = UiNode(engine, "ScrollBar", &card);
    // The track starts at 46 + 8 = 54 below the card's top and ends 8 above the footer, so it is 8
    // shorter than the viewport at both ends. It takes the same footer as the viewport; with
    // another value the two would no longer line up.
    track->DockToEdge(platform::Edge::Right, kBarWidth,
                      {0, kHeaderHeight + kViewportInset, kBarInset, footer + kViewportInset});
    auto* trackImage = track->gameObject().AddComponent<platform::Image>();
    trackImage->color = kBarTrack;
    trackImage->cornerRadius = kBarWidth * 0.5f;
    platform::RectTransform* handle = UiNode(engine, "Handle", &track->gameObject());
    auto* handleImage = handle->gameObject().AddComponent<platform::Image>();
    handleImage->color = kBarHandle;
    handleImage->cornerRadius = kBarWidth * 0.5f;
    auto* bar = track->gameObject().AddComponent<platform::ScrollBar>();
    bar->handleRect = handle;
    bar->direction = platform::ScrollDirection::BottomToTop;
    // This link is what joins the bar to the scroll rect; nothing else here connects them.
    scroll.verticalScrollbar = bar;
}

}  // namespace

FighterGrid AddFighterGrid(Engine& engine, GameObject& screen, platform::UiMargins margins, const std::string& header,
                           float footer) {
    GameObject& card = AddStretchedCard(engine, screen, "FighterGrid", margins, kInsetCard)->gameObject();

    platform::RectTransform* headerRect = UiNode(engine, "Header", &card);
    headerRect->DockToEdge(platform::Edge::Top, kHeaderHeight, {20, 4, 20, 0});
    platform::Text* headerText = AddHeader(headerRect->gameObject(), header, 26);

    platform::RectTransform* viewport = UiNode(engine, "Viewport", &card);
    // The right margin of 8 + 8 + 8 = 24 leaves a column for the scroll bar, which covers 8 to 16
    // from the card's edge, and a gap of 8 beside it.
    viewport->StretchToParent({kViewportInset, kHeaderHeight, kViewportInset + kBarWidth + kBarInset, footer});
    GameObject& view = viewport->gameObject();
    // Clear, but a raycast target: a drag that starts between two tiles still scrolls.
    view.AddComponent<platform::Image>()->color = Color::White().WithAlpha(0.0f);
    // Clips the content to the viewport, so tiles scrolled past its edges do not draw over the
    // header or the footer.
    view.AddComponent<platform::RectMask>();
    platform::RectTransform* content = UiNode(engine, "Content", &view);
    // The content is as wide as the viewport and hangs from its top edge; with the pivot at the
    // top too, added height extends downwards. It starts with a height of 0, and sizing it to the
    // tiles is left to whoever fills it.
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 0.0f};
    auto* scroll = view.AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    AddScrollBar(engine, card, *scroll, footer);
    return {&card, headerText, content};
}

FighterStage AddFighterStage(Engine& engine, GameObject& screen, const std::string& name, platform::Edge side,
                             float width, const std::string& tag, float footer) {
    platform::RectTransform* cardRect = UiNode(engine, name, &screen);
    cardRect->DockToEdge(side, width, {kSelectMargin, kTitleBarHeight + kSelectMargin, kSelectMargin, kSelectMargin});
    GameObject& card = cardRect->gameObject();
    PaintCard(*card.AddComponent<platform::Image>(), kInsetCard);

    // Negative margins push the ring 4 units beyond the card on every side, so it frames the card
    // instead of covering its edge.
    platform::Image* spot = AddStretchedCard(engine, card, "Spot", {-kSpotSpread, -kSpotSpread, -kSpotSpread,
                                                                     -kSpotSpread}, kSpotCard);
    spot->raycastTarget = false;

    // An empty tag makes no chip, and the figure below then starts at 62 / 2 = 31 from the top
    // instead of 62, using the freed space.
    if (!tag.empty()) {
        platform::Image* chip = AddCard(engine, card, "Tag", Alignment::Top, {0, -kTagTop}, kTagSize, kTagCard);
        chip->raycastTarget = false;
        AddText(chip->gameObject(), tag,
                {.fontSize = 24, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                 .outlineColor = kInkColor});
    }

    // Stacks the lower part from the bottom up: footer, gap, name, gap, figure. With a footer of
    // 100 the name covers 110 to 158 and the figure starts at 168.
    const float figureBottom = footer + kNameHeight + 2.0f * kNameGap;
    // Raised by the figure's bottom less half its own height, so the figure's lower edge runs
    // through the pedestal's middle. It is made before the figure, which therefore stands in front
    // of it.
    AddCard(engine, card, "Pedestal", Alignment::Bottom, {0, figureBottom - kPedestalSize.y * 0.5f}, kPedestalSize,
            kPedestalCard)
        ->raycastTarget = false;

    platform::RectTransform* figureRect = UiNode(engine, "Figure", &card);
    figureRect->StretchToParent({kFigureSide, tag.empty() ? kFigureTop * 0.5f : kFigureTop, kFigureSide, figureBottom});
    auto* figure = figureRect->gameObject().AddComponent<FightFigure>();

    // As wide as the figure's area, since both leave 18 at each side. The text starts empty and is
    // returned for the caller to set.
    platform::RectTransform* plate = UiNodeAt(engine, "Name", &card, Alignment::Bottom, {0, footer + kNameGap},
                                              {width - 2.0f * kFigureSide, kNameHeight});
    platform::Text* nameText = AddHeader(plate->gameObject(), "", 34);
    nameText->color = Color::White();
    return {&card, figure, nameText, &spot->gameObject()};
}

}  // namespace aura

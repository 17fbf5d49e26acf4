#include "menus/select_screen_look.hpp"

#include "core/ui_node.hpp"
#include "menus/menu_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr float kCardRadius = 22.0f;
constexpr Color kCardFill = Color::Hex(0x0c0a24, 0.74f);
constexpr Color kCardBorder = Color::Hex(0x8a7bff, 0.55f);
constexpr Color kHeaderColor = Color::Hex(0xffe27a);
constexpr Color kOutline = Color::Hex(0x1a0f3a);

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
constexpr Color kTagTop2 = Color::Hex(0x6d52ff);
constexpr Color kTagBottom = Color::Hex(0x33198f);
constexpr float kFigureSide = 18.0f;
constexpr float kFigureTop = 62.0f;
constexpr float kNameHeight = 48.0f;
constexpr float kNameGap = 10.0f;
constexpr Vec2 kPedestalSize{190.0f, 30.0f};
constexpr Color kPedestal = Color::Hex(0x8a7bff, 0.35f);
constexpr Color kSpotBorder = Color::Hex(0xffd45c);
constexpr Color kSpotGlow = Color::Hex(0xffb14a, 0.22f);

platform::Image* AddCard(GameObject& object) {
    auto* image = object.AddComponent<platform::Image>();
    image->color = kCardFill;
    image->cornerRadius = kCardRadius;
    image->borderWidth = 2.0f;
    image->borderColor = kCardBorder;
    return image;
}

platform::Text* AddHeader(GameObject& object, const std::string& text, int fontSize) {
    auto* label = AddText(
        object, text,
        {.fontSize = fontSize, .bold = true, .color = kHeaderColor, .outlineWidth = 2.0f, .outlineColor = kOutline});
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 14;
    label->maxFontSize = fontSize;
    return label;
}

void AddScrollBar(Engine& engine, GameObject& card, platform::ScrollRect& scroll, float footer) {
    platform::RectTransform* track = UiNode(engine, "ScrollBar", &card);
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
    scroll.verticalScrollbar = bar;
}

}  // namespace

FighterGrid AddFighterGrid(Engine& engine, GameObject& screen, platform::UiMargins margins, const std::string& header,
                           float footer) {
    platform::RectTransform* cardRect = UiNode(engine, "FighterGrid", &screen);
    cardRect->StretchToParent(margins);
    GameObject& card = cardRect->gameObject();
    AddCard(card);

    platform::RectTransform* headerRect = UiNode(engine, "Header", &card);
    headerRect->DockToEdge(platform::Edge::Top, kHeaderHeight, {20, 4, 20, 0});
    platform::Text* headerText = AddHeader(headerRect->gameObject(), header, 26);

    platform::RectTransform* viewport = UiNode(engine, "Viewport", &card);
    viewport->StretchToParent({kViewportInset, kHeaderHeight, kViewportInset + kBarWidth + kBarInset, footer});
    GameObject& view = viewport->gameObject();
    // Clear, but a raycast target: a drag that starts between two tiles still scrolls.
    view.AddComponent<platform::Image>()->color = Color::White().WithAlpha(0.0f);
    view.AddComponent<platform::RectMask>();
    platform::RectTransform* content = UiNode(engine, "Content", &view);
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
    AddCard(card);

    platform::RectTransform* spotRect = UiNode(engine, "Spot", &card);
    spotRect->StretchToParent({-4, -4, -4, -4});
    auto* spot = spotRect->gameObject().AddComponent<platform::Image>();
    // Only the ring and its glow show: a clear gradient body keeps both, which follow the colour's alpha.
    spot->gradient = true;
    spot->gradientTop = Color::White().WithAlpha(0.0f);
    spot->gradientBottom = Color::White().WithAlpha(0.0f);
    spot->cornerRadius = kCardRadius + 4.0f;
    spot->borderWidth = 3.0f;
    spot->borderColor = kSpotBorder;
    spot->shadow = true;
    spot->shadowColor = kSpotGlow;
    spot->shadowOffset = {0.0f, 0.0f};
    spot->shadowSoftness = 18.0f;
    spot->raycastTarget = false;

    if (!tag.empty()) {
        platform::RectTransform* chip = UiNodeAt(engine, "Tag", &card, Alignment::Top, {0, -kTagTop}, kTagSize);
        auto* chipImage = chip->gameObject().AddComponent<platform::Image>();
        chipImage->cornerRadius = kTagSize.y * 0.5f;
        chipImage->gradient = true;
        chipImage->gradientTop = kTagTop2;
        chipImage->gradientBottom = kTagBottom;
        chipImage->borderWidth = 2.0f;
        chipImage->borderColor = Color::Hex(0xbcaeff);
        chipImage->raycastTarget = false;
        AddText(
            chip->gameObject(), tag,
            {.fontSize = 24, .bold = true, .color = Color::White(), .outlineWidth = 2.0f, .outlineColor = kOutline});
    }

    const float figureBottom = footer + kNameHeight + 2.0f * kNameGap;
    platform::RectTransform* pedestal = UiNodeAt(engine, "Pedestal", &card, Alignment::Bottom,
                                                 {0, figureBottom - kPedestalSize.y * 0.5f}, kPedestalSize);
    auto* pedestalImage = pedestal->gameObject().AddComponent<platform::Image>();
    pedestalImage->color = kPedestal;
    pedestalImage->cornerRadius = kPedestalSize.y * 0.5f;
    pedestalImage->shadow = true;
    pedestalImage->shadowColor = kPedestal;
    pedestalImage->shadowOffset = {0.0f, 0.0f};
    pedestalImage->shadowSoftness = 14.0f;
    pedestalImage->raycastTarget = false;

    platform::RectTransform* figureRect = UiNode(engine, "Figure", &card);
    figureRect->StretchToParent({kFigureSide, tag.empty() ? kFigureTop * 0.5f : kFigureTop, kFigureSide, figureBottom});
    auto* figure = figureRect->gameObject().AddComponent<FightFigure>();

    platform::RectTransform* plate = UiNodeAt(engine, "Name", &card, Alignment::Bottom, {0, footer + kNameGap},
                                              {width - 2.0f * kFigureSide, kNameHeight});
    platform::Text* nameText = AddHeader(plate->gameObject(), "", 34);
    nameText->color = Color::White();
    return {&card, figure, nameText, &spotRect->gameObject()};
}

}  // namespace aura

/*
 * Builds the reward screen as two panels under one root and fills in the references RewardView
 * works through. Each panel sits on its own full-size canvas, so the view changes layout by
 * switching the canvases. Both take titles and buttons from AddTitlesAndButtons and amount rows
 * from AddLine; the story panel adds a star to each goal row. A running y walks down from the top,
 * so the order of the build steps decides where a row lands. Titles and buttons share places and
 * rely on the view's set-up to show the right ones.
 */
#include "battle/reward_view_prefab.hpp"

#include <string>

#include "battle/battle_look.hpp"
#include "battle/reward_view.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/icon_shapes.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Layout on the 1280x720 reference canvas, offsets from each panel's middle; the panels stay centred.
constexpr Color kDimTop = Color::Hex(0x05040d, 0.5f);
constexpr Color kDimBottom = Color::Hex(0x05040d, 0.85f);

// Middles of the story rows, with y growing upward: title 254, reward 170, bonus 116, goals 62, 8
// and -46, divider -89.2, total -143.2, buttons -258. The total row ends at -177.2 and the buttons
// begin at -217; the 39.8 between them is less than a row step, so another row needs a taller
// panel.
constexpr Vec2 kStoryPanelSize{900, 640};
// The same sums give title 194, reward 100, bonus 46, divider 2.8, total -51.2 and buttons -198.
constexpr Vec2 kOtherPanelSize{780, 520};
constexpr float kTitleHeight = 104.0f;
constexpr float kTitleInset = 66.0f;  // from the panel's top edge to the title's middle

constexpr float kRowHeight = 52.0f;
// 2 more than the row height, so neighbouring rows do not touch.
constexpr float kRowStep = 54.0f;
// Across a row, counted from the panel's middle: star -393 to -347, caption -335 to 135, amount
// 130 to 300, coin 317 to 351. Caption and amount boxes overlap by 5, but their texts are aligned
// to opposite sides.
constexpr float kStarX = -370.0f;
constexpr float kStarSize = 46.0f;
constexpr float kCaptionLeft = -335.0f;
constexpr float kCaptionWidth = 470.0f;
constexpr float kValueRight = 300.0f;
constexpr float kValueWidth = 170.0f;
constexpr float kCoinX = 334.0f;
constexpr float kCoinSize = 34.0f;
constexpr Color kCaptionColor = Color::Hex(0xdcd6ff);
constexpr Color kValueColor = Color::Hex(0xffe27a);
constexpr Color kValueOutline = Color::Hex(0x2a1600);

constexpr float kDividerHeight = 3.0f;
constexpr Color kDividerColor = Color::Hex(0x8a7bff, 0.55f);
constexpr int kTotalFontSize = 46;
constexpr Vec2 kX2CoinSize{150, 56};

constexpr Vec2 kButtonSize{300, 82};
// With buttons 300 wide this leaves 30 between the two slots.
constexpr float kButtonSpread = 165.0f;
constexpr float kButtonFoot = 62.0f;  // from the panel's bottom edge to the buttons' middle

// One look serves both panels: `name` is the base to which the panel's suffix is added.
struct Title {
    const char* name;
    const char* text;
    Color color;
    Color outline;
};

GameObject* AddTitle(Engine& engine, GameObject& panel, const std::string& name, const Title& title, float y) {
    return &AddHeading(engine, panel, name, title.text, Alignment::Center, {0, y}, {640, kTitleHeight}, 84,
                       title.color, title.outline)
                ->gameObject();
}

/// A caption on the left and its amount on the right, `wide` making the total's bigger type. Answers
/// the amount's label, named `valueName`.
platform::Text* AddLine(Engine& engine, GameObject& panel, const std::string& valueName, const std::string& caption,
                        float y, bool wide = false) {
    // The total's caption is 46 and its amount 50, on a row 68 high; the other rows use 30 and 34
    // on 52.
    const int size = wide ? kTotalFontSize : 30;
    const float height = wide ? kRowHeight + 16.0f : kRowHeight;
    auto* captionText = AddText(
        UiNodeAt(engine, valueName + "_Caption", &panel, Alignment::Center,
                 {kCaptionLeft + kCaptionWidth * 0.5f, y}, {kCaptionWidth, height})
            ->gameObject(),
        caption, {.fontSize = size, .bold = wide, .color = wide ? Color::White() : kCaptionColor}, Alignment::Left);
    // A caption keeps to one line and shrinks, down to 18, instead of breaking into the row below.
    captionText->wrap = false;
    captionText->bestFit = true;
    captionText->minFontSize = 18;
    captionText->maxFontSize = size;
    // The box is placed by its middle, so a right edge of 300 becomes x = 300 - 85 = 215. Right
    // alignment then lines up the last digits of all the rows beside their coins.
    auto* value = AddText(UiNodeAt(engine, valueName, &panel, Alignment::Center,
                                   {kValueRight - kValueWidth * 0.5f, y}, {kValueWidth, height})
                              ->gameObject(),
                          "+0",
                          {.fontSize = size + 4, .bold = true, .color = kValueColor, .outlineWidth = 2.0f,
                           .outlineColor = kValueOutline},
                          Alignment::Right);
    value->wrap = false;
    AddZeniCoin(engine, panel, valueName + "_Coin", Alignment::Center, {kCoinX, y}, wide ? kCoinSize + 8 : kCoinSize);
    return value;
}

void AddDivider(Engine& engine, GameObject& panel, float y, float width) {
    GameObject& divider =
        UiNodeAt(engine, "Divider", &panel, Alignment::Center, {0, y}, {width, kDividerHeight})->gameObject();
    auto* image = divider.AddComponent<platform::Image>();
    // The two constants give a thin, partly clear line; half its height as radius rounds the ends.
    image->color = kDividerColor;
    image->cornerRadius = kDividerHeight * 0.5f;
    image->raycastTarget = false;
}

constexpr Title kWin{"IMGWIN_TITLE", "VICTORY", Color::Hex(0xffd54a), Color::Hex(0x6e1d00)};
constexpr Title kLose{"IMGLOSE_TITLE", "DEFEAT", Color::Hex(0xff7272), Color::Hex(0x3a0610)};
constexpr Title kResult{"IMGRESULT_TITLE", "RUN COMPLETE", Color::Hex(0x9fe0ff), Color::Hex(0x0c2a4a)};

/// The pieces both panels share, with `suffix` ("" or "1") on every name.
struct PanelParts {
    GameObject* win = nullptr;
    GameObject* lose = nullptr;
    GameObject* result = nullptr;
    platform::Button* claim = nullptr;
    platform::Button* mainMenu = nullptr;
    platform::Button* replay = nullptr;
    platform::Button* replayWin = nullptr;
};

PanelParts AddTitlesAndButtons(Engine& engine, GameObject& panel, Vec2 panelSize, const std::string& suffix,
                               RewardView& view) {
    PanelParts parts;
    // The three titles lie on the same spot, and each way of setting up the view shows one and
    // hides the other two.
    const float titleY = panelSize.y * 0.5f - kTitleInset;
    const auto title = [&](const Title& look) { return AddTitle(engine, panel, look.name + suffix, look, titleY); };
    parts.win = title(kWin);
    parts.lose = title(kLose);
    parts.result = title(kResult);

    const float buttonY = -panelSize.y * 0.5f + kButtonFoot;
    // The handler is a pointer to a RewardView method, so the buttons of both panels call the same
    // methods on the same view, which tells the modes apart by itself.
    const auto button = [&](const char* name, const char* label, BattleButtonStyle style, float x,
                            void (RewardView::*handler)()) {
        BattleButton made = AddBattleButton(engine, panel, name + suffix, label, style, Alignment::Center,
                                            {x, buttonY}, kButtonSize);
        BindClick(*made.button, view, handler);
        return made.button;
    };
    // Two slots: a win shows claim-and-replay and claim, a loss the menu and a retry.
    parts.replayWin = button("REPLAY_WIN", "CLAIM & REPLAY", BattleButtonStyle::Primary, -kButtonSpread,
                             &RewardView::OnReplay_win);
    parts.claim = button("BTN_CLAIM", "CLAIM", BattleButtonStyle::Hero, kButtonSpread, &RewardView::OnClaim);
    parts.mainMenu =
        button("BTN_MAIN_MENU", "MENU", BattleButtonStyle::Secondary, -kButtonSpread, &RewardView::OnMainMenu);
    parts.replay = button("BTN_REPLAY", "RETRY", BattleButtonStyle::Hero, kButtonSpread, &RewardView::OnReplay);
    return parts;
}

// Centred at -335 + 260 = -75, the button covers -150 to 0 within the caption's box on the total
// row. The caption has 185 before it reaches the button, which a text longer than TOTAL could
// overrun.
platform::Button* AddX2Coin(Engine& engine, GameObject& panel, const std::string& name, float y, RewardView& view) {
    BattleButton made = AddBattleButton(engine, panel, name, "x2 AD", BattleButtonStyle::Advert, Alignment::Center,
                                        {kCaptionLeft + 260.0f, y}, kX2CoinSize);
    BindClick(*made.button, view, &RewardView::X2Coin);
    return made.button;
}

// Stretched over the root, so that a panel centred in the canvas is centred on the screen as well.
GameObject* AddCanvas(Engine& engine, GameObject& root, const char* name) {
    platform::RectTransform* canvas = UiNode(engine, name, &root);
    canvas->StretchToParent();
    return &canvas->gameObject();
}

void BuildStoryPanel(Engine& engine, GameObject& root, RewardView& view) {
    GameObject* canvas = AddCanvas(engine, root, "canvasAr");
    view.canvasAr = canvas;
    GameObject& panel =
        AddBattlePanel(engine, *canvas, "Panel", Alignment::Center, {0, 0}, kStoryPanelSize)->gameObject();
    // The empty suffix gives the names without an ending, matching the fields filled below.
    const PanelParts parts = AddTitlesAndButtons(engine, panel, kStoryPanelSize, "", view);
    view.IMGWIN_TITLE = parts.win;
    view.IMGLOSE_TITLE = parts.lose;
    view.IMGRESULT_TITLE = parts.result;
    view.BTN_CLAIM = parts.claim;
    view.BTN_MAIN_MENU = parts.mainMenu;
    view.BTN_REPLAY = parts.replay;
    view.REPLAY_WIN = parts.replayWin;

    float y = kStoryPanelSize.y * 0.5f - 150.0f;
    view.LBL_REWARD = AddLine(engine, panel, "LBL_REWARD", "Fight reward", y);
    // y -= kRowStep lowers y and passes the new value; no other argument reads y, so the order of
    // evaluation does not matter.
    view.LBL_BONUS = AddLine(engine, panel, "LBL_BONUS", "Boss bonus", y -= kRowStep);

    // Pointers to members let one loop fill a different label, socket and star for each goal. The
    // order of the table is the order of the rows.
    struct Goal {
        const char* line;
        const char* caption;
        const char* socket;
        const char* star;
        Ref<platform::Text> RewardView::*label;
        Ref<GameObject> RewardView::*socketRef;
        Ref<GameObject> RewardView::*starRef;
    };
    const Goal goals[] = {
        {"LBL_USEBOOSTER", "Won without boosters", "Story1", "StarBooster", &RewardView::LBL_USEBOOSTER,
         &RewardView::Story1, &RewardView::StarBooster},
        {"LBL_80HP", "Kept 70% of your HP", "Story2", "star80hp", &RewardView::LBL_80HP, &RewardView::Story2,
         &RewardView::star80hp},
        {"LBL_3MINUTE", "Won inside 3 minutes", "Story3", "star3minute", &RewardView::LBL_3MINUTE,
         &RewardView::Story3, &RewardView::star3minute},
    };
    for (const Goal& goal : goals) {
        y -= kRowStep;
        view.*goal.label = AddLine(engine, panel, goal.line, goal.caption, y);
        // The socket and the star share one place: the view shows the socket at once on a story
        // win and the star later, if the goal was met.
        view.*goal.socketRef =
            &AddGoalStar(engine, panel, goal.socket, Alignment::Center, {kStarX, y}, kStarSize, false)->gameObject();
        view.*goal.starRef =
            &AddGoalStar(engine, panel, goal.star, Alignment::Center, {kStarX, y}, kStarSize, true)->gameObject();
    }

    // A shorter step of 43.2 sets the divider below the last goal row, which ends at -72; the full
    // step after it makes room for the taller total row.
    y -= kRowStep * 0.8f;
    AddDivider(engine, panel, y, kStoryPanelSize.x - 110.0f);
    y -= kRowStep;
    view.LBL_TOTAL = AddLine(engine, panel, "LBL_TOTAL", "TOTAL", y, true);
    view.BTN_X2COIN = AddX2Coin(engine, panel, "BTN_X2COIN", y, view);
}

void BuildOtherPanel(Engine& engine, GameObject& root, RewardView& view) {
    GameObject* canvas = AddCanvas(engine, root, "canvasVus");
    view.canvasVus = canvas;
    GameObject& panel =
        AddBattlePanel(engine, *canvas, "Panel", Alignment::Center, {0, 0}, kOtherPanelSize)->gameObject();
    // The suffix 1 keeps these names apart from the story panel's and matches the second set of
    // fields.
    const PanelParts parts = AddTitlesAndButtons(engine, panel, kOtherPanelSize, "1", view);
    view.IMGWIN_TITLE1 = parts.win;
    view.IMGLOSE_TITLE1 = parts.lose;
    view.IMGRESULT_TITLE1 = parts.result;
    view.BTN_CLAIM1 = parts.claim;
    view.BTN_MAIN_MENU1 = parts.mainMenu;
    view.BTN_REPLAY1 = parts.replay;
    view.REPLAY_WIN1 = parts.replayWin;

    // 260 - 160 = 100 for the first row. There are no goals here, so the divider follows the bonus
    // directly.
    float y = kOtherPanelSize.y * 0.5f - 160.0f;
    view.LBL_REWARD1 = AddLine(engine, panel, "LBL_REWARD1", "Fight reward", y);
    view.LBL_BONUS1 = AddLine(engine, panel, "LBL_BONUS1", "Bonus", y -= kRowStep);
    y -= kRowStep * 0.8f;
    AddDivider(engine, panel, y, kOtherPanelSize.x - 110.0f);
    y -= kRowStep;
    view.LBL_TOTAL1 = AddLine(engine, panel, "LBL_TOTAL1", "TOTAL", y, true);
    view.BTN_X2COIN1 = AddX2Coin(engine, panel, "BTN_X2COIN1", y, view);
}

}  // namespace

GameObject* BuildRewardView(Engine& engine) {
    GameObject* root = BuildBattleScreen(engine, "RewardView", kDimTop, kDimBottom);
    // Added before the panels, since both store references in it and bind their buttons to it.
    auto* view = root->AddComponent<RewardView>();
    BuildStoryPanel(engine, *root, *view);
    BuildOtherPanel(engine, *root, *view);
    return root;
}

}  // namespace aura

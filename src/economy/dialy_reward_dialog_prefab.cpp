/*
 * Builds the object tree of the seven-day reward dialog: a grid of six zeni cards and one tall
 * prize card. Every card is layered from back to front as dim face, lit face, contents and claimed
 * shade, and the order in which children are added produces that layering. The lit face and the
 * shade start hidden, and DialyRewardDialog::Setup switches them from the stored run. The builder
 * collects the parts by reward index, day minus one, then fills the dialog's lists and binds its
 * two buttons.
 */
#include "economy/dialy_reward_dialog_prefab.hpp"

#include <array>
#include <string>

#include "economy/daily_screen_look.hpp"
#include "economy/dialy_reward_dialog.hpp"
#include "menus/menu_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{1120.0f, 664.0f};
constexpr float kSubtitleY = -112.0f;
constexpr Vec2 kSubtitleSize{1000.0f, 32.0f};

// Days 1 to 6 in two rows of three on the left, day 7 standing tall on the right.
constexpr Vec2 kDaySize{196.0f, 172.0f};
constexpr float kDayGap = 18.0f;
constexpr float kGridTop = -158.0f;
// The grid's middle column is centred here, left of the panel's centre. Columns lie 214 apart, at
// -379, -165 and 49, so the grid spans -477 to 147 and leaves 24 before the prize card, which
// starts at 171.
constexpr float kGridCentreX = -165.0f;
// Two day cards plus the gap between them, 172 * 2 + 18 = 362, so the prize card lines up with the
// grid at top and foot.
constexpr Vec2 kPrizeSize{300.0f, kDaySize.y * 2.0f + kDayGap};
constexpr float kPrizeX = 321.0f;
constexpr float kCardRadius = 20.0f;

// Top edges from a card's top, bottom edges from its foot.
constexpr float kDayLabelTop = -12.0f;
constexpr float kCoinSize = 58.0f;
constexpr float kAmountFoot = 10.0f;
constexpr float kTickSize = 74.0f;
// Half transparent, so a claimed card stays readable under the shade.
constexpr Color kClaimedShade = Color::Hex(0x05040d, 0.5f);

// The prize card is stacked by hand: the figure covers 46 to 246 from the top, the name 250 to
// 284, and the ribbon 306 to 346 of 362. A taller figure would run into the name.
constexpr Vec2 kFigureOffset{0.0f, -46.0f};
constexpr Vec2 kFigureSize{250.0f, 200.0f};
constexpr float kPrizeNameTop = -250.0f;
constexpr Vec2 kRibbonSize{220.0f, 40.0f};
constexpr float kRibbonFoot = 16.0f;

const TextLook kDayLook{.fontSize = 24, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                        .outlineColor = kDailyInk};

// The objects of one card that the builder still needs; claimed stays null until AddClaimedMark
// has run.
struct DayParts {
    GameObject* reached = nullptr;
    GameObject* claimed = nullptr;
    GameObject* card = nullptr;
};

/// A card with its hidden "Reached" face stretched over it and its hidden "Claimed" tick added last, so
/// whatever the caller puts on the card in between draws between the two.
/// `top` is the card's top centre, from the panel's.
DayParts AddDayCard(Engine& engine, GameObject& panel, int day, Vec2 top, Vec2 size) {
    GameObject& card = AddDailyCard(engine, panel, "Day" + std::to_string(day), Alignment::Top, top, size,
                                    kDailyDimFace, kCardRadius)
                           ->gameObject();
    // The same size as the card, so showing it replaces the dim look without moving anything.
    platform::Image* reached = AddDailyCard(engine, card, "Reached", Alignment::Center, {0, 0}, size, kDailyLitFace,
                                            kCardRadius);
    reached->shadow = false;
    reached->borderWidth = 3.5f;
    reached->gameObject().SetActive(false);
    // Added after the lit face, so the label stays visible in both states.
    AddDailyLabel(engine, card, "DayLabel", "DAY " + std::to_string(day), Alignment::Top, {0, kDayLabelTop},
                  {size.x - 20, 32}, kDayLook);
    // The caller must add its own contents first and then set claimed, or the shade would end up
    // beneath them.
    return {&reached->gameObject(), nullptr, &card};
}

// The tick is a child of the shade, so the dialog shows or hides both through the one object
// returned.
GameObject* AddClaimedMark(Engine& engine, GameObject& card, Vec2 size) {
    platform::Image* shade = AddDailyCard(engine, card, "Claimed", Alignment::Center, {0, 0}, size,
                                          {kClaimedShade, kClaimedShade, Color::Hex(0x5fdc7a)}, kCardRadius);
    shade->shadow = false;
    AddClaimedTick(engine, shade->gameObject(), "Tick", Alignment::Center, {0, 0}, kTickSize);
    shade->gameObject().SetActive(false);
    return &shade->gameObject();
}

/// The coins of a zeni day: one for the small rewards, a pile of two and then three as they grow.
void AddCoins(Engine& engine, GameObject& card, int day) {
    // Days 1 and 2 get one coin, days 3 and 4 two, days 5 and 6 three.
    const int coins = day <= 2 ? 1 : (day <= 4 ? 2 : 3);
    const float spread = kCoinSize * 0.42f;
    for (int i = 0; i < coins; ++i) {
        // Centres the pile on the card with neighbours 24.36 apart: two coins sit at -12.18 and
        // 12.18, three at -24.36, 0 and 24.36.
        const float x = (static_cast<float>(i) - static_cast<float>(coins - 1) * 0.5f) * spread;
        // Every second coin is raised by 8, so three coins stand at -2, 6 and -2.
        const float y = (i % 2 == 0 ? 0.0f : 8.0f) - 2.0f;
        GameObject* coin = AddZeniCoin(engine, card, "Coin" + std::to_string(i), Alignment::Center, {x, y}, kCoinSize);
        // Only the front coin of a pile shows its mark; the others' would peek out beside it.
        if (i + 1 < coins) coin->FindChild("Mark")->SetActive(false);
    }
}

DayParts AddZeniDay(Engine& engine, GameObject& panel, int day) {
    // Days count from 1 and fill the grid row by row: day 5 gives column 1 and row 1, which puts
    // its top centre at -165, -348.
    const int column = (day - 1) % 3;
    const int row = (day - 1) / 3;
    const Vec2 top{kGridCentreX + static_cast<float>(column - 1) * (kDaySize.x + kDayGap),
                   kGridTop - static_cast<float>(row) * (kDaySize.y + kDayGap)};
    DayParts parts = AddDayCard(engine, panel, day, top, kDaySize);
    AddCoins(engine, *parts.card, day);
    // Read from the table GetRewardCoin pays from, so the card shows the real amount. The table
    // holds six entries, so day must stay within 1 to 6.
    const int zeni = DialyRewardDialog::kZeniRewards[static_cast<std::size_t>(day - 1)];
    AddDailyLabel(engine, *parts.card, "Amount", "+" + std::to_string(zeni), Alignment::Bottom, {0, kAmountFoot},
                  {kDaySize.x - 20, 36},
                  {.fontSize = 30, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.0f,
                   .outlineColor = kDailyInk});
    // Added last so that it covers the coins and the amount too.
    parts.claimed = AddClaimedMark(engine, *parts.card, kDaySize);
    return parts;
}

// The prize card has two parts that change with the fighter, so they travel along with the usual
// day parts.
struct PrizeParts {
    DayParts day;
    FightFigure* figure = nullptr;
    platform::Text* name = nullptr;
};

PrizeParts AddPrizeDay(Engine& engine, GameObject& panel) {
    PrizeParts parts{AddDayCard(engine, panel, DialyRewardDialog::kRewardCount, {kPrizeX, kGridTop}, kPrizeSize)};
    GameObject& card = *parts.day.card;
    // Left without a fighter here: ShowRewardCharacter dresses the figure and fills in the empty
    // name below on each Setup.
    parts.figure = UiNodeAt(engine, "P1Image", &card, Alignment::Top, kFigureOffset, kFigureSize)
                       ->gameObject()
                       .AddComponent<FightFigure>();
    parts.name = AddDailyLabel(engine, card, "FighterName", "", Alignment::Top, {0, kPrizeNameTop},
                               {kPrizeSize.x - 24, 34},
                               {.fontSize = 28, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                                .outlineColor = kDailyInk});
    GameObject& ribbon = AddDailyCard(engine, card, "Ribbon", Alignment::Bottom, {0, kRibbonFoot},
                                      kRibbonSize, kDailyGoldFace, kRibbonSize.y * 0.5f)
                             ->gameObject();
    AddDailyLabel(engine, ribbon, "Label", "NEW FIGHTER", Alignment::Center, {0, 0}, {kRibbonSize.x - 16, 32},
                  {.fontSize = 22, .bold = true, .color = Color::Hex(0x3a1600)});
    parts.day.claimed = AddClaimedMark(engine, card, kPrizeSize);
    return parts;
}

}  // namespace

GameObject* BuildDialyRewardDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "DialyRewardDialog", "DAILY REWARD", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    frame.message->text = "Come back every day: the rewards grow, and day 7 brings a new fighter!";
    frame.message->rectTransform()->AnchorAt(Alignment::Top, {0, kSubtitleY}, kSubtitleSize);
    frame.message->fontSize = 22;
    frame.message->bestFit = false;
    platform::Button* close = AddDailyCloseButton(engine, panel);

    std::array<DayParts, DialyRewardDialog::kRewardCount> days;
    // Stops before day 7, which has no zeni entry and gets its own card below.
    for (int day = 1; day < DialyRewardDialog::kRewardCount; ++day) {
        days[static_cast<std::size_t>(day - 1)] = AddZeniDay(engine, panel, day);
    }
    const PrizeParts prize = AddPrizeDay(engine, panel);
    // Index 6 is the one slot the loop left empty; without it the last entries of the dialog's
    // lists would be null.
    days[DialyRewardDialog::kFighterReward] = prize.day;
    const DialogButton claim = AddDialogButton(engine, frame, "ClaimButton", "CLAIM", DialogButtonStyle::Primary, 0.0f);

    auto* dialog = frame.root->AddComponent<DialyRewardDialog>();
    for (std::size_t n = 0; n < days.size(); ++n) {
        // Position n must be reward n, because Setup uses the same number for the "REWARD" key and
        // for both lists.
        dialog->GetGiftDAY[n] = days[n].reached;
        dialog->GetV[n] = days[n].claimed;
    }
    dialog->P1Image = prize.figure;
    dialog->rewardName = prize.name;
    // Kept by the dialog because it opens and shuts the button itself, shut on enable and open
    // once Setup finds an unclaimed reward.
    dialog->BtnClaim = claim.button;
    BindClick(*claim.button, *dialog, &DialyRewardDialog::GetRewardCoin);
    BindClick(*close, *dialog, &DialyRewardDialog::OnClose);
    return frame.root;
}

}  // namespace aura

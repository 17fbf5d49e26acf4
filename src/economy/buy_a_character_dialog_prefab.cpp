/*
 * Assembles the fighter offer from the shared dialog frame and the economy screens' widgets.
 * BuildBuyACharacterDialog lets AddStage and AddColumn fill the panel, reuses the frame's own
 * title and message for the fighter's name and the explanation line, then adds the buttons. Only
 * after that is the dialog component attached, pointed at the finished widgets and bound to the
 * clicks. No fighter's data is put in here; the dialog writes it at each showing.
 */
#include "economy/buy_a_character_dialog_prefab.hpp"

#include <array>

#include "economy/buy_a_character_dialog.hpp"
#include "economy/daily_screen_look.hpp"
#include "economy/shop_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Vec2 kPanelSize{840.0f, 520.0f};
/// The figure's stage on the panel's left, between the divider and the buttons.
constexpr Vec2 kStageSize{270.0f, 290.0f};
// The card spans x 40 to 310, which leaves 30 before the column at 340. It ends 400 below the
// panel's top, so 120 of the 520 remain for the buttons.
constexpr Vec2 kStageOffset{40.0f, -110.0f};
constexpr Color kStageTop = Color::Hex(0x3d2a8c, 0.85f);
constexpr Color kStageBottom = Color::Hex(0x120e33, 0.85f);
constexpr Color kStageRim = Color::Hex(0x8a7bff, 0.6f);
constexpr Vec2 kPedestalSize{180.0f, 26.0f};
constexpr Color kPedestal = Color::Hex(0xffd45c, 0.35f);

/// The right column: statistics, price and the explanation line.
constexpr float kColumnLeft = 340.0f;
constexpr float kColumnWidth = 456.0f;
constexpr Vec2 kStatSize{218.0f, 44.0f};
constexpr float kStatsY = -136.0f;
constexpr float kPriceY = -204.0f;
constexpr Vec2 kInfoOffset{kColumnLeft, -246.0f};
constexpr Vec2 kInfoSize{kColumnWidth, 118.0f};

// Hands the column's widgets from AddColumn to the builder; the pointers are borrowed from objects
// under the panel and own nothing.
struct Column {
    platform::Text* hp = nullptr;
    platform::Text* ki = nullptr;
    platform::Text* price = nullptr;
    std::array<GameObject*, BuyACharacterDialog::kPriceIconCount> icons{};
};

FightFigure* AddStage(Engine& engine, GameObject& panel) {
    platform::Image* stage = AddDailyCard(engine, panel, "Stage", Alignment::TopLeft, kStageOffset, kStageSize,
                                          {kStageTop, kStageBottom, kStageRim}, 20.0f);
    GameObject& card = stage->gameObject();
    auto* pedestal = UiNodeAt(engine, "Pedestal", &card, Alignment::Bottom, {0, 8}, kPedestalSize)
                         ->gameObject()
                         .AddComponent<platform::Image>();
    pedestal->color = kPedestal;
    pedestal->cornerRadius = kPedestalSize.y * 0.5f;
    pedestal->shadow = true;
    // The pedestal's own colour with no offset turns the shadow into a soft glow all round.
    pedestal->shadowColor = kPedestal;
    pedestal->shadowOffset = {0, 0};
    pedestal->shadowSoftness = 12.0f;
    pedestal->raycastTarget = false;
    platform::RectTransform* figureRect = UiNode(engine, "P1Image", &card);
    figureRect->StretchToParent({14, 14, 14, 20});
    return figureRect->gameObject().AddComponent<FightFigure>();
}

Column AddColumn(Engine& engine, GameObject& panel) {
    Column column;
    column.hp = AddStatChip(engine, panel, "HP", "", Alignment::TopLeft, {kColumnLeft, kStatsY}, kStatSize);
    // Flush with the column's right edge: 340 + 456 - 218 = 578, which leaves 20 between the
    // chips, as HP ends at 558.
    column.ki = AddStatChip(engine, panel, "KI", "", Alignment::TopLeft,
                            {kColumnLeft + kColumnWidth - kStatSize.x, kStatsY}, kStatSize);
    for (platform::Text* stat : {column.hp, column.ki}) {
        // The statistics arrive with their own caption ("HP : 1200"), so they use the whole chip.
        stat->rectTransform()->StretchToParent({16, 3, 16, 3});
        stat->alignment = Alignment::Center;
    }
    // All three icons share this spot, so they overlap until the dialog hides those that do not
    // apply. Its y of -230 is the middle of the 52 high price line starting at -204.
    const Vec2 iconAt{kColumnLeft + 24.0f, kPriceY - 26.0f};
    // The index is the contract with the dialog: 0 zeni, 1 diamond, 2 advert, copied unchanged
    // into ICON_PRICE, whose first entries hideicon_price hides by count.
    column.icons[0] = AddZeniCoin(engine, panel, "IconZeni", Alignment::TopLeft, iconAt, 46);
    column.icons[1] = AddDiamondGem(engine, panel, "IconDiamond", Alignment::TopLeft, iconAt, 46);
    column.icons[2] = AddAdvertIcon(engine, panel, "IconAds", Alignment::TopLeft, iconAt, 46);
    // With the pivot in the middle, iconAt marks the icon's centre: 46 wide at x 364, it spans 341
    // to 387, clear of the price text at 400.
    for (GameObject* icon : column.icons) icon->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    column.price = AddShopLabel(engine, panel, "txt_Price", "", Alignment::TopLeft, {kColumnLeft + 60.0f, kPriceY},
                                {kColumnWidth - 60.0f, 52},
                                {.fontSize = 40, .bold = true, .color = kShopGold, .outlineWidth = 2.5f,
                                 .outlineColor = kShopInk},
                                Alignment::Left);
    return column;
}

}  // namespace

GameObject* BuildBuyACharacterDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "BuyACharacterDialog", "", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    FightFigure* figure = AddStage(engine, panel);
    const Column column = AddColumn(engine, panel);
    frame.message->rectTransform()->AnchorAt(Alignment::TopLeft, kInfoOffset, kInfoSize);
    frame.message->alignment = Alignment::Left;
    frame.message->fontSize = 24;
    frame.message->maxFontSize = 24;

    const DialogButton tryButton =
        AddDialogButton(engine, frame, "btn_Try", "TRY", DialogButtonStyle::Primary, -kDialogButtonSpread);
    const DialogButton watch = AddDialogButton(engine, frame, "btn_Ads", "WATCH AD", DialogButtonStyle::Secondary, 0);
    const DialogButton buy =
        AddDialogButton(engine, frame, "btn_buy", "BUY", DialogButtonStyle::Primary, kDialogButtonSpread);
    // The list copies the DialogButton values, but each copy points at the same button, so the new
    // width reaches the real one.
    for (const DialogButton& small : {tryButton, watch, buy}) {
        small.button->GetComponent<platform::RectTransform>()->sizeDelta.x = 220.0f;
    }
    platform::Button* close = AddDailyCloseButton(engine, panel);

    // Added before the binding because BindClick needs the object the clicks go to. setbtn is not
    // set here and keeps its default.
    auto* dialog = frame.root->AddComponent<BuyACharacterDialog>();
    dialog->P1Image = figure;
    dialog->txt_Name = frame.title;
    dialog->txt_Price = column.price;
    dialog->HP = column.hp;
    dialog->KI = column.ki;
    dialog->INFO_BUY = frame.message;
    dialog->btn_Try = &tryButton.button->gameObject();
    dialog->btn_buy = &buy.button->gameObject();
    dialog->btn_Ads = &watch.button->gameObject();
    for (std::size_t i = 0; i < column.icons.size(); ++i) dialog->ICON_PRICE[i] = column.icons[i];
    BindClick(*tryButton.button, *dialog, &BuyACharacterDialog::OnTry);
    BindClick(*watch.button, *dialog, &BuyACharacterDialog::OnWatchAds);
    BindClick(*buy.button, *dialog, &BuyACharacterDialog::OnPrice);
    BindClick(*close, *dialog, &BuyACharacterDialog::OnClose);
    return frame.root;
}

}  // namespace aura

/*
 * Assembles the booster dialog: the shared frame, one card per booster kind and the two foot
 * buttons. AddKindCard makes a card and returns the four elements that change at run time; the
 * builder collects these per kind, then copies them into the arrays of the BoosterDialog component
 * and binds the clicks. One index, 0 to 2, links a kind's text row, its card position, its emblem,
 * its array entries and its click handler, so the order must agree in all of them.
 */
#include "economy/booster_dialog_prefab.hpp"

#include <array>
#include <string>

#include "economy/booster_dialog.hpp"
#include "economy/daily_screen_look.hpp"
#include "menus/menu_screen_look.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

using platform::Alignment;

// Going down the panel, the subtitle covers 112 to 144 and the cards 158 to 484, which leaves 128
// of the 612 for the foot buttons.
constexpr Vec2 kPanelSize{1000.0f, 612.0f};
constexpr float kSubtitleY = -112.0f;
constexpr Vec2 kSubtitleSize{900.0f, 32.0f};

constexpr Vec2 kCardSize{284.0f, 326.0f};
// Distance between card centres. With cards 284 wide it leaves gaps of 22, and the row of three
// spans 2 x 306 + 284 = 896 of the panel's 1000.
constexpr float kCardSpread = 306.0f;
constexpr float kCardTop = -158.0f;
constexpr float kCardRadius = 22.0f;

// Top edges from the card's top, bottom edges from its foot.
constexpr float kIconCentre = -72.0f;
constexpr float kIconSize = 96.0f;
constexpr float kGlowSize = 120.0f;
constexpr Color kGlow = Color::Hex(0xffe27a, 0.22f);
constexpr Color kGlowRim = Color::Hex(0xffe27a);
/// A kind not in use keeps only a ghost of its glow.
constexpr Color kGlowOff{1.0f, 1.0f, 1.0f, 0.0f};

constexpr float kNameTop = -138.0f;
constexpr float kEffectTop = -176.0f;
constexpr Vec2 kStockOffset{0.0f, -210.0f};
constexpr Vec2 kStockSize{176.0f, 36.0f};
constexpr Vec2 kUseSize{206.0f, 52.0f};
// The use button's top lies 18 + 52 = 70 above the card's foot, or 256 below its top; the stock
// chip ends at 210 + 36 = 246, so 10 remains between them.
constexpr float kUseFoot = 18.0f;

// The first two are object names, the last two are shown to the player. The effect line is plain
// text: changing it changes no boost.
struct KindText {
    const char* card;
    const char* use;
    const char* name;
    const char* effect;
};
// Rows stand in BoosterSlot order, since the row number is cast to a slot for the emblem.
constexpr std::array<KindText, BoosterDialog::kKindCount> kKinds{{
    {"PowerCard", "UsePower", "POWER", "+30% damage dealt"},
    {"HpCard", "UseHp", "HP", "+30% maximum HP"},
    {"KiCard", "UseKi", "KI", "+30% maximum KI"},
}};

struct KindParts {
    platform::Button* icon = nullptr;
    platform::Button* use = nullptr;
    platform::Text* stock = nullptr;
    platform::Text* useLabel = nullptr;
};

// The kind indexes kKinds directly, so it must lie within 0 to kKindCount - 1.
KindParts AddKindCard(Engine& engine, GameObject& panel, int kind) {
    const KindText& text = kKinds[static_cast<std::size_t>(kind)];
    // Kinds 0, 1 and 2 land at -306, 0 and 306. The subtraction of 1 centres the row for three
    // cards only.
    const float x = static_cast<float>(kind - 1) * kCardSpread;
    GameObject& card = AddDailyCard(engine, panel, text.card, Alignment::Top, {x, kCardTop},
                                    kCardSize, kDailyDimFace, kCardRadius)
                           ->gameObject();

    // The offset places the top edge, so half the size is added to reach the wanted centre: -72 +
    // 60 = -12 here and -72 + 48 = -24 for the emblem, both centred 72 below the card's top.
    auto* glow =
        UiNodeAt(engine, "Glow", &card, Alignment::Top, {0, kIconCentre + kGlowSize * 0.5f}, {kGlowSize, kGlowSize})
            ->gameObject()
            .AddComponent<platform::Image>();
    glow->cornerRadius = kGlowSize * 0.5f;
    glow->color = kGlow;
    glow->borderWidth = 5.0f;
    glow->borderColor = kGlowRim;
    glow->shadow = true;
    glow->shadowColor = kGlowRim;
    glow->shadowOffset = {0, 0};
    glow->shadowSoftness = 22.0f;
    glow->raycastTarget = false;
    // Serves as a lamp, not as something to press: its interactable state selects between the glow
    // and kGlowOff, no click is bound to it, and the image ignores raycasts.
    auto* icon = glow->gameObject().AddComponent<platform::Button>();
    icon->targetGraphic = glow;
    icon->disabledColor = kGlowOff;
    icon->pressedScale = 1.0f;
    // A child of the card and not of the glow, so it is a separate element from the one the lamp's
    // button colours.
    AddBoosterEmblem(engine, card, "Emblem", static_cast<BoosterSlot>(kind), Alignment::Top,
                     {0, kIconCentre + kIconSize * 0.5f}, kIconSize);

    AddDailyLabel(engine, card, "Name", text.name, Alignment::Top, {0, kNameTop}, {kCardSize.x - 24, 36},
                  {.fontSize = 30, .bold = true, .color = kDailyTitleColor, .outlineWidth = 2.0f,
                   .outlineColor = kDailyInk});
    AddDailyLabel(engine, card, "Effect", text.effect, Alignment::Top, {0, kEffectTop}, {kCardSize.x - 24, 26},
                  {.fontSize = 19, .color = kDailyTextColor});

    GameObject& chip = AddDailyCard(engine, card, "Stock", Alignment::Top, kStockOffset, kStockSize,
                                    {Color::Hex(0x120e33), Color::Hex(0x0c0a24), Color::Hex(0x4d4596)},
                                    kStockSize.y * 0.5f)
                           ->gameObject();
    AddDailyLabel(engine, chip, "Caption", "IN STOCK", Alignment::Left, {12, 0}, {104, 30},
                  {.fontSize = 16, .bold = true, .color = kDailyDimText});
    platform::Text* stock = AddDailyLabel(engine, chip, "QUANTILY", "0", Alignment::Right, {-14, 0}, {56, 32},
                                          {.fontSize = 26, .bold = true, .color = Color::White()});
    stock->wrap = false;

    const DailyPill use = AddDailyPill(engine, card, text.use, "USE", Alignment::Bottom, {0, kUseFoot}, kUseSize,
                                       kDailyGoldFace, Color::Hex(0x3a1600), 26);
    // The order must follow the fields of KindParts. It holds two buttons and two texts, so a
    // swapped pair would still compile and connect the wrong element.
    return {icon, use.button, stock, use.label};
}

}  // namespace

GameObject* BuildBoosterDialog(Engine& engine) {
    const DialogFrame frame = BuildDialogFrame(engine, "BoosterDialog", "BOOSTERS", kPanelSize);
    GameObject& panel = frame.content->gameObject();
    frame.message->text = "Boost your next fight. A booster lasts for one fight.";
    frame.message->rectTransform()->AnchorAt(Alignment::Top, {0, kSubtitleY}, kSubtitleSize);
    frame.message->fontSize = 22;
    frame.message->bestFit = false;

    std::array<KindParts, BoosterDialog::kKindCount> kinds;
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        kinds[static_cast<std::size_t>(kind)] = AddKindCard(engine, panel, kind);
    }
    // Equal distances to the left and right keep the two foot buttons symmetrical about the
    // panel's centre.
    const DialogButton back =
        AddDialogButton(engine, frame, "BackButton", "BACK", DialogButtonStyle::Secondary, -kDialogButtonSpread);
    const DialogButton go = AddDialogButton(engine, frame, "GoButton", "GO!", DialogButtonStyle::Primary,
                                            kDialogButtonSpread);

    auto* dialog = frame.root->AddComponent<BoosterDialog>();
    for (int kind = 0; kind < BoosterDialog::kKindCount; ++kind) {
        const auto at = static_cast<std::size_t>(kind);
        dialog->IconBooter[at] = kinds[at].icon;
        dialog->Btn_Booter[at] = kinds[at].use;
        dialog->QUANTILY[at] = kinds[at].stock;
        dialog->TxTBtn[at] = kinds[at].useLabel;
    }
    // The handlers are bound by fixed index, so a new order of kinds has to be repeated here.
    BindClick(*kinds[0].use, *dialog, &BoosterDialog::BTNpower);
    BindClick(*kinds[1].use, *dialog, &BoosterDialog::BTNHP);
    BindClick(*kinds[2].use, *dialog, &BoosterDialog::BTNKI);
    BindClick(*back.button, *dialog, &BoosterDialog::OnBack);
    BindClick(*go.button, *dialog, &BoosterDialog::OnNext);
    return frame.root;
}

}  // namespace aura

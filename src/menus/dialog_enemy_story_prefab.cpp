/*
 * Builds the story's opponent panel, hidden, and wires it to two holders. The level title, the
 * opponent's name and figure and the HP and KI texts go to the StoryList, while the booster
 * widgets go to a DialogEnemyStory on the dialog object. BuildDialogEnemyStory lays down the
 * backdrop, the panel and the opponent's side, then the stats, boosters and buttons. The fight and
 * slot buttons call DialogEnemyStory, and the close button calls the StoryList.
 */
#include "menus/dialog_enemy_story_prefab.hpp"

#include <array>
#include <string>

#include "menus/dialog_enemy_story.hpp"
#include "battle/fight_figure.hpp"
#include "menus/story_list.hpp"
#include "menus/story_widgets.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace aura {
namespace {

using platform::Alignment;

constexpr Color kBackdrop = Color::Hex(0x05040d, 0.72f);
constexpr Vec2 kPanelSize{1040.0f, 600.0f};
constexpr float kPanelRadius = 30.0f;

constexpr float kTitleTop = 22.0f;
constexpr Vec2 kTitleSize{760.0f, 46.0f};
constexpr float kDividerTop = 82.0f;
constexpr Color kDivider = Color::Hex(0x8a7bff, 0.55f);
constexpr Vec2 kCloseSize{62.0f, 62.0f};
constexpr Vec2 kCloseOffset{-20.0f, -18.0f};

// The opponent's side of the panel.
constexpr float kStageX = -265.0f;
constexpr float kSpotlightSize = 220.0f;
constexpr float kSpotlightY = 330.0f;
constexpr Vec2 kPedestalSize{270.0f, 50.0f};
// Height of the pedestal's middle. The pedestal spans 125 to 175, so the figure's feet at 158 land
// on its surface and the name, 64 to 124, fits just below it.
constexpr float kPedestalY = 150.0f;
constexpr Vec2 kFigureSize{260.0f, 320.0f};
constexpr float kFigureFeet = 158.0f;
constexpr Vec2 kNameSize{420.0f, 60.0f};
constexpr float kNameY = 64.0f;

// The player's side: stats, boosters, fight.
constexpr float kInfoX = 215.0f;
// Centred on kInfoX, the rows run from -35 to 465 around the panel's middle; the opponent's name
// ends at -55, so the two sides do not touch.
constexpr Vec2 kStatSize{500.0f, 52.0f};
// Measured down from the panel's top: HP row 104 to 156, KI row 164 to 216, heading 236 to 266,
// cards 272 to 454. The fight button begins at 600 - 28 - 82 = 490, so anything made taller here
// uses up a gap of 36.
constexpr float kHpTop = 104.0f;
constexpr float kKiTop = 164.0f;
constexpr float kBoostersTop = 236.0f;
constexpr Vec2 kCardSize{150.0f, 182.0f};
constexpr float kCardTop = 272.0f;
constexpr float kCardSpacing = 170.0f;
constexpr float kIconSize = 78.0f;
constexpr Vec2 kBadgeSize{46.0f, 32.0f};
constexpr Vec2 kUseSize{122.0f, 44.0f};
constexpr Vec2 kFightSize{320.0f, 82.0f};
constexpr float kFightFoot = 28.0f;

struct SlotLook {
    const char* caption;
    const char* glyph;
    Color top;
    Color bottom;
};

// The order must follow the values of BoosterSlot, because the same index picks the caption here
// and is cast to the enum in the slot's click handler.
constexpr std::array<SlotLook, DialogEnemyStory::kSlotCount> kSlots{{
    {"POWER", "\u2694", Color::Hex(0xff8a5c), Color::Hex(0xc0262e)},
    {"HEALTH", "\u2665", Color::Hex(0x7dffa0), Color::Hex(0x1d9e52)},
    {"KI", "\u2726", Color::Hex(0x8fd8ff), Color::Hex(0x2a5fd0)},
}};

struct Stat {
    const char* label;
    const char* glyph;
    Color color;
};

constexpr Stat kHpStat{"HP", "\u2665", Color::Hex(0xff5d6c)};
constexpr Stat kKiStat{"KI", "\u2726", Color::Hex(0x5cc8ff)};

/// One stat row; answers its value text.
platform::Text* AddStatRow(Engine& engine, GameObject* panel, const std::string& name, float top, const Stat& stat) {
    // The row is named HPRow or KIRow, which leaves the plain name for the value text inside it.
    GameObject& row =
        UiNodeAt(engine, name + "Row", panel, Alignment::Top, {kInfoX, -top}, kStatSize)->gameObject();
    platform::Image* plate = AddImageTo(row);
    plate->cornerRadius = kStatSize.y * 0.5f;
    plate->color = Color::Hex(0x0b0920, 0.6f);
    plate->borderWidth = 2.0f;
    plate->borderColor = stat.color.WithAlpha(0.7f);
    // A disc 40 across in the 52 high row keeps 6 clear on the left, top and bottom and ends at
    // 46, before the label at 64.
    platform::Image* icon = AddDisc(engine, &row, "Icon", Alignment::Left, {6, 0}, kStatSize.y - 12.0f, stat.color);
    AddLabel(engine, &icon->gameObject(), "Glyph", stat.glyph, Alignment::Center, {0, 0}, {40, 40},
             {.fontSize = 24, .bold = true, .color = Color::White(), .outlineWidth = 1.5f,
              .outlineColor = Color::Hex(0x1a0f3a)})
        ->wrap = false;
    AddLabel(engine, &row, "Label", stat.label, Alignment::Left, {64, 0}, {120, 44},
             {.fontSize = 26, .bold = true, .color = kStoryDimText}, Alignment::Left)
        ->wrap = false;
    platform::Text* value = AddLabel(engine, &row, name, "", Alignment::Right, {-22, 0}, {260, 44},
                                     {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
                                      .outlineColor = Color::Hex(0x1a0f3a)},
                                     Alignment::Right);
    value->wrap = false;
    return value;
}

void AddOpponentSide(Engine& engine, GameObject* panel, StoryList& list) {
    // The last colour is the panel's gradient at the spotlight's height, 330 / 600 = 0.55 of the
    // way from the bottom colour to the top one, so that the glow matches the panel behind it.
    AddGlow(engine, panel, "Spotlight", Alignment::Bottom, {kStageX, kSpotlightY}, kSpotlightSize,
            Color::Hex(0x9d8cff, 0.55f), LerpColor(kStoryPanelBottom, kStoryPanelTop, kSpotlightY / kPanelSize.y));

    // The offset places the lower edge, so half the height comes off the middle: 150 - 25 = 125.
    platform::Image* pedestal =
        AddImageTo(UiNodeAt(engine, "Pedestal", panel, Alignment::Bottom, {kStageX, kPedestalY - kPedestalSize.y * 0.5f},
                          kPedestalSize)
                     ->gameObject());
    pedestal->cornerRadius = kPedestalSize.y * 0.5f;
    pedestal->gradient = true;
    pedestal->gradientTop = Color::Hex(0x6d62c9);
    pedestal->gradientBottom = Color::Hex(0x231c5c);
    pedestal->borderWidth = 2.0f;
    pedestal->borderColor = Color::Hex(0xb9a9ff, 0.8f);

    // Added after the pedestal so that the figure draws in front of it.
    auto* figure = UiNodeAt(engine, "P1Image", panel, Alignment::Bottom, {kStageX, kFigureFeet}, kFigureSize)
                       ->gameObject()
                       .AddComponent<FightFigure>();
    list.P1Image = figure;

    platform::Text* name = AddLabel(engine, panel, "NameEnemy", "", Alignment::Bottom, {kStageX, kNameY}, kNameSize,
                                    {.fontSize = 42, .bold = true, .color = Color::White(), .outlineWidth = 3.0f,
                                     .outlineColor = Color::Hex(0x4a1a00), .shadow = true});
    name->wrap = false;
    // A long name may shrink from 42 down to 24 instead of breaking onto a second line.
    name->bestFit = true;
    name->minFontSize = 24;
    name->maxFontSize = 42;
    list.NameEnemy = name;
}

void AddBoosterSlot(Engine& engine, GameObject* panel, int slot, DialogEnemyStory& boosters) {
    const auto at = static_cast<std::size_t>(slot);
    const SlotLook& look = kSlots[at];
    const std::string index = std::to_string(slot);
    // The middle slot sits on kInfoX: slots 0, 1 and 2 come to 45, 215 and 385, which leaves 20
    // between the 150 wide cards.
    const float x = kInfoX + kCardSpacing * static_cast<float>(slot - 1);
    GameObject& card =
        UiNodeAt(engine, "Slot" + index, panel, Alignment::Top, {x, -kCardTop}, kCardSize)->gameObject();
    platform::Image* plate = AddImageTo(card);
    plate->cornerRadius = 20.0f;
    plate->gradient = true;
    plate->gradientTop = Color::Hex(0x2a2468);
    plate->gradientBottom = Color::Hex(0x0f0c2c);
    plate->borderWidth = 2.0f;
    plate->borderColor = look.top.WithAlpha(0.6f);

    // Inside the 182 high card the icon takes 12 to 90 from the top, the caption 96 to 126, and
    // the button starts at 182 - 12 - 44 = 126, so caption and button have no height to spare.
    const StoryButton icon = AddStoryButton(engine, &card, "IconBooter" + index, "", Alignment::Top, {0, -12},
                                            {kIconSize, kIconSize},
                                            {look.top, look.bottom, Color::White(), Color::White(), Color::Clear()});
    // A new panel has no booster taken, and the icon is interactable only while one is.
    icon.button->interactable = false;
    AddLabel(engine, &icon.button->gameObject(), "Glyph", look.glyph, Alignment::Center, {0, 0},
             {kIconSize, kIconSize},
             {.fontSize = 40, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
              .outlineColor = Color::Hex(0x1a0f3a)})
        ->wrap = false;
    boosters.IconBooter[at] = icon.button;

    GameObject& badge = UiNodeAt(engine, "Stock", &card, Alignment::TopRight, {-8, -8}, kBadgeSize)->gameObject();
    platform::Image* badgeImage = AddImageTo(badge);
    badgeImage->cornerRadius = kBadgeSize.y * 0.5f;
    badgeImage->color = Color::Hex(0x0b0920, 0.9f);
    badgeImage->borderWidth = 2.0f;
    badgeImage->borderColor = kStoryTitleColor;
    // The 0 is a placeholder until the panel opens and UpdateUI shows the stock.
    platform::Text* stock = AddLabel(engine, &badge, "QUANTILY" + index, "0", Alignment::Center, {0, 0}, kBadgeSize,
                                     {.fontSize = 22, .bold = true, .color = kStoryTitleColor});
    stock->wrap = false;
    boosters.QUANTILY[at] = stock;

    AddLabel(engine, &card, "Caption", look.caption, Alignment::Top, {0, -96}, {kCardSize.x, 30},
             {.fontSize = 22, .bold = true, .color = kStoryTextColor})
        ->wrap = false;

    const StoryButton use = AddStoryButton(engine, &card, "Btn_Booter" + index, std::string(DialogEnemyStory::kUseLabel),
                                           Alignment::Bottom, {0, 12}, kUseSize, kStoryBlueButton, 22);
    // The button's own label doubles as the slot's use label, so it is renamed with the slot
    // number like the other slot widgets.
    use.label->gameObject().SetName("TxTBtn" + index);
    boosters.Btn_Booter[at] = use.button;
    boosters.TxTBtn[at] = use.label;
    // The handler captures a Ref and looks it up at each tap, so a tap after the component is gone
    // does nothing.
    use.button->onClick.AddListener([self = Ref<DialogEnemyStory>(&boosters), slot] {
        DialogEnemyStory* panelBoosters = self.Get();
        if (!panelBoosters) return;
        switch (static_cast<BoosterSlot>(slot)) {
            case BoosterSlot::Power:
                panelBoosters->BTNpower();
                break;
            case BoosterSlot::Hp:
                panelBoosters->BTNHP();
                break;
            case BoosterSlot::Ki:
                panelBoosters->BTNKI();
                break;
        }
    });
}

}  // namespace

DialogEnemyStory* BuildDialogEnemyStory(Engine& engine, GameObject* parent, StoryList& list) {
    platform::RectTransform* root = UiNode(engine, "DialogEnemy", parent);
    root->StretchToParent();
    GameObject& dialog = root->gameObject();
    // Switched off before the component is added, so OnEnable waits until the panel is opened; by
    // then the slot widgets it refreshes are wired.
    dialog.SetActive(false);
    auto* boosters = dialog.AddComponent<DialogEnemyStory>();
    list.DialogEnemy = &dialog;

    // Added before the panel, so the shade lies behind it.
    platform::RectTransform* backdrop = UiNode(engine, "Backdrop", &dialog);
    backdrop->StretchToParent();
    AddImageTo(backdrop->gameObject(), true)->color = kBackdrop;

    GameObject* panel =
        &AddStoryPanel(engine, &dialog, "Content", Alignment::Center, {0, 0}, kPanelSize, kPanelRadius)->gameObject();
    platform::Text* title = AddLabel(engine, panel, "LevelName", "", Alignment::Top, {0, -kTitleTop}, kTitleSize,
                                     {.fontSize = 32, .bold = true, .color = kStoryTitleColor, .outlineWidth = 2.5f,
                                      .outlineColor = kStoryTitleOutline, .shadow = true});
    title->wrap = false;
    list.LevelName = title;
    AddOpponentSide(engine, panel, list);
    // After the opponent's spotlight, which would otherwise cover it.
    platform::Image* divider =
        AddImageTo(UiNodeAt(engine, "Divider", panel, Alignment::Top, {0, -kDividerTop}, {kPanelSize.x - 96.0f, 3.0f})
                     ->gameObject());
    divider->color = kDivider;
    list.HP = AddStatRow(engine, panel, "HP", kHpTop, kHpStat);
    list.KI = AddStatRow(engine, panel, "KI", kKiTop, kKiStat);
    AddLabel(engine, panel, "BoostersTitle", "BOOSTERS", Alignment::Top, {kInfoX, -kBoostersTop}, {kStatSize.x, 30},
             {.fontSize = 24, .bold = true, .color = kStoryDimText})
        ->wrap = false;
    // Each pass fills one entry in each of the component's four widget arrays, which BoosterChoice
    // is later given whole.
    for (int slot = 0; slot < DialogEnemyStory::kSlotCount; ++slot) AddBoosterSlot(engine, panel, slot, *boosters);

    const StoryButton fight = AddStoryButton(engine, panel, "FightButton", "FIGHT!", Alignment::Bottom,
                                             {kInfoX, kFightFoot}, kFightSize, kStoryGoldButton, 40);
    // Goes to the component because numbershowAds lives there and has to last from one fight start
    // to the next.
    fight.button->onClick.AddListener([self = Ref<DialogEnemyStory>(boosters)] {
        if (DialogEnemyStory* shown = self.Get()) shown->OnNext();
    });
    const StoryButton close = AddStoryButton(engine, panel, "CloseButton", "\u2715", Alignment::TopRight, kCloseOffset,
                                             kCloseSize, kStoryRedButton, 30);
    // Closing goes through the list and not straight to the boosters, because CloseDialog is what
    // has HandBackBoosters return the boosters taken.
    close.button->onClick.AddListener([self = Ref<StoryList>(&list)] {
        if (StoryList* map = self.Get()) map->CloseDialog();
    });
    return boosters;
}

}  // namespace aura
